/*
 * Stores settings by column index and keeps the display order only in Position, so rearranging
 * never moves an entry. The static builders start from the designed layout and overwrite what
 * differs, which leaves the designed widths in place.
 */
#include "search/ColumnLayout.h"

#include <algorithm>

namespace varrow {

TColumnLayout::TColumnLayout() {
    const auto columns = ResultColumns();
    for (int32_t i = 0; i < ResultColumnCount; ++i) FSettings[i] = {i, columns[i].Shown, columns[i].Width};
}

TColumnLayout TColumnLayout::AllColumns() {
    TColumnLayout layout;
    for (TColumnSetting& setting : layout.FSettings) setting.Visible = true;
    return layout;
}

TColumnLayout TColumnLayout::Showing(const std::vector<int32_t>& columns) {
    TColumnLayout layout;
    std::array<bool, ResultColumnCount> placed{};
    int32_t position = 0;
    for (int32_t column : columns) {
        if (column < 0 || column >= ResultColumnCount || placed[column]) continue;
        placed[column] = true;
        // Only accepted columns use up a position: given 2, 0, 2, all within the table, column 2
        // gets 0, column 0 gets 1, and the loop below continues from 2.
        layout.FSettings[column].Position = position++;
        layout.FSettings[column].Visible = true;
    }
    for (int32_t column = 0; column < ResultColumnCount; ++column) {
        if (placed[column]) continue;
        layout.FSettings[column].Position = position++;
        layout.FSettings[column].Visible = false;
    }
    return layout;
}

std::vector<int32_t> TColumnLayout::VisibleColumns() const {
    std::vector<int32_t> visible;
    for (int32_t column = 0; column < ResultColumnCount; ++column)
        if (FSettings[column].Visible) visible.push_back(column);
    // The list was collected in index order, so a stable sort is enough to settle ties.
    std::stable_sort(visible.begin(), visible.end(),
                     [this](int32_t a, int32_t b) { return FSettings[a].Position < FSettings[b].Position; });
    return visible;
}

}  // namespace varrow
