/*
 * Builds a language database file in memory, in two passes. Each block is first written to its own
 * buffer, because the language table that precedes the blocks stores their offsets and those
 * depend on the finished sizes. The header, the table, padding and the buffers are then joined in
 * that order. Within a block, sections of made-up records alternate with the caller's clubs,
 * nations and competitions, and each section starts with its count.
 */
#include "langdbwriter.h"

#include <algorithm>

#include "savegamewriter.h"

namespace fmwriter {

namespace {

enum class SkippedSection { Cities, Continents, Injuries, Awards, Stadiums, Stages };

// A record of a section the reader passes over; i varies the strings from record to record.
void writeSkippedRecord(ByteWriter& out, SkippedSection section, int32_t i) {
    const QString tag = QString::number(i);
    switch (section) {
        case SkippedSection::Cities:
            out.filler(4).wStr("City " + tag).filler(1).wStr("Cty").filler(1);
            break;
        case SkippedSection::Continents:
            out.filler(4).wStr("Continent " + tag).filler(1).wStr("Cnt").wStr("Continental").wStr("C");
            out.filler(1).wStr("Confederation").filler(1);
            // The count byte must agree with the loop below: record 0 gets one region, record 1
            // gets two, so records differ in length as well as in text.
            out.U8(static_cast<uint8_t>(i + 1));
            for (int32_t m = 0; m <= i; ++m) out.wStr("Region " + QString::number(m));
            break;
        case SkippedSection::Injuries:
            out.filler(4).wStr("Injury " + tag).filler(1).wStr("Injuries").filler(1);
            break;
        case SkippedSection::Awards:
            out.filler(4).wStr("Award " + tag).filler(1).wStr("Awd").filler(1);
            break;
        case SkippedSection::Stadiums:
            out.filler(4).wStr("Stadium " + tag).filler(1);
            break;
        case SkippedSection::Stages:
            out.filler(4).wStr("Stage " + tag).filler(1).wStr("Stg").filler(1).wStr("S").filler(1);
            break;
    }
}

void writeSkippedSection(ByteWriter& out, SkippedSection section, int32_t count) {
    out.S32(count);
    for (int32_t i = 0; i < count; ++i) writeSkippedRecord(out, section, i);
}

// Shared by the three kinds of record the caller supplies; writeRecord writes one record, and the
// count in front comes from the vector's size.
template <class Record, class WriteRecord>
void writeSection(ByteWriter& out, const std::vector<Record>& records, WriteRecord writeRecord) {
    out.S32(static_cast<int32_t>(records.size()));
    for (const Record& record : records) writeRecord(out, record);
}

}  // namespace

void writeLangDBClub(ByteWriter& out, const LangDBClub& club) {
    out.S32(club.uniqueId);
    out.wStr(club.altName);
    out.filler(1);
    out.wStr(club.name);
    out.filler(1);
    out.wStr(club.unused);
    out.filler(1);
    out.wStr(club.extraName1);
    out.filler(1);
    out.wStr(club.extraName2);
}

void writeLangDBNation(ByteWriter& out, const LangDBNation& nation) {
    out.S32(nation.uniqueId);
    out.wStr(nation.altName);
    out.filler(1);
    out.wStr(nation.name);
    out.filler(1);
    out.wStr(nation.unused);
    out.wStr(nation.nationalityName);
    // The count is a single byte, so a nation can carry at most 255 of these strings.
    out.U8(static_cast<uint8_t>(nation.others.size()));
    for (const QString& other : nation.others) out.wStr(other);
}

void writeLangDBCompetition(ByteWriter& out, const LangDBCompetition& competition) {
    out.S32(competition.uniqueId);
    out.wStr(competition.choiceName);
    out.filler(1);
    out.wStr(competition.name);
    out.filler(1);
    out.wStr(competition.unused);
}

// The sections carry no tags, so a reader can tell them apart by position alone. An empty section
// must still write its zero count to hold its place.
void writeLangDBBlock(ByteWriter& out, const LangDBBlock& block) {
    const int32_t n = block.skippedRecords;
    writeSkippedSection(out, SkippedSection::Cities, n);
    writeSection(out, block.clubs, writeLangDBClub);
    writeSkippedSection(out, SkippedSection::Continents, n);
    writeSkippedSection(out, SkippedSection::Injuries, n);
    writeSection(out, block.nations, writeLangDBNation);
    writeSkippedSection(out, SkippedSection::Awards, n);
    writeSkippedSection(out, SkippedSection::Stadiums, n);
    writeSkippedSection(out, SkippedSection::Stages, n);
    writeSection(out, block.competitions, writeLangDBCompetition);
}

QByteArray langDB(const LangDBFile& file) {
    std::vector<QByteArray> blocks;
    for (const LangDBBlock& block : file.blocks) {
        ByteWriter out;
        writeLangDBBlock(out, block);
        blocks.push_back(out.data());
    }

    // One count byte plus 8 bytes per row, for the id and the offset. Twenty rows end exactly at
    // 161.
    const int32_t tableEnd = 1 + 8 * static_cast<int32_t>(file.languages.size());
    std::vector<int32_t> offsets;
    // A longer table pushes the first block back: 21 rows end at 169, and the block starts there
    // instead of at 161.
    int32_t offset = std::max(tableEnd, LangDBDefaultBlockOffset);
    for (const QByteArray& block : blocks) {
        offsets.push_back(offset);
        // Blocks are joined without gaps, so the next offset is this one plus the block's size.
        offset += static_cast<int32_t>(block.size());
    }

    ByteWriter out;
    // The header's size is not added to any offset, because offsets count from the end of the
    // header.
    writeFileHeader(out, "tad.", file.version);
    out.U8(static_cast<uint8_t>(file.languages.size()));
    // Several languages may name the same block and so share its offset. An index outside the
    // blocks, including a negative one, makes at() throw std::out_of_range.
    for (const LangDBLanguage& language : file.languages)
        out.S32(language.id).S32(offsets.at(static_cast<size_t>(language.block)));
    // Fills the space up to the first block so that the stored offsets hold. Two rows end at 17,
    // which leaves 144 bytes; from 20 rows on there is nothing to fill.
    out.filler(std::max(0, LangDBDefaultBlockOffset - tableEnd));
    for (const QByteArray& block : blocks) out.bytes(block);
    return out.data();
}

}  // namespace fmwriter
