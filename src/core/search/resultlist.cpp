#include "core/search/resultlist.h"

#include <QLocale>
#include <QScopeGuard>
#include <algorithm>
#include <numeric>
#include <utility>

#include "core/base/platform.h"
#include "core/game/savegamedatabase.h"
#include "core/model/listnames.h"
#include "core/model/nation.h"
#include "core/model/personcontainer.h"
#include "core/model/personkinds.h"
#include "core/model/personname.h"
#include "core/model/playerdata.h"
#include "core/model/playerinfotext.h"
#include "core/model/playerscoutrating.h"
#include "core/model/team.h"
#include "core/search/textranks.h"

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
void stableSortRows(LargeArray<int32_t>& rows, const LargeArray<Key>& keys, SortDirection direction,
                    Before before) {
    if (direction == SortDirection::Ascending)
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int32_t a, int32_t b) { return before(keys[a], keys[b]); });
    else
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int32_t a, int32_t b) { return before(keys[b], keys[a]); });
}

// Appends what the quick filter looks in, the texts of the Name, Club and Nation columns one to a
// line, for the player at position i of a list walked in order; playerAt gives the player at a
// position, nullptr past the end.
template <class PlayerAt>
void appendFilterText(const PlayerAt& playerAt, int32_t i, QString& text) {
    // The records of the players further on are fetched while this one's texts are copied.
    prefetchListNamesAhead(playerAt, i);
    if (const Person* near = playerAt(i + 8); near && near->team) platform::prefetch(near->team);

    const Person& person = *playerAt(i);
    person.appendListName(text);
    text += QLatin1Char('\n');
    text += person.clubName();
    text += QLatin1Char('\n');
    text += person.nationsText();
}

}  // namespace

ResultList::ResultList() = default;

template <class Change>
void ResultList::announce(ListChange change, Change&& apply) {
    if (m_observer.aboutToChange) m_observer.aboutToChange(change);
    const auto done = qScopeGuard([&] {
        if (m_observer.changed) m_observer.changed(change);
    });
    apply();
}

void ResultList::bindDatabase(SaveGameDatabase* database) {
    announce(ListChange::Reset, [&] {
        clearRows();
        m_database = database;
        m_ranks.clear();
        foldGameFilterTexts();
    });
}

void ResultList::setEarlierSave(const EarlierSave* earlier) {
    announce(ListChange::Reordered, [&] {
        m_earlier = earlier;
        sort();
        applyFilter();
    });
}

void ResultList::clear() {
    announce(ListChange::Emptied, [&] { clearRows(); });
}

void ResultList::clearRows() {
    // Nothing may read the players while they go.
    m_filter.setFill(0, {});
    m_rows.clear();
    m_shown.clear();
    m_shownRowsOfResults.clear();
    m_results.clear();
    m_similarities.clear();
    m_nameOrder.clear();
    m_nameTies.clear();
    m_displayRows.clear();
}

void ResultList::showResults() {
    m_nameOrder.clear();
    m_nameTies.clear();
    m_displayRows.clear();
    m_rows.resize(m_results.size());
    std::iota(m_rows.begin(), m_rows.end(), 0);
    m_rowsInFillOrder = true;
    sort();
    // The text of the filter stays.
    setFilterFill();
    applyFilter();
}

void ResultList::foldFilterTextsAhead() {
    if (m_filterTextsAhead) return;
    m_filterTextsAhead = true;
    foldGameFilterTexts();
    // The same players kept, searched in the game's texts from now on.
    setFilterFill();
}

void ResultList::foldGameFilterTexts() {
    if (!m_filterTextsAhead || !m_database) {
        m_filter.setGameTexts(0, {});
        return;
    }
    m_filterTextsGeneration = m_database->generation();
    // Read on two threads at once: the game's people table stays while the list is bound to it.
    const PersonList* players = &m_database->people->playerList;
    m_filter.setGameTexts(players->count(), [players](int32_t i, QString& text) {
        // playerList holds only people.
        appendFilterText([players](int32_t at) { return static_cast<const Person*>(players->item(at)); }, i,
                         text);
    });
}

void ResultList::setFilterFill() {
    if (m_filterTextsAhead && m_database) {
        const int32_t gameCount = m_database->people->playerList.count();
        if (!m_filter.hasGameTexts(gameCount) || m_filterTextsGeneration != m_database->generation())
            foldGameFilterTexts();
        if (m_filter.hasGameTexts(gameCount) && !m_results.empty())
            if (Positions places = gamePlaces(); !places.empty()) {
                m_filter.setFill(std::move(places));
                return;
            }
    }
    m_filter.setFill(totalCount(), [this](int32_t result, QString& text) {
        appendFilterText(
            [this](int32_t at) {
                return static_cast<size_t>(at) < m_results.size() ? m_results[static_cast<size_t>(at)]
                                                                  : nullptr;
            },
            result, text);
    });
}

