/*
 * Finds clubs whose names contain a search text, offers the squads of the chosen club, and lists
 * the people in a squad or a whole club. A new text rebuilds the club list and selects its first
 * row, which in turn fills the squad list. Both selections are indices into those lists, with -1
 * for none, so each list and its index are reset together.
 */
#include "core/search/teamsearch.h"

#include <unordered_set>

#include "core/game/savegamedatabase.h"
#include "core/model/club.h"
#include "core/model/person.h"
#include "core/model/team.h"
#include "core/search/collatedorder.h"

namespace varrow {

namespace {

// The teams of a club in their order, each once.
std::vector<Team*> distinctTeams(const Club& club) {
    std::vector<Team*> teams;
    std::unordered_set<const Team*> seen;
    for (int32_t i = 0; i < club.teams.count(); ++i)
        if (Team* team = club.teams.get(i); team && seen.insert(team).second) teams.push_back(team);
    return teams;
}

void appendMembers(const Team& team, std::vector<Person*>& people) {
    std::unordered_set<const Person*> seen;
    for (int32_t i = 0; i < team.members.count(); ++i)
        if (Person* person = team.members.get(i); person && seen.insert(person).second)
            people.push_back(person);
}

}  // namespace

std::vector<Person*> squadMembers(const Club* club, const Team* team) {
    std::vector<Person*> people;
    // A given team takes precedence, and the club is then ignored; with neither, the result is
    // empty.
    if (team)
        appendMembers(*team, people);
    else if (club)
        for (const Team* each : distinctTeams(*club)) appendMembers(*each, people);
    return people;
}

void TeamSearch::bindDatabase(SaveGameDatabase* database) {
    m_database = database;
    // Searches again with the kept text, so that the matches come from the new database;
    // m_database must already be set.
    setSearchText(m_searchText);
    // The search has just selected the first match; this undoes it, so after binding the matches
    // are listed but none is chosen until selectFirstClub or selectClubRow runs.
    m_selectedClubRow = -1;
    clearSquads();
}

void TeamSearch::setSearchText(const QString& text) {
    m_searchText = text;
    m_matchingClubs.clear();
    m_selectedClubRow = -1;
    // Squads of a club the list no longer shows must not stay on offer: OK would list them.
    clearSquads();
    if (text.isEmpty() || !m_database) return;

    std::vector<Club*> found;
    std::vector<QString> names;
    const ClubContainer& clubs = *m_database->clubs;
    for (int32_t i = 0; i < clubs.count(); ++i) {
        Club* club = clubs.get(i);
        if (club->teams.count() == 0) continue;
        // Either name can match, but rows show and sort by name, so a row's text need not contain
        // the search text.
        if (club->altName.contains(text, Qt::CaseInsensitive) ||
            club->name.contains(text, Qt::CaseInsensitive)) {
            found.push_back(club);
            names.push_back(club->name);
        }
    }
    m_matchingClubs.reserve(found.size());
    // Each position indexes found and names alike, so the two must be filled in step.
    for (size_t position : collatedOrder(names)) m_matchingClubs.push_back(found[position]);
    selectFirstClub();
}

QString TeamSearch::clubRowText(int32_t row) const {
    return row >= 0 && row < static_cast<int32_t>(m_matchingClubs.size())
               ? m_matchingClubs[static_cast<size_t>(row)]->name
               : QString();
}

void TeamSearch::selectClubRow(int32_t row) {
    // With three matches, rows 0 to 2 are accepted; 3 or -2 becomes -1.
    m_selectedClubRow = row >= 0 && row < static_cast<int32_t>(m_matchingClubs.size()) ? row : -1;
    clearSquads();
    const Club* club = selectedClub();
    if (!club) return;
    m_squads.push_back({QStringLiteral("All Squads"), nullptr});
    for (Team* team : distinctTeams(*club)) m_squads.push_back({team->name(), team});
    m_selectedSquad = 0;
}

void TeamSearch::selectFirstClub() {
    // An existing selection is kept.
    if (m_selectedClubRow == -1 && !m_matchingClubs.empty()) selectClubRow(0);
}

void TeamSearch::selectSquad(int32_t index) {
    m_selectedSquad = index >= 0 && index < static_cast<int32_t>(m_squads.size()) ? index : -1;
}

Club* TeamSearch::selectedClub() const {
    return m_selectedClubRow >= 0 ? m_matchingClubs[static_cast<size_t>(m_selectedClubRow)] : nullptr;
}

// Null means either "All Squads" or no selection; m_selectedSquad tells them apart, 0 against -1.
Team* TeamSearch::selectedTeam() const {
    return m_selectedSquad >= 0 ? m_squads[static_cast<size_t>(m_selectedSquad)].team : nullptr;
}

void TeamSearch::clearSquads() {
    m_squads.clear();
    m_selectedSquad = -1;
}

}  // namespace varrow
