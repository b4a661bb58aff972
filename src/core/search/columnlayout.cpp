/*
 * Position, visibility and width sit in one array indexed by column. The factories start from the
 * designed settings and keep their widths, and visibleColumns() turns the array into a display
 * order.
 */
#include "core/search/columnlayout.h"

#include <algorithm>

namespace varrow {

ColumnLayout::ColumnLayout() {
    const auto columns = resultColumns();
    for (int32_t i = 0; i < ResultColumnCount; ++i) m_settings[i] = {i, columns[i].shown, columns[i].width};
}

ColumnLayout ColumnLayout::allColumns() {
    ColumnLayout layout;
    for (ColumnSetting& setting : layout.m_settings) setting.visible = true;
    return layout;
}

ColumnLayout ColumnLayout::showing(const std::vector<int32_t>& columns) {
    ColumnLayout layout;
    std::array<bool, ResultColumnCount> placed{};
    int32_t position = 0;
    for (int32_t column : columns) {
        // The range test comes first because the value then indexes placed. A skipped entry uses
        // up no position: {1, 0, 1} puts column 1 at 0 and column 0 at 1.
        if (column < 0 || column >= ResultColumnCount || placed[column]) continue;
        placed[column] = true;
        layout.m_settings[column].position = position++;
        layout.m_settings[column].visible = true;
    }
    // The count runs on from the shown columns, so no two columns share a position.
    for (int32_t column = 0; column < ResultColumnCount; ++column) {
        if (placed[column]) continue;
        layout.m_settings[column].position = position++;
        layout.m_settings[column].visible = false;
    }
    return layout;
}

std::vector<int32_t> ColumnLayout::visibleColumns() const {
    std::vector<int32_t> visible;
    for (int32_t column = 0; column < ResultColumnCount; ++column)
        if (m_settings[column].visible) visible.push_back(column);
    // The indexes were gathered in ascending order, so a stable sort settles ties by index.
    std::stable_sort(visible.begin(), visible.end(), [this](int32_t a, int32_t b) {
        return m_settings[a].position < m_settings[b].position;
    });
    return visible;
}

}  // namespace varrow
