/*
 * Reads the player part of a person record and later links it to the playing data. The
 * reputations, abilities, two money values and the playing data index are kept; everything else is
 * skipped. Several skipped blocks vary in length, so their counts and flags still have to be read
 * to find where the next field starts. The index waits in the object until ResolveReferences runs,
 * after loading.
 */
#include "model/FMPlayerData.h"

#include <array>

#include "database/CorruptData.h"
#include "database/FMSaveGameDatabase.h"
#include "model/FMPlayingData.h"
#include "savefile/FMFileStream.h"

namespace varrow {

namespace {

// Bytes counts what follows the type byte. The reader uses the type as an array position, so row i
// must be the row for type i.
struct BookingPayload {
    uint8_t Type;
    uint8_t Bytes;
};

// clang-format off
constexpr std::array<BookingPayload, 5> BookingPayloads{{
    {0, 3},
    {1, 5},
    {2, 5},
    {3, 8},
    {4, 4},
}};
// clang-format on

// Flagged blocks of row 14: (a) entries with up to four optional 2-byte fields, (b) entries with an
// optional tail, (c) one optional block.
void SkipFlaggedBlocks(TFMFileStream& stream, int16_t version) {
    // An entry takes 10 + 1 + 27 = 38 bytes plus 2 for each of the four low bits set; bits = 5
    // makes 42.
    const uint8_t bitCount = stream.ReadU8();
    for (int i = 0; i < bitCount; ++i) {
        stream.Skip(10);
        const uint8_t bits = stream.ReadU8();
        for (const uint8_t bit : {1, 2, 4, 8})
            if (bits & bit) stream.Skip(2);
        stream.Skip(27);
    }
    const uint8_t tailCount = stream.ReadU8();
    for (int i = 0; i < tailCount; ++i) {
        // From version 244 an entry is 20 bytes with its flag, or 59 with the tail.
        stream.Skip(version >= 244 ? 19 : 18);
        if (stream.ReadU8() != 0) stream.Skip(39);
    }
    if (stream.ReadU8() != 0) stream.Skip(26);
}

void SkipBookingCounts(TFMFileStream& stream) {
    const uint8_t count = stream.ReadU8();
    for (int i = 0; i < count; ++i) {
        const uint8_t type = stream.ReadU8();
        // An unknown type has no known length, so the next entry could not be found; the check
        // also keeps the index below inside the table.
        if (type >= BookingPayloads.size())
            RaiseCorruptData(QStringLiteral("Booking Count"), QStringLiteral("Booking Count Type: "),
                             static_cast<int8_t>(type));
        stream.Skip(BookingPayloads[type].Bytes);
    }
}

void SkipNestedEntries(TFMFileStream& stream) {
    const uint8_t count = stream.ReadU8();
    // Each outer entry is 5 bytes and a count; each inner one is 10 bytes and a flag, plus 29 if
    // the flag is set.
    for (int i = 0; i < count; ++i) {
        stream.Skip(5);
        const uint8_t innerCount = stream.ReadU8();
        for (int j = 0; j < innerCount; ++j) {
            stream.Skip(10);
            if (stream.ReadU8() != 0) stream.Skip(29);
        }
    }
}

}  // namespace

void TFMPlayerData::LoadFromStream(TFMFileStream& stream, int16_t version) {
    FVersion = version;
    HomeReputation = stream.ReadS16();
    CurrentReputation = stream.ReadS16();
    WorldReputation = stream.ReadS16();
    CurrentAbility = stream.ReadS16();
    PotentialAbility = stream.ReadS16();
    FPlayingDataIndex = stream.ReadS32();
    stream.Skip(4);
    Value = stream.ReadS32();
    stream.Skip(20);
    SaleValue = stream.ReadS32();
    stream.Skip(42);
    // Version 207 brings these eight bytes and drops the counted array further down.
    if (version >= 207) stream.Skip(8);
    if (stream.ReadU8() != 0) stream.Skip(16);
    if (stream.ReadU8() != 0) SkipFlaggedBlocks(stream, version);
    SkipBookingCounts(stream);
    if (stream.ReadU8() != 0) SkipNestedEntries(stream);
    if (version < 207) stream.SkipByteCountedArray(2);
    if (version >= 228) stream.Skip(4);
    if (version >= 242) stream.Skip(4);
}

void TFMPlayerData::ResolveReferences(const TFMPlayingDataContainer& playingData) {
    PlayingData = playingData.Get(FPlayingDataIndex);
    if (!PlayingData) return;
    // A database that has not read a game yet has version 0 and knows no better than this part.
    const bool gameLoaded = CurrentDatabase && CurrentDatabase->DatabaseVersion != 0;
    const int16_t version = gameLoaded ? CurrentDatabase->DatabaseVersion : FVersion;
    // Uses CurrentAbility as read from the record, so loading must come first.
    PlayingData->ConvertAttributes(CurrentAbility, version);
}

}  // namespace varrow