void ResultList::applyFilter() {
    m_shownRowsOfResults.clear();
    m_shown.clear();
    if (!m_filter.active()) return;
    for (const int32_t result : m_rows)
        if (m_filter.keeps(result)) m_shown.push_back(result);
}

void ResultList::setFilterText(const QString& text) {
    if (text == m_filter.text()) return;
    announce(ListChange::Filtered, [&] {
        m_filter.setText(text);
        applyFilter();
    });
}

std::vector<Person*> ResultList::shownResults() const {
    if (!m_filter.active()) return m_results;
    std::vector<Person*> players;
    for (size_t i = 0; i < m_results.size(); ++i)
        if (m_filter.keeps(static_cast<int32_t>(i))) players.push_back(m_results[i]);
    return players;
}

const ResultList::Positions& ResultList::shownRowsOfResults() const {
    if (!m_filter.active()) return displayRows();
    if (m_shownRowsOfResults.size() != m_results.size()) {
        m_shownRowsOfResults.assign(m_results.size(), -1);
        for (size_t row = 0; row < m_shown.size(); ++row)
            m_shownRowsOfResults[static_cast<size_t>(m_shown[row])] = static_cast<int32_t>(row);
    }
    return m_shownRowsOfResults;
}

void ResultList::setResults(std::vector<Person*> players) {
    announce(ListChange::Filled, [&] {
        clearRows();
        m_results = std::move(players);
        std::erase_if(m_results, [](Person* person) { return !person || !person->asPlayer(); });
        showResults();
    });
}

void ResultList::setSimilarResults(const std::vector<SimilarPlayer>& found) {
    announce(ListChange::Filled, [&] {
        clearRows();
        for (const SimilarPlayer& similar : found) {
            if (!similar.player || !similar.player->asPlayer()) continue;
            m_results.push_back(similar.player);
            m_similarities.push_back(similar.similarity);
        }
        m_sortColumn = SimilarityColumn;
        m_sortDirection = SortDirection::Ascending;
        showResults();
    });
}

Person* ResultList::rowPlayer(int32_t row) const {
    return row >= 0 && row < count() ? m_results[static_cast<size_t>(shownRows()[static_cast<size_t>(row)])]
                                     : nullptr;
}

int32_t ResultList::resultOfRow(int32_t row) const {
    return row >= 0 && row < count() ? shownRows()[static_cast<size_t>(row)] : -1;
}

int32_t ResultList::rowOfResult(int32_t result) const {
    return result >= 0 && result < totalCount() ? shownRowsOfResults()[static_cast<size_t>(result)] : -1;
}

std::vector<int32_t> ResultList::rowsOfPlayers(const std::vector<const Person*>& players) const {
    std::vector<int32_t> rows(players.size(), -1);
    if (players.empty() || m_results.empty()) return rows;
    // The players asked for, sorted, each with its place in the question: one pass over the listed
    // players in listing order finds them all, with no table of every row (a selection is restored
    // at every key of the quick filter).
    std::vector<std::pair<const Person*, size_t>> wanted;
    wanted.reserve(players.size());
    for (size_t i = 0; i < players.size(); ++i) wanted.emplace_back(players[i], i);
    std::sort(wanted.begin(), wanted.end());
    const auto byPlayer = [](const std::pair<const Person*, size_t>& entry, const Person* player) {
        return std::less<const Person*>()(entry.first, player);
    };
    const Positions& rowOfResult = shownRowsOfResults();
    for (size_t result = 0; result < m_results.size(); ++result) {
        const Person* player = m_results[result];
        const int32_t row = rowOfResult[result];
        if (row < 0) continue;
        for (auto it = std::lower_bound(wanted.begin(), wanted.end(), player, byPlayer);
             it != wanted.end() && it->first == player; ++it) {
            int32_t& first = rows[it->second];
            if (first < 0 || row < first) first = row;
        }
    }
    return rows;
}

double ResultList::rowSimilarity(int32_t row) const {
    const int32_t result = resultOfRow(row);
    return result < 0 || m_similarities.empty() ? NoSimilarity : m_similarities[static_cast<size_t>(result)];
}

PlayerRow ResultList::rowOf(int32_t result) const {
    const Person& person = *m_results[static_cast<size_t>(result)];
    // Only players are listed, so the player view is always there.
    return playerRow(person, m_database ? m_database->gameDate : NoGameDate,
                     m_similarities.empty() ? NoSimilarity : m_similarities[static_cast<size_t>(result)],
                     m_earlier);
}

