#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace varrow {

struct ExportColumn {
    int32_t index;    // the list's column index (its place in the column table, not on screen)
    QString caption;  // the header text
};

// The result list as the user sees it, for the exporters. Both the result list engine and the
// window's list provide it, so an export shows exactly what the list shows.
class ExportSource {
public:
    virtual ~ExportSource() = default;
    // Every visible column, in the order the user sees them (after any dragging).
    virtual std::vector<ExportColumn> visibleColumns() const = 0;
    virtual int32_t rowCount() const = 0;
    // The text of the row (in display order) under the column index; empty for a missing value.
    virtual QString cellText(int32_t row, int32_t column) const = 0;
};

}  // namespace varrow
