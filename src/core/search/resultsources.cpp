/*
 * Turns a player search, a team or club, a similar-players search or a shortlist file into a
 * vector of players and hands it to the ResultList. Most routes end in fill, which reports to the
 * status handler before the list is replaced; similar players and shortlists go to the list
 * directly. The list, the filter and the team search share one database pointer, so bindDatabase
 * has to run before a fill can find any player.
 */
#include "core/search/resultsources.h"

#include "core/game/savegamedatabase.h"
#include "core/io/shortlistfile.h"
#include "core/model/club.h"
#include "core/model/personcontainer.h"
#include "core/model/team.h"
#include "core/search/resultlist.h"
#include "core/search/similarplayers.h"

namespace varrow {

ResultSources::ResultSources(ResultList& list) : m_list(list) {}

// All three parts change together, because the players they refer to belong to the database.
void ResultSources::bindDatabase(SaveGameDatabase* database) {
    m_database = database;
    m_list.bindDatabase(database);
    m_filter.bindDatabase(database);
    m_teamSearch.bindDatabase(database);
}

void ResultSources::setOnStatus(StatusEvent handler) {
    // The copy has to come before the move: the other way round, m_events would be given a
    // moved-from handler.
    m_events.onStatus = handler;
    m_filter.onStatus = std::move(handler);
}

void ResultSources::setOnProgress(ProgressEvent handler) {
    m_events.onProgress = handler;
    m_filter.onProgress = std::move(handler);
}

void ResultSources::fill(std::vector<Person*> players) {
    m_events.doStatus(QStringLiteral("Clearing List"));
    m_events.doStatus(QStringLiteral("Sorting Result"));
    m_list.setResults(std::move(players));
}

void ResultSources::setEarlierSave(const EarlierSave* earlier) {
    m_list.setEarlierSave(earlier);
    m_filter.setEarlierSave(earlier);
}

bool ResultSources::searchPlayers() {
    std::vector<Person*> players;
    if (!m_filter.execute(players)) return false;
    fill(std::move(players));
    return true;
}

bool ResultSources::searchTeams() {
    if (m_teamSearch.selectedSquadIndex() < 0) return false;
    // A null team with a valid index means "All Squads". The index is therefore tested first, or
    // having nothing selected would list the whole club.
    if (const Team* team = m_teamSearch.selectedTeam())
        fillFromTeam(team);
    else
        fillFromClub(m_teamSearch.selectedClub());
    return true;
}

void ResultSources::fillAllPlayers() {
    std::vector<Person*> players;
    if (m_database) {
        const PersonList& list = m_database->people->playerList;
        players.reserve(static_cast<size_t>(list.count()));
        for (int32_t i = 0; i < list.count(); ++i) players.push_back(list.get(i));
    }
    // Runs without a database too, so the previous rows are still replaced, by none.
    fill(std::move(players));
}

void ResultSources::fillFromTeam(const Team* team) {
    fill(team ? squadMembers(nullptr, team) : std::vector<Person*>());
}

void ResultSources::fillFromClub(const Club* club) {
    fill(squadMembers(club, nullptr));
}

void ResultSources::fillSimilar(const Person& player, int32_t count, bool withinCriteria) {
    std::vector<Person*> candidates;
    if (withinCriteria) {
        m_filter.findPlayers(candidates);
    } else if (m_database) {
        const PersonList& list = m_database->people->playerList;
        candidates.reserve(static_cast<size_t>(list.count()));
        // The people table puts only people into its player list.
        for (int32_t i = 0; i < list.count(); ++i) candidates.push_back(static_cast<Person*>(list.item(i)));
    }
    m_events.doStatus(QStringLiteral("Finding Similar Players"));
    // Bypasses fill because setSimilarResults sorts by Similarity instead of keeping the current
    // sort column.
    m_list.setSimilarResults(findSimilarPlayers(player, candidates, count));
}

void ResultSources::loadShortlist(const QString& fileName) {
    ShortlistFile file;
    file.loadFromFile(fileName);
    std::vector<Person*> players;
    if (m_database) {
        players.reserve(static_cast<size_t>(file.count()));
        // The cast gives null for a record that is not a person; setResults is left to drop such
        // entries.
        for (int32_t i = 0; i < file.count(); ++i)
            players.push_back(dynamic_cast<Person*>(m_database->people->findByUniqueID(file.item(i))));
    }
    // A shortlist fills without a word in the status bar.
    m_list.setResults(std::move(players));
}

void ResultSources::saveShortlist(const QString& fileName) const {
    ShortlistFile file;
    if (m_database) file.gameID = m_database->gameID;
    // While a quick filter is set, only the players it keeps are written.
    for (const Person* person : m_list.shownResults()) file.add(person->uniqueID);
    file.saveToFile(fileName);
}

}  // namespace varrow
