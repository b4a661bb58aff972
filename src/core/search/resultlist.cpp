#include "core/search/resultlist.h"

#include <QLocale>
#include <algorithm>
#include <numeric>

#include "core/base/platform.h"
#include "core/game/savegamedatabase.h"
#include "core/io/shortlistfile.h"
#include "core/model/club.h"
#include "core/model/personcontainer.h"
#include "core/model/personkinds.h"
#include "core/model/playerdata.h"
#include "core/model/playerscoutrating.h"
#include "core/model/team.h"

namespace varrow {

namespace {

const GameDate NoGameDate;

// -1 when a comes first in the ascending direction, +1 when b does, 0 when they are equal.
template <class T>
int highestFirst(const T& a, const T& b) {
    return a > b ? -1 : (a < b ? 1 : 0);
}

template <class T>
int lowestFirst(const T& a, const T& b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Known changes highest first, then the new players, then the players with no change to show.
int compareChanges(const Change& a, const Change& b) {
    if (a.state != b.state)
        return a.state == Change::State::Known   ? -1
               : b.state == Change::State::Known ? 1
               : a.state == Change::State::New   ? -1
                                                 : 1;
    return a.state == Change::State::Known ? highestFirst(a.amount, b.amount) : 0;
}

// Stable sort of the rows by a key per listed player. before(x, y) says x goes first in the
// ascending direction; descending swaps the arguments, so equal keys keep their order either way.
template <class Key, class Before>
void stableSortRows(std::vector<int32_t>& rows, const std::vector<Key>& keys, SortDirection direction,
                    Before before) {
    if (direction == SortDirection::Ascending)
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int32_t a, int32_t b) { return before(keys[a], keys[b]); });
    else
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int32_t a, int32_t b) { return before(keys[b], keys[a]); });
}

}  // namespace

ResultList::ResultList() = default;

void ResultList::bindDatabase(SaveGameDatabase* database) {
    clear();
    m_database = database;
    m_filter.bindDatabase(database);
    m_teamSearch.bindDatabase(database);
}

void ResultList::setEarlierSave(const EarlierSave* earlier) {
    m_earlier = earlier;
    m_filter.setEarlierSave(earlier);
    sort();
}

void ResultList::setOnStatus(StatusEvent handler) {
    m_events.onStatus = handler;
    m_filter.onStatus = std::move(handler);
}

void ResultList::setOnProgress(ProgressEvent handler) {
    m_events.onProgress = handler;
    m_filter.onProgress = std::move(handler);
}

void ResultList::clear() {
    m_rows.clear();
    m_results.clear();
    m_nameOrder.clear();
    m_nameTies.clear();
    m_displayRows.clear();
}

void ResultList::addPlayer(Person* person) {
    if (person && person->asPlayer()) m_results.push_back(person);
}

void ResultList::showResults() {
    m_nameOrder.clear();
    m_nameTies.clear();
    m_displayRows.clear();
    m_rows.resize(m_results.size());
    std::iota(m_rows.begin(), m_rows.end(), 0);
    sort();
}

void ResultList::setResults(const std::vector<Person*>& players) {
    m_events.doStatus(QStringLiteral("Clearing List"));
    clear();
    m_results.reserve(players.size());
    for (Person* person : players) addPlayer(person);
    m_events.doStatus(QStringLiteral("Sorting Result"));
    showResults();
}

bool ResultList::playerSearch() {
    std::vector<Person*> players;
    if (!m_filter.execute(players)) return false;
    setResults(players);
    return true;
}

bool ResultList::teamSearch() {
    if (m_teamSearch.selectedSquadIndex() < 0) return false;
    if (const Team* team = m_teamSearch.selectedTeam())
        fillFromTeam(team);
    else
        fillFromClub(m_teamSearch.selectedClub());
    return true;
}

void ResultList::fillAllPlayers() {
    std::vector<Person*> players;
    if (m_database) {
        const PersonList& list = m_database->people->playerList;
        players.reserve(static_cast<size_t>(list.count()));
        for (int32_t i = 0; i < list.count(); ++i) players.push_back(list.get(i));
    }
    setResults(players);
}

