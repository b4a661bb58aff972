/*
 * Loads a saved game into eleven tables and links their records. Load clears the tables, opens the
 * file and walks the stored entries by magic number, kind and size until game_db.dat and
 * game_info.dat have both been read or too few bytes remain. The game database is read strictly in
 * file order, and only when the last table is in are stored positions turned into references.
 * Language names, when wanted, go on last. CurrentDatabase points at the instance constructed
 * last, and the version it carries is set before the first table is read.
 */
#include "database/FMSaveGameDatabase.h"

#include <array>
#include <cstring>
#include <memory>

#include "database/FMLangDB.h"
#include "database/SkippedSections.h"
#include "model/FMClub.h"
#include "model/FMCompetition.h"
#include "model/FMName.h"
#include "model/FMNation.h"
#include "model/FMNonPlayingData.h"
#include "model/FMPersonContainer.h"
#include "model/FMPersonData.h"
#include "model/FMPlayingData.h"
#include "model/FMTeam.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

namespace varrow {

TFMSaveGameDatabase* CurrentDatabase = nullptr;

namespace {

const QString InvalidSaveGame = QStringLiteral("The file doesn't seem to be a valid FM saved game.");

// A stored file's name field is 257 UTF-16 code units; the name ends at the first NUL.
constexpr int EntryNameBytes = 514;
constexpr int32_t EntryMagic = 123456789;
// An entry needs at least this many bytes; fewer left end the walk.
constexpr int64_t MinimumEntryBytes = 69;

// The 9-byte header shared by the saved game, the game database and the game information: 2, 1,
// four signature bytes, a 16-bit word and 0. Returns the word.
struct FileHeader {
    uint8_t b0, b1;
    std::array<char, 4> signature;
    uint16_t word;
    uint8_t b8;

