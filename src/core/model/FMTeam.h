#pragma once

#include <QString>
#include <cstdint>

#include "database/FMDatabaseContainer.h"
#include "database/FMList.h"
#include "model/FMPersonList.h"

namespace varrow {

class TFMTeamCont;
class TFMCompetition;
class TFMClubContainer;
class TFMNationContainer;
class TFMCompetitionContainer;

// The part every team has: its type and the club or nation it belongs to. It closes team records.
class TFMTeamBase : public TFMDatabaseEntity {
public:
    static constexpr int8_t MaxTeamType = 18;

    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
    // Owner from the clubs or the nations table, as TeamContainerType says.
    void ResolveReferences(const TFMClubContainer& clubs, const TFMNationContainer& nations);

    // "Reserves", "U21", ...; empty for a team type without a suffix.
    QString GetTypeSuffix() const;
    // The owner's name and the suffix, read now (the language database may have renamed the owner);
    // empty without an owner.
    QString GetName() const;

    int8_t TeamType = 0;
    uint8_t TeamContainerType = 0;
    TFMTeamCont* Owner = nullptr;

    // Stored position of Owner, meaningful between loading and linking.
    int32_t OwnerIndex = -1;
};

// A club or nation team (record type 10).
class TFMTeam : public TFMTeamBase {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
    using TFMTeamBase::ResolveReferences;
    void ResolveReferences(const TFMCompetitionContainer& competitions, const TFMDatabaseContainer& people,
                           const TFMNationContainer& nations, const TFMClubContainer& clubs);

    uint16_t Reputation = 0;
    // The team's division.
    TFMCompetition* Competition = nullptr;
    TFMDatabaseEntity* LinkedPerson = nullptr;
    TFMPersonList PersonListA;
    // The team's people; the team search lists the players among them.
    TFMPersonList Members;
    TFMPersonList PersonListB;

    // Stored positions, meaningful between loading and linking.
    int32_t CompetitionIndex = -1;
    int32_t LinkedPersonIndex = -1;
};

// A team of record type 11: more bytes in the file, nothing more in memory.
class TFMNationalTeam : public TFMTeam {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
};

using TFMTeamList = TFMTypedList<TFMTeam>;

class TFMTeamContainer : public TFMTable<TFMTeam> {
public:
    TFMTeamContainer();
    void ConvertIndexes(const TFMCompetitionContainer& competitions, const TFMDatabaseContainer& people,
                        const TFMNationContainer& nations, const TFMClubContainer& clubs);

protected:
    std::unique_ptr<TFMDatabaseEntity> CreateEntity(uint8_t recordType) override;
};

}  // namespace varrow