void ResultList::prefetchAhead(int32_t row) const {
    // A row's cells read a chain of records, each found through the one before: the player's place
    // in the fill, the person, the records he points to, his team's club and the letters of the names.
    // Each link is fetched a few rows before the next one is, when the pointer to it is in the cache.
    const Positions& shown = shownRows();
    const auto fetch = [](const void* record) {
        if (record) platform::prefetch(record);
    };
    if (const size_t slot = static_cast<size_t>(row) + 32; slot < shown.size())
        fetch(&m_results[static_cast<size_t>(shown[slot])]);
    // The names as every walk over list names has them fetched, then the rest of what the cells read.
    prefetchListNamesAhead([this](int32_t at) -> const Person* { return rowPlayer(at); }, row);
    if (const Person* far = rowPlayer(row + 16)) {
        const char* bytes = reinterpret_cast<const char*>(far);
        for (size_t offset = 128; offset < sizeof(PlayerNonPlayer); offset += 64) fetch(bytes + offset);
    }
    if (Person* near = rowPlayer(row + 8)) {
        const PlayerView* player = near->asPlayer();
        const PlayerData* data = player->playerData();
        for (const void* record :
             {static_cast<const void*>(data), static_cast<const void*>(data ? data->playingData : nullptr),
              static_cast<const void*>(player->scoutRating()), static_cast<const void*>(near->personData),
              static_cast<const void*>(near->team), static_cast<const void*>(near->nation)})
            fetch(record);
    }
    if (const Person* next = rowPlayer(row + 4)) {
        if (next->nation) fetch(next->nation->name.constData());
        if (next->team) fetch(next->team->owner);
    }
    if (const Person* close = rowPlayer(row + 2); close && close->team && close->team->owner)
        fetch(close->team->owner->name.constData());
}

QString ResultList::cellText(int32_t row, int32_t column) const {
    const ResultColumn* c = resultColumn(column);
    const int32_t result = resultOfRow(row);
    if (result < 0 || !c) return QString();
    const PlayerRow values = rowOf(result);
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
        case ColumnKind::Percent: {
            const double percent = c->value.rating(values);
            return percent < 0 ? QString() : formatPercent(percent);
        }
        case ColumnKind::NumberChange:
        case ColumnKind::AmountChange:
        case ColumnKind::RatingChange:
            return formatChange(c->value.change(values), c->kind);
    }
    return QString();
}

int ResultList::comparePlayers(int32_t resultA, int32_t resultB, int32_t column) const {
    const ResultColumn* c = resultColumn(column);
    if (!c) return 0;
    const PlayerRow rowA = rowOf(resultA);
    const PlayerRow rowB = rowOf(resultB);
    switch (c->kind) {
        case ColumnKind::Text:
            return m_textOrder.compare(c->value.text(rowA), c->value.text(rowB));
        case ColumnKind::Number:
        case ColumnKind::Amount:
            return highestFirst(c->value.integer(rowA), c->value.integer(rowB));
        case ColumnKind::Date:
            return lowestFirst(c->value.date(rowA), c->value.date(rowB));
        case ColumnKind::Rating:
        case ColumnKind::Percent:
            return highestFirst(c->value.rating(rowA), c->value.rating(rowB));
        case ColumnKind::NumberChange:
        case ColumnKind::AmountChange:
        case ColumnKind::RatingChange:
            return compareChanges(c->value.change(rowA), c->value.change(rowB));
    }
    return 0;
}

int ResultList::compareRows(int32_t rowA, int32_t rowB, int32_t column) const {
    const int32_t a = resultOfRow(rowA);
    const int32_t b = resultOfRow(rowB);
    return a >= 0 && b >= 0 ? comparePlayers(a, b, column) : 0;
}

int ResultList::matchIncremental(int32_t row, const QString& typed) const {
    const int32_t result = resultOfRow(row);
    if (result < 0) return 1;
    const QString name = textValue(rowOf(result), NameColumn);
    return m_textOrder.compare(typed, name.left(typed.size()));
}

QString ResultList::nameOf(int32_t result) const {
    return textValue(rowOf(result), NameColumn);
}

ResultList::Positions ResultList::gamePlaces() const {
    Positions places;
    if (!m_database) return places;
    places.reserve(m_results.size());
    // Each person is read once, to see that he is the game's and where; the people further on are
    // fetched meanwhile, so the reads of many overlap.
    constexpr size_t FetchAhead = 16;
    for (size_t i = 0; i < m_results.size(); ++i) {
        if (i + FetchAhead < m_results.size()) platform::prefetch(&m_results[i + FetchAhead]->playerIndex);
        const Person& person = *m_results[i];
        if (!PlayerRanks::isRanked(*m_database, person)) return {};
        places.push_back(person.playerIndex);
    }
    return places;
}

