#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/search/resultcolumns.h"

namespace varrow {

// How the user arranged one column: where it stands, whether it shows, how wide it is.
struct ColumnSetting {
    int32_t position;
    bool visible;
    int32_t width;
};

// The user's arrangement of the result list's columns, kept per column index as the settings store
// keeps it. The window and the command line share it; the exporters see its visible columns.
class ColumnLayout {
public:
    // The designed layout: every column at its own index, the default columns shown, designed widths.
    ColumnLayout();
    // Every column shown, in index order.
    static ColumnLayout allColumns();
    // Exactly the given columns shown, in the given order; the rest hidden behind them in index
    // order. Indexes outside the table and repeats after the first are passed over.
    static ColumnLayout showing(const std::vector<int32_t>& columns);

    // The setting of a column; the index must lie in 0 .. ResultColumnCount - 1.
    const ColumnSetting& setting(int32_t column) const { return m_settings.at(static_cast<size_t>(column)); }
    ColumnSetting& setting(int32_t column) { return m_settings.at(static_cast<size_t>(column)); }

    // The visible columns in display order: by position, a tie (from a hand-edited setting) going to
    // the lower index.
    std::vector<int32_t> visibleColumns() const;

private:
    std::array<ColumnSetting, ResultColumnCount> m_settings;
};

}  // namespace varrow