    static FileHeader Read(TFMFileStream& stream) {
        FileHeader h;
        h.b0 = stream.ReadU8();
        h.b1 = stream.ReadU8();
        stream.Read(h.signature.data(), 4);
        h.word = stream.ReadU16();
        h.b8 = stream.ReadU8();
        return h;
    }
    // Leaves word out, since its accepted values differ by file: callers want 2 for the saved game
    // and the game information, and 203 to 244 for the database.
    bool Matches(const char* expectedSignature) const {
        return b0 == 2 && b1 == 1 && std::memcmp(signature.data(), expectedSignature, 4) == 0 && b8 == 0;
    }
};

// The whole 514-byte field is consumed however short the name is, which puts the stream at the
// extension. A name that fills all 257 units has no NUL and ends at the field's edge.
QString ReadEntryName(TFMFileStream& stream) {
    std::array<char16_t, EntryNameBytes / 2> field;
    stream.Read(field.data(), EntryNameBytes);
    size_t length = 0;
    while (length < field.size() && field[length] != 0) ++length;
    return QString(reinterpret_cast<const QChar*>(field.data()), static_cast<qsizetype>(length));
}

}  // namespace

TFMSaveGameDatabase::TFMSaveGameDatabase()
    : Clubs(std::make_unique<TFMClubContainer>()),
      Competitions(std::make_unique<TFMCompetitionContainer>()),
      Nations(std::make_unique<TFMNationContainer>()),
      FirstNames(std::make_unique<TFMNameContainer>()),
      SecondNames(std::make_unique<TFMNameContainer>()),
      CommonNames(std::make_unique<TFMNameContainer>()),
      Teams(std::make_unique<TFMTeamContainer>()),
      People(std::make_unique<TFMPersonContainer>()),
      PersonData(std::make_unique<TFMPersonDataContainer>()),
      PlayingData(std::make_unique<TFMPlayingDataContainer>()),
      NonPlayingData(std::make_unique<TFMNonPlayingDataContainer>()) {
    CurrentDatabase = this;
}

std::array<TFMDatabaseContainer*, 11> TFMSaveGameDatabase::AllTables() const {
    return {Clubs.get(),  Competitions.get(), Nations.get(),    FirstNames.get(),  SecondNames.get(),
            CommonNames.get(), Teams.get(),   People.get(),     PersonData.get(),  PlayingData.get(),
            NonPlayingData.get()};
}

TFMSaveGameDatabase::~TFMSaveGameDatabase() {
    // An instance created later may have taken over the global; its pointer must survive the
    // destruction of this one.
    if (CurrentDatabase == this) CurrentDatabase = nullptr;
}

// Sets the database's own handler only; SetOnProgress is what hands it on to the tables.
void TFMSaveGameDatabase::SetOnStatus(TStatusEvent handler) { OnStatus = std::move(handler); }

void TFMSaveGameDatabase::SetOnProgress(TProgressEvent handler) {
    OnProgress = std::move(handler);
    // The tables report through the database's handlers: progress from all of them, status from the
    // five that have a linking pass. That is why the status handler has to be set first.
    for (TFMDatabaseContainer* table : AllTables()) table->OnProgress = OnProgress;
    for (TFMDatabaseContainer* table : std::initializer_list<TFMDatabaseContainer*>{
             Clubs.get(), Competitions.get(), Nations.get(), Teams.get(), People.get()})
        table->OnStatus = OnStatus;
}

void TFMSaveGameDatabase::ClearAll() {
    for (TFMDatabaseContainer* table : AllTables()) table->Clear();
}

void TFMSaveGameDatabase::Load() {
    DoStatus(QStringLiteral("Clearing Memory"));
    // Clearing comes before the open, so a file that cannot be opened still leaves the tables
    // empty.
    ClearAll();

    std::unique_ptr<TFMFileStream> stream;
    try {
        stream = std::make_unique<TFMFileStream>(FileName);
    } catch (const EFileStreamError&) {
        throw EAccessDeniedError(
            QStringLiteral("Couldn't access the file, make sure no other program is writing to the file."));
    }
    LoadFromStream(*stream);
    stream.reset();

    // Runs after the walk because names are matched to records by unique id; before it there would
    // be nothing to match.
    if (LoadLangDB) {
        TFMLangDB langDB;
        langDB.LangDBFileName = LangDBFileName;
        langDB.LanguageID = LanguageID;
        langDB.OnStatus = OnStatus;
        langDB.OnProgress = OnProgress;
        langDB.Load(*Clubs, *Competitions, *Nations);
    }
}

void TFMSaveGameDatabase::LoadFromStream(TFMFileStream& stream) {
    const FileHeader header = FileHeader::Read(stream);
    if (!header.Matches(" mf.") || header.word != 2) throw EFileCorruptError(InvalidSaveGame);

    DoStatus(QStringLiteral("Finding game_db.dat"));
    bool databaseFound = false;
    bool informationFound = false;
    while (stream.BytesLeft() >= MinimumEntryBytes) {
        if (stream.ReadS32() != EntryMagic) throw EFileCorruptError(InvalidSaveGame);
        const uint8_t kind = stream.ReadU8();
        // A kind 0 entry ends after its name-sized field, 4 + 1 + 514 = 519 bytes in all.
        if (kind == 0) {
            stream.Skip(EntryNameBytes);
            continue;
        }
        // Kind 1 is just the magic number and the kind byte; the next entry follows at once.
        if (kind == 1) continue;
        if (kind != 2) throw EFileCorruptError(InvalidSaveGame);

        const QString name = ReadEntryName(stream);
        const QString extension = stream.ReadWideString();
        const int32_t size = stream.ReadS32();
        // A negative size would send the walk backwards, possibly onto the same entry for ever.
        if (size < 0) throw EFileCorruptError(InvalidSaveGame);
        // Marks the first content byte, so that the seeks below reach the next entry from the size
        // alone, wherever the loader stopped reading.
        const int64_t start = stream.Position();
        if (name == QLatin1String("game_db") && extension == QLatin1String(".dat")) {
            LoadGameDatabase(stream);
            stream.Seek(start + size, soBeginning);
            databaseFound = true;
        } else if (name == QLatin1String("game_info") && extension == QLatin1String(".dat")) {
            LoadGameInfo(stream);
            stream.Seek(start + size, soBeginning);
            informationFound = true;
        } else {
            stream.Skip(size);
        }
        // The two files may come in either order, and whatever follows them is not read.
        if (databaseFound && informationFound) break;
    }
}

void TFMSaveGameDatabase::LoadGameDatabase(TFMFileStream& stream) {
    const FileHeader header = FileHeader::Read(stream);
    // A word above 32767 turns negative in the cast, 65535 becoming -1, and so falls to the lower
    // version limit.
    DatabaseVersion = static_cast<int16_t>(header.word);
    if (!header.Matches("tad.")) throw EFileCorruptError(InvalidSaveGame);
    if (DatabaseVersion < 203 || DatabaseVersion > 244)
        throw EFileCorruptError(QStringLiteral("Unknown database version: %1").arg(DatabaseVersion));

    stream.Skip(4);
    stream.Skip(1);
    // The date starts at byte 9 + 4 + 1 = 14 of the stored file.
    GameDate.LoadFromStream(stream);
    stream.Skip(6);
    stream.Skip(10);
    // From version 225 on, 17 bytes instead of 16 lie between the date and the first array.
    if (DatabaseVersion >= 225) stream.Skip(1);

    LoadTables(stream);
    // Has to wait for the last table: clubs are read first yet are linked to people and teams read
    // much later.
    ConvertAllIndexes();
}

void TFMSaveGameDatabase::LoadTables(TFMFileStream& stream) {
    const int16_t v = DatabaseVersion;
    auto section = [&](TSkippedSection which) { SkipSection(which, stream, v, *this); };
    auto table = [&](const char* status, TFMDatabaseContainer& t) {
        DoStatus(QString::fromLatin1(status));
        t.LoadFromStream(stream, v);
    };

    // The element size follows the version: 48 bytes for 203 and 204, 86 for 205 to 210, 87 from
    // 211 on.
    stream.SkipIntCountedArray(v >= 211 ? 87 : v >= 205 ? 86 : 48);
    section(TSkippedSection::Cities);
    table("Loading Clubs", *Clubs);
    table("Loading Competitions", *Competitions);
    stream.SkipIntCountedArray(17);
    section(TSkippedSection::Injuries);
    section(TSkippedSection::Media);
    section(TSkippedSection::Languages);
    table("Loading Nations", *Nations);
    table("Loading First Names", *FirstNames);
    table("Loading Second Names", *SecondNames);
    table("Loading Common Names", *CommonNames);
    stream.SkipIntCountedArray(9);
    section(TSkippedSection::Sponsors);
    stream.SkipIntCountedArray(48);
    stream.SkipIntCountedArray(38);
    section(TSkippedSection::Stages);
    table("Loading Teams", *Teams);
    section(TSkippedSection::Weather);
    stream.SkipIntCountedArray(10);
    table("Loading People", *People);
    table("Loading Person Data", *PersonData);
    table("Loading Playing Data", *PlayingData);
    table("Loading Non Playing Data", *NonPlayingData);
}

// Only these five tables are linked; the name, person data, playing data and non-playing data
// tables serve as targets.
void TFMSaveGameDatabase::ConvertAllIndexes() {
    Clubs->ConvertIndexes(*Nations, *People, *Competitions, *Teams);
    Competitions->ConvertIndexes(*Nations);
    Nations->ConvertIndexes(*Teams);
    Teams->ConvertIndexes(*Competitions, *People, *Nations, *Clubs);
    People->ConvertIndexes(TFMPersonLinkTables{*FirstNames, *SecondNames, *PlayingData, *NonPlayingData, *Clubs,
                                               *PersonData, *Teams, *Nations, *CommonNames});
}

void TFMSaveGameDatabase::LoadGameInfo(TFMFileStream& stream) {
    const FileHeader header = FileHeader::Read(stream);
    if (!header.Matches("tad.") || header.word != 2)
        throw EFileCorruptError(InvalidSaveGame + QStringLiteral("\r\nCouldn't load game info."));
    stream.Skip(8);
    // The id sits at byte 9 + 8 = 17 of the stored file.
    GameID = stream.ReadS32();
    stream.Skip(10);
}

}  // namespace varrow
