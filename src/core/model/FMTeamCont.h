#pragma once

#include <QString>
#include <cstdint>

#include "database/FMDatabaseEntity.h"
#include "model/FMTeam.h"

namespace varrow {

class TFMClubContainer;
class TFMNationContainer;
class TFMTeamContainer;

// Which table a team's owner or a contract's employer lies in.
constexpr uint8_t TeamContainerClub = 0;
constexpr uint8_t TeamContainerNation = 1;

// Something that owns teams: a club or a nation. Its part closes club and nation records.
class TFMTeamCont : public TFMDatabaseEntity {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
    void ResolveReferences(const TFMTeamContainer& teams);

    uint8_t TeamContainerType = TeamContainerClub;
    // Matched by the team search, never shown.
    QString AltName;
    // The name shown for the club or nation.
    QString Name;
    TFMTeamList Teams;
};

// The club (TeamContainerClub) or nation (TeamContainerNation) at a stored position; nullptr when the
// position is outside that table.
TFMTeamCont* ResolveTeamCont(uint8_t teamContainerType, int32_t storedIndex, const TFMClubContainer& clubs,
                             const TFMNationContainer& nations);

}  // namespace varrow
