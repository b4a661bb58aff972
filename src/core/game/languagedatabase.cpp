/*
 * Overwrites names in club, nation and competition tables that are already filled, using one
 * language's block of the file. The header is checked first, then the language table gives the
 * block's position, and the block's sections are walked in a fixed order. Nothing in that walk
 * seeks to a section or record, so each record has to be consumed to its exact length, including
 * those that match nothing or belong to an unwanted section. One wrong step would make every later
 * read start in the wrong place.
 */
#include "core/game/languagedatabase.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "core/base/errors.h"
#include "core/io/filestream.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/nation.h"

namespace varrow {

namespace {

const QString InvalidLangDB =
    QStringLiteral("The lang_db.dat doesn't seem to be a valid Language DB for FM.");

// Both ends are accepted, the same range that SaveGameDatabase::loadGameDatabase allows for the
// game's own database.
constexpr int16_t MinVersion = 203;
constexpr int16_t MaxVersion = 244;
// Block offsets count from the end of the 9-byte header.
constexpr int64_t HeaderSize = 9;
// Where the game looks for a language that the table does not list.
constexpr int32_t DefaultBlockOffset = 161;

// Bundles the caller's tables so that the apply functions share the one signature that
// Section::apply needs. It holds references only and must not outlive the load.
struct NameTables {
    ClubContainer& clubs;
    CompetitionContainer& competitions;
    NationContainer& nations;
};

// The field of the matched record that receives a name; nullptr when no record matched, and the name
// is only passed over.
template <class Record, class Field>
QString* nameField(Record* record, Field field) {
    return record ? &(record->*field) : nullptr;
}

// Both branches consume the string, so a record with an unknown id loses its names without
// disturbing the position of what follows.
void readName(FileStream& stream, QString* field) {
    if (field)
        *field = stream.readWideString();
    else
        stream.skipWideString();
}

void skipByteCountedWideStrings(FileStream& stream) {
    // The count byte is read once, in the loop's initialiser; 0 skips nothing and 255 is the most
    // it can ask for.
    for (int m = stream.readU8(); m > 0; --m) stream.skipWideString();
}

// The calls follow the stored order: the first string goes to altName, the second to name, and the
// third is passed over.
void applyClub(FileStream& stream, const NameTables& tables) {
    Club* club = tables.clubs.findByUniqueID(stream.readS32());
    readName(stream, nameField(club, &Club::altName));
    stream.skip(1);
    readName(stream, nameField(club, &Club::name));
    stream.skip(1);
    stream.skipWideString();
    stream.skip(1);
    readName(stream, nameField(club, &Club::extraName1));
    stream.skip(1);
    readName(stream, nameField(club, &Club::extraName2));
}

void applyNation(FileStream& stream, const NameTables& tables) {
    Nation* nation = tables.nations.findByUniqueID(stream.readS32());
    readName(stream, nameField(nation, &Nation::altName));
    stream.skip(1);
    readName(stream, nameField(nation, &Nation::name));
    stream.skip(1);
    stream.skipWideString();
    // No single byte is skipped before this string, unlike the one after the third string of a
    // club.
    readName(stream, nameField(nation, &Nation::nationalityName));
    skipByteCountedWideStrings(stream);
}

void applyCompetition(FileStream& stream, const NameTables& tables) {
    Competition* competition = tables.competitions.findByUniqueID(stream.readS32());
    readName(stream, nameField(competition, &Competition::choiceName));
    stream.skip(1);
    readName(stream, nameField(competition, &Competition::name));
    stream.skip(1);
    stream.skipWideString();
}

// The shape of a record that is only passed over.
enum class Step : uint8_t { Bytes, WideString, ByteCountedWideStrings };

// Only Bytes steps use size; the string steps find their own length in the stream and leave it 0.
struct RecordStep {
    Step step;
    int32_t size = 0;
};

struct Section {
    const char* status;
    // Consulted only when apply is null. The list merely points to its elements, which live as
    // long as the namespace-scope Sections array that holds them.
    std::initializer_list<RecordStep> skipped;
    // Reads a record whose names are applied; nullptr for sections that are passed over.
    void (*apply)(FileStream&, const NameTables&);
};

constexpr auto wStr = Step::WideString;
constexpr auto skip = Step::Bytes;

// The sections of a language block, in file order.
// clang-format off
const Section Sections[] = {
    {"Skipping Cities",      {{skip, 4}, {wStr}, {skip, 1}, {wStr}, {skip, 1}},                             nullptr},
    {"Loading Clubs",        {},                                                                            applyClub},
    {"Skipping Continents",  {{skip, 4}, {wStr}, {skip, 1}, {wStr}, {wStr}, {wStr}, {skip, 1}, {wStr},
                              {skip, 1}, {Step::ByteCountedWideStrings}},                                   nullptr},
    {"Skipping Injuries",    {{skip, 4}, {wStr}, {skip, 1}, {wStr}, {skip, 1}},                             nullptr},
    {"Loading Nations",      {},                                                                            applyNation},
    {"Skipping Awards",      {{skip, 4}, {wStr}, {skip, 1}, {wStr}, {skip, 1}},                             nullptr},
    {"Skipping Stadiums",    {{skip, 4}, {wStr}, {skip, 1}},                                                nullptr},
    {"Skipping Stages",      {{skip, 4}, {wStr}, {skip, 1}, {wStr}, {skip, 1}, {wStr}, {skip, 1}},          nullptr},
    {"Loading Competitions", {},                                                                            applyCompetition},
};
// clang-format on

void skipRecord(FileStream& stream, std::initializer_list<RecordStep> shape) {
    // For Stadiums this passes over four bytes, one string and one more byte, which brings the
    // stream to the next record.
    for (const RecordStep& s : shape) {
        switch (s.step) {
            case Step::Bytes:
                stream.skip(s.size);
                break;
            case Step::WideString:
                stream.skipWideString();
                break;
            case Step::ByteCountedWideStrings:
                skipByteCountedWideStrings(stream);
                break;
        }
    }
}

// Consumes 2 + 4 + 2 + 1 = 9 bytes, matching HeaderSize, and so leaves the stream at the language
// count that findBlock reads next.
void checkHeader(FileStream& stream) {
    const uint8_t b0 = stream.readU8();
    const uint8_t b1 = stream.readU8();
    std::array<char, 4> signature;
    stream.read(signature.data(), 4);
    const uint16_t version = stream.readU16();
    const uint8_t b8 = stream.readU8();
    if (b0 != 2 || b1 != 1 || std::memcmp(signature.data(), "tad.", 4) != 0 || version < MinVersion ||
        version > MaxVersion || b8 != 0)
        throw FileCorruptError(InvalidLangDB);
}

// Reads the language table; returns the file position of the chosen language's block. A language the
// table lists twice takes its last entry.
int64_t findBlock(FileStream& stream, int32_t languageID) {
    int32_t offset = DefaultBlockOffset;
    const uint8_t count = stream.readU8();
    for (int i = 0; i < count; ++i) {
        const int32_t id = stream.readS32();
        const int32_t blockOffset = stream.readS32();
        if (id == languageID) offset = blockOffset;
    }
    // A language that is not listed gives 9 + 161 = 170.
    return HeaderSize + offset;
}

}  // namespace

void LanguageDatabase::load(ClubContainer& clubs, CompetitionContainer& competitions,
                            NationContainer& nations) {
    // Declared outside the try so that only a failure to open becomes AccessDeniedError; errors
    // raised while reading pass through unchanged.
    std::unique_ptr<FileStream> stream;
    try {
        stream = std::make_unique<FileStream>(langDBFileName);
    } catch (const FileStreamError& e) {
        throw AccessDeniedError(
            QStringLiteral("Couldn't access lang_db.dat, make sure the path is correct or disable the "
                           "loading of lang_db.dat."),
            e.fileName(), e.cause());
    }
    loadFromStream(*stream, clubs, competitions, nations);
}

void LanguageDatabase::loadFromStream(FileStream& stream, ClubContainer& clubs,
                                      CompetitionContainer& competitions, NationContainer& nations) {
    checkHeader(stream);
    // The seek is absolute, so the database has to begin at position 0 of the stream.
    stream.seek(findBlock(stream, languageID), SeekOrigin::Begin);

    const NameTables tables{clubs, competitions, nations};
    for (const Section& section : Sections) {
        doStatus(QString::fromLatin1(section.status));
        // Every section starts with its own record count; 0 leads straight on to the next
        // section's count.
        const int32_t count = stream.readS32();
        // Not a count at all: reading on would take whatever follows for names.
        if (count < 0) throw FileCorruptError(InvalidLangDB);
        for (int32_t i = 0; i < count; ++i) {
            if (section.apply)
                section.apply(stream, tables);
            else
                skipRecord(stream, section.skipped);
            // The index is zero-based: three records report 0, 1 and 2, never 3.
            doProgress(i, count);
        }
    }
}

}  // namespace varrow
