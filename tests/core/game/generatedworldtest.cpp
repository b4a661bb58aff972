/*
 * Generates worlds in memory, loads them through SaveGameDatabase and compares the result with the
 * summary the generator returned. The parameterized test repeats this over nine database versions,
 * while the others look at the variety of records, the plausibility of players, repeatable output,
 * the summary text and the refused arguments. The loading tests go through loadWorld, which turns
 * a load error into a test failure and still hands back the database. Most checks count matches
 * over a whole table and then judge the count, so a failure there points to a kind of record and
 * not to a single one.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "core/base/errors.h"
#include "core/game/savegamedatabase.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/nation.h"
#include "core/model/nonplayingdata.h"
#include "core/model/personcontainer.h"
#include "core/model/persondata.h"
#include "core/model/personkinds.h"
#include "core/model/personname.h"
#include "core/model/playingdata.h"
#include "core/model/team.h"
#include "mkgame/worldgenerator.h"
#include "writer/savegamewriter.h"

using namespace varrow;

namespace {

// Writes the world to a file and loads it the way the program does.
std::unique_ptr<SaveGameDatabase> loadWorld(const mkgame::GeneratedWorld& world) {
    // The directory and its file vanish when this function returns, so callers can use only what
    // the load put into the database.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("world.fm"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(world.saveGame);
    file.close();
    auto database = std::make_unique<SaveGameDatabase>();
    database->fileName = path;
    try {
        database->load();
    } catch (const VarrowError& e) {
        // The failure is not fatal: the caller goes on with whatever the tables hold, and its own
        // count checks may fail on top of this one.
        ADD_FAILURE() << e.what();
    }
    return database;
}

// Dereferences each entry unchecked, so it suits tables without null entries. People are walked by
// hand instead, because person(i) can be null.
template <class Table, class Test>
void forEach(const Table& table, Test test) {
    for (int32_t i = 0; i < table.count(); ++i) test(*table.get(i));
}

// The parameter is the database version the world is generated for.
class GeneratedWorldLoad : public ::testing::TestWithParam<int16_t> {};

}  // namespace

TEST_P(GeneratedWorldLoad, LoadsWithTheReportedCountsAndEveryReferenceLinked) {
    // The three options are the number of people, the version and a number that varies the
    // content.
    const mkgame::GeneratedWorld world = mkgame::generateWorld({300, GetParam(), 7});
    const mkgame::WorldSummary& s = world.summary;
    const auto db = loadWorld(world);

    EXPECT_EQ(db->databaseVersion, GetParam());
    EXPECT_EQ(db->gameDate.day, s.gameDay);
    EXPECT_EQ(db->gameDate.year, s.gameYear);
    EXPECT_EQ(db->gameID, s.gameID);
    // Pairs each loaded count with the reported one under a name, so that SCOPED_TRACE can tell
    // which table disagrees.
    const struct {
        const char* table;
        int32_t loaded;
        int32_t reported;
    } counts[] = {
        {"Clubs", db->clubs->count(), s.clubs},
        {"Competitions", db->competitions->count(), s.competitions},
        {"Nations", db->nations->count(), s.nations},
        {"FirstNames", db->firstNames->count(), s.firstNames},
        {"SecondNames", db->secondNames->count(), s.secondNames},
        {"CommonNames", db->commonNames->count(), s.commonNames},
        {"Teams", db->teams->count(), s.teams},
        {"People", db->people->count(), s.people},
        {"PersonData", db->personData->count(), s.personData},
        {"PlayingData", db->playingData->count(), s.playingData},
        {"NonPlayingData", db->nonPlayingData->count(), s.nonPlayingData},
        {"PlayerList", db->people->playerList.count(), s.players},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(c.loaded, c.reported);
    }
    EXPECT_EQ(s.people, 300);

    // The generator only writes references to records that exist, so every one must come out linked:
    // a reader that drifts inside a record turns them into nonsense positions, and those into nil.
    forEach(*db->teams, [](const Team& team) {
        EXPECT_NE(team.owner, nullptr) << team.uniqueID;
        EXPECT_NE(team.competition, nullptr) << team.uniqueID;
    });
    forEach(*db->clubs, [](const Club& club) { EXPECT_NE(club.nation, nullptr) << club.uniqueID; });
    // Counts the people that answer asPlayer, a second route to the number of players besides the
    // length of playerList checked above.
    int32_t linkedPlayers = 0;
    for (int32_t i = 0; i < db->people->count(); ++i) {
        Person* person = db->people->person(i);
        if (!person) continue;
        SCOPED_TRACE(person->uniqueID);
        EXPECT_NE(person->firstName, nullptr);
        EXPECT_NE(person->secondName, nullptr);
        EXPECT_NE(person->nation, nullptr);
        EXPECT_NE(person->personData, nullptr);
        for (int32_t c = 0; c < person->contracts.count(); ++c)
            EXPECT_NE(person->contracts.item(c)->employer, nullptr);
        if (PlayerView* player = person->asPlayer()) {
            const PlayingData* data = player->playerData()->playingData;
            // Has to stop the test here, since the loop below reads through the pointer.
            ASSERT_NE(data, nullptr);
            linkedPlayers++;
            // After the load each attribute lies on the scale from 1 to 20, whichever version the
            // world was written for.
            for (int8_t value : data->values) {
                EXPECT_GE(value, 1);
                EXPECT_LE(value, 20);
            }
        }
        if (StaffView* staff = person->asNonPlayer()) {
            EXPECT_NE(staff->nonPlayerData()->nonPlayingData, nullptr);
        }
    }
    EXPECT_EQ(linkedPlayers, s.players);
}

// The version becomes the suffix of the test's name, so a failure for 203 shows as a name ending
// in /203. The values must stay distinct, because the suffixes have to be unique.
INSTANTIATE_TEST_SUITE_P(Versions, GeneratedWorldLoad,
                         ::testing::Values(203, 210, 219, 224, 231, 235, 239, 241, 244),
                         [](const ::testing::TestParamInfo<int16_t>& version) {
                             return std::to_string(version.param);
                         });

TEST(GeneratedWorld, HoldsEveryKindOfRecordAScoutMeets) {
    const auto db = loadWorld(mkgame::generateWorld({2000, 244, 3}));

    bool euMember = false;
    forEach(*db->nations, [&](const Nation& n) { euMember |= n.groupMembership == 2; });
    EXPECT_TRUE(euMember);

    int leagueBodies = 0, namedDivisions = 0, unnamed = 0;
    // Adds a bool as 0 or 1. The class is tested, not a stored field, and the total must come out
    // as one league body per nation.
    forEach(*db->clubs,
            [&](const Club& c) { leagueBodies += dynamic_cast<const LeagueBodyClub*>(&c) != nullptr; });
    forEach(*db->competitions, [&](const Competition& c) {
        namedDivisions += !c.choiceName.isEmpty();
        unnamed += c.name.isEmpty();
    });
    EXPECT_EQ(leagueBodies, db->nations->count());
    EXPECT_GT(namedDivisions, 0);
    EXPECT_GT(unnamed, 0);

    int suffixed = 0, national = 0;
    forEach(*db->teams, [&](const Team& t) {
        suffixed += !t.typeSuffix().isEmpty();
        // Counts only nation-owned teams that have members, so an empty national side does not
        // satisfy the check.
        national += t.teamContainerType == 1 && t.members.count() > 0;
    });
    EXPECT_GT(suffixed, 0);
    EXPECT_GT(national, 0);

    // Indexed directly by record type 1 to 9; slot 0 stays unused, which is why the loop that
    // checks it starts at 1.
    int types[10] = {};
    int freeAgents = 0, loans = 0, trials = 0, clauses = 0, partTime = 0, commonNames = 0;
    for (int32_t i = 0; i < db->people->count(); ++i) {
        DatabaseRecord* record = db->people->byIndex(i);
        // Derives the type from the class of the loaded record. Type 1 leaves out HumanNonPlayer
        // explicitly, so that such a record is counted under type 9 and not under both.
        const struct {
            int type;
            bool is;
        } kinds[] = {
            {1, dynamic_cast<NonPlayer*>(record) && !dynamic_cast<HumanNonPlayer*>(record)},
            {2, dynamic_cast<Player*>(record) != nullptr},
            {3, dynamic_cast<PlayerNonPlayer*>(record) != nullptr},
            {4, dynamic_cast<Official*>(record) != nullptr},
            {5, dynamic_cast<RetiredPerson*>(record) != nullptr},
            {6, dynamic_cast<VirtualNonPlayer*>(record) != nullptr},
            {7, dynamic_cast<VirtualPlayer*>(record) != nullptr},
            {8, dynamic_cast<YouthPlayer*>(record) != nullptr},
            {9, dynamic_cast<HumanNonPlayer*>(record) != nullptr},
        };
        for (const auto& k : kinds) types[k.type] += k.is;

        // Null for records that are no Person, and person(i) must then be null too. The comparison
        // therefore covers both outcomes before the loop skips such records.
        auto* person = dynamic_cast<Person*>(record);
        // The kinds noted while reading say the same as the records' classes.
        ASSERT_EQ(db->people->person(i), person) << i;
        if (!person || !person->asPlayer()) continue;
        const ContractList& contracts = person->contracts;
        freeAgents += person->team == nullptr;
        // A loan shows as a club contract found by anyClubContract that is not the one
        // clubContract returns; a player without any club contract does not count.
        loans += contracts.anyClubContract() && contracts.anyClubContract() != contracts.clubContract();
        commonNames += person->commonName != nullptr;
        for (int32_t c = 0; c < contracts.count(); ++c) {
            trials += contracts.item(c)->contractTypeText() == "Trial Contract";
            partTime += contracts.item(c)->contractTypeText() == "Part Time";
        }
        if (const FullContract* full = contracts.clubContract()) clauses += full->clauses.count();
    }
    for (int type = 1; type <= 9; ++type) {
        SCOPED_TRACE(type);
        EXPECT_GT(types[type], 0);
    }
    // Stricter than the loop above: exactly one human manager record, however many people were
    // asked for.
    EXPECT_EQ(types[9], 1);
    EXPECT_GT(freeAgents, 0);
    EXPECT_GT(loans, 0);
    EXPECT_GT(trials, 0);
    EXPECT_GT(clauses, 0);
    EXPECT_GT(partTime, 0);
    EXPECT_GT(commonNames, 0);
}

TEST(GeneratedWorld, PlayersLookLikeFootballers) {
    const auto db = loadWorld(mkgame::generateWorld({2000, 235, 11}));
    const PersonList& players = db->people->playerList;
    // Needed for more than volume: the mean below divides by this count, and the share limits mean
    // little for a handful of players.
    ASSERT_GT(players.count(), 1000);
    int goalkeepers = 0, rated = 0, underPotential = 0, worthMore = 0;
    int64_t abilities = 0;
    for (int32_t i = 0; i < players.count(); ++i) {
        const PlayerData* data = players.get(i)->asPlayer()->playerData();
        const PlayingData* playing = data->playingData;
        goalkeepers += qualifies(playing->rating(PitchPosition::Goalkeeper));
        // Takes the highest of the first PositionCount values, which are the position ratings. If
        // even that one does not qualify, the player has no position.
        int best = 0;
        for (int p = 0; p < PositionCount; ++p)
            best = std::max<int>(best, playing->values[static_cast<size_t>(p)]);
        rated += qualifies(static_cast<int8_t>(best));
        underPotential += data->currentAbility <= data->potentialAbility;
        // Requires a positive value as well, because a player with both amounts at zero would
        // otherwise pass.
        worthMore += data->value > 0 && data->saleValue >= data->value;
        abilities += data->currentAbility;
        EXPECT_GE(data->worldReputation, 0);
        EXPECT_LE(data->homeReputation, 10000);
    }
    // Every player plays some position, about one in ten in goal.
    EXPECT_EQ(rated, players.count());
    // Both limits are exclusive and use integer division: with 1200 players, more than 60 and
    // fewer than 240 must be goalkeepers.
    EXPECT_GT(goalkeepers, players.count() / 20);
    EXPECT_LT(goalkeepers, players.count() / 5);
    EXPECT_EQ(underPotential, players.count());
    EXPECT_EQ(worthMore, players.count());
    // Integer division drops the fraction, so the average ability has to reach at least 41 to pass
    // the lower limit and stay below 140 for the upper one.
    const int64_t mean = abilities / players.count();
    EXPECT_GT(mean, 40);
    EXPECT_LT(mean, 140);
}

TEST(GeneratedWorld, SameArgumentsSameBytes) {
    const mkgame::WorldOptions options{400, 231, 99};
    const mkgame::GeneratedWorld first = mkgame::generateWorld(options);
    const mkgame::GeneratedWorld second = mkgame::generateWorld(options);
    EXPECT_EQ(first.saveGame, second.saveGame);
    EXPECT_EQ(mkgame::summaryText(first.summary), mkgame::summaryText(second.summary));

    // Only the last option differs, so equal bytes here would mean that the generator ignores it.
    EXPECT_NE(mkgame::generateWorld({400, 231, 100}).saveGame, first.saveGame);
}

TEST(GeneratedWorld, SummaryNamesEveryCount) {
    // Each count gets its own number, so two swapped lines in the text would show. Day 0 prints as
    // 01.01., which makes the day of the year count from zero.
    mkgame::WorldSummary s;
    s.databaseVersion = 239;
    s.gameDay = 0;
    s.gameYear = 2005;
    s.gameID = -5;
    s.clubs = 1, s.competitions = 2, s.nations = 3, s.firstNames = 4, s.secondNames = 5, s.commonNames = 6;
    s.teams = 7, s.people = 8, s.personData = 9, s.playingData = 10, s.nonPlayingData = 11, s.players = 12;
    EXPECT_EQ(
        mkgame::summaryText(s),
        "DatabaseVersion: 239\nGameDate: 01.01.2005\nGameID: -5\nClubs: 1\nCompetitions: 2\nNations: 3\n"
        "FirstNames: 4\nSecondNames: 5\nCommonNames: 6\nTeams: 7\nPeople: 8\nPersonData: 9\n"
        "PlayingData: 10\nNonPlayingData: 11\nPlayers: 12\n");
}

TEST(GeneratedWorld, RefusesSizesAndVersionsOutOfRange) {
    // One person too few, then one version below and one above the accepted range of 203 to 244.
    // The trace number joins both fields: 1000 people and version 202 give 1000202.
    const mkgame::WorldOptions cases[] = {
        {mkgame::MinimumPeople - 1, 244, 1}, {1000, 202, 1}, {1000, 245, 1}};
    for (const mkgame::WorldOptions& o : cases) {
        SCOPED_TRACE(o.people * 1000 + o.version);
        EXPECT_THROW(mkgame::generateWorld(o), std::invalid_argument);
    }
    // The lower limits themselves are accepted, and even the smallest world contains players.
    const auto smallest = loadWorld(mkgame::generateWorld({mkgame::MinimumPeople, 203, 1}));
    EXPECT_EQ(smallest->people->count(), mkgame::MinimumPeople);
    EXPECT_GT(smallest->people->playerList.count(), 0);
}

// A file that stores the game database twice is read once: the second copy is passed over like any
// other stored file, so nobody is listed twice and no attribute is rescaled again.
TEST(GeneratedWorld, ASecondGameDatabaseIsSkipped) {
    const mkgame::GeneratedWorld world = mkgame::generateWorld({400, 236, 5});
    const auto once = loadWorld(world);
    const QByteArray database = fmwriter::storedFile(world.saveGame, "game_db");
    // Without this stop, a name that was not found would give an empty database stored twice, and
    // the comparisons below would test something else.
    ASSERT_FALSE(database.isEmpty());
    fmwriter::SaveGameWriter twice;
    // The game info goes last, so reading the game ID at the end also proves that the load got
    // past the second copy.
    twice.addGameDatabase(database).addGameDatabase(database).addGameInfo(
        fmwriter::storedFile(world.saveGame, "game_info"));
    const auto loaded = loadWorld({twice.data(), world.summary});

    EXPECT_EQ(loaded->people->count(), once->people->count());
    EXPECT_EQ(loaded->people->playerList.count(), once->people->playerList.count());
    // Keeps the loop below from passing without having compared anything.
    ASSERT_GT(once->playingData->count(), 0);
    for (int32_t i = 0; i < once->playingData->count(); ++i)
        ASSERT_EQ(loaded->playingData->get(i)->values, once->playingData->get(i)->values) << "record " << i;
    EXPECT_EQ(loaded->gameID, once->gameID);
}
