/*
 * Reads club records and links them to the other tables. Loading works strictly forward through
 * the stream: fields kept in memory are read, the rest is skipped by exact size, and the inherited
 * owner part closes the record. Stored positions become pointers only in convertIndexes, which
 * needs the nation, people and team tables loaded. The container picks the class from the record
 * type.
 */
#include "core/model/club.h"

#include "core/io/filestream.h"
#include "core/model/nation.h"
#include "core/model/transferinfos.h"
#include "core/records/corruptdata.h"

namespace varrow {

void Club::loadFromStream(FileStream& stream, int16_t version) {
    nationIndex = stream.readS32();
    stream.skip(1);
    extraName1 = stream.readWideString();
    stream.skip(1);
    extraName2 = stream.readWideString();
    stream.skip(17);
    linkedPersonIndex = stream.readS32();
    stream.skip(5);
    personListA.loadByteCounted(stream);
    personListB.loadByteCounted(stream);
    // The selector decides how many bytes follow: at version 218 a value of 1 skips 438 + 4 + 5 =
    // 447, and a value above 1 skips none.
    const uint8_t selector = stream.readU8();
    if (selector == 0) {
        stream.skip(4);
        if (version >= 227) stream.skip(1);
    } else if (selector == 1) {
        stream.skip(438);
        if (version >= 216) stream.skip(4);
        if (version >= 218) stream.skip(5);
        if (version >= 234) stream.skip(20);
    }
    if (stream.readS32() != 0) stream.skip(13);
    stream.skipWordCountedArray(4);
    TransferInfos::loadFromStream(stream);
    stream.skipByteCountedArray(6);
    stream.skip(12);
    stream.skipWordCountedArray(4);
    stream.skipByteCountedArray(5);
    stream.skipByteCountedArray(5);
    if (version >= 210) {
        if (stream.readU8() != 0) {
            stream.skip(10);
            stream.skipByteCountedArray(4);
        }
    }
    TeamOwner::loadFromStream(stream, version);
}

void Club::resolveReferences(const NationContainer& nations, const DatabaseTable& people,
                             const CompetitionContainer&, const TeamContainer& teamTable) {
    nation = nations.get(nationIndex);
    linkedPerson = people.byIndex(linkedPersonIndex);
    personListA.convertIndexes(people);
    personListB.convertIndexes(people);
    // Links the teams through the one-argument overload inherited from TeamOwner, which the using
    // line in the class keeps visible.
    resolveReferences(teamTable);
}

void LeagueBodyClub::loadFromStream(FileStream& stream, int16_t version) {
    // The extra 9 bytes stand before the ordinary club fields, so they go first.
    stream.skip(9);
    Club::loadFromStream(stream, version);
}

ClubContainer::ClubContainer() : TypedTable(QStringLiteral("Club"), QStringLiteral("TFMClubContainer")) {}

DatabaseRecord* ClubContainer::createEntity(uint8_t recordType, RecordArena& arena) {
    switch (recordType) {
        case 0:
            return arena.create<Club>();
        case 12:
            return arena.create<LeagueBodyClub>();
    }
    raiseUnknownRecordType(kindWord(), recordType);
}

void ClubContainer::convertIndexes(const NationContainer& nations, const DatabaseTable& people,
                                   const CompetitionContainer& competitions, const TeamContainer& teams) {
    convertEach(kindWord(), [&](DatabaseRecord& record) {
        // The cast relies on createEntity making nothing but Club and classes derived from it.
        static_cast<Club&>(record).resolveReferences(nations, people, competitions, teams);
    });
}

}  // namespace varrow
