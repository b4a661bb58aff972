/*
 * Loads the part of a person record that the kinds of person share, then links it. Loading puts
 * positions into FStored, and ResolveReferences looks them up in the tables, so those must be
 * filled first. Contracts and further nationalities are loaded and linked in the same two steps.
 */
#include "model/FMPerson.h"

#include "model/FMClub.h"
#include "model/FMName.h"
#include "model/FMPersonData.h"
#include "model/FMTeam.h"
#include "savefile/FMFileStream.h"

namespace varrow {

namespace {
// Kind 2, sub-kind 9 is a further nationality; every entry takes 8 bytes whatever its kind.
constexpr uint8_t NationalityKind = 2;
constexpr uint8_t NationalitySubKind = 9;
}  // namespace

void TFMPerson::LoadFromStream(TFMFileStream& s, int16_t version) {
    FStored.firstName = s.ReadS32();
    FStored.secondName = s.ReadS32();
    FStored.commonName = s.ReadS32();
    DateOfBirth.LoadFromStream(s);
    s.Skip(1);
    FStored.nation = s.ReadS32();
    s.Skip(4);
    Caps = s.ReadU8();
    InternationalGoals = s.ReadU8();
    s.Skip(2);
    FStored.otherTeam = s.ReadS32();
    OtherTeamValue = s.ReadU8();
    OtherTeamDate.LoadFromStream(s);
    FStored.team = s.ReadS32();
    TeamValue = s.ReadU8();
    DateJoinedClub.LoadFromStream(s);
    s.Skip(1);
    FStored.personData = s.ReadS32();
    s.Skip(4);
    s.SkipByteCountedArray(4);
    s.Skip(8);
    Contracts.LoadFromStream(s, version);
    // Nothing is kept from this list, but its length is known only by walking it.
    SkipSecondContractList(s, version);
    LoadOtherNations(s);
    s.SkipWordCountedArray(4);
    const uint8_t labelled = s.ReadU8();
    for (int i = 0; i < labelled; ++i) {
        s.SkipWideString();
        s.Skip(4);
    }
    if (version >= 231) s.Skip(4);
    // One byte up to version 240, two from 241 on.
    s.Skip(version < 241 ? 1 : 2);
    TFMDatabaseEntity::LoadFromStream(s, version);
}

void TFMPerson::LoadOtherNations(TFMFileStream& s) {
    // A zero here means that not even a count follows.
    if (s.ReadU8() == 0) return;
    const uint8_t count = s.ReadU8();
    // Each path uses up the whole 8-byte entry: 1 + 7 for another kind, 1 + 1 + 6 for another
    // sub-kind, and 1 + 1 + 2 plus the stored position for a nationality.
    for (int i = 0; i < count; ++i) {
        if (s.ReadU8() != NationalityKind) {
            s.Skip(7);
            continue;
        }
        if (s.ReadU8() != NationalitySubKind) {
            s.Skip(6);
            continue;
        }
        s.Skip(2);
        OtherNations.LoadIndexes(s, 1);
    }
}

void TFMPerson::ResolveReferences(const TFMPersonLinkTables& t) {
    FirstName = t.firstNames.Get(FStored.firstName);
    SecondName = t.secondNames.Get(FStored.secondName);
    CommonName = t.commonNames.Get(FStored.commonName);
    Nation = t.nations.Get(FStored.nation);
    OtherTeam = t.teams.Get(FStored.otherTeam);
    Team = t.teams.Get(FStored.team);
    PersonData = t.personData.Get(FStored.personData);
    Contracts.ResolveReferences(t.clubs, t.nations, t.teams);
    OtherNations.ConvertIndexes(t.nations);
}

}  // namespace varrow
