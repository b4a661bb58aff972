/*
 * Reads nation records, and creates and links the nations of the table. Little is kept besides the
 * group membership and what the transfer and team owner parts load; the stretches between are
 * skipped in file order. Each version test must fit the layout, or the fields after it are read
 * from the wrong place.
 */
#include "core/model/nation.h"

#include "core/io/filestream.h"
#include "core/model/transferinfos.h"
#include "core/records/corruptdata.h"

namespace varrow {

namespace {

// A list of name records inside the nation record, read past.
void skipNameRecords(FileStream& stream, int16_t version) {
    const uint16_t count = stream.readU16();
    for (uint16_t i = 0; i < count; ++i) {
        stream.skipWideString();
        stream.skipWideString();
        stream.skipWideString();
        stream.skip(7);
        // A record's tail is 7 bytes, or 8 from version 240 on.
        if (version >= 240) stream.skip(1);
    }
}

}  // namespace

void Nation::loadFromStream(FileStream& stream, int16_t version) {
    stream.skip(61);
    if (version >= 219) stream.skip(4);
    stream.skipByteCountedArray(2);
    stream.skipByteCountedArray(4);
    stream.skipByteCountedArray(4);
    stream.skipWordCountedArray(4);
    // Twelve blocks, each of 2 bytes and a counted array.
    for (int i = 0; i < 3 * 4; ++i) {
        stream.skip(2);
        stream.skipByteCountedArray(4);
    }
    TransferInfos::loadFromStream(stream);
    if (version >= 215) stream.skipWordCountedArray(4);
    if (version >= 224) skipNameRecords(stream, version);
    if (version >= 239) skipNameRecords(stream, version);
    stream.skip(4);
    groupMembership = stream.readU8();
    // Values 0 to 2 pass; 3 or more raises before the rest of the record is read.
    if (groupMembership > maxGroupMembership)
        raiseCorruptData(QStringLiteral("Nation"), QStringLiteral("Group Membership: "), groupMembership);
    stream.skip(17);
    stream.skipByteCountedArray(5);
    TeamOwner::loadFromStream(stream, version);
}

NationContainer::NationContainer()
    : TypedTable(QStringLiteral("Nation"), QStringLiteral("TFMNationContainer")) {}

DatabaseRecord* NationContainer::createEntity(uint8_t recordType, RecordArena& arena) {
    // Type 0 is the one type accepted, and what is created for it is a Nation, which is why
    // convertIndexes can cast without a check.
    if (recordType != 0) raiseUnknownRecordType(kindWord(), recordType);
    return arena.create<Nation>();
}

void NationContainer::convertIndexes(const TeamContainer& teams) {
    convertEach(kindWord(),
                [&](DatabaseRecord& record) { static_cast<Nation&>(record).resolveReferences(teams); });
}

}  // namespace varrow
