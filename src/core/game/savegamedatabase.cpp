#include "core/game/savegamedatabase.h"

#include <array>
#include <cstring>
#include <memory>

#include "core/base/errors.h"
#include "core/game/languagedatabase.h"
#include "core/game/skippedsections.h"
#include "core/io/filestream.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/nation.h"
#include "core/model/nonplayingdata.h"
#include "core/model/personcontainer.h"
#include "core/model/persondata.h"
#include "core/model/personname.h"
#include "core/model/playingdata.h"
#include "core/model/team.h"

namespace varrow {

namespace {

const QString InvalidSaveGame = QStringLiteral("The file doesn't seem to be a valid FM saved game.");

// A stored file's name field is 257 UTF-16 code units; the name ends at the first NUL.
constexpr int EntryNameBytes = 514;
constexpr int32_t entryMagic = 123456789;
// An entry needs at least this many bytes; fewer left end the walk.
constexpr int64_t MinimumEntryBytes = 69;

// The 9-byte header shared by the saved game, the game database and the game information: 2, 1,
// four signature bytes, a 16-bit word and 0. Returns the word.
struct FileHeader {
    uint8_t b0, b1;
    std::array<char, 4> signature;
    uint16_t word;
    uint8_t b8;

    static FileHeader read(FileStream& stream) {
        FileHeader h;
        h.b0 = stream.readU8();
        h.b1 = stream.readU8();
        stream.read(h.signature.data(), 4);
        h.word = stream.readU16();
        h.b8 = stream.readU8();
        return h;
    }
    bool matches(const char* expectedSignature) const {
        return b0 == 2 && b1 == 1 && std::memcmp(signature.data(), expectedSignature, 4) == 0 && b8 == 0;
    }
};

QString readEntryName(FileStream& stream) {
    std::array<char16_t, EntryNameBytes / 2> field;
    stream.read(field.data(), EntryNameBytes);
    size_t length = 0;
    while (length < field.size() && field[length] != 0) ++length;
    return QString(reinterpret_cast<const QChar*>(field.data()), static_cast<qsizetype>(length));
}

}  // namespace

SaveGameDatabase::SaveGameDatabase()
    : clubs(std::make_unique<ClubContainer>()),
      competitions(std::make_unique<CompetitionContainer>()),
      nations(std::make_unique<NationContainer>()),
      firstNames(std::make_unique<NameContainer>()),
      secondNames(std::make_unique<NameContainer>()),
      commonNames(std::make_unique<NameContainer>()),
      teams(std::make_unique<TeamContainer>()),
      people(std::make_unique<PersonContainer>()),
      personData(std::make_unique<PersonDataContainer>()),
      playingData(std::make_unique<PlayingDataContainer>()),
      nonPlayingData(std::make_unique<NonPlayingDataContainer>()) {}

std::array<DatabaseTable*, 11> SaveGameDatabase::allTables() const {
    return {clubs.get(),       competitions.get(), nations.get(),       firstNames.get(),
            secondNames.get(), commonNames.get(),  teams.get(),         people.get(),
            personData.get(),  playingData.get(),  nonPlayingData.get()};
}

SaveGameDatabase::~SaveGameDatabase() {
    dropNameRanks();
}

void SaveGameDatabase::setNameRanking(const QLocale& locale, TextRanking ranking) {
    m_nameLocale = locale;
    m_nameRanking = std::move(ranking);
}

void SaveGameDatabase::startNameRanks() {
    if (!m_nameRanking) return;
    people->linkNames(*firstNames, *secondNames, *commonNames);
    m_nameRanksRunning = std::async(
        std::launch::async, [this, ranking = m_nameRanking] { return ranking(people->playerListPeople()); });
}

void SaveGameDatabase::dropNameRanks() {
    if (m_nameRanksRunning.valid()) m_nameRanksRunning.wait();
    m_nameRanksRunning = {};
    m_nameRanks.reset();
}

const std::vector<uint32_t>* SaveGameDatabase::playerNameRanks(const QLocale& locale) const {
    if (m_nameRanksRunning.valid()) {
        try {
            m_nameRanks = m_nameRanksRunning.get();
        } catch (...) {
            // Out of memory on the other thread: whoever asked works the ranks out himself.
            m_nameRanks.reset();
        }
    }
    const bool usable = m_nameRanks && m_nameRanking && locale == m_nameLocale &&
                        m_nameRanks->size() == static_cast<size_t>(people->playerList.count());
    return usable ? &*m_nameRanks : nullptr;
}

void SaveGameDatabase::setOnStatus(StatusEvent handler) {
    onStatus = std::move(handler);
}

void SaveGameDatabase::setOnProgress(ProgressEvent handler) {
    onProgress = std::move(handler);
    // The tables report through the database's handlers: progress from all of them, status from the
    // five that have a linking pass. That is why the status handler has to be set first.
    for (DatabaseTable* table : allTables()) table->onProgress = onProgress;
    for (DatabaseTable* table : std::initializer_list<DatabaseTable*>{
             clubs.get(), competitions.get(), nations.get(), teams.get(), people.get()})
        table->onStatus = onStatus;
}

void SaveGameDatabase::clearAll() {
    dropNameRanks();
    for (DatabaseTable* table : allTables()) table->clear();
    ++m_generation;
    // Nothing of the previous game may survive a load that fails or reads less.
    databaseVersion = 0;
    gameID = 0;
    gameDate = GameDate();
}

void SaveGameDatabase::load() {
    doStatus(QStringLiteral("Clearing Memory"));
    clearAll();
    try {
        loadGame();
    } catch (...) {
        // What a failed read leaves is half a game with unlinked references: nothing of it may stay.
        clearAll();
        throw;
    }

    if (loadLangDB) {
        LanguageDatabase langDB;
        langDB.langDBFileName = langDBFileName;
        langDB.languageID = languageID;
        langDB.onStatus = onStatus;
        langDB.onProgress = onProgress;
        langDB.load(*clubs, *competitions, *nations);
    }
}

void SaveGameDatabase::loadGame() {
    std::unique_ptr<FileStream> stream;
    try {
        stream = std::make_unique<FileStream>(fileName);
    } catch (const FileStreamError& e) {
        throw AccessDeniedError(
            QStringLiteral("Couldn't access the file, make sure no other program is writing to the file."),
            e.fileName(), e.cause());
    }
    loadFromStream(*stream);
}

void SaveGameDatabase::loadFromStream(FileStream& stream) {
    dropNameRanks();
    ++m_generation;
    const FileHeader header = FileHeader::read(stream);
    if (!header.matches(" mf.") || header.word != 2) throw FileCorruptError(InvalidSaveGame);

    doStatus(QStringLiteral("Finding game_db.dat"));
    bool databaseFound = false;
    bool informationFound = false;
    while (stream.bytesLeft() >= MinimumEntryBytes) {
        if (stream.readS32() != entryMagic) throw FileCorruptError(InvalidSaveGame);
        const uint8_t kind = stream.readU8();
        if (kind == 0) {
            stream.skip(EntryNameBytes);
            continue;
        }
        if (kind == 1) continue;
        if (kind != 2) throw FileCorruptError(InvalidSaveGame);

        const QString name = readEntryName(stream);
        const QString extension = stream.readWideString();
        const int32_t size = stream.readS32();
        // A negative size would send the walk backwards, possibly onto the same entry for ever.
        if (size < 0) throw FileCorruptError(InvalidSaveGame);
        const int64_t start = stream.position();
        // A second game database is passed over like any other stored file: reading it as well would
        // append its records to the first and link and rescale them again.
        if (!databaseFound && name == QLatin1String("game_db") && extension == QLatin1String(".dat")) {
            loadGameDatabase(stream);
            stream.seek(start + size, SeekOrigin::Begin);
            databaseFound = true;
        } else if (!informationFound && name == QLatin1String("game_info") &&
                   extension == QLatin1String(".dat")) {
            loadGameInfo(stream);
            stream.seek(start + size, SeekOrigin::Begin);
            informationFound = true;
        } else {
            stream.skip(size);
        }
        if (databaseFound && informationFound) break;
    }
    // A file in which the walk never meets the game database holds no game: taking it for an empty one
    // would let a shortlist saved from it replace a real one with an empty list.
    if (!databaseFound) throw FileCorruptError(InvalidSaveGame);
}

void SaveGameDatabase::loadGameDatabase(FileStream& stream) {
    const FileHeader header = FileHeader::read(stream);
    databaseVersion = static_cast<int16_t>(header.word);
    if (!header.matches("tad.")) throw FileCorruptError(InvalidSaveGame);
    if (databaseVersion < 203 || databaseVersion > 244)
        throw FileCorruptError(QStringLiteral("Unknown database version: %1").arg(databaseVersion));

    stream.skip(4);
    stream.skip(1);
    gameDate.loadFromStream(stream);
    stream.skip(6);
    stream.skip(10);
    if (databaseVersion >= 225) stream.skip(1);

    loadTables(stream);
    convertAllIndexes();
}

void SaveGameDatabase::loadTables(FileStream& stream) {
    const int16_t v = databaseVersion;
    auto section = [&](SkippedSection which) { skipSection(which, stream, v, *this); };
    auto table = [&](const char* status, DatabaseTable& t) {
        doStatus(QString::fromLatin1(status));
        t.loadFromStream(stream, v);
    };

    stream.skipIntCountedArray(v >= 211 ? 87 : v >= 205 ? 86 : 48);
    section(SkippedSection::Cities);
    table("Loading Clubs", *clubs);
    table("Loading Competitions", *competitions);
    stream.skipIntCountedArray(17);
    section(SkippedSection::Injuries);
    section(SkippedSection::Media);
    section(SkippedSection::Languages);
    table("Loading Nations", *nations);
    table("Loading First Names", *firstNames);
    table("Loading Second Names", *secondNames);
    table("Loading Common Names", *commonNames);
    stream.skipIntCountedArray(9);
    section(SkippedSection::Sponsors);
    stream.skipIntCountedArray(48);
    stream.skipIntCountedArray(38);
    section(SkippedSection::Stages);
    table("Loading Teams", *teams);
    section(SkippedSection::Weather);
    stream.skipIntCountedArray(10);
    table("Loading People", *people);
    startNameRanks();
    table("Loading Person Data", *personData);
    table("Loading Playing Data", *playingData);
    table("Loading Non Playing Data", *nonPlayingData);
}

void SaveGameDatabase::convertAllIndexes() {
    clubs->convertIndexes(*nations, *people, *competitions, *teams);
    competitions->convertIndexes(*nations);
    nations->convertIndexes(*teams);
    teams->convertIndexes(*competitions, *people, *nations, *clubs);
    people->convertIndexes(PersonLinkTables{*firstNames, *secondNames, *playingData, *nonPlayingData, *clubs,
                                            *personData, *teams, *nations, *commonNames, databaseVersion});
}

void SaveGameDatabase::loadGameInfo(FileStream& stream) {
    const FileHeader header = FileHeader::read(stream);
    if (!header.matches("tad.") || header.word != 2)
        throw FileCorruptError(InvalidSaveGame + QStringLiteral("\r\nCouldn't load game info."));
    stream.skip(8);
    gameID = stream.readS32();
    stream.skip(10);
}

}  // namespace varrow