void ResultList::fillFromTeam(const Team* team) {
    m_events.doStatus(QStringLiteral("Clearing List"));
    clear();
    if (team)
        for (Person* person : squadMembers(nullptr, team)) addPlayer(person);
    m_events.doStatus(QStringLiteral("Sorting Result"));
    showResults();
}

void ResultList::fillFromClub(const Club* club) {
    m_events.doStatus(QStringLiteral("Clearing List"));
    clear();
    for (Person* person : squadMembers(club, nullptr)) addPlayer(person);
    m_events.doStatus(QStringLiteral("Sorting Result"));
    showResults();
}

void ResultList::loadShortlist(const QString& fileName) {
    ShortlistFile file;
    file.loadFromFile(fileName);
    clear();
    if (m_database)
        for (int32_t i = 0; i < file.count(); ++i)
            addPlayer(dynamic_cast<Person*>(m_database->people->findByUniqueID(file.item(i))));
    showResults();
}

void ResultList::saveShortlist(const QString& fileName) const {
    ShortlistFile file;
    if (m_database) file.gameID = m_database->gameID;
    for (const Person* person : m_results) file.add(person->uniqueID);
    file.saveToFile(fileName);
}

Person* ResultList::rowPlayer(int32_t row) const {
    return row >= 0 && row < count() ? m_results[static_cast<size_t>(m_rows[static_cast<size_t>(row)])]
                                     : nullptr;
}

PlayerRow ResultList::rowOf(const Person& person) const {
    // Only players are listed, so the player view is always there.
    const PlayerView* player = const_cast<Person&>(person).asPlayer();
    return {person, player->playerData(), player->scoutRating(),
            m_database ? m_database->gameDate : NoGameDate, m_earlier};
}

void ResultList::prefetchAhead(int32_t row) const {
    // Two steps: the person records further down, and the records hanging off the persons fetched
    // at an earlier row, whose pointers are in the cache by now.
    constexpr int32_t PersonDistance = 16;
    constexpr int32_t RecordDistance = 8;
    if (const Person* far = rowPlayer(row + PersonDistance)) {
        const char* bytes = reinterpret_cast<const char*>(far);
        for (size_t offset = 0; offset < sizeof(PlayerNonPlayer); offset += 64)
            platform::prefetch(bytes + offset);
    }
    Person* near = rowPlayer(row + RecordDistance);
    if (!near) return;
    const PlayerView* player = near->asPlayer();
    const PlayerData* data = player->playerData();
    for (const void* record :
         {static_cast<const void*>(data), static_cast<const void*>(data ? data->playingData : nullptr),
          static_cast<const void*>(player->scoutRating()), static_cast<const void*>(near->personData),
          static_cast<const void*>(near->firstName), static_cast<const void*>(near->secondName),
          static_cast<const void*>(near->commonName)})
        if (record) platform::prefetch(record);
}

QString ResultList::cellText(int32_t row, int32_t column) const {
    const Person* person = rowPlayer(row);
    const ResultColumn* c = resultColumn(column);
    if (!person || !c) return QString();
    const PlayerRow values = rowOf(*person);
    switch (c->kind) {
        case ColumnKind::Text:
            return c->value.text(values);
        case ColumnKind::Number:
            return QString::number(c->value.integer(values));
        case ColumnKind::Amount:
            return formatAmount(c->value.integer(values));
        case ColumnKind::Date:
            return formatDate(c->value.date(values));
        case ColumnKind::Rating:
            return values.m_scoutRating ? values.m_scoutRating->ratingText() : QString();
        case ColumnKind::NumberChange:
        case ColumnKind::AmountChange:
        case ColumnKind::RatingChange:
            return formatChange(c->value.change(values), c->kind);
    }
    return QString();
}

int ResultList::comparePlayers(const Person& a, const Person& b, int32_t column) const {
    const ResultColumn* c = resultColumn(column);
    if (!c) return 0;
    const PlayerRow rowA = rowOf(a);
    const PlayerRow rowB = rowOf(b);
    switch (c->kind) {
        case ColumnKind::Text:
            return m_textOrder.compare(c->value.text(rowA), c->value.text(rowB));
        case ColumnKind::Number:
        case ColumnKind::Amount:
            return highestFirst(c->value.integer(rowA), c->value.integer(rowB));
        case ColumnKind::Date:
            return lowestFirst(c->value.date(rowA), c->value.date(rowB));
        case ColumnKind::Rating:
            return highestFirst(c->value.rating(rowA), c->value.rating(rowB));
        case ColumnKind::NumberChange:
        case ColumnKind::AmountChange:
        case ColumnKind::RatingChange:
            return compareChanges(c->value.change(rowA), c->value.change(rowB));
    }
    return 0;
}

