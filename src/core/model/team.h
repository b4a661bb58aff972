#pragma once

#include <QString>
#include <cstdint>

#include "core/model/personlist.h"
#include "core/records/databasetable.h"
#include "core/records/recordrefs.h"

namespace varrow {

class TeamOwner;
class Competition;
class ClubContainer;
class NationContainer;
class CompetitionContainer;

// The part every team has: its type and the club or nation it belongs to. It closes team records.
class TeamBase : public DatabaseRecord {
public:
    // Its lists live in the teams table's arena; so must a subclass's.
    static constexpr bool releasedWithArena = true;

    static constexpr int8_t maxTeamType = 18;

    void loadFromStream(FileStream& stream, int16_t version) override;
    // Owner from the clubs or the nations table, as teamContainerType says.
    void resolveReferences(const ClubContainer& clubs, const NationContainer& nations);

    // "Reserves", "U21", ...; empty for a team type without a suffix.
    QString typeSuffix() const;
    // The owner's name and the suffix, read now (the language database may have renamed the owner);
    // empty without an owner.
    QString name() const;

    int8_t teamType = 0;
    uint8_t teamContainerType = 0;
    TeamOwner* owner = nullptr;

    // Stored position of Owner, meaningful between loading and linking.
    int32_t ownerIndex = -1;
};

// A club or nation team (record type 10).
class Team : public TeamBase {
public:
    void loadFromStream(FileStream& stream, int16_t version) override;
    using TeamBase::resolveReferences;
    void resolveReferences(const CompetitionContainer& competitions, const DatabaseTable& people,
                           const NationContainer& nations, const ClubContainer& clubs);

    uint16_t reputation = 0;
    // The team's division.
    Competition* competition = nullptr;
    DatabaseRecord* linkedPerson = nullptr;
    PersonList personListA;
    // The team's people; the team search lists the players among them.
    PersonList members;
    PersonList personListB;

    // Stored positions, meaningful between loading and linking.
    int32_t competitionIndex = -1;
    int32_t linkedPersonIndex = -1;
};

// A team of record type 11: more bytes in the file, nothing more in memory.
class NationalTeam : public Team {
public:
    void loadFromStream(FileStream& stream, int16_t version) override;
};

using TeamList = TypedRecordRefs<Team>;

class TeamContainer : public TypedTable<Team> {
public:
    TeamContainer();
    void convertIndexes(const CompetitionContainer& competitions, const DatabaseTable& people,
                        const NationContainer& nations, const ClubContainer& clubs);

protected:
    DatabaseRecord* createEntity(uint8_t recordType, RecordArena& arena) override;
};

}  // namespace varrow
