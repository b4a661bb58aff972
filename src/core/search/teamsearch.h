#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace varrow {

class Club;
class Person;
class Team;
class SaveGameDatabase;

// What the team search dialog shows and selects: the clubs whose names contain the text typed, one
// of them selected, and its squads ("All Squads", then each team) with one of them selected.
class TeamSearch {
public:
    struct Squad {
        QString text;
        // nullptr for "All Squads".
        Team* team;
    };

    // Remembers the database (not owned; may be nullptr) and rebuilds the club list from the text
    // still entered; afterwards no club is selected and no squad is offered.
    void bindDatabase(SaveGameDatabase* database);

    // The text changed: lists every club with teams whose altName or Name contains it, ignoring
    // letter case, sorted by Name in the user's locale, and selects the first. When no club matches,
    // the squads of the club that was selected go too.
    void setSearchText(const QString& text);
    const QString& searchText() const { return m_searchText; }

    const std::vector<Club*>& matchingClubs() const { return m_matchingClubs; }
    // The Name of the club on the row; empty outside the list.
    QString clubRowText(int32_t row) const;
    int32_t selectedClubRow() const { return m_selectedClubRow; }
    // Selects the row (outside the list: none) and offers its squads with "All Squads" selected.
    void selectClubRow(int32_t row);
    // Selects the first row when none is selected and there is one, as when the list gets the focus.
    void selectFirstClub();

    const std::vector<Squad>& squads() const { return m_squads; }
    int32_t selectedSquadIndex() const { return m_selectedSquad; }
    // An index outside the squad list selects nothing.
    void selectSquad(int32_t index);

    // The club of the selected row; nullptr when none is selected.
    Club* selectedClub() const;
    // The team of the selected squad; nullptr when none is selected or it is "All Squads".
    Team* selectedTeam() const;

private:
    void clearSquads();

    SaveGameDatabase* m_database = nullptr;
    QString m_searchText;
    std::vector<Club*> m_matchingClubs;
    int32_t m_selectedClubRow = -1;
    std::vector<Squad> m_squads;
    int32_t m_selectedSquad = -1;
};

// The people a team search lists, in order: the members of team, or, when team is null, those of every
// team of club, team by team. A team repeated in the club's list and a person repeated in one team's
// list count once, so a crafted file cannot make millions of rows of one player; a person in two
// different teams of the club is listed under each. Empty without either.
std::vector<Person*> squadMembers(const Club* club, const Team* team);

}  // namespace varrow
