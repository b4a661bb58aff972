#pragma once

#include <optional>

#include "core/export/exportsource.h"
#include "core/search/columnlayout.h"
#include "core/search/resultcolumns.h"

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
    // The records of the row's player are looked up once for all its cells; the records of the rows a
    // little further down are fetched meanwhile.
    void rowValues(int32_t row, const std::vector<ExportColumn>& columns, ExportCell* cells) const override;

private:
    // The values of the row's player; none outside the list.
    std::optional<PlayerRow> playerRowAt(int32_t row) const;
    // One cell of the row whose player's values are given (nullptr: an empty cell).
    void fillCell(int32_t row, const PlayerRow* player, int32_t column, ExportCell& cell) const;

    const ResultList& m_search;
    const ColumnLayout& m_layout;
};

}  // namespace varrow
