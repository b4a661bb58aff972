#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/base/loadevents.h"
#include "core/search/playerfilter.h"
#include "core/search/teamsearch.h"

namespace varrow {

class Club;
class EarlierSave;
class Person;
class ResultList;
class SaveGameDatabase;
class Team;

// What fills the result list: the player search with its filter, the team search with the club and
// squad the user chose, and shortlist files. Each fill replaces the whole list, which then shows it
// sorted by its current sort column and direction, and announces the change.
class ResultSources {
public:
    explicit ResultSources(ResultList& list);

    // Binds the list, the filter and the team search to the database (not owned; may be null), so
    // that their lists follow the loaded game; the list is emptied.
    void bindDatabase(SaveGameDatabase* database);
    // The earlier save (not owned; nullptr for none) the list's change columns and the filter's
    // change criterion count from.
    void setEarlierSave(const EarlierSave* earlier);

    ResultList& list() const { return m_list; }
    // The player search filter with its criteria, and the club and squad chosen for the team search;
    // owned.
    PlayerFilter& filter() { return m_filter; }
    TeamSearch& teamSearch() { return m_teamSearch; }

    // The player search: runs the filter (which shows its criteria first when it has a way to);
    // when the user does not confirm, returns false and the list stays as it was.
    bool searchPlayers();
    // The team search, once the club and squad are chosen: lists the selected squad, or with "All
    // Squads" every squad of the selected club. Returns false and changes nothing when no squad entry
    // is selected.
    bool searchTeams();
    // Every player of the bound game, as a player search with no criterion set gives them.
    void fillAllPlayers();
    // The players among the team's members, in member order, each once.
    void fillFromTeam(const Team* team);
    // The players of every team of the club, team by team; a player in two of its teams is listed
    // twice, a team listed twice by the club or a player listed twice by one team only once. Without a
    // club the list stays empty.
    void fillFromClub(const Club* club);
    // The count players most like the player, most alike first, with their similarity; within the
    // players the filter's criteria find when withinCriteria, else among every player of the game.
    void fillSimilar(const Person& player, int32_t count, bool withinCriteria);
    // The players of a shortlist file, resolved by uniqueID against the bound game; repeated IDs
    // give repeated rows, IDs of no player are dropped. A file that cannot be read raises before the
    // list changes.
    void loadShortlist(const QString& fileName);
    // Writes the list's Results (in listing order, not display order) with the game's gameID. The
    // list is not changed.
    void saveShortlist(const QString& fileName) const;

    // The handlers serve the list and the filter too.
    void setOnStatus(StatusEvent handler);
    void setOnProgress(ProgressEvent handler);

private:
    // Replaces the list with the players, telling the status handler.
    void fill(std::vector<Person*> players);

    ResultList& m_list;
    SaveGameDatabase* m_database = nullptr;
    PlayerFilter m_filter;
    TeamSearch m_teamSearch;
    LoadEvents m_events;
};

}  // namespace varrow
