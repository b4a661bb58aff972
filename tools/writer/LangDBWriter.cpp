/*
 * Builds the language database as a byte array: the file header, a table of languages and the data
 * blocks that the table points to. LangDB serialises the blocks first, because the table stands
 * before them and needs their sizes to work out their offsets. A block is a fixed run of nine
 * counted sections: clubs, nations and competitions come from the caller's records, while the
 * other six are made up here for a reader to step over.
 */
#include "LangDBWriter.h"

#include <algorithm>

#include "SaveGameWriter.h"

namespace fmwriter {

namespace {

enum class SkippedSection { Cities, Continents, Injuries, Awards, Stadiums, Stages };

// A record of a section the reader passes over; i varies the strings from record to record.
void WriteSkippedRecord(ByteWriter& out, SkippedSection section, int32_t i) {
    const QString tag = QString::number(i);
    switch (section) {
        case SkippedSection::Cities:
            out.Filler(4).WStr("City " + tag).Filler(1).WStr("Cty").Filler(1);
            break;
        case SkippedSection::Continents:
            out.Filler(4).WStr("Continent " + tag).Filler(1).WStr("Cnt").WStr("Continental").WStr("C");
            out.Filler(1).WStr("Confederation").Filler(1);
            // This byte counts the strings after it: for i = 2 it is 3, followed by Region 0,
            // Region 1 and Region 2, so the records differ in length.
            out.U8(static_cast<uint8_t>(i + 1));
            for (int32_t m = 0; m <= i; ++m) out.WStr("Region " + QString::number(m));
            break;
        case SkippedSection::Injuries:
            out.Filler(4).WStr("Injury " + tag).Filler(1).WStr("Injuries").Filler(1);
            break;
        case SkippedSection::Awards:
            out.Filler(4).WStr("Award " + tag).Filler(1).WStr("Awd").Filler(1);
            break;
        case SkippedSection::Stadiums:
            out.Filler(4).WStr("Stadium " + tag).Filler(1);
            break;
        case SkippedSection::Stages:
            out.Filler(4).WStr("Stage " + tag).Filler(1).WStr("Stg").Filler(1).WStr("S").Filler(1);
            break;
    }
}

void WriteSkippedSection(ByteWriter& out, SkippedSection section, int32_t count) {
    out.S32(count);
    for (int32_t i = 0; i < count; ++i) WriteSkippedRecord(out, section, i);
}

// Calls writeRecord with the writer and one record at a time, in vector order; an empty vector
// still writes its zero count.
template <class Record, class WriteRecord>
void WriteSection(ByteWriter& out, const std::vector<Record>& records, WriteRecord writeRecord) {
    out.S32(static_cast<int32_t>(records.size()));
    for (const Record& record : records) writeRecord(out, record);
}

}  // namespace

void WriteLangDBClub(ByteWriter& out, const LangDBClub& club) {
    out.S32(club.uniqueId);
    out.WStr(club.altName);
    out.Filler(1);
    out.WStr(club.name);
    out.Filler(1);
    out.WStr(club.unused);
    out.Filler(1);
    out.WStr(club.extraName1);
    out.Filler(1);
    out.WStr(club.extraName2);
}

void WriteLangDBNation(ByteWriter& out, const LangDBNation& nation) {
    out.S32(nation.uniqueId);
    out.WStr(nation.altName);
    out.Filler(1);
    out.WStr(nation.name);
    out.Filler(1);
    out.WStr(nation.unused);
    // No skipped byte comes before this string, unlike the gaps after altName and name.
    out.WStr(nation.nationalityName);
    out.U8(static_cast<uint8_t>(nation.others.size()));
    for (const QString& other : nation.others) out.WStr(other);
}

void WriteLangDBCompetition(ByteWriter& out, const LangDBCompetition& competition) {
    out.S32(competition.uniqueId);
    out.WStr(competition.choiceName);
    out.Filler(1);
    out.WStr(competition.name);
    out.Filler(1);
    out.WStr(competition.unused);
}

void WriteLangDBBlock(ByteWriter& out, const LangDBBlock& block) {
    // Nothing in the output names a section or marks where it starts, so the order of these calls
    // is the format itself.
    const int32_t n = block.skippedRecords;
    WriteSkippedSection(out, SkippedSection::Cities, n);
    WriteSection(out, block.clubs, WriteLangDBClub);
    WriteSkippedSection(out, SkippedSection::Continents, n);
    WriteSkippedSection(out, SkippedSection::Injuries, n);
    WriteSection(out, block.nations, WriteLangDBNation);
    WriteSkippedSection(out, SkippedSection::Awards, n);
    WriteSkippedSection(out, SkippedSection::Stadiums, n);
    WriteSkippedSection(out, SkippedSection::Stages, n);
    WriteSection(out, block.competitions, WriteLangDBCompetition);
}

QByteArray LangDB(const LangDBFile& file) {
    std::vector<QByteArray> blocks;
    for (const LangDBBlock& block : file.blocks) {
        ByteWriter out;
        WriteLangDBBlock(out, block);
        blocks.push_back(out.Data());
    }

    // Offsets are counted from the language-count byte, just after the file header: with two
    // languages the table ends at 1 + 8 * 2 = 17.
    const int32_t tableEnd = 1 + 8 * static_cast<int32_t>(file.languages.size());
    std::vector<int32_t> offsets;
    // A table that runs past the default offset pushes the first block back, so the two don't
    // overlap.
    int32_t offset = std::max(tableEnd, LangDBDefaultBlockOffset);
    for (const QByteArray& block : blocks) {
        offsets.push_back(offset);
        offset += static_cast<int32_t>(block.size());
    }

    ByteWriter out;
    WriteFileHeader(out, "tad.", file.version);
    out.U8(static_cast<uint8_t>(file.languages.size()));
    // Several languages may name the same block; an index outside the list, negative ones
    // included, makes at() throw std::out_of_range.
    for (const LangDBLanguage& language : file.languages)
        out.S32(language.id).S32(offsets.at(static_cast<size_t>(language.block)));
    // Closes the gap between the table and the first block, so that the offsets stored above hold.
    out.Filler(std::max(0, LangDBDefaultBlockOffset - tableEnd));
    for (const QByteArray& block : blocks) out.Bytes(block);
    return out.Data();
}

}  // namespace fmwriter