int ResultList::compareRows(int32_t rowA, int32_t rowB, int32_t column) const {
    const Person* a = rowPlayer(rowA);
    const Person* b = rowPlayer(rowB);
    return a && b ? comparePlayers(*a, *b, column) : 0;
}

int ResultList::matchIncremental(int32_t row, const QString& typed) const {
    const Person* person = rowPlayer(row);
    if (!person) return 1;
    const QString name = textValue(rowOf(*person), NameColumn);
    return m_textOrder.compare(typed, name.left(typed.size()));
}

QString ResultList::nameOf(int32_t result) const {
    return textValue(rowOf(*m_results[static_cast<size_t>(result)]), NameColumn);
}

const std::vector<int32_t>& ResultList::nameOrder() const {
    if (m_nameOrder.size() != m_results.size()) {
        // A key per player, each name made in the same buffer. Players of equal keys keep their
        // order in the fill, as a stable sort would leave them.
        struct Keyed {
            QCollatorSortKey key;
            int32_t result;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(m_results.size());
        QString name;
        for (int32_t i = 0; i < count(); ++i) {
            name.resize(0);
            m_results[static_cast<size_t>(i)]->appendListName(name);
            keyed.push_back({m_textOrder.sortKeyFolding(name), i});
        }
        std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            const int order = a.key.compare(b.key);
            return order != 0 ? order < 0 : a.result < b.result;
        });
        m_nameOrder.resize(keyed.size());
        m_nameTies.assign(keyed.size(), false);
        for (size_t i = 0; i < keyed.size(); ++i) {
            m_nameOrder[i] = keyed[i].result;
            m_nameTies[i] = i > 0 && keyed[i].key.compare(keyed[i - 1].key) == 0;
        }
    }
    return m_nameOrder;
}

// The names of a fill never change, so every sort by Name after the first takes the known order and
// only puts players of the same name back in their previous relative order.
void ResultList::sortByName() {
    const std::vector<int32_t>& order = nameOrder();
    const std::vector<int32_t>& previous = displayRows();
    const auto byPrevious = [&](int32_t a, int32_t b) { return previous[a] < previous[b]; };
    std::vector<int32_t> rows;
    rows.reserve(order.size());
    const auto appendGroup = [&](size_t begin, size_t end) {
        const auto first = rows.insert(rows.end(), order.begin() + begin, order.begin() + end);
        if (end - begin > 1) std::sort(first, rows.end(), byPrevious);
    };
    const size_t count = order.size();
    if (m_sortDirection == SortDirection::Ascending) {
        for (size_t begin = 0, end; begin < count; begin = end) {
            end = begin + 1;
            while (end < count && m_nameTies[end]) ++end;
            appendGroup(begin, end);
        }
    } else {
        for (size_t end = count, begin; end > 0; end = begin) {
            begin = end - 1;
            while (begin > 0 && m_nameTies[begin]) --begin;
            appendGroup(begin, end);
        }
    }
    m_rows = std::move(rows);
}

const std::vector<int32_t>& ResultList::displayRows() const {
    if (m_displayRows.size() != m_rows.size()) {
        m_displayRows.resize(m_rows.size());
        for (size_t row = 0; row < m_rows.size(); ++row)
            m_displayRows[static_cast<size_t>(m_rows[row])] = static_cast<int32_t>(row);
    }
    return m_displayRows;
}

