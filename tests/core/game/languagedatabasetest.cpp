/*
 * Checks how names from a language database replace those of loaded clubs, nations and
 * competitions. The first tests work in memory: World loads three small tables, a LangDBFile is
 * turned into bytes, and apply runs the loader over them and returns the error text. The fixture
 * further down puts the same tables into a saved game on disk and goes through SaveGameDatabase,
 * to show when the language database is applied within a full load. Names are changed in place and
 * not restored on failure, so the in-memory tests build a new World for each file they apply.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "core/base/errors.h"
#include "core/game/languagedatabase.h"
#include "core/game/savegamedatabase.h"
#include "core/io/filestream.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/nation.h"
#include "writer/bytewriter.h"
#include "writer/gamedatabasewriter.h"
#include "writer/langdbwriter.h"
#include "writer/savegamewriter.h"
#include "writer/tablewriter.h"
#include "writer/worldrecords.h"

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
// Version of the saved game's tables only; the language database carries its own, and the two may
// differ.
constexpr int16_t GameVersion = 244;

// The saved game's side: clubs 101 and 102, nations 201 and 202, competition 301 (type 4, named in
// the saved game) and 302 (type 3, no names in the saved game).
fmwriter::ClubRecord club(int32_t uniqueId, const QString& name) {
    // Builds all four names from one, such as "Saved Club Extra One", so a test can tell which
    // field was replaced and which was kept.
    fmwriter::ClubRecord club;
    club.extraName1 = name + " Extra One";
    club.extraName2 = name + " Extra Two";
    club.owner.altName = name + " Alt";
    club.owner.name = name;
    club.owner.uniqueId = uniqueId;
    return club;
}

// The nationality name is not set here, which is why a nation that the language database does not
// list still shows an empty one.
fmwriter::NationRecord nation(int32_t uniqueId, const QString& name) {
    fmwriter::NationRecord nation;
    nation.owner.altName = name + " Alt";
    nation.owner.name = name;
    nation.owner.uniqueId = uniqueId;
    return nation;
}

fmwriter::CompetitionRecord competition(int32_t uniqueId, uint8_t type, const QString& name) {
    fmwriter::CompetitionRecord competition;
    competition.competitionType = type;
    competition.name = name;
    competition.choiceName = name + " Choice";
    competition.uniqueId = uniqueId;
    return competition;
}

// Encoded tables, shared by World and by the fixture that writes a saved game, so both start from
// the same records.
struct GameTables {
    QByteArray clubs, nations, competitions;
};

GameTables savedGameTables() {
    // Generic over record type and writer, since the three tables differ in nothing else.
    auto table = [](const auto& records, auto writeBody) {
        fmwriter::ByteWriter out;
        fmwriter::writeTable(out, records, GameVersion, writeBody);
        return out.data();
    };
    return {
        table(std::vector{club(101, "Saved Club"), club(102, "Other Club")}, fmwriter::writeClub),
        table(std::vector{nation(201, "Saved Nation"), nation(202, "Other Nation")}, fmwriter::writeNation),
        table(std::vector{competition(301, 4, "Saved League"), competition(302, 3, "")},
              fmwriter::writeCompetition)};
}

// The callers dereference the returned pointer inside the call they make. The temporary lives
// until the end of that full expression, so the stream outlasts the load that reads it.
std::unique_ptr<FileStream> streamOver(const QByteArray& bytes) {
    return std::make_unique<FileStream>(std::make_unique<MemorySource>(bytes));
}

struct World {
    ClubContainer clubs;
    CompetitionContainer competitions;
    NationContainer nations;

    // Loads the tables directly, without the linking passes of a full load, because matching goes
    // by unique ID and needs no references.
    World() {
        const GameTables tables = savedGameTables();
        clubs.loadFromStream(*streamOver(tables.clubs), GameVersion);
        nations.loadFromStream(*streamOver(tables.nations), GameVersion);
        competitions.loadFromStream(*streamOver(tables.competitions), GameVersion);
    }
    // Dereferences the search result unchecked, as do the two below, so ask only for IDs that
    // savedGameTables contains.
    Club& club(int32_t uniqueId) const { return *clubs.findByUniqueID(uniqueId); }
    Nation& nation(int32_t uniqueId) const { return *nations.findByUniqueID(uniqueId); }
    Competition& competition(int32_t uniqueId) const { return *competitions.findByUniqueID(uniqueId); }
};

// A block naming club 101, nation 201 and competition 302 with names that carry the tag.
LangDBBlock taggedBlock(const QString& tag) {
    // Sets only the ID and the main name. The other strings keep the writer's defaults, which is
    // where "Competition Choice" in a later test comes from.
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
    competition.name = tag + " League";
    block.competitions = {competition};
    return block;
}

LangDBFile oneLanguage(int32_t id, const LangDBBlock& block) {
    LangDBFile file;
    // Each language entry pairs an ID with an index into blocks, here 0 for the single block.
    file.languages = {{id, 0}};
    file.blocks = {block};
    return file;
}

// Applies the language database in the bytes; returns the error message, or an empty string.
QString apply(const QByteArray& bytes, World& world, int32_t languageID, LanguageDatabase langDB = {}) {
    // Changes a copy, so the caller's object keeps its own ID, but handlers set on it beforehand
    // are copied along and still run.
    langDB.languageID = languageID;
    try {
        langDB.loadFromStream(*streamOver(bytes), world.clubs, world.competitions, world.nations);
    } catch (const VarrowError& e) {
        return e.message();
    }
    return {};
}

}  // namespace

TEST(LanguageDatabase, ChoosesTheBlockOfTheLanguage) {
    LangDBFile file;
    file.blocks = {taggedBlock("Default"), taggedBlock("English"), taggedBlock("French"),
                   taggedBlock("Later")};
    // Pairs of language ID and block index. Language 2 appears first with block 2 and again with
    // block 3, so "French" is never the expected result; languages 2 and 5 both end at "Later".
    file.languages = {{1, 1}, {2, 2}, {5, 3}, {2, 3}};
    const QByteArray bytes = fmwriter::langDB(file);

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
        // A new world for each case, because names left by the previous language would hide a
        // block that was not applied.
        World world;
        ASSERT_EQ(apply(bytes, world, c.languageID), "");
        EXPECT_EQ(world.club(101).name, c.tag + " Club");
        EXPECT_EQ(world.nation(201).name, c.tag + " Nation");
        EXPECT_EQ(world.competition(302).name, c.tag + " League");
    }
}

TEST(LanguageDatabase, ReplacesEveryNameOfTheMatchedRecords) {
    LangDBBlock block;
    // The unknown ID comes first in each section. Its strings must be read in full although nobody
    // receives them, or the record after it would start at the wrong byte. The "Unused" strings
    // must not turn up in any name.
    block.clubs = {{999, "Ghost Alt", "Ghost", "x", "Ghost 1", "Ghost 2"},
                   {101, "New Alt", "New Club", "Club Unused", "New Extra 1", ""}};
    // The unknown nation also carries a list of three strings where the known one has a single
    // entry, so passing over it has to follow the stored length of the list.
    block.nations = {{998, "Ghost Alt", "Ghost", "x", "Ghostly", {"a", "b", "c"}},
                     {201, "Alt Nation", "New Nation", "Nation Unused", "Newish", {"Other"}}};
    block.competitions = {{997, "Ghost Choice", "Ghost League", "x"},
                          {302, "Cup Choice", "New Cup", "Competition Unused"},
                          {301, "", "Renamed League", "x"}};
    World world;
    ASSERT_EQ(apply(fmwriter::langDB(oneLanguage(4, block)), world, 4), "");

    const Club& club = world.club(101);
    EXPECT_EQ(club.altName, "New Alt");
    EXPECT_EQ(club.name, "New Club");
    EXPECT_EQ(club.extraName1, "New Extra 1");
    EXPECT_EQ(club.extraName2, "");  // an empty string in the file empties the name

    const Nation& nation = world.nation(201);
    EXPECT_EQ(nation.altName, "Alt Nation");
    EXPECT_EQ(nation.name, "New Nation");
    EXPECT_EQ(nation.nationalityName, "Newish");

    // A competition without names in the saved game receives both.
    EXPECT_EQ(world.competition(302).name, "New Cup");
    EXPECT_EQ(world.competition(302).choiceName, "Cup Choice");
    EXPECT_EQ(world.competition(301).name, "Renamed League");
    // Replaces "Saved League Choice": an empty string counts as a value here too, not as a missing
    // name.
    EXPECT_EQ(world.competition(301).choiceName, "");

    // Records the block does not list keep the saved game's names; unknown ids change nothing.
    const Club& other = world.club(102);
    EXPECT_EQ(other.name, "Other Club");
    EXPECT_EQ(other.altName, "Other Club Alt");
    EXPECT_EQ(other.extraName1, "Other Club Extra One");
    EXPECT_EQ(world.nation(202).name, "Other Nation");
    EXPECT_EQ(world.nation(202).nationalityName, "");
    // Club 999 of the block has not been added as a record.
    EXPECT_EQ(world.clubs.count(), 2);
}

TEST(LanguageDatabase, ReportsEverySectionAndItsProgress) {
    LangDBBlock block = taggedBlock("T");
    // One record in each skipped section, so each reports a single 100. Emptying the nations below
    // shows a section that announces itself but reports no progress.
    block.skippedRecords = 1;
    block.clubs.resize(3);
    block.nations.clear();
    block.competitions.resize(2);

    LanguageDatabase langDB;
    QStringList status;
    std::vector<int32_t> progress;
    // Both handlers capture the local lists by reference, so the copy made inside apply still
    // fills them.
    langDB.onStatus = [&](const QString& s) { status << s; };
    langDB.onProgress = [&](int32_t percent) { progress.push_back(percent); };
    World world;
    ASSERT_EQ(apply(fmwriter::langDB(oneLanguage(0, block)), world, 0, langDB), "");

    EXPECT_EQ(status, (QStringList{"Skipping Cities", "Loading Clubs", "Skipping Continents",
                                   "Skipping Injuries", "Loading Nations", "Skipping Awards",
                                   "Skipping Stadiums", "Skipping Stages", "Loading Competitions"}));
    // Cities, three clubs, continents, injuries, no nations, awards, stadiums, stages, two competitions.
    EXPECT_EQ(progress, (std::vector<int32_t>{100, 33, 66, 100, 100, 100, 100, 100, 100, 50, 100}));
}

TEST(LanguageDatabase, DamagedFiles) {
    const QByteArray good = fmwriter::langDB(oneLanguage(0, taggedBlock("Good")));
    // Overwrites as many bytes as it inserts, so the length and the positions after the patch stay
    // the same. It works on a copy and leaves the good file for the next case.
    auto patched = [&](int offset, QByteArray bytes) {
        return QByteArray(good).replace(offset, bytes.size(), bytes);
    };
    auto version = [](uint16_t v) {
        LangDBFile file = oneLanguage(0, taggedBlock("Good"));
        file.version = v;
        return fmwriter::langDB(file);
    };
    fmwriter::ByteWriter farOffset;
    // Both numbers go in at byte 10. The offset of 5000 lies past the end, so the block's first
    // read of 4 bytes gets none.
    farOffset.S32(0).S32(5000);
    fmwriter::ByteWriter negativeCount;
    negativeCount.S32(-1);
    // With one language listed, the block starts at 161 + 9 = 170 with the count of its cities.
    LangDBBlock empty;
    // With no records in any section the block is a row of counts, and the first of them can be
    // replaced by -1.
    empty.skippedRecords = 0;
    const QByteArray emptyBlock = fmwriter::langDB(oneLanguage(0, empty));

    // An empty message stands for success. Versions 203 and 244 are accepted and their outer
    // neighbours refused. In the last case "Good League" needs 22 bytes, two for each of its 11
    // characters, and the cut leaves 7 of them.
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
        {"block offset past the end", patched(10, farOffset.data()),
         "Data file seems to be corrupt. Wanted to read 4 bytes, could only read 0 bytes."},
        {"negative section count", QByteArray(emptyBlock).replace(170, 4, negativeCount.data()),
         InvalidLangDB},
        {"ends inside a competition's name", good.left(good.size() - 60),
         "Data file seems to be corrupt. Wanted to read 22 bytes, could only read 7 bytes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        EXPECT_EQ(apply(c.bytes, world, 0), c.message);
    }
}

TEST(LanguageDatabase, NamesReplacedBeforeAFailureStayReplaced) {
    const QByteArray bytes = fmwriter::langDB(oneLanguage(0, taggedBlock("Early")));
    World world;
    // Cut inside the competition's second name: its first name is in, the second not.
    EXPECT_NE(apply(bytes.left(bytes.size() - 60), world, 0), "");
    // Clubs and nations come before competitions in the block, so they were already renamed when
    // the read failed. Nothing is rolled back.
    EXPECT_EQ(world.club(101).name, "Early Club");
    EXPECT_EQ(world.nation(201).name, "Early Nation");
    EXPECT_EQ(world.competition(302).choiceName, "Competition Choice");
    EXPECT_EQ(world.competition(302).name, "");
}

TEST(LanguageDatabase, MissingFileIsAccessDenied) {
    QTemporaryDir dir;
    World world;
    LanguageDatabase langDB;
    langDB.langDBFileName = dir.filePath("lang_db.dat");
    try {
        langDB.load(world.clubs, world.competitions, world.nations);
        // Reached only if load returns normally. An exception of another type is not caught here
        // and fails the test as well.
        FAIL();
    } catch (const AccessDeniedError& e) {
        EXPECT_EQ(e.message(), AccessDenied);
    }
}

namespace {

class LangDBThroughLoad : public ::testing::Test {
protected:
    void SetUp() override {
        const GameTables tables = savedGameTables();
        fmwriter::GameTables game;
        game.clubs = tables.clubs;
        game.nations = tables.nations;
        game.competitions = tables.competitions;
        fmwriter::SaveGameWriter saved;
        saved.addGameDatabase(fmwriter::gameDatabase(game, {})).addGameInfo(fmwriter::gameInfo(1));
        db.fileName = dir.filePath("game.fm");
        ASSERT_TRUE(saved.writeTo(db.fileName));
        // Only the path is set; no language database is written yet. Two tests depend on its
        // absence, and the one that needs it calls writeLangDB.
        db.langDBFileName = dir.filePath("lang_db.dat");
        // The progress handler has to be set last, because that is when the tables receive both
        // handlers. In the other order the "Converting" texts expected below would not arrive.
        db.setOnStatus([this](const QString& s) { status << s; });
        db.setOnProgress([this](int32_t percent) { progress.push_back(percent); });
    }
    void writeLangDB(const LangDBFile& file) {
        // The file object closes at the end of this function, so the bytes are on disk before load
        // opens the path.
        QFile f(db.langDBFileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fmwriter::langDB(file));
    }
    QString load() {
        try {
            db.load();
        } catch (const VarrowError& e) {
            return e.message();
        }
        return {};
    }
    QTemporaryDir dir;
    SaveGameDatabase db;
    QStringList status;
    std::vector<int32_t> progress;
};

}  // namespace

TEST_F(LangDBThroughLoad, AppliedAfterTheGameIsLoaded) {
    // An old language database serves a newer saved game: the two versions are not compared.
    LangDBFile file;
    file.version = 203;
    file.blocks = {taggedBlock("Default"), taggedBlock("Chosen")};
    // Language 3 points to block 1; falling back to block 0 would show as "Default" names.
    file.languages = {{3, 1}};
    writeLangDB(file);
    db.loadLangDB = true;
    db.languageID = 3;

    ASSERT_EQ(load(), "");
    EXPECT_EQ(db.clubs->findByUniqueID(101)->name, "Chosen Club");
    EXPECT_EQ(db.nations->findByUniqueID(201)->name, "Chosen Nation");
    EXPECT_EQ(db.competitions->findByUniqueID(302)->name, "Chosen League");
    // The language database's nine sections follow the last linking pass.
    ASSERT_GE(status.size(), 10);
    EXPECT_EQ(status.first(), "Clearing Memory");
    EXPECT_EQ(status[status.size() - 10], "Converting People Indexes");
    EXPECT_EQ(status[status.size() - 9], "Skipping Cities");
    EXPECT_EQ(status.last(), "Loading Competitions");
    EXPECT_EQ(progress.back(), 100);

    // The next load without the language database shows the saved game's names again.
    db.loadLangDB = false;
    ASSERT_EQ(load(), "");
    EXPECT_EQ(db.clubs->findByUniqueID(101)->name, "Saved Club");
}

TEST_F(LangDBThroughLoad, NeverOpenedWhenNotAsked) {
    ASSERT_EQ(load(), "");  // no lang_db.dat on disk
    EXPECT_EQ(db.clubs->findByUniqueID(101)->name, "Saved Club");
    // No text of the language database follows the last linking pass, so its sections were not
    // visited.
    EXPECT_EQ(status.last(), "Converting People Indexes");
}

TEST_F(LangDBThroughLoad, MissingFileEndsTheLoadAfterTheTables) {
    db.loadLangDB = true;
    // The error ends load, yet the tables read before it keep their records, as the two counts
    // show.
    EXPECT_EQ(load(), AccessDenied);
    EXPECT_EQ(db.clubs->count(), 2);
    EXPECT_EQ(db.competitions->count(), 2);
}
