#pragma once

#include "core/export/exportsource.h"
#include "core/search/columnlayout.h"

namespace varrow {

class Person;
class PlayerData;
class PlayerScoutRating;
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
    // The records of a row's player that its cells read.
    struct RowRecords {
        const Person* person = nullptr;
        const PlayerData* playerData = nullptr;
        const PlayerScoutRating* scoutRating = nullptr;
    };
    RowRecords rowRecords(int32_t row) const;
    void fillCell(int32_t row, const RowRecords& records, int32_t column, ExportCell& cell) const;

    const ResultList& m_search;
    const ColumnLayout& m_layout;
};

}  // namespace varrow
