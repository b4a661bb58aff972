#pragma once

#include <QString>
#include <cstdint>

#include "core/model/team.h"
#include "core/records/databaserecord.h"

namespace varrow {

class ClubContainer;
class NationContainer;
class TeamContainer;

// Which table a team's owner or a contract's employer lies in.
constexpr uint8_t TeamContainerClub = 0;
constexpr uint8_t TeamContainerNation = 1;

// Something that owns teams: a club or a nation. Its part closes club and nation records.
class TeamOwner : public DatabaseRecord {
public:
    void loadFromStream(FileStream& stream, int16_t version) override;
    void resolveReferences(const TeamContainer& table);

    uint8_t teamContainerType = TeamContainerClub;
    // Matched by the team search, never shown.
    QString altName;
    // The name shown for the club or nation.
    QString name;
    TeamList teams;
};

// The club (TeamContainerClub) or nation (TeamContainerNation) at a stored position; nullptr when the
// position is outside that table.
TeamOwner* resolveTeamCont(uint8_t teamContainerType, int32_t storedIndex, const ClubContainer& clubs,
                           const NationContainer& nations);

}  // namespace varrow
