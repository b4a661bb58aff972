/*
 * Loads nations and links them to their teams once the tables are there. Most of a nation record
 * is skipped, but its arrays and strings vary in length and some blocks depend on the version, so
 * each has to be passed in file order to reach the group membership and the team part behind it.
 */
#include "model/FMNation.h"

#include "database/CorruptData.h"
#include "model/FMTransferInfos.h"
#include "savefile/FMFileStream.h"

namespace varrow {

namespace {

// A list of name records inside the nation record, read past.
void SkipNameRecords(TFMFileStream& stream, int16_t version) {
    const uint16_t count = stream.ReadU16();
    for (uint16_t i = 0; i < count; ++i) {
        stream.SkipWideString();
        stream.SkipWideString();
        stream.SkipWideString();
        stream.Skip(7);
        // The fixed tail of a name record grows from 7 to 8 bytes at version 240.
        if (version >= 240) stream.Skip(1);
    }
}

}  // namespace

void TFMNation::LoadFromStream(TFMFileStream& stream, int16_t version) {
    stream.Skip(61);
    if (version >= 219) stream.Skip(4);
    stream.SkipByteCountedArray(2);
    stream.SkipByteCountedArray(4);
    stream.SkipByteCountedArray(4);
    stream.SkipWordCountedArray(4);
    for (int i = 0; i < 3 * 4; ++i) {
        stream.Skip(2);
        stream.SkipByteCountedArray(4);
    }
    TFMTransferInfos::LoadFromStream(stream);
    if (version >= 215) stream.SkipWordCountedArray(4);
    if (version >= 224) SkipNameRecords(stream, version);
    // Versions 224 to 238 hold one such list, later versions two in a row.
    if (version >= 239) SkipNameRecords(stream, version);
    stream.Skip(4);
    GroupMembership = stream.ReadU8();
    // Values 0 to 2 pass; 3 or more stops the load.
    if (GroupMembership > MaxGroupMembership)
        RaiseCorruptData(QStringLiteral("Nation"), QStringLiteral("Group Membership: "), GroupMembership);
    stream.Skip(17);
    stream.SkipByteCountedArray(5);
    TFMTeamCont::LoadFromStream(stream, version);
}

TFMNationContainer::TFMNationContainer()
    : TFMTable(QStringLiteral("Nation"), QStringLiteral("TFMNationContainer")) {}

std::unique_ptr<TFMDatabaseEntity> TFMNationContainer::CreateEntity(uint8_t recordType) {
    if (recordType != 0) RaiseUnknownRecordType(KindWord(), recordType);
    return std::make_unique<TFMNation>();
}

void TFMNationContainer::ConvertIndexes(const TFMTeamContainer& teams) {
    // The static cast relies on CreateEntity making nothing but TFMNation records.
    ConvertEach(KindWord(),
                [&](TFMDatabaseEntity& record) { static_cast<TFMNation&>(record).ResolveReferences(teams); });
}

}  // namespace varrow
