#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/base/largepages.h"
#include "core/search/playerranks.h"
#include "core/search/quickfilter.h"
#include "core/search/resultcolumns.h"
#include "core/search/similarplayers.h"
#include "core/search/textorder.h"

namespace varrow {

class EarlierSave;
class Person;
class SaveGameDatabase;

enum class SortDirection : uint8_t { Ascending, Descending };

// What a change did to the list, as its views are told.
enum class ListChange : uint8_t {
    Reset,      // bound to another game: nothing of the previous rows is valid any more
    Reordered,  // the same rows in another order
    Filled,     // the list was filled afresh
    Emptied,    // no row is left
    Filtered,   // the quick filter shows other rows of the same fill, in the same order
};

// Whoever shows the list hears of each change twice: before anything changes and once it is done,
// also when the change ends in an error.
struct ListObserver {
    std::function<void(ListChange)> aboutToChange;
    std::function<void(ListChange)> changed;
};

// The engine behind the player list: the players listed, the order they are shown in and the sort
// that gives it, and every cell text, comparison and type-ahead match the list asks for. It stores
// nothing but player references; every text is worked out from the loaded game when asked for. The
// players belong to the database: a fill is valid while its game is open. What fills the list is
// ResultSources.
//
// Rows are counted in display order; Results keeps the order in which the players were listed. While
// a quick filter is set, the rows are only the players it keeps: every row-based call (counts, cells,
// type-ahead, the exports) sees the list as shown.
class ResultList {
public:
    ResultList();

    // Empties the list and remembers the database (not owned; may be null) whose players it lists.
    void bindDatabase(SaveGameDatabase* database);
    SaveGameDatabase* database() const { return m_database; }
    // The earlier save the change columns count from (not owned; nullptr, the default, leaves them
    // empty). The list is sorted again, as the changes its order may rest on are new.
    void setEarlierSave(const EarlierSave* earlier);
    const EarlierSave* earlierSave() const { return m_earlier; }
    // Removes every row and empties Results.
    void clear();

    // The one observer of the list's changes (a view's model); replaces the previous one.
    void setObserver(ListObserver observer) { m_observer = std::move(observer); }

    // Fills the list with the players given, in the order given (a search hands them over in
    // playerList order). Anyone without a player view is left out, so every listed person is a
    // player. The rows then show sorted by the current sort column and direction.
    void setResults(std::vector<Person*> players);
    // The players a similar-players search found, most alike first, with how alike each is; the
    // rows are then sorted by Similarity, most alike first.
    void setSimilarResults(const std::vector<SimilarPlayer>& found);

    // The rows shown, and every player of the fill whatever the filter keeps.
    int32_t count() const { return static_cast<int32_t>(shownRows().size()); }
    int32_t totalCount() const { return static_cast<int32_t>(m_results.size()); }
    const std::vector<Person*>& results() const { return m_results; }
    // The players shown, in listing order.
    std::vector<Person*> shownResults() const;

    // Keeps only the players whose name, club or nation holds the text, ignoring case and accents;
    // an empty text shows every player. The order stays; a new fill keeps the text.
    void setFilterText(const QString& text);
    // Has each game bound from now on, and each game loaded again, fold its players' filter texts at
    // once, on both cores, for a list filtered as a person types (the window's): the first key after
    // any fill then finds them ready. Without it (the default) nothing is folded ahead, and a list
    // that is filtered after all folds its fill's texts at the first key.
    void foldFilterTextsAhead();
    const QString& filterText() const { return m_filter.text(); }
    bool filterActive() const { return m_filter.active(); }
    // The player shown in a row; nullptr outside 0 .. Count() - 1.
    Person* rowPlayer(int32_t row) const;
    // How alike the row's player is to the one a similar-players search started from; NoSimilarity
    // outside such a list or the rows.
    double rowSimilarity(int32_t row) const;
    // The position in Results of a row's player, and the row of a position in Results; -1 outside
    // the list. A sort moves rows, never positions.
    int32_t resultOfRow(int32_t row) const;
    int32_t rowOfResult(int32_t result) const;
    // The first row of each player in display order; -1 for a player not listed.
    std::vector<int32_t> rowsOfPlayers(const std::vector<const Person*>& players) const;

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

private:
    // Positions in m_results, as many as there are players listed.
    using Positions = LargeArray<int32_t>;

    // Runs a change between the two announcements of it.
    template <class Change>
    void announce(ListChange change, Change&& apply);
    void clearRows();
    // The values of the player at a position in m_results.
    PlayerRow rowOf(int32_t result) const;
    // Shows Results as rows, in listing order, then sorts them.
    void showResults();
    void sort();
    int comparePlayers(int32_t resultA, int32_t resultB, int32_t column) const;
    QString nameOf(int32_t result) const;
    // Positions in m_results sorted by Name, ascending, equal names in listing order: worked out once
    // per fill, on first use.
    const Positions& nameOrder() const;
    // rowsInFillOrder: the rows stand as the fill gave them, so players of one name need no sorting
    // back into their previous order.
    void sortByName(bool rowsInFillOrder);
    // The place in the bound game's player list of each listed player; empty where any of them is
    // not one of the game's.
    Positions gamePlaces() const;
    // The rank of each position in m_results in a text column: the game's ranks where every listed
    // player is one of the bound game's, otherwise ranks of the listed players alone.
    LargeArray<uint32_t> textRanks(int32_t column) const;
    // The display row of each position in m_results, worked out on first use after a sort.
    const Positions& displayRows() const;
    // The rows shown: m_rows, or the part of it the filter keeps.
    const Positions& shownRows() const { return m_filter.active() ? m_shown : m_rows; }
    // The shown row of each position in m_results (-1 for a player filtered out).
    const Positions& shownRowsOfResults() const;
    // Works out m_shown from m_rows after a fill, a sort or a new filter text.
    void applyFilter();
    // Has the bound game's filter texts folded, when they are folded ahead; drops any others.
    void foldGameFilterTexts();
    // Tells the filter which players the fill lists: the game's, where they are all of the game's
    // and its texts are folded ahead, else players with texts of their own.
    void setFilterFill();

    std::vector<Person*> m_results;
    // Beside m_results after a similar-players search, empty after any other fill.
    std::vector<double> m_similarities;
    // Display order: positions in m_results.
    Positions m_rows;
    // m_rows is still in the order of m_results, as a fill leaves it before its first sort.
    bool m_rowsInFillOrder = false;
    // Type-ahead's and the Name sort's lookups; empty while unknown. m_nameTies[i]: the name at
    // m_nameOrder[i] equals the one before it.
    mutable Positions m_nameOrder;
    mutable std::vector<bool> m_nameTies;
    mutable Positions m_displayRows;
    QuickFilter m_filter;
    bool m_filterTextsAhead = false;
    // The generation of the game whose filter texts are folded.
    uint64_t m_filterTextsGeneration = 0;
    Positions m_shown;
    mutable Positions m_shownRowsOfResults;
    SaveGameDatabase* m_database = nullptr;
    const EarlierSave* m_earlier = nullptr;
    int32_t m_sortColumn = NameColumn;
    SortDirection m_sortDirection = SortDirection::Ascending;
    // Locale-aware, case-insensitive; the one comparison of Name sorting and type-ahead.
    TextOrder m_textOrder;
    // The same order as ranks of the bound game's players, worked out once per game and column.
    mutable PlayerRanks m_ranks;
    ListObserver m_observer;
};

}  // namespace varrow
