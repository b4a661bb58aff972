/*
 * Fills a list of players from a search, team, club or shortlist file and serves it to the view in
 * sorted order. A fill clears the list, appends players to FResults, then has ShowResults number
 * them in FRows and sort those numbers; FResults itself is never reordered. Reading goes the other
 * way: a display row leads through FRows to a player, whose TPlayerRow is handed to the column's
 * value function. The column's Kind picks that function for cell texts, comparisons and sort keys
 * alike, so the three must be changed together.
 */
#include "search/VarrowSearch.h"

#include <QLocale>
#include <algorithm>
#include <numeric>

#include "database/FMSaveGameDatabase.h"
#include "export/FMShortListFile.h"
#include "model/FMClub.h"
#include "model/FMPersonContainer.h"
#include "model/FMPersonKinds.h"
#include "model/FMPlayerData.h"
#include "model/FMPlayerScoutRating.h"
#include "model/FMTeam.h"

namespace varrow {

namespace {

// The date RowOf hands to the columns while no database is bound.
const TFMDate NoGameDate;

int Sign(int value) {
    // QCollator promises only the sign of its result, so this brings it to the -1, 0 or 1 the
    // helpers below give: -7 becomes 0 - 1 = -1.
    return (value > 0) - (value < 0);
}

// -1 when a comes first in the ascending direction, +1 when b does, 0 when they are equal.
template <class T>
int HighestFirst(const T& a, const T& b) {
    // Compares instead of subtracting, so integers far apart cannot overflow; 9 against 5 gives
    // -1.
    return a > b ? -1 : (a < b ? 1 : 0);
}

template <class T>
int LowestFirst(const T& a, const T& b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Stable sort of the rows by a key per listed player. before(x, y) says x goes first in the
// ascending direction; descending swaps the arguments, so equal keys keep their order either way.
template <class Key, class Before>
void StableSortRows(std::vector<int32_t>& rows, const std::vector<Key>& keys, TSortDirection direction,
                    Before before) {
    // Swapping the arguments is not the same as reversing the result. Amounts 9, 5, 9 sort to 9,
    // 9, 5 ascending and 5, 9, 9 descending, and the two nines keep their order both times.
    if (direction == TSortDirection::Ascending)
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int32_t a, int32_t b) { return before(keys[a], keys[b]); });
    else
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int32_t a, int32_t b) { return before(keys[b], keys[a]); });
}

}  // namespace

TVarrowSearch::TVarrowSearch() : FCollator(QLocale()) {
    // Applies to compare and sortKey alike, which keeps Sort, CompareRows and the type-ahead in
    // agreement.
    FCollator.setCaseSensitivity(Qt::CaseInsensitive);
}

void TVarrowSearch::BindDatabase(TFMSaveGameDatabase* database) {
    // The rows point at persons of the database bound so far, so they go before it is replaced.
    // The sort column and direction stay.
    Clear();
    FDatabase = database;
}

void TVarrowSearch::Clear() {
    FRows.clear();
    FResults.clear();
}

void TVarrowSearch::AddPlayer(TFMPerson* person) {
    if (person && person->AsPlayer()) FResults.push_back(person);
}

void TVarrowSearch::ShowResults() {
    // Numbering afresh from 0 drops the previous display order, so players equal under the sort
    // column appear in listing order.
    FRows.resize(FResults.size());
    std::iota(FRows.begin(), FRows.end(), 0);
    Sort();
}

void TVarrowSearch::SetResults(const std::vector<TFMPerson*>& players) {
    FEvents.DoStatus(QStringLiteral("Clearing List"));
    // FResults is emptied before players is read, so the caller must pass a list of its own, not
    // Results().
    Clear();
    FResults.reserve(players.size());
    for (TFMPerson* person : players) AddPlayer(person);
    FEvents.DoStatus(QStringLiteral("Sorting Result"));
    ShowResults();
}

void TVarrowSearch::FillAllPlayers() {
    std::vector<TFMPerson*> players;
    if (FDatabase) {
        const TFMPersonList& list = FDatabase->People->PlayerList;
        players.reserve(static_cast<size_t>(list.Count()));
        for (int32_t i = 0; i < list.Count(); ++i) players.push_back(list.Get(i));
    }
    // Without a database players is empty, and this call still clears the list.
    SetResults(players);
}

void TVarrowSearch::FillFromTeam(const TFMTeam* team) {
    FEvents.DoStatus(QStringLiteral("Clearing List"));
    Clear();
    // A null team leaves the list empty.
    if (team)
        for (int32_t i = 0; i < team->Members.Count(); ++i) AddPlayer(team->Members.Get(i));
    FEvents.DoStatus(QStringLiteral("Sorting Result"));
    ShowResults();
}

