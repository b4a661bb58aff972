#pragma once

#include <cstdint>

#include "core/io/gamedate.h"
#include "core/model/contractlist.h"
#include "core/model/nation.h"
#include "core/records/databaserecord.h"
#include "core/records/recordlink.h"

namespace varrow {

class PersonName;
class Team;
class PersonData;
class PlayerData;
class NonPlayerData;
class PlayerScoutRating;
class NameContainer;
class PlayingDataContainer;
class NonPlayingDataContainer;
class ClubContainer;
class PersonDataContainer;
class TeamContainer;
class Club;
class Competition;
class Contract;
class FullContract;
struct ContractClause;

// The player view of a person: only people with a player part have one.
class PlayerView {
public:
    virtual PlayerData* playerData() const = 0;
    virtual PlayerScoutRating* scoutRating() const = 0;
    // The playing data's position texts; empty without playing data.
    QString shortPositionText() const;
    QString positionText() const;

protected:
    ~PlayerView() = default;
};

// The staff view of a person: only people with a staff part have one.
class StaffView {
public:
    virtual NonPlayerData* nonPlayerData() const = 0;

protected:
    ~StaffView() = default;
};

// The nine tables a person's references point into, in the order the people pass receives them, and
// the version of the game being loaded, which the rescaling of player attributes goes by (0 when no
// game was read: each part then goes by the version it was read with).
struct PersonLinkTables {
    const NameContainer& firstNames;
    const NameContainer& secondNames;
    const PlayingDataContainer& playingData;
    const NonPlayingDataContainer& nonPlayingData;
    const ClubContainer& clubs;
    const PersonDataContainer& personData;
    const TeamContainer& teams;
    const NationContainer& nations;
    const NameContainer& commonNames;
    int16_t gameVersion = 0;
    // When set, a player part that claims its playing data first leaves the rescaling pending
    // (PlayerData::rescalePending) instead of rescaling while linking.
    bool rescaleLater = false;
    // The people's names were linked already (PersonContainer::linkNames): the pass leaves them alone,
    // since another thread may be reading them.
    bool namesLinked = false;
};

// A person of the people table. Every person record ends with the person part read here; the
// player and staff parts that precede it belong to the subclasses. The person's lifetime belongs to
// the table: the views below hand out plain pointers and count nothing.
class Person : public DatabaseRecord {
public:
    // Its lists, contracts and parts live in the people table's arena; so must a subclass's.
    static constexpr bool releasedWithArena = true;

    void loadFromStream(FileStream& stream, int16_t version) override;
    virtual void resolveReferences(const PersonLinkTables& tables);
    // The first, second and common name alone, which the name tables read before the people decide.
    void linkNames(const NameContainer& firstNames, const NameContainer& secondNames,
                   const NameContainer& commonNames);

    // The stored position of the person data, before resolveReferences turns it into personData.
    int32_t storedPersonDataIndex() const { return personData.stored(); }

    // The capability test: a person is a player exactly when it has a player view.
    virtual PlayerView* asPlayer() { return nullptr; }
    virtual StaffView* asNonPlayer() { return nullptr; }

    // Derived values. None of them fails on missing records: a nil anywhere in a chain gives the
    // empty text, 0, nil or 1 January 1900.
    QString listName() const;
    // Appends listName() to the text, so that a walk over many people builds each in one buffer.
    void appendListName(QString& text) const;
    QString fullName() const;
    QString displayName() const;
    QString nationsText() const;
    QString clubName() const;
    // The two texts written at the end of text. A row writer uses these: they copy the letters of the
    // nation's and the club's names without counting a share of them, so two cores writing rows of
    // the same nations and clubs do not pass the names' counters back and forth.
    void appendNationsText(QString& text) const;
    void appendClubName(QString& text) const;
    bool isEUMember() const;
    Nation* basedNation() const;
    QString basedNationName() const;
    Competition* division() const;
    QString divisionName() const;
    QString teamName() const;
    QString contractTypeText() const;
    uint8_t isLeavingOnBosman() const;
    QString squadStatusText() const;
    QString perceivedSquadStatusText() const;
    QString transferStatusText() const;
    QDate contractEnd() const;
    QDate joinedClubDate() const { return dateJoinedClub.asDateTime(); }
    uint16_t squadReputation() const;
    int32_t wage() const;
    const ContractClause* minimumFeeClause() const;
    int32_t minimumFee() const;
    const ContractClause* relegationClause() const;
    int32_t relegationFee() const;
    const ContractClause* nonPromotionClause() const;
    int32_t nonPromotionFee() const;
    uint8_t happinessLevel() const;
    bool hasNationality(const Nation* nation) const;
    Contract* currentTeamContract() const;
    // Whole years from the date of birth to the game date.
    int32_t age(const GameDate& gameDate) const { return GameDate::yearsBetween(dateOfBirth, gameDate); }

    // The references first and the small values last, so that a quarter of a million people waste no
    // padding between them.
    RecordLink<PersonName> firstName;
    RecordLink<PersonName> secondName;
    RecordLink<PersonName> commonName;
    RecordLink<Nation> nation;
    RecordLink<Team> otherTeam;
    RecordLink<Team> team;
    RecordLink<PersonData> personData;
    NationList otherNations;
    ContractList contracts;
    GameDate dateOfBirth;
    GameDate otherTeamDate;
    GameDate dateJoinedClub;
    // The position in the people table's player list; -1 for someone who is not in it.
    int32_t playerIndex = -1;
    uint8_t caps = 0;
    uint8_t internationalGoals = 0;
    uint8_t otherTeamValue = 0;
    uint8_t teamValue = 0;

private:
    void loadOtherNations(FileStream& stream);
    // The club contract if there is one, otherwise the first contract of any kind with a club.
    Contract* clubOrAnyClubContract() const;
    // The last clause of the club contract whose type is one of the two given.
    const ContractClause* lastClause(int8_t type, int8_t otherType) const;
};

}  // namespace varrow
