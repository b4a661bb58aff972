/*
 * Reads team records from the file and later turns the indexes stored in them into pointers.
 * Loading runs from the most derived class down: each loadFromStream consumes its own bytes and
 * then calls its base, so the bytes of TeamBase come near the end of a record. Linking is a
 * separate pass, started by TeamContainer::convertIndexes, and names can only be built after it,
 * since they come from the linked owner.
 */
#include "core/model/team.h"

#include "core/io/filestream.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/nation.h"
#include "core/model/teamowner.h"
#include "core/records/corruptdata.h"

namespace varrow {

namespace {

const QString TeamKind = QStringLiteral("Team");

struct TeamTypeSuffix {
    int8_t teamType;
    const char* suffix;
};

// Team types not listed carry the owner's name alone.
// clang-format off
constexpr TeamTypeSuffix TeamTypeSuffixes[] = {
    {1,  "Reserves"},
    {3,  "B"},
    {9,  "U23"},
    {10, "U21"},
    {11, "U19"},
    {12, "U18"},
    {13, "C"},
    {14, "(A)"},
    {15, "II"},
    {16, "2"},
    {17, "3"},
    {18, "U20"},
};
// clang-format on

}  // namespace

void TeamBase::loadFromStream(FileStream& stream, int16_t version) {
    teamType = stream.readS8();
    // The byte is read as signed, so a stored 200 arrives as -56 and needs the lower bound to be
    // rejected.
    if (teamType < 0 || teamType > maxTeamType)
        raiseCorruptData(TeamKind, QStringLiteral("Team Type: "), teamType);
    teamContainerType = stream.readU8();
    if (teamContainerType > TeamContainerNation)
        raiseCorruptData(TeamKind, QStringLiteral("Team Container Type: "), teamContainerType);
    stream.skip(1);
    ownerIndex = stream.readS32();
    stream.skipWideString();
    stream.skip(1);
    stream.skipWideString();
    stream.skip(1);
    DatabaseRecord::loadFromStream(stream, version);
}

void TeamBase::resolveReferences(const ClubContainer& clubs, const NationContainer& nations) {
    owner = resolveTeamCont(teamContainerType, ownerIndex, clubs, nations);
}

QString TeamBase::typeSuffix() const {
    // Type 10 gives "U21"; type 0 or 2 matches no entry and gives an empty string, which name()
    // takes as the owner's name alone.
    for (const TeamTypeSuffix& entry : TeamTypeSuffixes)
        if (entry.teamType == teamType) return QString::fromLatin1(entry.suffix);
    return {};
}

QString TeamBase::name() const {
    if (!owner) return {};
    const QString suffix = typeSuffix();
    if (suffix.isEmpty()) return owner->name;
    return owner->name + QLatin1Char(' ') + suffix;
}

void Team::loadFromStream(FileStream& stream, int16_t version) {
    // Skipped bytes keep the later reads aligned, so each version test must match the file layout
    // exactly. Between linkedPersonIndex and personListA lie 36 bytes at version 204 (24+4+8), but
    // 35 at version 223 (24+8+2+1).
    if (version > 200) stream.skip(1);
    stream.skip(1);
    reputation = stream.readU16();
    stream.skip(2);
    competitionIndex = stream.readS32();
    stream.skip(12);
    linkedPersonIndex = stream.readS32();
    stream.skip(24);
    if (version < 223) stream.skip(4);
    stream.skip(8);
    if (version >= 209) stream.skip(2);
    if (version >= 205) stream.skip(1);
    personListA.loadByteCounted(stream);
    members.loadWordCounted(stream);
    personListB.loadByteCounted(stream);
    stream.skipByteCountedArray(4);
    stream.skipWordCountedArray(12);
    if (version >= 206) stream.skip(32);
    TeamBase::loadFromStream(stream, version);
}

void Team::resolveReferences(const CompetitionContainer& competitions, const DatabaseTable& people,
                             const NationContainer& nations, const ClubContainer& clubs) {
    competition = competitions.get(competitionIndex);
    linkedPerson = people.byIndex(linkedPersonIndex);
    personListA.convertIndexes(people);
    members.convertIndexes(people);
    personListB.convertIndexes(people);
    // Two arguments select the TeamBase overload, which links the owner; the using declaration in
    // the class keeps it visible here.
    resolveReferences(clubs, nations);
}

// The additional bytes of a national team come before the ordinary team layout, so they must be
// consumed first.
void NationalTeam::loadFromStream(FileStream& stream, int16_t version) {
    stream.skip(13);
    stream.skipByteCountedArray(9);
    Team::loadFromStream(stream, version);
}

TeamContainer::TeamContainer() : TypedTable(TeamKind, QStringLiteral("TFMTeamContainer")) {}

DatabaseRecord* TeamContainer::createEntity(uint8_t recordType, RecordArena& arena) {
    switch (recordType) {
        case 10:
            return arena.create<Team>();
        case 11:
            return arena.create<NationalTeam>();
    }
    // No return follows, so this call must not come back.
    raiseUnknownRecordType(kindWord(), recordType);
}

void TeamContainer::convertIndexes(const CompetitionContainer& competitions, const DatabaseTable& people,
                                   const NationContainer& nations, const ClubContainer& clubs) {
    convertEach(kindWord(), [&](DatabaseRecord& record) {
        // The cast holds because createEntity makes nothing but Team and its subclass
        // NationalTeam.
        static_cast<Team&>(record).resolveReferences(competitions, people, nations, clubs);
    });
}

}  // namespace varrow
