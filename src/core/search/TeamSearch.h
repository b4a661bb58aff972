#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace varrow {

class TFMClub;
class TFMTeam;
class TFMSaveGameDatabase;

// What the team search dialog shows and selects: the clubs whose names contain the text typed, one
// of them selected, and its squads ("All Squads", then each team) with one of them selected.
class TTeamSearch {
public:
    struct TSquad {
        QString Text;
        // nullptr for "All Squads".
        TFMTeam* Team;
    };

    // Remembers the database (not owned; may be nullptr) and rebuilds the club list from the text
    // still entered; afterwards no club is selected and no squad is offered.
    void BindDatabase(TFMSaveGameDatabase* database);

    // The text changed: lists every club with teams whose AltName or Name contains it, ignoring
    // letter case, sorted by Name in the user's locale, and selects the first. When no club matches,
    // the squads of the club that was selected go too.
    void SetSearchText(const QString& text);
    const QString& SearchText() const { return FSearchText; }

    const std::vector<TFMClub*>& MatchingClubs() const { return FMatchingClubs; }
    // The Name of the club on the row; empty outside the list.
    QString ClubRowText(int32_t row) const;
    int32_t SelectedClubRow() const { return FSelectedClubRow; }
    // Selects the row (outside the list: none) and offers its squads with "All Squads" selected.
    void SelectClubRow(int32_t row);
    // Selects the first row when none is selected and there is one, as when the list gets the focus.
    void SelectFirstClub();

    const std::vector<TSquad>& Squads() const { return FSquads; }
    int32_t SelectedSquadIndex() const { return FSelectedSquad; }
    // An index outside the squad list selects nothing.
    void SelectSquad(int32_t index);

    // The club of the selected row; nullptr when none is selected.
    TFMClub* SelectedClub() const;
    // The team of the selected squad; nullptr when none is selected or it is "All Squads".
    TFMTeam* SelectedTeam() const;

private:
    void ClearSquads();

    TFMSaveGameDatabase* FDatabase = nullptr;
    QString FSearchText;
    std::vector<TFMClub*> FMatchingClubs;
    int32_t FSelectedClubRow = -1;
    std::vector<TSquad> FSquads;
    int32_t FSelectedSquad = -1;
};

}  // namespace varrow
