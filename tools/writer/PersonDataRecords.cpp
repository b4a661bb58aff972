/*
 * Writes a person's attribute records, and the player and staff parts that WritePerson puts in
 * front of the common person part. The parts carry no overall length: flags, counts and the
 * version settle which bytes follow, so each flag or count must go out before the data it governs.
 */
#include "PersonDataRecords.h"

namespace fmwriter {

namespace {

struct BookingPayload {
    uint8_t Type;
    int Bytes;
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

void WriteBookingEntry(ByteWriter& out, uint8_t type) {
    out.U8(type);
    // A type that is not in the table gets its type byte and no payload.
    for (const BookingPayload& payload : BookingPayloads)
        if (payload.Type == type) out.Filler(payload.Bytes);
}

}  // namespace

void WritePersonData(ByteWriter& out, const PersonDataRecord& record) {
    for (int8_t value : record.Attributes) out.S8(value);
    out.S32(record.RowID).S32(record.UniqueID);
}

void WritePlayingData(ByteWriter& out, const PlayingDataRecord& record) {
    for (int8_t value : record.Values) out.S8(value);
    out.Filler(1);
    out.S32(record.RowID).S32(record.UniqueID);
}

void WriteNonPlayingData(ByteWriter& out, const NonPlayingDataRecord& record) {
    // The 27 values are split around a gap: 0 to 18, seven skipped bytes, then 19 to 26.
    for (int i = 0; i < 19; ++i) out.U8(record.Values[i]);
    out.Filler(7);
    for (int i = 19; i < 27; ++i) out.U8(record.Values[i]);
    out.S32(record.RowID).S32(record.UniqueID);
}

void WritePlayerPart(ByteWriter& out, const PlayerPartRecord& part, int16_t version) {
    out.S16(part.HomeReputation);
    out.S16(part.CurrentReputation);
    out.S16(part.WorldReputation);
    out.S16(part.CurrentAbility);
    out.S16(part.PotentialAbility);
    out.Ref(part.PlayingData);
    out.Filler(4);
    out.S32(part.Value);
    out.Filler(20);
    out.S32(part.SaleValue);
    out.Filler(42);
    // Version 207 gains these 8 bytes and loses the OldElements list near the end of this method.
    if (version >= 207) out.Filler(8);

    out.U8(part.Block13Flag);
    if (part.Block13Flag != 0) out.Filler(16);

    out.U8(part.Block14Flag);
    if (part.Block14Flag != 0) {
        out.U8(static_cast<uint8_t>(part.Block14Bits.size()));
        for (uint8_t bits : part.Block14Bits) {
            out.Filler(10);
            out.U8(bits);
            // Each of the low four bits that is set adds 2 bytes: bits = 5 adds 4, which makes the
            // entry 10 + 1 + 4 + 27 = 42 bytes long.
            for (uint8_t bit : {1, 2, 4, 8})
                if (bits & bit) out.Filler(2);
            out.Filler(27);
        }
        out.U8(static_cast<uint8_t>(part.Block14EntryFlags.size()));
        for (uint8_t flag : part.Block14EntryFlags) {
            // With a flag other than 0, an entry takes 19 + 1 + 39 = 59 bytes from version 244 on,
            // and 58 before.
            out.Filler(version >= 244 ? 19 : 18);
            out.U8(flag);
            if (flag != 0) out.Filler(39);
        }
        out.U8(part.Block14TailFlag);
        if (part.Block14TailFlag != 0) out.Filler(26);
    }

    out.U8(static_cast<uint8_t>(part.BookingTypes.size()));
    for (uint8_t type : part.BookingTypes) WriteBookingEntry(out, type);

    out.U8(part.Block16Flag);
    if (part.Block16Flag != 0) {
        out.U8(static_cast<uint8_t>(part.Block16Entries.size()));
        // A list within a list: an inner list {0, 1} takes 5 + 1 bytes, then 11 for the zero flag
        // and 40 for the other, 57 in all.
        for (const std::vector<uint8_t>& inner : part.Block16Entries) {
            out.Filler(5);
            out.U8(static_cast<uint8_t>(inner.size()));
            for (uint8_t flag : inner) {
                out.Filler(10);
                out.U8(flag);
                if (flag != 0) out.Filler(29);
            }
        }
    }

    // A count byte, then two bytes for each element: OldElements = 3 gives 7 bytes.
    if (version < 207) out.U8(part.OldElements).Filler(2 * part.OldElements);
    if (version >= 228) out.Filler(4);
    // The two tests add up, so version 242 and above gets 8 bytes here.
    if (version >= 242) out.Filler(4);
}

void WriteStaffPart(ByteWriter& out, const StaffPartRecord& part) {
    for (int16_t value : part.Values) out.S16(value);
    out.U8(part.ByteValue);
    out.Filler(3);
    out.Ref(part.NonPlayingData);
}

}  // namespace fmwriter
