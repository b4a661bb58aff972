/*
 * Presents the search's result list to the exporters, taking the choice and order of columns from
 * the layout and the values from the player behind each row. A row's player is resolved first, and
 * each cell is then filled by the kind of its column. Nothing is cached in the object between
 * calls, which lets two export threads ask for different rows at the same time.
 */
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
    // Static, so the columns are looked up by title once, on the first call, and later calls just
    // search six numbers.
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
    // The layout gives the order on screen, while the index stored is the place in the column
    // table, which the cell methods expect back.
    for (int32_t index : m_layout.visibleColumns())
        columns.push_back({index, QString::fromLatin1(resultColumn(index)->title), showsGameText(index)});
    return columns;
}

int32_t ResultListSource::rowCount() const {
    return m_search.count();
}

std::optional<PlayerRow> ResultListSource::playerRowAt(int32_t row) const {
    Person* person = m_search.rowPlayer(row);
    // Only players are listed, so the player view is always there.
    const PlayerView* player = person ? person->asPlayer() : nullptr;
    // Empty when the row has no person or the person has no player view; fillCell then gets a null
    // player and makes empty cells.
    if (!player) return std::nullopt;
    const SaveGameDatabase* database = m_search.database();
    return PlayerRow{*person, player->playerData(), player->scoutRating(),
                     database ? database->gameDate : NoGameDate, m_search.rowSimilarity(row)};
}

QString ResultListSource::cellText(int32_t row, int32_t column) const {
    return m_search.cellText(row, column);
}

void ResultListSource::cellValue(int32_t row, int32_t column, ExportCell& cell) const {
    // The player is looked up again for each cell asked for this way, so whole rows are better
    // read through rowValues.
    const std::optional<PlayerRow> values = playerRowAt(row);
    fillCell(row, values ? &*values : nullptr, column, cell);
}

void ResultListSource::rowValues(int32_t row, const std::vector<ExportColumn>& columns,
                                 ExportCell* cells) const {
    // Called before this row's own lookup, so that fetching the later rows can overlap with the
    // work on this one.
    m_search.prefetchAhead(row);
    const std::optional<PlayerRow> values = playerRowAt(row);
    for (const ExportColumn& column : columns)
        fillCell(row, values ? &*values : nullptr, column.index, *cells++);
}

// Sets the kind and just the fields that belong to it. Cells are used again from row to row, so
// the other fields may still hold values of an earlier row, and a reader must go by the kind.
void ResultListSource::fillCell(int32_t row, const PlayerRow* player, int32_t column,
                                ExportCell& cell) const {
    const ResultColumn* c = resultColumn(column);
    // An unknown column or a row without a player gives an empty text. The text is reset
    // explicitly, since the cell may still hold one from the row before.
    if (!c || !player) {
        cell.kind = ExportCellKind::Text;
        cell.text = QString();
        return;
    }
    const PlayerRow& values = *player;
    switch (c->kind) {
        case ColumnKind::Text:
            cell.kind = ExportCellKind::Text;
            // A column offers either a function that appends to a given string or one that returns
            // a new string; the appending one is preferred because it saves an allocation per
            // cell.
            if (c->value.appendText) {
                // Made in the memory the cell kept from the row before.
                cell.text.resize(0);
                c->value.appendText(values, cell.text);
            } else {
                cell.text = c->value.text(values);
            }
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
            // Without a scout rating the null tag is what makes the cell empty; the 0.0 is not
            // meant to be shown.
            cell.rating = values.m_scoutRating ? values.m_scoutRating->bestRating : 0.0;
            cell.ratingTag = values.m_scoutRating ? values.m_scoutRating->bestTag() : nullptr;
            break;
        case ColumnKind::Percent:
            // Only the few rows of a similar-players search have one.
        case ColumnKind::NumberChange:
        case ColumnKind::AmountChange:
        case ColumnKind::RatingChange:
            // A change is "new" or empty as often as a number: written as the list shows it.
            cell.kind = ExportCellKind::Text;
            // The list is asked by row and column here, so the player values looked up above are
            // not used for these kinds.
            cell.text = m_search.cellText(row, column);
            break;
    }
}

}  // namespace varrow
