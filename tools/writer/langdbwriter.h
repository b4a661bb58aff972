#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "bytewriter.h"

namespace fmwriter {

// The game's language database, lang_db.dat: a 9-byte header, a table of languages with the offsets of
// their blocks, and the blocks. A block holds nine sections (cities, clubs, continents, injuries,
// nations, awards, stadiums, stages, competitions), each an int32 count and its records.

struct LangDBClub {
    int32_t uniqueId = 0;
    QString altName = QStringLiteral("Club Alt");
    QString name = QStringLiteral("Club");
    QString unused = QStringLiteral("Club Unused");
    QString extraName1 = QStringLiteral("Club Extra One");
    QString extraName2 = QStringLiteral("Club Extra Two");
};

struct LangDBNation {
    int32_t uniqueId = 0;
    QString altName = QStringLiteral("Nation Alt");
    QString name = QStringLiteral("Nation");
    QString unused = QStringLiteral("Nation Unused");
    QString nationalityName = QStringLiteral("Nationality");
    // The trailing counted list of strings, never applied.
    std::vector<QString> others = {QStringLiteral("Other A"), QStringLiteral("Other B")};
};

struct LangDBCompetition {
    int32_t uniqueId = 0;
    QString choiceName = QStringLiteral("Competition Choice");
    QString name = QStringLiteral("Competition");
    QString unused = QStringLiteral("Competition Unused");
};

struct LangDBBlock {
    // How many records each section that only gets passed over carries.
    int32_t skippedRecords = 2;
    std::vector<LangDBClub> clubs;
    std::vector<LangDBNation> nations;
    std::vector<LangDBCompetition> competitions;
};

// One row of the language table: a language id and the block (an index into LangDBFile::blocks) it
// points at.
struct LangDBLanguage {
    int32_t id = 0;
    int32_t block = 0;
};

struct LangDBFile {
    uint16_t version = 244;
    std::vector<LangDBLanguage> languages;
    // The first block starts 161 bytes after the header, where the game keeps the block of a language
    // missing from the table, as long as the table has no more than 20 rows; the rest follow back to back.
    std::vector<LangDBBlock> blocks;
};

// Offset of the default block, counted from the end of the 9-byte header.
constexpr int32_t LangDBDefaultBlockOffset = 161;
constexpr int32_t LangDBHeaderSize = 9;

void writeLangDBClub(ByteWriter& out, const LangDBClub& club);
void writeLangDBNation(ByteWriter& out, const LangDBNation& nation);
void writeLangDBCompetition(ByteWriter& out, const LangDBCompetition& competition);
void writeLangDBBlock(ByteWriter& out, const LangDBBlock& block);
QByteArray langDB(const LangDBFile& file);

}  // namespace fmwriter
