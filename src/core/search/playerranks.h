#pragma once

#include <QLocale>
#include <array>
#include <cstdint>
#include <vector>

#include "core/base/largepages.h"
#include "core/search/resultcolumns.h"

namespace varrow {

class GameSession;
class Person;
class SaveGameDatabase;

// The game's players ranked once per text column, in the order of TextOrder: after that, every sort of
// any list of them by that column is a sort of integers, however often the list is filled or sorted.
// A column is ranked the first time it is asked for; a new load of the game forgets every rank.
class PlayerRanks {
public:
    explicit PlayerRanks(const QLocale& locale = QLocale());

    // The rank of every player of the game's player list (by playerIndex) in a text column, or nullptr
    // for a column that is not a text column. The ranks hold while the game stays loaded.
    const std::vector<uint32_t>* ranks(const SaveGameDatabase& database, int32_t column);
    // The rank of each player's list name in the locale's order; the players' names must be linked.
    static std::vector<uint32_t> listNameRanks(const LargeArray<const Person*>& players,
                                               const QLocale& locale);
    // True when the person is the game's player at his playerIndex, so that the ranks hold for him.
    static bool isRanked(const SaveGameDatabase& database, const Person& person);
    // Has every later load of the session rank its players' names on another thread while the rest
    // of the game loads, in the order of ranks() for the locale: the first sort by Name of a fresh
    // game then costs no collation where the load could hide it.
    static void rankNamesWhileLoading(GameSession& session, const QLocale& locale = QLocale());
    void clear();

private:
    QLocale m_locale;
    const SaveGameDatabase* m_database = nullptr;
    uint64_t m_generation = 0;
    // Empty while unknown.
    std::array<std::vector<uint32_t>, ResultColumnCount> m_columns;
};

}  // namespace varrow