int32_t ResultList::findIncremental(const QString& typed, int32_t startRow) const {
    const int32_t n = count();
    if (n == 0) return -1;
    const int32_t start = startRow >= 0 && startRow < n ? startRow : 0;
    if (typed.isEmpty()) return start;

    // Every name that begins with the text sorts at or after the text itself and before the text
    // followed by the highest character; only the names in between need a closer look.
    const std::vector<int32_t>& order = nameOrder();
    const QString upper = typed + QChar(0xFFFF);
    const auto below = [&](int32_t result, const QString& bound) {
        return m_textOrder.compare(nameOf(result), bound) < 0;
    };
    const auto first = std::partition_point(order.begin(), order.end(),
                                            [&](int32_t result) { return below(result, typed); });
    const auto last =
        std::partition_point(first, order.end(), [&](int32_t result) { return below(result, upper); });
    if (first == last) return -1;

    // The candidates nearest below the start row first, wrapping round to the top.
    const std::vector<int32_t>& rows = displayRows();
    std::vector<int32_t> distances;
    distances.reserve(static_cast<size_t>(last - first));
    for (auto it = first; it != last; ++it)
        distances.push_back((rows[static_cast<size_t>(*it)] - start + n) % n);
    std::sort(distances.begin(), distances.end());
    for (int32_t distance : distances) {
        const int32_t row = (start + distance) % n;
        if (matchIncremental(row, typed) == 0) return row;
    }
    return -1;
}

void ResultList::clickHeader(int32_t column) {
    if (column == m_sortColumn)
        sortBy(column, m_sortDirection == SortDirection::Descending ? SortDirection::Ascending
                                                                    : SortDirection::Descending);
    else
        sortBy(column, SortDirection::Ascending);
}

void ResultList::sortBy(int32_t column, SortDirection direction) {
    m_sortColumn = column;
    m_sortDirection = direction;
    sort();
}

// Each player's key is worked out once per sort; the keys order exactly as compareRows does.
void ResultList::sort() {
    const ResultColumn* c = resultColumn(m_sortColumn);
    if (c && m_rows.size() >= 2 && m_sortColumn == NameColumn) sortByName();
    m_displayRows.clear();
    if (!c || m_rows.size() < 2 || m_sortColumn == NameColumn) return;
    const auto keysOf = [this](auto value) {
        std::vector<decltype(value(std::declval<const PlayerRow&>()))> keys;
        keys.reserve(m_results.size());
        for (const Person* person : m_results) keys.push_back(value(rowOf(*person)));
        return keys;
    };
    switch (c->kind) {
        case ColumnKind::Text: {
            const auto keys =
                keysOf([&](const PlayerRow& row) { return m_textOrder.sortKey(c->value.text(row)); });
            stableSortRows(
                m_rows, keys, m_sortDirection,
                [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
            break;
        }
        case ColumnKind::Number:
        case ColumnKind::Amount: {
            const auto keys = keysOf(c->value.integer);
            stableSortRows(m_rows, keys, m_sortDirection, [](int32_t a, int32_t b) { return a > b; });
            break;
        }
        case ColumnKind::Date: {
            const auto keys = keysOf([&](const PlayerRow& row) { return c->value.date(row).toJulianDay(); });
            stableSortRows(m_rows, keys, m_sortDirection, [](qint64 a, qint64 b) { return a < b; });
            break;
        }
        case ColumnKind::Rating: {
            const auto keys = keysOf(c->value.rating);
            stableSortRows(m_rows, keys, m_sortDirection, [](double a, double b) { return a > b; });
            break;
        }
        case ColumnKind::NumberChange:
        case ColumnKind::AmountChange:
        case ColumnKind::RatingChange: {
            // Players without a number to show stay below the others in both directions: first the
            // new ones, then those without any, each in their previous order.
            const auto keys = keysOf(c->value.change);
            const auto known = std::stable_partition(m_rows.begin(), m_rows.end(), [&](int32_t r) {
                return keys[r].state == Change::State::Known;
            });
            std::stable_partition(known, m_rows.end(),
                                  [&](int32_t r) { return keys[r].state == Change::State::New; });
            const auto byAmount = [&](int32_t a, int32_t b) { return keys[a].amount > keys[b].amount; };
            if (m_sortDirection == SortDirection::Ascending)
                std::stable_sort(m_rows.begin(), known, byAmount);
            else
                std::stable_sort(m_rows.begin(), known, [&](int32_t a, int32_t b) { return byAmount(b, a); });
            break;
        }
    }
}

}  // namespace varrow
