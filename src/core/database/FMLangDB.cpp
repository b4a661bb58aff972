/*
 * Walks one language's block of a language database and copies club, nation and competition names
 * into records that are already loaded. Load opens the file; LoadFromStream checks the header,
 * seeks to the block that FindBlock picks and then runs through Sections, where each entry either
 * applies names or steps over its records. Nothing marks where a record ends, so every record has
 * to be consumed byte for byte, matched or not. The containers must be filled before the call,
 * since records are found by unique id.
 */
#include "database/FMLangDB.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "model/FMClub.h"
#include "model/FMCompetition.h"
#include "model/FMNation.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

namespace varrow {

namespace {

const QString InvalidLangDB =
    QStringLiteral("The lang_db.dat doesn't seem to be a valid Language DB for FM.");

constexpr int16_t MinVersion = 203;
constexpr int16_t MaxVersion = 244;
// Block offsets count from the end of the 9-byte header.
constexpr int64_t HeaderSize = 9;
// Where the game looks for a language that the table does not list.
constexpr int32_t DefaultBlockOffset = 161;

// Bundles the three tables so that every apply function has the one signature Section::apply can
// point to.
struct TNameTables {
    TFMClubContainer& clubs;
    TFMCompetitionContainer& competitions;
    TFMNationContainer& nations;
};

// The field of the matched record that receives a name; nullptr when no record matched, and the name
// is only passed over.
template <class Record, class Field>
QString* NameField(Record* record, Field field) {
    return record ? &(record->*field) : nullptr;
}

void ReadName(TFMFileStream& stream, QString* field) {
    // Both branches consume the string; leaving it unread for an unmatched record would shift
    // every later read.
    if (field)
        *field = stream.ReadWideString();
    else
        stream.SkipWideString();
}

void SkipByteCountedWideStrings(TFMFileStream& stream) {
    // The count byte is read once, when the loop starts; zero skips nothing and 255 is the most
    // there can be.
    for (int m = stream.ReadU8(); m > 0; --m) stream.SkipWideString();
}

// A club is its id and five strings with one byte between neighbours; the third string is not
// kept. An unknown id gives a null club, and the record is still read through.
void ApplyClub(TFMFileStream& stream, const TNameTables& tables) {
    TFMClub* club = tables.clubs.FindByUniqueID(stream.ReadS32());
    ReadName(stream, NameField(club, &TFMClub::AltName));
    stream.Skip(1);
    ReadName(stream, NameField(club, &TFMClub::Name));
    stream.Skip(1);
    stream.SkipWideString();
    stream.Skip(1);
    ReadName(stream, NameField(club, &TFMClub::ExtraName1));
    stream.Skip(1);
    ReadName(stream, NameField(club, &TFMClub::ExtraName2));
}

// Unlike a club, no byte separates the third string from the nationality name, and a byte-counted
// run of strings closes the record.
void ApplyNation(TFMFileStream& stream, const TNameTables& tables) {
    TFMNation* nation = tables.nations.FindByUniqueID(stream.ReadS32());
    ReadName(stream, NameField(nation, &TFMNation::AltName));
    stream.Skip(1);
    ReadName(stream, NameField(nation, &TFMNation::Name));
    stream.Skip(1);
    stream.SkipWideString();
    ReadName(stream, NameField(nation, &TFMNation::NationalityName));
    SkipByteCountedWideStrings(stream);
}

// Three strings follow the id, and the record ends right after the third, with no trailing byte.
void ApplyCompetition(TFMFileStream& stream, const TNameTables& tables) {
    TFMCompetition* competition = tables.competitions.FindByUniqueID(stream.ReadS32());
    ReadName(stream, NameField(competition, &TFMCompetition::ChoiceName));
    stream.Skip(1);
    ReadName(stream, NameField(competition, &TFMCompetition::Name));
    stream.Skip(1);
    stream.SkipWideString();
}

// The shape of a record that is only passed over.
enum class Step : uint8_t { Bytes, WideString, ByteCountedWideStrings };

struct RecordStep {
    Step step;
    int32_t size = 0;
};

// A non-null apply wins and skipped is then ignored, so the applied sections can leave it empty.
struct Section {
    const char* status;
    std::initializer_list<RecordStep> skipped;
    // Reads a record whose names are applied; nullptr for sections that are passed over.
    void (*apply)(TFMFileStream&, const TNameTables&);
};

constexpr auto WStr = Step::WideString;
constexpr auto Skip = Step::Bytes;

// The sections of a language block, in file order.
// clang-format off
const Section Sections[] = {
    {"Skipping Cities",      {{Skip, 4}, {WStr}, {Skip, 1}, {WStr}, {Skip, 1}},                             nullptr},
    {"Loading Clubs",        {},                                                                            ApplyClub},
    {"Skipping Continents",  {{Skip, 4}, {WStr}, {Skip, 1}, {WStr}, {WStr}, {WStr}, {Skip, 1}, {WStr},
                              {Skip, 1}, {Step::ByteCountedWideStrings}},                                   nullptr},
    {"Skipping Injuries",    {{Skip, 4}, {WStr}, {Skip, 1}, {WStr}, {Skip, 1}},                             nullptr},
    {"Loading Nations",      {},                                                                            ApplyNation},
    {"Skipping Awards",      {{Skip, 4}, {WStr}, {Skip, 1}, {WStr}, {Skip, 1}},                             nullptr},
    {"Skipping Stadiums",    {{Skip, 4}, {WStr}, {Skip, 1}},                                                nullptr},
    {"Skipping Stages",      {{Skip, 4}, {WStr}, {Skip, 1}, {WStr}, {Skip, 1}, {WStr}, {Skip, 1}},          nullptr},
    {"Loading Competitions", {},                                                                            ApplyCompetition},
};
// clang-format on

void SkipRecord(TFMFileStream& stream, std::initializer_list<RecordStep> shape) {
    for (const RecordStep& s : shape) {
        switch (s.step) {
            case Step::Bytes:
                stream.Skip(s.size);
                break;
            case Step::WideString:
                stream.SkipWideString();
                break;
            case Step::ByteCountedWideStrings:
                SkipByteCountedWideStrings(stream);
                break;
        }
    }
}

// Consumes exactly 9 bytes (1 + 1 + 4 + 2 + 1), which is HeaderSize and leaves the stream at the
// language table for FindBlock. The values are compared after all are read.
void CheckHeader(TFMFileStream& stream) {
    const uint8_t b0 = stream.ReadU8();
    const uint8_t b1 = stream.ReadU8();
    std::array<char, 4> signature;
    stream.Read(signature.data(), 4);
    const uint16_t version = stream.ReadU16();
    const uint8_t b8 = stream.ReadU8();
    if (b0 != 2 || b1 != 1 || std::memcmp(signature.data(), "tad.", 4) != 0 || version < MinVersion ||
        version > MaxVersion || b8 != 0)
        throw EFileCorruptError(InvalidLangDB);
}

// Reads the language table; returns the file position of the chosen language's block. A language the
// table lists twice takes its last entry.
int64_t FindBlock(TFMFileStream& stream, int32_t languageID) {
    // Stays in force when no entry matches, giving file position 9 + 161 = 170.
    int32_t offset = DefaultBlockOffset;
    const uint8_t count = stream.ReadU8();
    for (int i = 0; i < count; ++i) {
        const int32_t id = stream.ReadS32();
        const int32_t blockOffset = stream.ReadS32();
        if (id == languageID) offset = blockOffset;
    }
    return HeaderSize + offset;
}

}  // namespace

void TFMLangDB::Load(TFMClubContainer& clubs, TFMCompetitionContainer& competitions,
                     TFMNationContainer& nations) {
    std::unique_ptr<TFMFileStream> stream;
    // Only the opening is guarded, so a read error during the walk is not reported as an access
    // problem.
    try {
        stream = std::make_unique<TFMFileStream>(LangDBFileName);
    } catch (const EFileStreamError&) {
        throw EAccessDeniedError(
            QStringLiteral("Couldn't access lang_db.dat, make sure the path is correct or disable the "
                           "loading of lang_db.dat."));
    }
    LoadFromStream(*stream, clubs, competitions, nations);
}

void TFMLangDB::LoadFromStream(TFMFileStream& stream, TFMClubContainer& clubs,
                               TFMCompetitionContainer& competitions, TFMNationContainer& nations) {
    CheckHeader(stream);
    // FindBlock reads the table first, then the seek goes to an absolute position, so the database
    // has to start at position 0 of the stream.
    stream.Seek(FindBlock(stream, LanguageID), soBeginning);

    const TNameTables tables{clubs, competitions, nations};
    // Sections lie back to back with no offsets of their own, so their order and record shapes
    // must match the file exactly.
    for (const Section& section : Sections) {
        DoStatus(QString::fromLatin1(section.status));
        const int32_t count = stream.ReadS32();
        // Not a count at all: reading on would take whatever follows for names.
        if (count < 0) throw EFileCorruptError(InvalidLangDB);
        for (int32_t i = 0; i < count; ++i) {
            if (section.apply)
                section.apply(stream, tables);
            else
                SkipRecord(stream, section.skipped);
            DoProgress(i, count);
        }
    }
}

}  // namespace varrow
