#pragma once

#include "core/export/exportsource.h"
#include "core/search/columnlayout.h"

namespace varrow {

class ResultList;

// The result list as an export source: the layout's visible columns under their titles, the rows in
// display order, each cell as the list shows it. Refers to both; neither is owned.
class ResultListSource : public ExportSource {
public:
    ResultListSource(const ResultList& search, const ColumnLayout& layout)
        : m_search(search), m_layout(layout) {}

    std::vector<ExportColumn> visibleColumns() const override;
    int32_t rowCount() const override;
    QString cellText(int32_t row, int32_t column) const override;
    // Numbers, amounts, dates and the rating as values; names and other texts as cellText.
    void cellValue(int32_t row, int32_t column, ExportCell& cell) const override;

private:
    const ResultList& m_search;
    const ColumnLayout& m_layout;
    // The last row asked for: the exporters walk the rows in order, cell by cell.
    mutable int32_t m_lastRow = -1;
};

}  // namespace varrow
