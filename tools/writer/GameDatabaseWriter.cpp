/*
 * Assembles the game database part of a saved game as one byte array. GameDatabase writes the
 * header, then mixes the ready-made tables from GameTables with sample records for the sections in
 * between, o.skippedRecords of each. No tags or lengths are put between the parts here, so the
 * order of the calls is the format, and a reader has to step over each part by its exact size.
 */
#include "GameDatabaseWriter.h"

#include "SaveGameWriter.h"

namespace fmwriter {

// The texts are fixed, so a record's size depends only on section and version: a city takes 53
// bytes from version 207 on and 52 before.
void WriteSectionRecord(ByteWriter& out, Section section, int16_t version) {
    switch (section) {
        case Section::Cities:
            out.Filler(19).WStr("Ostravel").Filler(3);
            if (version >= 207) out.Filler(1);
            out.Filler(8);
            break;
        case Section::Injuries:
            out.Filler(1).WStr("Sprain").Filler(2).WStr("Sprains").Filler(17);
            break;
        case Section::Media:
            out.Filler(1).WStr("Courier").Filler(1).WStr("Crr").Filler(2);
            // The 3 is the count of the 4-byte entries that follow, so it must change together
            // with the 3 in the filler size.
            out.U8(3).Filler(3 * 4);
            if (version >= 232) out.WStr("courier.example");
            out.Filler(14);
            break;
        case Section::Languages:
            out.Filler(1).WStr("Varish").Filler(21);
            break;
        case Section::Sponsors:
            out.Filler(1).WStr("Brewery").Filler(1).WStr("Brw").Filler(10);
            break;
        case Section::Stages:
            out.Filler(1).WStr("Group").Filler(1).WStr("Grp").Filler(1).WStr("G").Filler(9);
            break;
        case Section::Weather:
            out.Filler(1).WStr("Rain").Filler(87);
            break;
    }
}

void WriteSection(ByteWriter& out, Section section, int32_t count, int16_t version) {
    out.S32(count);
    for (int32_t i = 0; i < count; ++i) WriteSectionRecord(out, section, version);
}

void WriteCountedArray(ByteWriter& out, int32_t count, int32_t elementSize) {
    // The count is widened before multiplying, so a large array does not overflow 32 bits.
    out.S32(count).Filler(int64_t{count} * elementSize);
}

namespace {
void WriteTable(ByteWriter& out, const QByteArray& table) {
    // An empty table still needs its count, so a zero is written; a filled one must bring its own
    // count, as its bytes go out unchanged.
    if (table.isEmpty())
        out.S32(0);
    else
        out.Bytes(table);
}
}  // namespace

QByteArray GameDatabase(const GameTables& t, const GameDatabaseOptions& o) {
    const int16_t v = o.version;
    const int32_t n = o.skippedRecords;
    ByteWriter out;
    // One skipped record of every kind together comes to 653 bytes at version 232, so 1024 for
    // each of the n leaves room.
    out.Reserve(t.clubs.size() + t.competitions.size() + t.nations.size() + t.firstNames.size() +
                t.secondNames.size() + t.commonNames.size() + t.teams.size() + t.people.size() +
                t.personData.size() + t.playingData.size() + t.nonPlayingData.size() + 4096 +
                int64_t{n} * 1024);
    WriteGameDatabaseHeader(out, v, o.gameDay, o.gameYear);
    // The element size follows the version: 211 gives 87 bytes, 210 gives 86 and 204 gives 48.
    WriteCountedArray(out, n, v >= 211 ? 87 : v >= 205 ? 86 : 48);  // order 12
    WriteSection(out, Section::Cities, n, v);
    WriteTable(out, t.clubs);
    WriteTable(out, t.competitions);
    WriteCountedArray(out, n, 17);
    WriteSection(out, Section::Injuries, n, v);
    WriteSection(out, Section::Media, n, v);
    WriteSection(out, Section::Languages, n, v);
    WriteTable(out, t.nations);
    WriteTable(out, t.firstNames);
    WriteTable(out, t.secondNames);
    WriteTable(out, t.commonNames);
    WriteCountedArray(out, n, 9);
    WriteSection(out, Section::Sponsors, n, v);
    WriteCountedArray(out, n, 48);
    WriteCountedArray(out, n, 38);
    WriteSection(out, Section::Stages, n, v);
    WriteTable(out, t.teams);
    WriteSection(out, Section::Weather, n, v);
    WriteCountedArray(out, n, 10);
    WriteTable(out, t.people);
    WriteTable(out, t.personData);
    WriteTable(out, t.playingData);
    WriteTable(out, t.nonPlayingData);
    out.Filler(64);  // the rest of the game's database, which nothing reads
    return out.Data();
}

}  // namespace fmwriter
