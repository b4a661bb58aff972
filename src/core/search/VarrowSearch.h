#pragma once

#include <QCollator>
#include <QString>
#include <cstdint>
#include <vector>

#include "database/LoadEvents.h"
#include "search/ResultColumns.h"

namespace varrow {

class TFMClub;
class TFMPerson;
class TFMSaveGameDatabase;
class TFMTeam;

enum class TSortDirection : uint8_t { Ascending, Descending };

// The engine behind the player list: the players listed, the order they are shown in and the sort
// that gives it, and every cell text, comparison and type-ahead match the list asks for. It stores
// nothing but player references; every text is worked out from the loaded game when asked for. The
// players belong to the database: a fill is valid until the next load clears its tables.
//
// Rows are counted in display order; Results keeps the order in which the players were listed.
class TVarrowSearch {
public:
    TVarrowSearch();

    // Empties the list and remembers the database (not owned; may be null).
    void BindDatabase(TFMSaveGameDatabase* database);
    TFMSaveGameDatabase* Database() const { return FDatabase; }
    // Removes every row and empties Results.
    void Clear();

    // Fills. Each replaces the whole list, then shows it sorted by the current sort column and
    // direction.
    //
    // The players a search found, in the order it found them (the filter hands over PlayerList
    // order). Anyone without a player view is left out, so every listed person is a player.
    void SetResults(const std::vector<TFMPerson*>& players);
    // Every player of the bound game, as a player search with no criterion set gives them.
    void FillAllPlayers();
    // The players among the team's members, in member order.
    void FillFromTeam(const TFMTeam* team);
    // The players of every team of the club, team by team; a player in two of its teams is listed
    // twice. Without a club the list stays empty.
    void FillFromClub(const TFMClub* club);
    // The players of a shortlist file, resolved by UniqueID against the bound game; repeated IDs
    // give repeated rows, IDs of no player are dropped. A file that cannot be read raises before the
    // list changes.
    void LoadShortlist(const QString& fileName);
    // Writes Results (in listing order, not display order) with the game's GameID. The list is not
    // changed.
    void SaveShortlist(const QString& fileName) const;

    int32_t Count() const { return static_cast<int32_t>(FResults.size()); }
    const std::vector<TFMPerson*>& Results() const { return FResults; }
    // The player shown in a row; nullptr outside 0 .. Count() - 1.
    TFMPerson* RowPlayer(int32_t row) const;

    // The text of a row's cell in a column; empty for a column outside the table or a row outside the
    // list.
    QString GetCellText(int32_t row, int32_t column) const;
    // A hint for a walk down the rows in display order (an export): has the processor fetch the
    // records that the cells of the rows a little further down will read. Rows in display order lie
    // anywhere in memory, so without it every row waits for memory several times over.
    void PrefetchAhead(int32_t row) const;

    // Negative, zero or positive for two rows under a column in ascending direction, by the column's
    // kind: Text A before Z ignoring case, Date earliest first, Number, Amount and Rating highest
    // first. 0 for a column outside the table.
    int CompareRows(int32_t rowA, int32_t rowB, int32_t column) const;
    // Zero when the typed text matches the start of the row's Name, ignoring case.
    int MatchIncremental(int32_t row, const QString& typed) const;
    // The first row from startRow on, wrapping round to the top, whose Name matches; -1 when none.
    int32_t FindIncremental(const QString& typed, int32_t startRow = 0) const;

    int32_t SortColumn() const { return FSortColumn; }
    TSortDirection SortDirection() const { return FSortDirection; }
    // A left click on a column header: the sort column reverses its direction, any other column
    // becomes the sort column, ascending. The list is sorted again.
    void ClickHeader(int32_t column);
    // Sorts by a column in a direction. The sort is stable: rows that compare equal keep their
    // previous relative order, in both directions.
    void SortBy(int32_t column, TSortDirection direction);

    void SetOnStatus(TStatusEvent handler) { FEvents.OnStatus = std::move(handler); }
    void SetOnProgress(TProgressEvent handler) { FEvents.OnProgress = std::move(handler); }
    const TStatusEvent& OnStatus() const { return FEvents.OnStatus; }
    const TProgressEvent& OnProgress() const { return FEvents.OnProgress; }

private:
    TPlayerRow RowOf(const TFMPerson& person) const;
    // Appends the person when he is a player.
    void AddPlayer(TFMPerson* person);
    // Shows Results as rows, in listing order, then sorts them.
    void ShowResults();
    void Sort();
    int ComparePlayers(const TFMPerson& a, const TFMPerson& b, int32_t column) const;

    std::vector<TFMPerson*> FResults;
    // Display order: positions in FResults.
    std::vector<int32_t> FRows;
    TFMSaveGameDatabase* FDatabase = nullptr;
    int32_t FSortColumn = NameColumn;
    TSortDirection FSortDirection = TSortDirection::Ascending;
    // Locale-aware, case-insensitive; the one comparison of Name sorting and type-ahead.
    QCollator FCollator;
    TLoadEvents FEvents;
};

}  // namespace varrow
