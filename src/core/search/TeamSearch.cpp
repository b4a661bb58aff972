/*
 * Narrows a game's clubs to one club and one of its squads, each step resting on the one before.
 * The text gives the club list, the selected row gives the squad list, and the selected squad
 * gives the team. Changing an earlier step discards what follows from it, so the stored row and
 * index fit the present lists.
 */
#include "search/TeamSearch.h"

#include "database/FMSaveGameDatabase.h"
#include "model/FMClub.h"
#include "model/FMTeam.h"
#include "search/CollatedOrder.h"

namespace varrow {

void TTeamSearch::BindDatabase(TFMSaveGameDatabase* database) {
    FDatabase = database;
    SetSearchText(FSearchText);
    // SetSearchText has just selected the first match and filled its squads; both are undone here.
    FSelectedClubRow = -1;
    ClearSquads();
}

void TTeamSearch::SetSearchText(const QString& text) {
    FSearchText = text;
    FMatchingClubs.clear();
    FSelectedClubRow = -1;
    // Squads of a club the list no longer shows must not stay on offer: OK would list them.
    ClearSquads();
    if (text.isEmpty() || !FDatabase) return;

    std::vector<TFMClub*> found;
    std::vector<QString> names;
    const TFMClubContainer& clubs = *FDatabase->Clubs;
    for (int32_t i = 0; i < clubs.Count(); ++i) {
        TFMClub* club = clubs.Get(i);
        if (club->Teams.Count() == 0) continue;
        if (club->AltName.contains(text, Qt::CaseInsensitive) ||
            club->Name.contains(text, Qt::CaseInsensitive)) {
            found.push_back(club);
            names.push_back(club->Name);
        }
    }
    FMatchingClubs.reserve(found.size());
    // found and names grew in step, so a position in the sorted names also picks the right club.
    for (size_t position : CollatedOrder(names)) FMatchingClubs.push_back(found[position]);
    SelectFirstClub();
}

QString TTeamSearch::ClubRowText(int32_t row) const {
    return row >= 0 && row < static_cast<int32_t>(FMatchingClubs.size())
               ? FMatchingClubs[static_cast<size_t>(row)]->Name
               : QString();
}

void TTeamSearch::SelectClubRow(int32_t row) {
    FSelectedClubRow = row >= 0 && row < static_cast<int32_t>(FMatchingClubs.size()) ? row : -1;
    ClearSquads();
    const TFMClub* club = SelectedClub();
    if (!club) return;
    // The entry without a team takes index 0, so squad indexes run ahead of Teams: the first team
    // listed gets 1.
    FSquads.push_back({QStringLiteral("All Squads"), nullptr});
    for (int32_t i = 0; i < club->Teams.Count(); ++i)
        if (TFMTeam* team = club->Teams.Get(i)) FSquads.push_back({team->GetName(), team});
    FSelectedSquad = 0;
}

void TTeamSearch::SelectFirstClub() {
    if (FSelectedClubRow == -1 && !FMatchingClubs.empty()) SelectClubRow(0);
}

void TTeamSearch::SelectSquad(int32_t index) {
    FSelectedSquad = index >= 0 && index < static_cast<int32_t>(FSquads.size()) ? index : -1;
}

TFMClub* TTeamSearch::SelectedClub() const {
    // SelectClubRow checked the row against this list, and SetSearchText resets it when the list
    // is rebuilt.
    return FSelectedClubRow >= 0 ? FMatchingClubs[static_cast<size_t>(FSelectedClubRow)] : nullptr;
}

TFMTeam* TTeamSearch::SelectedTeam() const {
    return FSelectedSquad >= 0 ? FSquads[static_cast<size_t>(FSelectedSquad)].Team : nullptr;
}

void TTeamSearch::ClearSquads() {
    FSquads.clear();
    FSelectedSquad = -1;
}

}  // namespace varrow
