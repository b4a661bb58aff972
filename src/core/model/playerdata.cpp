/*
 * Reads the player part of a person record and later ties it to its playing data. Reading is
 * purely positional: fields that are not kept are still stepped over, since one wrong length would
 * shift everything after it. loadFromStream must run before the link steps, because they use the
 * stored position, ability and version it leaves behind. Linking decides whether this part has
 * attributes to rescale, and rescalePending then does that work.
 */
#include "core/model/playerdata.h"

#include <array>
#include <utility>

#include "core/io/filestream.h"
#include "core/model/playingdata.h"
#include "core/records/corruptdata.h"

namespace varrow {

namespace {

// The type is also the position in the table below, because skipBookingCounts looks entries up by
// index and does not compare this field.
struct BookingPayload {
    uint8_t type;
    uint8_t bytes;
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
void skipFlaggedBlocks(FileStream& stream, int16_t version) {
    const uint8_t bitCount = stream.readU8();
    for (int i = 0; i < bitCount; ++i) {
        // An entry is 38 fixed bytes plus 2 for each set bit: bits of 5 skip 4 more, 42 in all.
        stream.skip(10);
        const uint8_t bits = stream.readU8();
        for (const uint8_t bit : {1, 2, 4, 8})
            if (bits & bit) stream.skip(2);
        stream.skip(27);
    }
    const uint8_t tailCount = stream.readU8();
    for (int i = 0; i < tailCount; ++i) {
        stream.skip(version >= 244 ? 19 : 18);
        if (stream.readU8() != 0) stream.skip(39);
    }
    if (stream.readU8() != 0) stream.skip(26);
}

void skipBookingCounts(FileStream& stream) {
    const uint8_t count = stream.readU8();
    for (int i = 0; i < count; ++i) {
        const uint8_t type = stream.readU8();
        // The check must come before the lookup, which would otherwise read past the table. Types
        // 0 to 4 pass and 5 raises.
        if (type >= BookingPayloads.size())
            raiseCorruptData(QStringLiteral("Booking Count"), QStringLiteral("Booking Count Type: "),
                             static_cast<int8_t>(type));
        stream.skip(BookingPayloads[type].bytes);
    }
}

void skipNestedEntries(FileStream& stream) {
    const uint8_t count = stream.readU8();
    for (int i = 0; i < count; ++i) {
        stream.skip(5);
        const uint8_t innerCount = stream.readU8();
        for (int j = 0; j < innerCount; ++j) {
            stream.skip(10);
            if (stream.readU8() != 0) stream.skip(29);
        }
    }
}

}  // namespace

void PlayerData::loadFromStream(FileStream& stream, int16_t version) {
    m_version = version;
    homeReputation = stream.readS16();
    currentReputation = stream.readS16();
    worldReputation = stream.readS16();
    currentAbility = stream.readS16();
    potentialAbility = stream.readS16();
    playingData.setStored(stream.readS32());
    stream.skip(4);
    value = stream.readS32();
    stream.skip(20);
    saleValue = stream.readS32();
    stream.skip(42);
    // Versions from 207 carry 8 more bytes here; older ones have a counted array after the nested
    // entries instead.
    if (version >= 207) stream.skip(8);
    if (stream.readU8() != 0) stream.skip(16);
    if (stream.readU8() != 0) skipFlaggedBlocks(stream, version);
    skipBookingCounts(stream);
    if (stream.readU8() != 0) skipNestedEntries(stream);
    if (version < 207) stream.skipByteCountedArray(2);
    if (version >= 228) stream.skip(4);
    if (version >= 242) stream.skip(4);
}

void PlayerData::resolveReferences(const PlayingDataContainer& table, int16_t gameVersion) {
    linkPlayingData(table);
    rescalePending(gameVersion);
}

void PlayerData::linkPlayingData(const PlayingDataContainer& table) {
    playingData.link(table);
    // The null test comes first, as an unlinked part has nothing to claim.
    m_rescalePending = playingData && playingData->claimConversion();
}

void PlayerData::rescalePending(int16_t gameVersion) {
    // Clearing the flag while testing it makes a second call do nothing. A set flag also implies
    // that linking found playing data, so the pointer needs no test below.
    if (!std::exchange(m_rescalePending, false)) return;
    const int16_t version = gameVersion != 0 ? gameVersion : m_version;
    playingData->rescaleAttributes(currentAbility, version);
}

}  // namespace varrow