LargeArray<uint32_t> ResultList::textRanks(int32_t column) const {
    const ResultColumn* c = resultColumn(column);
    LargeArray<uint32_t> ranks;
    if (!c || c->kind != ColumnKind::Text || m_results.empty()) return ranks;
    // Where every listed player is one of the bound game's, his place in the game's list finds his
    // rank.
    if (const Positions places = gamePlaces(); !places.empty()) {
        const std::vector<uint32_t>& game = *m_ranks.ranks(*m_database, column);
        ranks.reserve(places.size());
        for (const int32_t place : places) ranks.push_back(game[static_cast<size_t>(place)]);
        return ranks;
    }
    std::vector<QString> texts;
    texts.reserve(m_results.size());
    for (int32_t i = 0; i < totalCount(); ++i) texts.push_back(c->value.text(rowOf(i)));
    const std::vector<uint32_t> own = collatedRanks(texts);
    return LargeArray<uint32_t>(own.begin(), own.end());
}

const ResultList::Positions& ResultList::nameOrder() const {
    if (m_nameOrder.size() != m_results.size()) {
        // A counting sort by rank: players of equal names keep their order in the fill, as a stable
        // sort would leave them.
        const LargeArray<uint32_t> ranks = textRanks(NameColumn);
        const uint32_t highest = ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end());
        LargeArray<uint32_t> starts(size_t{highest} + 2, 0);
        for (const uint32_t rank : ranks) ++starts[size_t{rank} + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        m_nameOrder.resize(ranks.size());
        for (size_t i = 0; i < ranks.size(); ++i) m_nameOrder[starts[ranks[i]]++] = static_cast<int32_t>(i);
        m_nameTies.assign(ranks.size(), false);
        for (size_t i = 1; i < ranks.size(); ++i)
            m_nameTies[i] =
                ranks[static_cast<size_t>(m_nameOrder[i])] == ranks[static_cast<size_t>(m_nameOrder[i - 1])];
    }
    return m_nameOrder;
}

// The names of a fill never change, so every sort by Name after the first takes the known order and
// only puts players of the same name back in their previous relative order.
void ResultList::sortByName(bool rowsInFillOrder) {
    const Positions& order = nameOrder();
    // The name order keeps players of one name in fill order, which is then their previous order too.
    const Positions* previous = rowsInFillOrder ? nullptr : &displayRows();
    const auto byPrevious = [&](int32_t a, int32_t b) { return (*previous)[a] < (*previous)[b]; };
    // The rows are written over in place: their previous order is read from the display rows.
    m_rows.resize(order.size());
    auto next = m_rows.begin();
    const auto appendGroup = [&](size_t begin, size_t end) {
        const auto first = std::exchange(next, std::copy(order.begin() + begin, order.begin() + end, next));
        if (previous && end - begin > 1) std::sort(first, next, byPrevious);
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
}

const ResultList::Positions& ResultList::displayRows() const {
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

    // The names that begin with the text lie together in the name order; only those need a closer look.
    const Positions& order = nameOrder();
    const auto first = std::partition_point(order.begin(), order.end(), [&](int32_t result) {
        return m_textOrder.compareToPrefix(nameOf(result), typed) < 0;
    });
    const auto last = std::partition_point(first, order.end(), [&](int32_t result) {
        return m_textOrder.compareToPrefix(nameOf(result), typed) <= 0;
    });
    if (first == last) return -1;

    // The candidates nearest below the start row first, wrapping round to the top; players the filter
    // hides are no candidates.
    const Positions& rows = shownRowsOfResults();
    std::vector<int32_t> distances;
    distances.reserve(static_cast<size_t>(last - first));
    for (auto it = first; it != last; ++it)
        if (const int32_t row = rows[static_cast<size_t>(*it)]; row >= 0)
            distances.push_back((row - start + n) % n);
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
    announce(ListChange::Reordered, [&] {
        m_sortColumn = column;
        m_sortDirection = direction;
        sort();
        applyFilter();
    });
}

// Each player's key is worked out once per sort; the keys order exactly as compareRows does.
void ResultList::sort() {
    const ResultColumn* c = resultColumn(m_sortColumn);
    const bool rowsInFillOrder = std::exchange(m_rowsInFillOrder, false);
    if (c && m_rows.size() >= 2 && m_sortColumn == NameColumn) sortByName(rowsInFillOrder);
    m_displayRows.clear();
    if (!c || m_rows.size() < 2 || m_sortColumn == NameColumn) return;
    const auto keysOf = [this](auto value) {
        LargeArray<decltype(value(std::declval<const PlayerRow&>()))> keys;
        keys.reserve(m_results.size());
        for (int32_t result = 0; result < totalCount(); ++result) keys.push_back(value(rowOf(result)));
        return keys;
    };
    switch (c->kind) {
        case ColumnKind::Text: {
            const auto keys = textRanks(m_sortColumn);
            stableSortRows(m_rows, keys, m_sortDirection, [](uint32_t a, uint32_t b) { return a < b; });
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
        case ColumnKind::Rating:
        case ColumnKind::Percent: {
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
