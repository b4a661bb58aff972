/*
 * Writes the fixed-size data records of a person and the player and staff parts that go inside a
 * person record. The kept values come from the record structs and everything between them is
 * filler. The player part varies in length: flags and count bytes announce its optional blocks,
 * and the version adds or drops some runs of bytes.
 */
#include "persondatarecords.h"

namespace fmwriter {

namespace {

// The number of filler bytes that follow each booking type's own byte.
struct BookingPayload {
    uint8_t type;
    int bytes;
};

// clang-format off
constexpr BookingPayload BookingPayloads[] = {
    {0, 3},
    {1, 5},
    {2, 5},
    {3, 8},
    {4, 4},
};
// clang-format on

void writeBookingEntry(ByteWriter& out, uint8_t type) {
    out.U8(type);
    for (const BookingPayload& payload : BookingPayloads)
        if (payload.type == type) out.filler(payload.bytes);
}

}  // namespace

void writePersonData(ByteWriter& out, const PersonDataRecord& record) {
    for (int8_t value : record.attributes) out.S8(value);
    out.S32(record.rowID).S32(record.uniqueID);
}

// Always 88 bytes: 79 values, the skipped byte and two 4-byte ids.
void writePlayingData(ByteWriter& out, const PlayingDataRecord& record) {
    for (int8_t value : record.values) out.S8(value);
    out.filler(1);
    out.S32(record.rowID).S32(record.uniqueID);
}

void writeNonPlayingData(ByteWriter& out, const NonPlayingDataRecord& record) {
    // The 27 kept values are contiguous in the array but not in the output, where 7 filler bytes
    // separate the first 19 from the last 8.
    for (int i = 0; i < 19; ++i) out.U8(record.values[i]);
    out.filler(7);
    for (int i = 19; i < 27; ++i) out.U8(record.values[i]);
    out.S32(record.rowID).S32(record.uniqueID);
}

void writePlayerPart(ByteWriter& out, const PlayerPartRecord& part, int16_t version) {
    out.S16(part.homeReputation);
    out.S16(part.currentReputation);
    out.S16(part.worldReputation);
    out.S16(part.currentAbility);
    out.S16(part.potentialAbility);
    out.ref(part.playingData);
    out.filler(4);
    out.S32(part.value);
    out.filler(20);
    out.S32(part.saleValue);
    out.filler(42);
    if (version >= 207) out.filler(8);

    out.U8(part.block13Flag);
    if (part.block13Flag != 0) out.filler(16);

    out.U8(part.block14Flag);
    // With a zero flag the block is that one byte, and entries set in the record are ignored.
    // Otherwise all three parts follow, each with at least its count or flag byte.
    if (part.block14Flag != 0) {
        out.U8(static_cast<uint8_t>(part.block14Bits.size()));
        for (uint8_t bits : part.block14Bits) {
            out.filler(10);
            out.U8(bits);
            // Each set bit among the lowest four adds 2 bytes; higher bits add nothing. For bits =
            // 5 that is 4 bytes, so the entry takes 10 + 1 + 4 + 27 = 42.
            for (uint8_t bit : {1, 2, 4, 8})
                if (bits & bit) out.filler(2);
            out.filler(27);
        }
        out.U8(static_cast<uint8_t>(part.block14EntryFlags.size()));
        for (uint8_t flag : part.block14EntryFlags) {
            out.filler(version >= 244 ? 19 : 18);
            out.U8(flag);
            if (flag != 0) out.filler(39);
        }
        out.U8(part.block14TailFlag);
        if (part.block14TailFlag != 0) out.filler(26);
    }

    out.U8(static_cast<uint8_t>(part.bookingTypes.size()));
    for (uint8_t type : part.bookingTypes) writeBookingEntry(out, type);

    out.U8(part.block16Flag);
    if (part.block16Flag != 0) {
        out.U8(static_cast<uint8_t>(part.block16Entries.size()));
        for (const std::vector<uint8_t>& inner : part.block16Entries) {
            out.filler(5);
            // Both the outer and the inner lists are counted in one byte, so each is limited to
            // 255 items.
            out.U8(static_cast<uint8_t>(inner.size()));
            for (uint8_t flag : inner) {
                out.filler(10);
                out.U8(flag);
                if (flag != 0) out.filler(29);
            }
        }
    }

    // Before version 207 the count byte is present even when it is zero; from 207 on the byte
    // itself is gone.
    if (version < 207) out.U8(part.oldElements).filler(2 * part.oldElements);
    if (version >= 228) out.filler(4);
    if (version >= 242) out.filler(4);
}

// The parts add up to 18 bytes: five 2-byte values, one byte, 3 filler bytes and a 4-byte
// reference.
void writeStaffPart(ByteWriter& out, const StaffPartRecord& part) {
    for (int16_t value : part.values) out.S16(value);
    out.U8(part.byteValue);
    out.filler(3);
    out.ref(part.nonPlayingData);
}

}  // namespace fmwriter
