#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/base/loadevents.h"
#include "core/search/playerfilter.h"
#include "core/search/resultcolumns.h"
#include "core/search/teamsearch.h"
#include "core/search/textorder.h"

namespace varrow {

class Club;
class EarlierSave;
class Person;
class SaveGameDatabase;
class Team;

enum class SortDirection : uint8_t { Ascending, Descending };

// The engine behind the player list: the players listed, the order they are shown in and the sort
// that gives it, and every cell text, comparison and type-ahead match the list asks for. It stores
// nothing but player references; every text is worked out from the loaded game when asked for. The
// players belong to the database: a fill is valid until the next load clears its tables.
//
// Rows are counted in display order; Results keeps the order in which the players were listed.
class ResultList {
public:
    ResultList();

    // Empties the list, remembers the database (not owned; may be null) and binds the filter and the
    // team search to it, so that their lists follow the loaded game.
    void bindDatabase(SaveGameDatabase* database);
    SaveGameDatabase* database() const { return m_database; }
    // The earlier save the change columns count from (not owned; nullptr, the default, leaves them
    // empty). The list is sorted again, as the changes its order may rest on are new.
    void setEarlierSave(const EarlierSave* earlier);
    const EarlierSave* earlierSave() const { return m_earlier; }
    // Removes every row and empties Results.
    void clear();

    // The player search filter and the state of the team search dialog, owned.
    PlayerFilter& filter() { return m_filter; }
    TeamSearch& teamSearchDialog() { return m_teamSearch; }

    // Fills. Each replaces the whole list, then shows it sorted by the current sort column and
    // direction.
    //
    // The player search: runs the filter (which shows its criteria first when it has a way to);
    // when the user does not confirm, returns false and the list stays as it was.
    bool playerSearch();
    // The team search, once its dialog was confirmed: lists the selected squad, or with "All Squads"
    // every squad of the selected club. Returns false and changes nothing when no squad entry is
    // selected.
    bool teamSearch();
    //
    // The players a search found, in the order it found them (the filter hands over playerList
    // order). Anyone without a player view is left out, so every listed person is a player.
    void setResults(const std::vector<Person*>& players);
    // Every player of the bound game, as a player search with no criterion set gives them.
    void fillAllPlayers();
    // The players among the team's members, in member order, each once.
    void fillFromTeam(const Team* team);
    // The players of every team of the club, team by team; a player in two of its teams is listed
    // twice, a team listed twice by the club or a player listed twice by one team only once. Without a
    // club the list stays empty.
    void fillFromClub(const Club* club);
    // The players of a shortlist file, resolved by uniqueID against the bound game; repeated IDs
    // give repeated rows, IDs of no player are dropped. A file that cannot be read raises before the
    // list changes.
    void loadShortlist(const QString& fileName);
    // Writes Results (in listing order, not display order) with the game's gameID. The list is not
    // changed.
    void saveShortlist(const QString& fileName) const;

    int32_t count() const { return static_cast<int32_t>(m_results.size()); }
    const std::vector<Person*>& results() const { return m_results; }
    // The player shown in a row; nullptr outside 0 .. Count() - 1.
    Person* rowPlayer(int32_t row) const;

    // The text of a row's cell in a column; empty for a column outside the table or a row outside the
    // list.
    QString cellText(int32_t row, int32_t column) const;
    // A hint for a walk down the rows in display order (an export): has the processor fetch the
    // records that the cells of the rows a little further down will read. Rows in display order lie
    // anywhere in memory, so without it every row waits for memory several times over.
    void prefetchAhead(int32_t row) const;

    // Negative, zero or positive for two rows under a column in ascending direction, by the column's
    // kind: Text A before Z ignoring case, Date earliest first, Number, Amount and Rating highest
    // first. 0 for a column outside the table.
    int compareRows(int32_t rowA, int32_t rowB, int32_t column) const;
    // Zero when the typed text matches the start of the row's Name, ignoring case.
    int matchIncremental(int32_t row, const QString& typed) const;
    // The first row from startRow on, wrapping round to the top, whose Name matches; -1 when none.
    // Searches the players in Name order, so a keystroke costs a few dozen names, not one per row.
    int32_t findIncremental(const QString& typed, int32_t startRow = 0) const;

    int32_t sortColumn() const { return m_sortColumn; }
    SortDirection sortDirection() const { return m_sortDirection; }
    // A left click on a column header: the sort column reverses its direction, any other column
    // becomes the sort column, ascending. The list is sorted again.
    void clickHeader(int32_t column);
    // Sorts by a column in a direction. The sort is stable: rows that compare equal keep their
    // previous relative order, in both directions.
    void sortBy(int32_t column, SortDirection direction);

    // The handlers serve the filter too.
    void setOnStatus(StatusEvent handler);
    void setOnProgress(ProgressEvent handler);
    const StatusEvent& onStatus() const { return m_events.onStatus; }
    const ProgressEvent& onProgress() const { return m_events.onProgress; }

private:
    PlayerRow rowOf(const Person& person) const;
    // Appends the person when he is a player.
    void addPlayer(Person* person);
    // Shows Results as rows, in listing order, then sorts them.
    void showResults();
    void sort();
    int comparePlayers(const Person& a, const Person& b, int32_t column) const;
    QString nameOf(int32_t result) const;
    // Positions in m_results sorted by Name, ascending, equal names in listing order: worked out once
    // per fill, on first use.
    const std::vector<int32_t>& nameOrder() const;
    void sortByName();
    // The display row of each position in m_results, worked out on first use after a sort.
    const std::vector<int32_t>& displayRows() const;

    std::vector<Person*> m_results;
    // Display order: positions in m_results.
    std::vector<int32_t> m_rows;
    // Type-ahead's and the Name sort's lookups; empty while unknown. m_nameTies[i]: the name at
    // m_nameOrder[i] equals the one before it.
    mutable std::vector<int32_t> m_nameOrder;
    mutable std::vector<bool> m_nameTies;
    mutable std::vector<int32_t> m_displayRows;
    SaveGameDatabase* m_database = nullptr;
    const EarlierSave* m_earlier = nullptr;
    int32_t m_sortColumn = NameColumn;
    SortDirection m_sortDirection = SortDirection::Ascending;
    // Locale-aware, case-insensitive; the one comparison of Name sorting and type-ahead.
    TextOrder m_textOrder;
    LoadEvents m_events;
    PlayerFilter m_filter;
    TeamSearch m_teamSearch;
};

}  // namespace varrow
