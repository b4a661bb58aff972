#pragma once

#include <cstdint>

#include "database/FMDatabaseEntity.h"
#include "model/FMContractList.h"
#include "model/FMNation.h"
#include "savefile/FMDate.h"

namespace varrow {

class TFMName;
class TFMTeam;
class TFMPersonData;
class TFMPlayerData;
class TFMNonPlayerData;
class TFMPlayerScoutRating;
class TFMNameContainer;
class TFMPlayingDataContainer;
class TFMNonPlayingDataContainer;
class TFMClubContainer;
class TFMPersonDataContainer;
class TFMTeamContainer;

// The player view of a person: only people with a player part have one.
class IFMPlayer {
public:
    virtual TFMPlayerData* GetPlayerData() const = 0;
    virtual TFMPlayerScoutRating* GetScoutRating() const = 0;

protected:
    ~IFMPlayer() = default;
};

// The staff view of a person: only people with a staff part have one.
class IFMNonPlayer {
public:
    virtual TFMNonPlayerData* GetNonPlayerData() const = 0;

protected:
    ~IFMNonPlayer() = default;
};

// The nine tables a person's references point into, in the order the people pass receives them.
struct TFMPersonLinkTables {
    const TFMNameContainer& firstNames;
    const TFMNameContainer& secondNames;
    const TFMPlayingDataContainer& playingData;
    const TFMNonPlayingDataContainer& nonPlayingData;
    const TFMClubContainer& clubs;
    const TFMPersonDataContainer& personData;
    const TFMTeamContainer& teams;
    const TFMNationContainer& nations;
    const TFMNameContainer& commonNames;
};

// A person of the people table. Every person record ends with the person part read here; the
// player and staff parts that precede it belong to the subclasses. The person's lifetime belongs to
// the table: the views below hand out plain pointers and count nothing.
class TFMPerson : public TFMDatabaseEntity {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
    virtual void ResolveReferences(const TFMPersonLinkTables& tables);

    // The capability test: a person is a player exactly when it has a player view.
    virtual IFMPlayer* AsPlayer() { return nullptr; }
    virtual IFMNonPlayer* AsNonPlayer() { return nullptr; }

    TFMName* FirstName = nullptr;
    TFMName* SecondName = nullptr;
    TFMName* CommonName = nullptr;
    TFMDate DateOfBirth;
    TFMNation* Nation = nullptr;
    TFMNationList OtherNations;
    uint8_t Caps = 0;
    uint8_t InternationalGoals = 0;
    TFMTeam* OtherTeam = nullptr;
    uint8_t OtherTeamValue = 0;
    TFMDate OtherTeamDate;
    TFMTeam* Team = nullptr;
    uint8_t TeamValue = 0;
    TFMDate DateJoinedClub;
    TFMPersonData* PersonData = nullptr;
    TFMContractList Contracts;

private:
    void LoadOtherNations(TFMFileStream& stream);

    // Stored record positions, turned into the references above by ResolveReferences.
    struct StoredIndexes {
        int32_t firstName = -1, secondName = -1, commonName = -1, nation = -1;
        int32_t otherTeam = -1, team = -1, personData = -1;
    } FStored;
};

}  // namespace varrow
