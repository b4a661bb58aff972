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
class TFMClub;
class TFMCompetition;
class TFMContract;
class TFMFullContract;
struct TFMContractClause;

// The player view of a person: only people with a player part have one.
class IFMPlayer {
public:
    virtual TFMPlayerData* GetPlayerData() const = 0;
    virtual TFMPlayerScoutRating* GetScoutRating() const = 0;
    // The playing data's position texts; empty without playing data.
    QString GetShortPositionText() const;
    QString GetPositionText() const;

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

    // Derived values. None of them fails on missing records: a nil anywhere in a chain gives the
    // empty text, 0, nil or 1 January 1900.
    QString GetListName() const;
    QString GetFullName() const;
    QString GetDisplayName() const;
    QString GetNationsText() const;
    QString GetClubName() const;
    bool IsEUMember() const;
    TFMNation* GetBasedNation() const;
    QString GetBasedNationName() const;
    TFMCompetition* GetDivision() const;
    QString GetDivisionName() const;
    QString GetTeamName() const;
    QString GetContractTypeText() const;
    uint8_t IsLeavingOnBosman() const;
    QString GetSquadStatusText() const;
    QString GetPerceivedSquadStatusText() const;
    QString GetTransferStatusText() const;
    QDate GetContractEnd() const;
    QDate GetJoinedClubDate() const { return DateJoinedClub.AsDateTime(); }
    uint16_t GetSquadReputation() const;
    int32_t GetWage() const;
    const TFMContractClause* GetMinimumFeeClause() const;
    int32_t GetMinimumFee() const;
    const TFMContractClause* GetRelegationClause() const;
    int32_t GetRelegationFee() const;
    const TFMContractClause* GetNonPromotionClause() const;
    int32_t GetNonPromotionFee() const;
    uint8_t GetHappinessLevel() const;
    bool HasNationality(const TFMNation* nation) const;
    TFMContract* GetCurrentTeamContract() const;
    // Whole years from the date of birth to the game date.
    int32_t GetAge(const TFMDate& gameDate) const { return TFMDate::YearsBetween(DateOfBirth, gameDate); }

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
    // The club contract if there is one, otherwise the first contract of any kind with a club.
    TFMContract* ClubOrAnyClubContract() const;
    // The last clause of the club contract whose type is one of the two given.
    const TFMContractClause* LastClause(int8_t type, int8_t otherType) const;

    // Stored record positions, turned into the references above by ResolveReferences.
    struct StoredIndexes {
        int32_t firstName = -1, secondName = -1, commonName = -1, nation = -1;
        int32_t otherTeam = -1, team = -1, personData = -1;
    } FStored;
};

}  // namespace varrow
