#include "core/export/resultlistsource.h"

#include <algorithm>
#include <array>

#include "core/game/savegamedatabase.h"
#include "core/model/person.h"
#include "core/model/playerscoutrating.h"
#include "core/search/resultlist.h"

namespace varrow {

namespace {

// The columns whose text is a name from the saved game: a person's, club's, team's, nation's or
// competition's. Every other text column shows the program's own words.
bool showsGameText(int32_t column) {
    static const std::array<int32_t, 6> columns = {
        findResultColumn(QStringLiteral("Name")),     findResultColumn(QStringLiteral("Nation")),
        findResultColumn(QStringLiteral("Club")),     findResultColumn(QStringLiteral("Based")),
        findResultColumn(QStringLiteral("Division")), findResultColumn(QStringLiteral("Squad")),
    };
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

const GameDate NoGameDate;

}  // namespace

std::vector<ExportColumn> ResultListSource::visibleColumns() const {
    std::vector<ExportColumn> columns;
    for (int32_t index : m_layout.visibleColumns())
        columns.push_back({index, QString::fromLatin1(resultColumn(index)->title), showsGameText(index)});
    return columns;
}

int32_t ResultListSource::rowCount() const {
    return m_search.count();
}

void ResultListSource::enterRow(int32_t row) const {
    m_lastRow = row;
    m_search.prefetchAhead(row);
    Person* person = m_search.rowPlayer(row);
    // Only players are listed, so the player view is always there.
    const PlayerView* player = person ? person->asPlayer() : nullptr;
    m_person = person;
    m_playerData = player ? player->playerData() : nullptr;
    m_scoutRating = player ? player->scoutRating() : nullptr;
}

QString ResultListSource::cellText(int32_t row, int32_t column) const {
    if (row != m_lastRow) enterRow(row);
    return m_search.cellText(row, column);
}

void ResultListSource::cellValue(int32_t row, int32_t column, ExportCell& cell) const {
    if (row != m_lastRow) enterRow(row);
    const ResultColumn* c = resultColumn(column);
    if (!c || !m_person) {
        cell.kind = ExportCellKind::Text;
        cell.text = QString();
        return;
    }
    const SaveGameDatabase* database = m_search.database();
    const PlayerRow values{*m_person, m_playerData, m_scoutRating, database ? database->gameDate : NoGameDate,
                           m_search.rowSimilarity(row)};
    switch (c->kind) {
        case ColumnKind::Text:
            cell.kind = ExportCellKind::Text;
            cell.text = c->value.text(values);
            break;
        case ColumnKind::Number:
            cell.kind = ExportCellKind::Number;
            cell.number = c->value.integer(values);
            break;
        case ColumnKind::Amount:
            cell.kind = ExportCellKind::Amount;
            cell.number = c->value.integer(values);
            break;
        case ColumnKind::Date:
            cell.kind = ExportCellKind::Date;
            cell.date = c->value.date(values);
            break;
        case ColumnKind::Rating:
            cell.kind = ExportCellKind::Rating;
            cell.rating = m_scoutRating ? m_scoutRating->bestRating : 0.0;
            cell.ratingTag = m_scoutRating ? m_scoutRating->bestTag() : nullptr;
            break;
        case ColumnKind::Percent:
            // Only the few rows of a similar-players search have one.
        case ColumnKind::NumberChange:
        case ColumnKind::AmountChange:
        case ColumnKind::RatingChange:
            // A change is "new" or empty as often as a number: written as the list shows it.
            cell.kind = ExportCellKind::Text;
            cell.text = m_search.cellText(row, column);
            break;
    }
}

}  // namespace varrow