void TVarrowSearch::FillFromClub(const TFMClub* club) {
    FEvents.DoStatus(QStringLiteral("Clearing List"));
    Clear();
    // Members of all teams are gathered first, so the list is sorted once, not once per team.
    if (club)
        for (int32_t t = 0; t < club->Teams.Count(); ++t)
            if (const TFMTeam* team = club->Teams.Get(t))
                for (int32_t i = 0; i < team->Members.Count(); ++i) AddPlayer(team->Members.Get(i));
    FEvents.DoStatus(QStringLiteral("Sorting Result"));
    ShowResults();
}

void TVarrowSearch::LoadShortlist(const QString& fileName) {
    TFMShortListFile file;
    file.LoadFromFile(fileName);
    Clear();
    // A record that is not a person becomes null in the cast, and AddPlayer drops it. Without a
    // database no ID can be resolved and the list ends empty.
    if (FDatabase)
        for (int32_t i = 0; i < file.Count(); ++i)
            AddPlayer(dynamic_cast<TFMPerson*>(FDatabase->People->FindByUniqueID(file.GetItem(i))));
    ShowResults();
}

void TVarrowSearch::SaveShortlist(const QString& fileName) const {
    TFMShortListFile file;
    if (FDatabase) file.GameID = FDatabase->GameID;
    for (const TFMPerson* person : FResults) file.Add(person->UniqueID);
    file.SaveToFile(fileName);
}

TFMPerson* TVarrowSearch::RowPlayer(int32_t row) const {
    // Count() measures FResults while the row indexes FRows, so both must be equally long; after a
    // fill, ShowResults makes them so.
    return row >= 0 && row < Count() ? FResults[static_cast<size_t>(FRows[static_cast<size_t>(row)])]
                                     : nullptr;
}

TPlayerRow TVarrowSearch::RowOf(const TFMPerson& person) const {
    // Only players are listed, so the player view is always there.
    const IFMPlayer* player = const_cast<TFMPerson&>(person).AsPlayer();
    return {person, player->GetPlayerData(), player->GetScoutRating(),
            FDatabase ? FDatabase->GameDate : NoGameDate};
}

void TVarrowSearch::PrefetchAhead(int32_t row) const {
    // Two steps: the person records further down, and the records hanging off the persons fetched
    // at an earlier row, whose pointers are in the cache by now.
    constexpr int32_t PersonDistance = 16;
    // Must be smaller than PersonDistance. At row 0 the person of row 16 is requested; at row 8
    // that record is read to find its own records, eight rows before they are needed.
    constexpr int32_t RecordDistance = 8;
    if (const TFMPerson* far = RowPlayer(row + PersonDistance)) {
        const char* bytes = reinterpret_cast<const char*>(far);
        // One hint per 64 bytes covers a record that spans several cache lines: 200 bytes take
        // hints at 0, 64, 128 and 192. Running past a smaller person object does no harm, as a
        // prefetch hint does not fault.
        for (size_t offset = 0; offset < sizeof(TFMPlayerNonPlayer); offset += 64)
            __builtin_prefetch(bytes + offset);
    }
    TFMPerson* near = RowPlayer(row + RecordDistance);
    if (!near) return;
    // AddPlayer admits players only, so the view is not null; the player data may be.
    const IFMPlayer* player = near->AsPlayer();
    const TFMPlayerData* data = player->GetPlayerData();
    for (const void* record :
         {static_cast<const void*>(data), static_cast<const void*>(data ? data->PlayingData : nullptr),
          static_cast<const void*>(player->GetScoutRating()), static_cast<const void*>(near->PersonData),
          static_cast<const void*>(near->FirstName), static_cast<const void*>(near->SecondName),
          static_cast<const void*>(near->CommonName)})
        if (record) __builtin_prefetch(record);
}

QString TVarrowSearch::GetCellText(int32_t row, int32_t column) const {
    const TFMPerson* person = RowPlayer(row);
    const TResultColumn* c = ResultColumn(column);
    if (!person || !c) return QString();
    const TPlayerRow values = RowOf(*person);
    // Kind says which function of Value is called, so a column must supply the one that belongs to
    // its Kind. A Rating cell takes its text from the scout rating and stays empty without one.
    switch (c->Kind) {
        case TColumnKind::Text:
            return c->Value.Text(values);
        case TColumnKind::Number:
            return QString::number(c->Value.Integer(values));
        case TColumnKind::Amount:
            return FormatAmount(c->Value.Integer(values));
        case TColumnKind::Date:
            return FormatDate(c->Value.Date(values));
        case TColumnKind::Rating:
            return values.ScoutRating ? values.ScoutRating->RatingText() : QString();
    }
    return QString();
}

