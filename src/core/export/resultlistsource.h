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

private:
    // The exporters walk the rows in order, cell by cell: the records of a row are looked up once,
    // when its first cell is asked for.
    void enterRow(int32_t row) const;

    const ResultList& m_search;
    const ColumnLayout& m_layout;
    mutable int32_t m_lastRow = -1;
    mutable const Person* m_person = nullptr;
    mutable const PlayerData* m_playerData = nullptr;
    mutable const PlayerScoutRating* m_scoutRating = nullptr;
};

}  // namespace varrow
