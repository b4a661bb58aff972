/*
 * Loads a person's record and later links it to the other tables. loadFromStream reads strictly in
 * file order, skips what is not kept and stores references as plain positions. resolveReferences
 * turns those positions into links, so it must follow the load. The three names can also be linked
 * on their own through linkNames.
 */
#include "core/model/person.h"

#include "core/io/filestream.h"
#include "core/model/club.h"
#include "core/model/persondata.h"
#include "core/model/personname.h"
#include "core/model/team.h"

namespace varrow {

namespace {
// Kind 2, sub-kind 9 is a further nationality; every entry takes 8 bytes whatever its kind.
constexpr uint8_t NationalityKind = 2;
constexpr uint8_t NationalitySubKind = 9;
}  // namespace

void Person::loadFromStream(FileStream& s, int16_t version) {
    firstName.setStored(s.readS32());
    secondName.setStored(s.readS32());
    commonName.setStored(s.readS32());
    dateOfBirth.loadFromStream(s);
    s.skip(1);
    nation.setStored(s.readS32());
    s.skip(4);
    caps = s.readU8();
    internationalGoals = s.readU8();
    s.skip(2);
    otherTeam.setStored(s.readS32());
    otherTeamValue = s.readU8();
    otherTeamDate.loadFromStream(s);
    team.setStored(s.readS32());
    teamValue = s.readU8();
    dateJoinedClub.loadFromStream(s);
    s.skip(1);
    personData.setStored(s.readS32());
    s.skip(4);
    s.skipByteCountedArray(4);
    s.skip(8);
    contracts.loadFromStream(s, version);
    // Nothing of this list is kept, but it has to be walked because its length depends on the
    // contracts in it.
    skipSecondContractList(s, version);
    loadOtherNations(s);
    s.skipWordCountedArray(4);
    const uint8_t labelled = s.readU8();
    for (int i = 0; i < labelled; ++i) {
        s.skipWideString();
        s.skip(4);
    }
    if (version >= 231) s.skip(4);
    s.skip(version < 241 ? 1 : 2);
    DatabaseRecord::loadFromStream(s, version);
}

void Person::loadOtherNations(FileStream& s) {
    // A zero byte ends the section at once: no count follows it.
    if (s.readU8() == 0) return;
    const uint8_t count = s.readU8();
    for (int i = 0; i < count; ++i) {
        if (s.readU8() != NationalityKind) {
            // Each path uses up the same 8 bytes: 1 + 7 here, 2 + 6 for another sub-kind, and 2 +
            // 2 + 4 for a nationality, whose last 4 are the nation's index.
            s.skip(7);
            continue;
        }
        if (s.readU8() != NationalitySubKind) {
            s.skip(6);
            continue;
        }
        s.skip(2);
        otherNations.loadIndexes(s, 1);
    }
}

void Person::linkNames(const NameContainer& firstNames, const NameContainer& secondNames,
                       const NameContainer& commonNames) {
    firstName.link(firstNames);
    secondName.link(secondNames);
    commonName.link(commonNames);
}

void Person::resolveReferences(const PersonLinkTables& t) {
    // When namesLinked is set, the three names count as linked already and are left alone.
    if (!t.namesLinked) linkNames(t.firstNames, t.secondNames, t.commonNames);
    nation.link(t.nations);
    otherTeam.link(t.teams);
    team.link(t.teams);
    personData.link(t.personData);
    contracts.resolveReferences(t.clubs, t.nations, t.teams);
    otherNations.convertIndexes(t.nations);
}

}  // namespace varrow
