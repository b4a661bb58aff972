#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "search/ResultColumns.h"

namespace varrow {

// How the user arranged one column: where it stands, whether it shows, how wide it is.
struct TColumnSetting {
    int32_t Position;
    bool Visible;
    int32_t Width;
};

// The user's arrangement of the result list's columns, kept per column index as the settings store
// keeps it. The window and the command line share it; the exporters see its visible columns.
class TColumnLayout {
public:
    // The designed layout: every column at its own index, the default columns shown, designed widths.
    TColumnLayout();
    // Every column shown, in index order.
    static TColumnLayout AllColumns();
    // Exactly the given columns shown, in the given order; the rest hidden behind them in index
    // order. Indexes outside the table and repeats after the first are passed over.
    static TColumnLayout Showing(const std::vector<int32_t>& columns);

    // The setting of a column; the index must lie in 0 .. ResultColumnCount - 1.
    const TColumnSetting& Setting(int32_t column) const { return FSettings.at(static_cast<size_t>(column)); }
    TColumnSetting& Setting(int32_t column) { return FSettings.at(static_cast<size_t>(column)); }

    // The visible columns in display order: by position, a tie (from a hand-edited setting) going to
    // the lower index.
    std::vector<int32_t> VisibleColumns() const;

private:
    std::array<TColumnSetting, ResultColumnCount> FSettings;
};

}  // namespace varrow
