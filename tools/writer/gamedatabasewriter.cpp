/*
 * Builds the bytes of a whole game database in memory. One ByteWriter passes through a fixed
 * sequence of calls, and that sequence is the layout: a header, then sections and arrays of
 * placeholder records mixed with the caller's finished tables, which are copied in unchanged. The
 * version picks the record shapes for the placeholders only, so the caller's tables have to be
 * built for that same version beforehand.
 */
#include "gamedatabasewriter.h"

#include "savegamewriter.h"

namespace fmwriter {

void writeSectionRecord(ByteWriter& out, Section section, int16_t version) {
    switch (section) {
        case Section::Cities:
            out.filler(19).wStr("Ostravel").filler(3);
            if (version >= 207) out.filler(1);
            out.filler(8);
            break;
        case Section::Injuries:
            out.filler(1).wStr("Sprain").filler(2).wStr("Sprains").filler(17);
            break;
        case Section::Media:
            out.filler(1).wStr("Courier").filler(1).wStr("Crr").filler(2);
            // The byte 3 is a count, and the twelve filler bytes are its three 4-byte elements, so
            // both must change together.
            out.U8(3).filler(3 * 4);
            if (version >= 232) out.wStr("courier.example");
            out.filler(14);
            break;
        case Section::Languages:
            out.filler(1).wStr("Varish").filler(21);
            break;
        case Section::Sponsors:
            out.filler(1).wStr("Brewery").filler(1).wStr("Brw").filler(10);
            break;
        case Section::Stages:
            out.filler(1).wStr("Group").filler(1).wStr("Grp").filler(1).wStr("G").filler(9);
            break;
        case Section::Weather:
            out.filler(1).wStr("Rain").filler(87);
            break;
    }
}

void writeSection(ByteWriter& out, Section section, int32_t count, int16_t version) {
    out.S32(count);
    for (int32_t i = 0; i < count; ++i) writeSectionRecord(out, section, version);
}

void writeCountedArray(ByteWriter& out, int32_t count, int32_t elementSize) {
    // Widening the count first keeps the product in 64 bits, so a large count cannot overflow
    // int32_t.
    out.S32(count).filler(int64_t{count} * elementSize);
}

namespace {
// A non-empty table already begins with its own count. An empty one still needs a zero count, or
// everything after it would shift by four bytes.
void writeTable(ByteWriter& out, const QByteArray& table) {
    if (table.isEmpty())
        out.S32(0);
    else
        out.bytes(table);
}
}  // namespace

QByteArray gameDatabase(const GameTables& t, const GameDatabaseOptions& o) {
    const int16_t v = o.version;
    const int32_t n = o.skippedRecords;
    ByteWriter out;
    out.reserve(t.clubs.size() + t.competitions.size() + t.nations.size() + t.firstNames.size() +
                t.secondNames.size() + t.commonNames.size() + t.teams.size() + t.people.size() +
                t.personData.size() + t.playingData.size() + t.nonPlayingData.size() + 4096 +
                int64_t{n} * 1024);
    writeGameDatabaseHeader(out, v, o.gameDay, o.gameYear);
    // Elements take 48 bytes before version 205, 86 from 205 to 210 and 87 from 211. With n = 2
    // and version 244 this writes 4 + 2 × 87 = 178 bytes.
    writeCountedArray(out, n, v >= 211 ? 87 : v >= 205 ? 86 : 48);  // order 12
    writeSection(out, Section::Cities, n, v);
    writeTable(out, t.clubs);
    writeTable(out, t.competitions);
    writeCountedArray(out, n, 17);
    writeSection(out, Section::Injuries, n, v);
    writeSection(out, Section::Media, n, v);
    writeSection(out, Section::Languages, n, v);
    writeTable(out, t.nations);
    writeTable(out, t.firstNames);
    writeTable(out, t.secondNames);
    writeTable(out, t.commonNames);
    writeCountedArray(out, n, 9);
    writeSection(out, Section::Sponsors, n, v);
    writeCountedArray(out, n, 48);
    writeCountedArray(out, n, 38);
    writeSection(out, Section::Stages, n, v);
    writeTable(out, t.teams);
    writeSection(out, Section::Weather, n, v);
    writeCountedArray(out, n, 10);
    writeTable(out, t.people);
    writeTable(out, t.personData);
    writeTable(out, t.playingData);
    writeTable(out, t.nonPlayingData);
    out.filler(64);  // the rest of the game's database, which nothing reads
    return out.data();
}

}  // namespace fmwriter
