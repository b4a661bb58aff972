/*
 * Checks how the names in lang_db.dat replace those of loaded clubs, nations and competitions.
 * Most tests fill a small World from written tables, run a language database over it with Apply
 * and look at the names; the LangDBThroughLoad tests go through TFMSaveGameDatabase and files on
 * disk. Both sides meet by unique ID: TaggedBlock names club 101, nation 201 and competition 302,
 * which SavedGameTables also writes. Apply changes the World in place, so each case starts with a
 * new one.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "ByteWriter.h"
#include "GameDatabaseWriter.h"
#include "LangDBWriter.h"
#include "SaveGameWriter.h"
#include "TableWriter.h"
#include "WorldRecords.h"
#include "database/FMLangDB.h"
#include "database/FMSaveGameDatabase.h"
#include "model/FMClub.h"
#include "model/FMCompetition.h"
#include "model/FMNation.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

using namespace varrow;
using fmwriter::LangDBBlock;
using fmwriter::LangDBClub;
using fmwriter::LangDBCompetition;
using fmwriter::LangDBFile;
using fmwriter::LangDBNation;

namespace {

const QString InvalidLangDB = "The lang_db.dat doesn't seem to be a valid Language DB for FM.";
const QString AccessDenied =
    "Couldn't access lang_db.dat, make sure the path is correct or disable the loading of lang_db.dat.";
// Used both to write the tables and to read them back. The two must agree, since the layout of a
// record depends on the version.
constexpr int16_t GameVersion = 244;

// The saved game's side: clubs 101 and 102, nations 201 and 202, competition 301 (type 4, named in
// the saved game) and 302 (type 3, no names in the saved game).
fmwriter::ClubRecord Club(int32_t uniqueId, const QString& name) {
    // Each name field gets its own text, so a check can tell which field was replaced and which
    // was left alone.
    fmwriter::ClubRecord club;
    club.extraName1 = name + " Extra One";
    club.extraName2 = name + " Extra Two";
    club.owner.altName = name + " Alt";
    club.owner.name = name;
    club.owner.uniqueId = uniqueId;
    return club;
}

fmwriter::NationRecord Nation(int32_t uniqueId, const QString& name) {
    // The nationality name keeps its default, and a later test expects it to be empty for nation
    // 202.
    fmwriter::NationRecord nation;
    nation.owner.altName = name + " Alt";
    nation.owner.name = name;
    nation.owner.uniqueId = uniqueId;
    return nation;
}

fmwriter::CompetitionRecord Competition(int32_t uniqueId, uint8_t type, const QString& name) {
    fmwriter::CompetitionRecord competition;
    competition.competitionType = type;
    competition.name = name;
    competition.choiceName = name + " Choice";
    competition.uniqueId = uniqueId;
    return competition;
}

// The tables as written bytes. World reads them one by one, and LangDBThroughLoad puts the same
// bytes into a complete saved game by way of fmwriter::GameTables, a different type of the same
// name.
struct GameTables {
    QByteArray clubs, nations, competitions;
};

GameTables SavedGameTables() {
    // Generic, because the record type and the writer differ from table to table.
    auto table = [](const auto& records, auto writeBody) {
        fmwriter::ByteWriter out;
        fmwriter::WriteTable(out, records, GameVersion, writeBody);
        return out.Data();
    };
    return {
        table(std::vector{Club(101, "Saved Club"), Club(102, "Other Club")}, fmwriter::WriteClub),
        table(std::vector{Nation(201, "Saved Nation"), Nation(202, "Other Nation")}, fmwriter::WriteNation),
        table(std::vector{Competition(301, 4, "Saved League"), Competition(302, 3, "")},
              fmwriter::WriteCompetition)};
}

// The stream owns its source. Callers dereference the returned pointer inside the call that reads,
// so the stream lives until that call ends.
std::unique_ptr<TFMFileStream> StreamOver(const QByteArray& bytes) {
    return std::make_unique<TFMFileStream>(std::make_unique<TMemorySource>(bytes));
}

struct World {
    TFMClubContainer clubs;
    TFMCompetitionContainer competitions;
    TFMNationContainer nations;

    World() {
        const GameTables tables = SavedGameTables();
        clubs.LoadFromStream(*StreamOver(tables.clubs), GameVersion);
        nations.LoadFromStream(*StreamOver(tables.nations), GameVersion);
        competitions.LoadFromStream(*StreamOver(tables.competitions), GameVersion);
    }
    // The result of the search is dereferenced unchecked, here and in the two methods below, so
    // ask only for IDs that SavedGameTables writes.
    TFMClub& Club(int32_t uniqueId) const { return *clubs.FindByUniqueID(uniqueId); }
    TFMNation& Nation(int32_t uniqueId) const { return *nations.FindByUniqueID(uniqueId); }
    TFMCompetition& Competition(int32_t uniqueId) const { return *competitions.FindByUniqueID(uniqueId); }
};

// A block naming club 101, nation 201 and competition 302 with names that carry the tag.
LangDBBlock TaggedBlock(const QString& tag) {
    LangDBBlock block;
    LangDBClub club;
    club.uniqueId = 101;
    club.name = tag + " Club";
    block.clubs = {club};
    LangDBNation nation;
    nation.uniqueId = 201;
    nation.name = tag + " Nation";
    block.nations = {nation};
    LangDBCompetition competition;
    competition.uniqueId = 302;
    // The choice name keeps the writer's default, which the test with the cut file expects to read
    // as "Competition Choice".
    competition.name = tag + " League";
    block.competitions = {competition};
    return block;
}

LangDBFile OneLanguage(int32_t id, const LangDBBlock& block) {
    LangDBFile file;
    // A language entry pairs an ID with an index into blocks, so this one points to the single
    // block.
    file.languages = {{id, 0}};
    file.blocks = {block};
    return file;
}

// Applies the language database in the bytes; returns the error message, or an empty string.
QString Apply(const QByteArray& bytes, World& world, int32_t languageID, TFMLangDB langDB = {}) {
    // The TFMLangDB is taken by value: setting the language leaves the caller's object alone,
    // while handlers the caller has set come along with the copy.
    langDB.LanguageID = languageID;
    try {
        langDB.LoadFromStream(*StreamOver(bytes), world.clubs, world.competitions, world.nations);
    } catch (const EVarrowError& e) {
        return e.Message();
    }
    return {};
}

}  // namespace

TEST(LangDB, ChoosesTheBlockOfTheLanguage) {
    LangDBFile file;
    file.blocks = {TaggedBlock("Default"), TaggedBlock("English"), TaggedBlock("French"),
                   TaggedBlock("Later")};
    // Language 1 leads to English and 5 to Later. Language 2 is listed first with French and then
    // with Later, so a reader that stopped at the first match would show French.
    file.languages = {{1, 1}, {2, 2}, {5, 3}, {2, 3}};
    const QByteArray bytes = fmwriter::LangDB(file);

    struct Case {
        int32_t languageID;
        QString tag;
    } cases[] = {
        {1, "English"},  {5, "Later"}, {2, "Later"},  // listed twice: the later entry wins
        {-1, "Default"},                              // not listed: the block at offset 161
        {0, "Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageID);
        // A new World for each language. Otherwise names from the case before could make a block
        // that was not applied look right.
        World world;
        ASSERT_EQ(Apply(bytes, world, c.languageID), "");
        EXPECT_EQ(world.Club(101).Name, c.tag + " Club");
        EXPECT_EQ(world.Nation(201).Name, c.tag + " Nation");
        EXPECT_EQ(world.Competition(302).Name, c.tag + " League");
    }
}

TEST(LangDB, ReplacesEveryNameOfTheMatchedRecords) {
    LangDBBlock block;
    // The unknown club 999 comes first on purpose: its strings must still be read to the end, or
    // club 101 would start at the wrong place. "Club Unused" is a string of the record that must
    // reach none of the checked names.
    block.clubs = {{999, "Ghost Alt", "Ghost", "x", "Ghost 1", "Ghost 2"},
                   {101, "New Alt", "New Club", "Club Unused", "New Extra 1", ""}};
    // The trailing lists hold three strings and one, so the reader has to go by the length of each
    // list to find the next record.
    block.nations = {{998, "Ghost Alt", "Ghost", "x", "Ghostly", {"a", "b", "c"}},
                     {201, "Alt Nation", "New Nation", "Nation Unused", "Newish", {"Other"}}};
    // Competition 302 stands before 301, the reverse of the saved game's order, so matching by
    // position instead of by unique ID would fail.
    block.competitions = {{997, "Ghost Choice", "Ghost League", "x"},
                          {302, "Cup Choice", "New Cup", "Competition Unused"},
                          {301, "", "Renamed League", "x"}};
    World world;
    ASSERT_EQ(Apply(fmwriter::LangDB(OneLanguage(4, block)), world, 4), "");

    const TFMClub& club = world.Club(101);
    EXPECT_EQ(club.AltName, "New Alt");
    EXPECT_EQ(club.Name, "New Club");
    EXPECT_EQ(club.ExtraName1, "New Extra 1");
    EXPECT_EQ(club.ExtraName2, "");  // an empty string in the file empties the name

    const TFMNation& nation = world.Nation(201);
    EXPECT_EQ(nation.AltName, "Alt Nation");
    EXPECT_EQ(nation.Name, "New Nation");
    EXPECT_EQ(nation.NationalityName, "Newish");

    // A competition without names in the saved game receives both.
    EXPECT_EQ(world.Competition(302).Name, "New Cup");
    EXPECT_EQ(world.Competition(302).ChoiceName, "Cup Choice");
    EXPECT_EQ(world.Competition(301).Name, "Renamed League");
    EXPECT_EQ(world.Competition(301).ChoiceName, "");

    // Records the block does not list keep the saved game's names; unknown ids change nothing.
    const TFMClub& other = world.Club(102);
    EXPECT_EQ(other.Name, "Other Club");
    EXPECT_EQ(other.AltName, "Other Club Alt");
    EXPECT_EQ(other.ExtraName1, "Other Club Extra One");
    EXPECT_EQ(world.Nation(202).Name, "Other Nation");
    EXPECT_EQ(world.Nation(202).NationalityName, "");
    EXPECT_EQ(world.clubs.Count(), 2);
}

TEST(LangDB, ReportsEverySectionAndItsProgress) {
    LangDBBlock block = TaggedBlock("T");
    // One record in each skipped section, so each of them reports a single 100.
    block.skippedRecords = 1;
    // Adds two default records. Progress is the record's number times 100 divided by the count,
    // rounded down: 33, 66 and 100 for three clubs, 50 and 100 for two competitions.
    block.clubs.resize(3);
    block.nations.clear();
    block.competitions.resize(2);

    TFMLangDB langDB;
    QStringList status;
    std::vector<int32_t> progress;
    langDB.OnStatus = [&](const QString& s) { status << s; };
    langDB.OnProgress = [&](int32_t percent) { progress.push_back(percent); };
    World world;
    ASSERT_EQ(Apply(fmwriter::LangDB(OneLanguage(0, block)), world, 0, langDB), "");

    EXPECT_EQ(status, (QStringList{"Skipping Cities", "Loading Clubs", "Skipping Continents",
                                   "Skipping Injuries", "Loading Nations", "Skipping Awards",
                                   "Skipping Stadiums", "Skipping Stages", "Loading Competitions"}));
    // Cities, three clubs, continents, injuries, no nations, awards, stadiums, stages, two competitions.
    EXPECT_EQ(progress, (std::vector<int32_t>{100, 33, 66, 100, 100, 100, 100, 100, 100, 50, 100}));
}

TEST(LangDB, DamagedFiles) {
    const QByteArray good = fmwriter::LangDB(OneLanguage(0, TaggedBlock("Good")));
    // Overwrites as many bytes as it is given in a copy of the file, so what follows keeps its
    // offset and the good file stays as it was for the other cases.
    auto patched = [&](int offset, QByteArray bytes) {
        return QByteArray(good).replace(offset, bytes.size(), bytes);
    };
    auto version = [](uint16_t v) {
        LangDBFile file = OneLanguage(0, TaggedBlock("Good"));
        file.version = v;
        return fmwriter::LangDB(file);
    };
    // Eight bytes laid over the language entry at offset 10: ID 0, so that the search for language
    // 0 still finds it, and block offset 5000, which lies beyond the end of the file.
    fmwriter::ByteWriter farOffset;
    farOffset.S32(0).S32(5000);
    fmwriter::ByteWriter negativeCount;
    negativeCount.S32(-1);
    // With one language listed, the block starts at 161 + 9 = 170 with the count of its cities.
    LangDBBlock empty;
    empty.skippedRecords = 0;
    const QByteArray emptyBlock = fmwriter::LangDB(OneLanguage(0, empty));

    // Versions 203 to 244 are accepted, both ends included. The short reads can be worked out: of
    // 5 bytes, two are gone before the read of 4, so 3 remain; "Good League" has 11 characters of
    // two bytes, which makes 22, and the cut 60 bytes before the end leaves 7 of them.
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"byte 0", patched(0, "\x03"), InvalidLangDB},
        {"byte 1", patched(1, "\x02"), InvalidLangDB},
        {"signature", patched(4, "D"), InvalidLangDB},
        {"byte 8", patched(8, "\x01"), InvalidLangDB},
        {"version 202", version(202), InvalidLangDB},
        {"version 203", version(203), ""},
        {"version 244", version(244), ""},
        {"version 245", version(245), InvalidLangDB},
        {"shorter than the header", good.left(5),
         "Data file seems to be corrupt. Wanted to read 4 bytes, could only read 3 bytes."},
        {"block offset past the end", patched(10, farOffset.Data()),
         "Data file seems to be corrupt. Wanted to read 4 bytes, could only read 0 bytes."},
        {"negative section count", QByteArray(emptyBlock).replace(170, 4, negativeCount.Data()),
         InvalidLangDB},
        {"ends inside a competition's name", good.left(good.size() - 60),
         "Data file seems to be corrupt. Wanted to read 22 bytes, could only read 7 bytes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        EXPECT_EQ(Apply(c.bytes, world, 0), c.message);
    }
}

// Names go into the records as they are read and nothing is rolled back, so a failed load leaves a
// mixture of new and saved names.
TEST(LangDB, NamesReplacedBeforeAFailureStayReplaced) {
    const QByteArray bytes = fmwriter::LangDB(OneLanguage(0, TaggedBlock("Early")));
    World world;
    // Cut inside the competition's second name: its first name is in, the second not.
    EXPECT_NE(Apply(bytes.left(bytes.size() - 60), world, 0), "");
    EXPECT_EQ(world.Club(101).Name, "Early Club");
    EXPECT_EQ(world.Nation(201).Name, "Early Nation");
    EXPECT_EQ(world.Competition(302).ChoiceName, "Competition Choice");
    // Still the saved game's value, since the read failed before the new name was complete.
    EXPECT_EQ(world.Competition(302).Name, "");
}

TEST(LangDB, MissingFileIsAccessDenied) {
    QTemporaryDir dir;
    World world;
    TFMLangDB langDB;
    langDB.LangDBFileName = dir.filePath("lang_db.dat");
    try {
        // Load opens the file by its name, unlike LoadFromStream in Apply. The directory exists
        // but holds no such file, and FAIL is reached only if nothing is thrown.
        langDB.Load(world.clubs, world.competitions, world.nations);
        FAIL();
    } catch (const EAccessDeniedError& e) {
        EXPECT_EQ(e.Message(), AccessDenied);
    }
}

namespace {

// Puts a saved game with the tables of SavedGameTables on disk and points one database at it. A
// test adds lang_db.dat if it needs one. The status texts and percentages pile up over repeated
// loads, as nothing here clears them.
class LangDBThroughLoad : public ::testing::Test {
protected:
    void SetUp() override {
        const GameTables tables = SavedGameTables();
        fmwriter::GameTables game;
        game.clubs = tables.clubs;
        game.nations = tables.nations;
        game.competitions = tables.competitions;
        fmwriter::SaveGameWriter saved;
        saved.AddGameDatabase(fmwriter::GameDatabase(game, {})).AddGameInfo(fmwriter::GameInfo(1));
        db.FileName = dir.filePath("game.fm");
        ASSERT_TRUE(saved.WriteTo(db.FileName));
        db.LangDBFileName = dir.filePath("lang_db.dat");
        // The status handler must be set before the progress handler. The database passes its
        // handlers to the tables when progress is set, and in the other order the "Converting"
        // texts that the tests look for would not arrive.
        db.SetOnStatus([this](const QString& s) { status << s; });
        db.SetOnProgress([this](int32_t percent) { progress.push_back(percent); });
    }
    void WriteLangDB(const LangDBFile& file) {
        // The file is closed, and so flushed, when f goes out of scope, before the test calls
        // Load.
        QFile f(db.LangDBFileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fmwriter::LangDB(file));
    }
    QString Load() {
        try {
            db.Load();
        } catch (const EVarrowError& e) {
            return e.Message();
        }
        return {};
    }
    QTemporaryDir dir;
    TFMSaveGameDatabase db;
    QStringList status;
    std::vector<int32_t> progress;
};

}  // namespace

TEST_F(LangDBThroughLoad, AppliedAfterTheGameIsLoaded) {
    // An old language database serves a newer saved game: the two versions are not compared.
    LangDBFile file;
    file.version = 203;
    // Language 3 points to block 1. "Default" would show up if LanguageID did not reach the
    // language database.
    file.blocks = {TaggedBlock("Default"), TaggedBlock("Chosen")};
    file.languages = {{3, 1}};
    WriteLangDB(file);
    db.LoadLangDB = true;
    db.LanguageID = 3;

    ASSERT_EQ(Load(), "");
    EXPECT_EQ(db.Clubs->FindByUniqueID(101)->Name, "Chosen Club");
    EXPECT_EQ(db.Nations->FindByUniqueID(201)->Name, "Chosen Nation");
    EXPECT_EQ(db.Competitions->FindByUniqueID(302)->Name, "Chosen League");
    // The language database's nine sections follow the last linking pass.
    ASSERT_GE(status.size(), 10);
    EXPECT_EQ(status.first(), "Clearing Memory");
    EXPECT_EQ(status[status.size() - 10], "Converting People Indexes");
    EXPECT_EQ(status[status.size() - 9], "Skipping Cities");
    EXPECT_EQ(status.last(), "Loading Competitions");
    EXPECT_EQ(progress.back(), 100);

    // The next load without the language database shows the saved game's names again.
    db.LoadLangDB = false;
    ASSERT_EQ(Load(), "");
    EXPECT_EQ(db.Clubs->FindByUniqueID(101)->Name, "Saved Club");
}

// LoadLangDB is left at its default. Were that on, the load would end with AccessDenied, as in the
// next test.
TEST_F(LangDBThroughLoad, NeverOpenedWhenNotAsked) {
    ASSERT_EQ(Load(), "");  // no lang_db.dat on disk
    EXPECT_EQ(db.Clubs->FindByUniqueID(101)->Name, "Saved Club");
    EXPECT_EQ(status.last(), "Converting People Indexes");
}

// The error comes after the saved game is complete, so the caller gets a message and still has the
// tables.
TEST_F(LangDBThroughLoad, MissingFileEndsTheLoadAfterTheTables) {
    db.LoadLangDB = true;
    EXPECT_EQ(Load(), AccessDenied);
    EXPECT_EQ(db.Clubs->Count(), 2);
    EXPECT_EQ(db.Competitions->Count(), 2);
}