int TVarrowSearch::ComparePlayers(const TFMPerson& a, const TFMPerson& b, int32_t column) const {
    const TResultColumn* c = ResultColumn(column);
    if (!c) return 0;
    const TPlayerRow rowA = RowOf(a);
    const TPlayerRow rowB = RowOf(b);
    switch (c->Kind) {
        case TColumnKind::Text:
            return Sign(FCollator.compare(c->Value.Text(rowA), c->Value.Text(rowB)));
        case TColumnKind::Number:
        case TColumnKind::Amount:
            // Ascending means highest first here; Sort's lambdas must keep the same direction as
            // these helpers.
            return HighestFirst(c->Value.Integer(rowA), c->Value.Integer(rowB));
        case TColumnKind::Date:
            return LowestFirst(c->Value.Date(rowA), c->Value.Date(rowB));
        case TColumnKind::Rating:
            return HighestFirst(c->Value.Rating(rowA), c->Value.Rating(rowB));
    }
    return 0;
}

int TVarrowSearch::CompareRows(int32_t rowA, int32_t rowB, int32_t column) const {
    const TFMPerson* a = RowPlayer(rowA);
    const TFMPerson* b = RowPlayer(rowB);
    // A row outside the list counts as equal to any other.
    return a && b ? ComparePlayers(*a, *b, column) : 0;
}

int TVarrowSearch::MatchIncremental(int32_t row, const QString& typed) const {
    const TFMPerson* person = RowPlayer(row);
    // Any value but zero means no match.
    if (!person) return 1;
    const QString name = TextValue(RowOf(*person), NameColumn);
    // Cutting the name to the typed length turns the comparison into a prefix test: "ab" is
    // compared with "Ab" of "Abcd" and gives 0. Empty text matches every row.
    return FCollator.compare(typed, name.left(typed.size()));
}

int32_t TVarrowSearch::FindIncremental(const QString& typed, int32_t startRow) const {
    const int32_t count = Count();
    if (count == 0) return -1;
    const int32_t start = startRow >= 0 && startRow < count ? startRow : 0;
    for (int32_t i = 0; i < count; ++i) {
        // With 5 rows and start 3 the rows are tried in the order 3, 4, 0, 1, 2, each once.
        const int32_t row = (start + i) % count;
        if (MatchIncremental(row, typed) == 0) return row;
    }
    return -1;
}

void TVarrowSearch::ClickHeader(int32_t column) {
    if (column == FSortColumn)
        SortBy(column, FSortDirection == TSortDirection::Descending ? TSortDirection::Ascending
                                                                    : TSortDirection::Descending);
    else
        SortBy(column, TSortDirection::Ascending);
}

void TVarrowSearch::SortBy(int32_t column, TSortDirection direction) {
    FSortColumn = column;
    FSortDirection = direction;
    // Sorts from the present display order, not the listing order, so sorting by one column and
    // then another leaves the first as the order among equals.
    Sort();
}

// Each player's key is worked out once per sort; the keys order exactly as CompareRows does.
void TVarrowSearch::Sort() {
    const TResultColumn* c = ResultColumn(FSortColumn);
    // An unknown column leaves the rows as they are, which after a fill is listing order.
    if (!c || FRows.size() < 2) return;
    // Keys follow FResults, not the display order, because the numbers in FRows that
    // StableSortRows looks up are positions in FResults.
    const auto keysOf = [this](auto value) {
        std::vector<decltype(value(std::declval<const TPlayerRow&>()))> keys;
        keys.reserve(FResults.size());
        for (const TFMPerson* person : FResults) keys.push_back(value(RowOf(*person)));
        return keys;
    };
    switch (c->Kind) {
        case TColumnKind::Text: {
            // A sort key holds the collation work for one text, so the many comparisons of a sort
            // need not collate the texts again.
            const auto keys =
                keysOf([&](const TPlayerRow& row) { return FCollator.sortKey(c->Value.Text(row)); });
            StableSortRows(
                FRows, keys, FSortDirection,
                [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
            break;
        }
        case TColumnKind::Number:
        case TColumnKind::Amount: {
            const auto keys = keysOf(c->Value.Integer);
            // The comparison must be strict: with >= equal values would each claim to go first,
            // which std::stable_sort does not allow.
            StableSortRows(FRows, keys, FSortDirection, [](int32_t a, int32_t b) { return a > b; });
            break;
        }
        case TColumnKind::Date: {
            // Day numbers order as the dates do, so the sort compares plain integers, earliest
            // first.
            const auto keys = keysOf([&](const TPlayerRow& row) { return c->Value.Date(row).toJulianDay(); });
            StableSortRows(FRows, keys, FSortDirection, [](qint64 a, qint64 b) { return a < b; });
            break;
        }
        case TColumnKind::Rating: {
            const auto keys = keysOf(c->Value.Rating);
            // Ascending puts the best rating on top, as HighestFirst does in ComparePlayers.
            StableSortRows(FRows, keys, FSortDirection, [](double a, double b) { return a > b; });
            break;
        }
    }
}

}  // namespace varrow
