/*
 * Generates whole saved games in memory, loads them through TFMSaveGameDatabase and compares what
 * comes out with what the generator reports. The tests that load do so through LoadWorld, which
 * sends the bytes through a file on disk, and then walk the linked tables. One parameterized test
 * repeats its checks for several database versions; the others look at the variety of records,
 * plausible players, repeatable output, the summary text and refused options. No state is shared:
 * each test builds its own world or summary.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "WorldGenerator.h"
#include "database/FMSaveGameDatabase.h"
#include "model/FMClub.h"
#include "model/FMCompetition.h"
#include "model/FMName.h"
#include "model/FMNation.h"
#include "model/FMNonPlayingData.h"
#include "model/FMPersonContainer.h"
#include "model/FMPersonData.h"
#include "model/FMPersonKinds.h"
#include "model/FMPlayingData.h"
#include "model/FMTeam.h"
#include "savefile/LoadErrors.h"

using namespace varrow;

namespace {

// Writes the world to a file and loads it the way the program does.
std::unique_ptr<TFMSaveGameDatabase> LoadWorld(const mkgame::GeneratedWorld& world) {
    // The directory and world.fm are deleted when this function returns, so the tests depend on
    // Load having read what they need by then.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("world.fm"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(world.SaveGame);
    // QFile buffers its writes. Without the close, the load could open a file that is still short.
    file.close();
    auto database = std::make_unique<TFMSaveGameDatabase>();
    database->FileName = path;
    // A load error is recorded as a failure but does not stop the test: the database is returned
    // with whatever was loaded, and the checks after it still run.
    try {
        database->Load();
    } catch (const EVarrowError& e) {
        ADD_FAILURE() << e.what();
    }
    return database;
}

template <class Table, class Test>
void ForEach(const Table& table, Test test) {
    // Get(i) is dereferenced without a null check, so this suits tables with a record in each
    // position. People are walked by loops of their own, because GetPerson can return null.
    for (int32_t i = 0; i < table.Count(); ++i) test(*table.Get(i));
}

// The parameter is the database version, which the test passes to the generator and expects back
// from the load.
class GeneratedWorldLoad : public ::testing::TestWithParam<int16_t> {};

}  // namespace

TEST_P(GeneratedWorldLoad, LoadsWithTheReportedCountsAndEveryReferenceLinked) {
    const mkgame::GeneratedWorld world = mkgame::GenerateWorld({300, GetParam(), 7});
    const mkgame::WorldSummary& s = world.Summary;
    const auto db = LoadWorld(world);

    EXPECT_EQ(db->DatabaseVersion, GetParam());
    EXPECT_EQ(db->GameDate.Day, s.GameDay);
    EXPECT_EQ(db->GameDate.Year, s.GameYear);
    EXPECT_EQ(db->GameID, s.GameID);
    // The last row compares no table of the file but the list of players that the load picks out
    // of People.
    const struct {
        const char* table;
        int32_t loaded;
        int32_t reported;
    } counts[] = {
        {"Clubs", db->Clubs->Count(), s.Clubs},
        {"Competitions", db->Competitions->Count(), s.Competitions},
        {"Nations", db->Nations->Count(), s.Nations},
        {"FirstNames", db->FirstNames->Count(), s.FirstNames},
        {"SecondNames", db->SecondNames->Count(), s.SecondNames},
        {"CommonNames", db->CommonNames->Count(), s.CommonNames},
        {"Teams", db->Teams->Count(), s.Teams},
        {"People", db->People->Count(), s.People},
        {"PersonData", db->PersonData->Count(), s.PersonData},
        {"PlayingData", db->PlayingData->Count(), s.PlayingData},
        {"NonPlayingData", db->NonPlayingData->Count(), s.NonPlayingData},
        {"PlayerList", db->People->PlayerList.Count(), s.Players},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(c.loaded, c.reported);
    }
    // Ties the summary to the request. The rows above would also pass if generator and reader
    // agreed on a wrong number of people.
    EXPECT_EQ(s.People, 300);

    // The generator only writes references to records that exist, so every one must come out linked:
    // a reader that drifts inside a record turns them into nonsense positions, and those into nil.
    ForEach(*db->Teams, [](const TFMTeam& team) {
        EXPECT_NE(team.Owner, nullptr) << team.UniqueID;
        EXPECT_NE(team.Competition, nullptr) << team.UniqueID;
    });
    ForEach(*db->Clubs, [](const TFMClub& club) { EXPECT_NE(club.Nation, nullptr) << club.UniqueID; });
    int32_t linkedPlayers = 0;
    for (int32_t i = 0; i < db->People->Count(); ++i) {
        TFMPerson* person = db->People->GetPerson(i);
        // GetPerson gives null for a position whose record is a placeholder, which has none of the
        // references checked below.
        if (!person) continue;
        SCOPED_TRACE(person->UniqueID);
        EXPECT_NE(person->FirstName, nullptr);
        EXPECT_NE(person->SecondName, nullptr);
        EXPECT_NE(person->Nation, nullptr);
        EXPECT_NE(person->PersonData, nullptr);
        for (int32_t c = 0; c < person->Contracts.Count(); ++c)
            EXPECT_NE(person->Contracts.GetItem(c)->Employer, nullptr);
        // This test and the one for AsNonPlayer are separate ifs, not an else, so a person who
        // answers to both has both data records checked.
        if (IFMPlayer* player = person->AsPlayer()) {
            const TFMPlayingData* data = player->GetPlayerData()->PlayingData;
            // ASSERT, because the loop below dereferences the data. It ends the whole test, not
            // just this person.
            ASSERT_NE(data, nullptr);
            linkedPlayers++;
            for (int8_t value : data->Values) {
                EXPECT_GE(value, 1);
                EXPECT_LE(value, 20);
            }
        }
        if (IFMNonPlayer* staff = person->AsNonPlayer()) {
            EXPECT_NE(staff->GetNonPlayerData()->NonPlayingData, nullptr);
        }
    }
    EXPECT_EQ(linkedPlayers, s.Players);
}

// 203 and 244 are the ends of the accepted range; 202 and 245 are refused in the last test of this
// suite. The lambda puts the version into the test's name, which may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Versions, GeneratedWorldLoad,
                         ::testing::Values(203, 210, 219, 224, 231, 235, 239, 241, 244),
                         [](const ::testing::TestParamInfo<int16_t>& info) {
                             return std::to_string(info.param);
                         });

TEST(GeneratedWorld, HoldsEveryKindOfRecordAScoutMeets) {
    const auto db = LoadWorld(mkgame::GenerateWorld({2000, 244, 3}));

    bool euMember = false;
    ForEach(*db->Nations, [&](const TFMNation& n) { euMember |= n.GroupMembership == 2; });
    EXPECT_TRUE(euMember);

    int leagueBodies = 0, namedDivisions = 0, unnamed = 0;
    // The cast is made on a pointer, so a club of another class gives null instead of throwing,
    // and the comparison adds 0 or 1.
    ForEach(*db->Clubs,
            [&](const TFMClub& c) { leagueBodies += dynamic_cast<const TFMLeagueBodyClub*>(&c) != nullptr; });
    ForEach(*db->Competitions, [&](const TFMCompetition& c) {
        namedDivisions += !c.ChoiceName.isEmpty();
        unnamed += c.Name.isEmpty();
    });
    EXPECT_EQ(leagueBodies, db->Nations->Count());
    EXPECT_GT(namedDivisions, 0);
    EXPECT_GT(unnamed, 0);

    int suffixed = 0, national = 0;
    ForEach(*db->Teams, [&](const TFMTeam& t) {
        suffixed += !t.GetTypeSuffix().isEmpty();
        // Container type 1 means that the owner is a nation, so this counts national teams with at
        // least one member.
        national += t.TeamContainerType == 1 && t.Members.Count() > 0;
    });
    EXPECT_GT(suffixed, 0);
    EXPECT_GT(national, 0);

    // Indexed by record type, 1 to 9; element 0 stays unused.
    int types[10] = {};
    int freeAgents = 0, loans = 0, trials = 0, clauses = 0, partTime = 0, commonNames = 0;
    for (int32_t i = 0; i < db->People->Count(); ++i) {
        // GetByIndex hands back the record whatever its kind. GetPerson would hide the
        // placeholders, and their types could not be counted.
        TFMDatabaseEntity* record = db->People->GetByIndex(i);
        // Row 1 excludes TFMHumanNonPlayer, which also passes the cast to TFMNonPlayer. Without
        // that, a record of type 9 would count as type 1 too and could hide that type 1 is absent.
        const struct {
            int type;
            bool is;
        } kinds[] = {
            {1, dynamic_cast<TFMNonPlayer*>(record) && !dynamic_cast<TFMHumanNonPlayer*>(record)},
            {2, dynamic_cast<TFMPlayer*>(record) != nullptr},
            {3, dynamic_cast<TFMPlayerNonPlayer*>(record) != nullptr},
            {4, dynamic_cast<TFMOfficial*>(record) != nullptr},
            {5, dynamic_cast<TFMRetiredPerson*>(record) != nullptr},
            {6, dynamic_cast<TFMVirtualNonPlayer*>(record) != nullptr},
            {7, dynamic_cast<TFMVirtualPlayer*>(record) != nullptr},
            {8, dynamic_cast<TFMYouthPlayer*>(record) != nullptr},
            {9, dynamic_cast<TFMHumanNonPlayer*>(record) != nullptr},
        };
        for (const auto& k : kinds) types[k.type] += k.is;

        auto* person = dynamic_cast<TFMPerson*>(record);
        if (!person || !person->AsPlayer()) continue;
        const TFMContractList& contracts = person->Contracts;
        freeAgents += person->Team == nullptr;
        // A loan shows as a club contract that differs from the one GetClubContract returns. A
        // player with no club contract gives null first and is not counted.
        loans +=
            contracts.GetAnyClubContract() && contracts.GetAnyClubContract() != contracts.GetClubContract();
        commonNames += person->CommonName != nullptr;
        for (int32_t c = 0; c < contracts.Count(); ++c) {
            trials += contracts.GetItem(c)->GetContractTypeText() == "Trial Contract";
            partTime += contracts.GetItem(c)->GetContractTypeText() == "Part Time";
        }
        if (const TFMFullContract* full = contracts.GetClubContract()) clauses += full->Clauses.Count();
    }
    for (int type = 1; type <= 9; ++type) {
        SCOPED_TRACE(type);
        EXPECT_GT(types[type], 0);
    }
    // Stricter than the loop above: exactly one human manager, not just some.
    EXPECT_EQ(types[9], 1);
    EXPECT_GT(freeAgents, 0);
    EXPECT_GT(loans, 0);
    EXPECT_GT(trials, 0);
    EXPECT_GT(clauses, 0);
    EXPECT_GT(partTime, 0);
    EXPECT_GT(commonNames, 0);
}

TEST(GeneratedWorld, PlayersLookLikeFootballers) {
    const auto db = LoadWorld(mkgame::GenerateWorld({2000, 235, 11}));
    const TFMPersonList& players = db->People->PlayerList;
    // Ends the test before the shares and the mean, which divide by or compare with this count,
    // are worked out on too few players.
    ASSERT_GT(players.Count(), 1000);
    int goalkeepers = 0, rated = 0, underPotential = 0, worthMore = 0;
    int64_t abilities = 0;
    for (int32_t i = 0; i < players.Count(); ++i) {
        const TFMPlayerData* data = players.Get(i)->AsPlayer()->GetPlayerData();
        const TFMPlayingData* playing = data->PlayingData;
        goalkeepers += Qualifies(playing->Rating(TFMPosition::Goalkeeper));
        // The highest rating over the first PositionCount entries of Values; the player counts as
        // rated when that one qualifies.
        int best = 0;
        for (int p = 0; p < PositionCount; ++p)
            best = std::max<int>(best, playing->Values[static_cast<size_t>(p)]);
        rated += Qualifies(static_cast<int8_t>(best));
        underPotential += data->CurrentAbility <= data->PotentialAbility;
        worthMore += data->Value > 0 && data->SaleValue >= data->Value;
        abilities += data->CurrentAbility;
        EXPECT_GE(data->WorldReputation, 0);
        EXPECT_LE(data->HomeReputation, 10000);
    }
    // Every player plays some position, about one in ten in goal.
    EXPECT_EQ(rated, players.Count());
    // With 1500 players the limits are 75 and 300, both excluded, which is 5 to 20 percent.
    EXPECT_GT(goalkeepers, players.Count() / 20);
    EXPECT_LT(goalkeepers, players.Count() / 5);
    EXPECT_EQ(underPotential, players.Count());
    EXPECT_EQ(worthMore, players.Count());
    // Integer division drops the fraction, so a mean of 40.9 becomes 40 and fails the lower limit.
    const int64_t mean = abilities / players.Count();
    EXPECT_GT(mean, 40);
    EXPECT_LT(mean, 140);
}

TEST(GeneratedWorld, SameArgumentsSameBytes) {
    const mkgame::WorldOptions options{400, 231, 99};
    const mkgame::GeneratedWorld first = mkgame::GenerateWorld(options);
    const mkgame::GeneratedWorld second = mkgame::GenerateWorld(options);
    EXPECT_EQ(first.SaveGame, second.SaveGame);
    EXPECT_EQ(mkgame::SummaryText(first.Summary), mkgame::SummaryText(second.Summary));

    // Without this, a generator that ignored its third option would pass the comparison above.
    EXPECT_NE(mkgame::GenerateWorld({400, 231, 100}).SaveGame, first.SaveGame);
}

TEST(GeneratedWorld, SummaryNamesEveryCount) {
    mkgame::WorldSummary s;
    s.DatabaseVersion = 239;
    // Days count from 0, so day 0 of 2005 must print as 01.01.2005.
    s.GameDay = 0;
    s.GameYear = 2005;
    s.GameID = -5;
    // The twelve counts are all different, so two swapped labels would show in the text.
    s.Clubs = 1, s.Competitions = 2, s.Nations = 3, s.FirstNames = 4, s.SecondNames = 5, s.CommonNames = 6;
    s.Teams = 7, s.People = 8, s.PersonData = 9, s.PlayingData = 10, s.NonPlayingData = 11, s.Players = 12;
    EXPECT_EQ(
        mkgame::SummaryText(s),
        "DatabaseVersion: 239\nGameDate: 01.01.2005\nGameID: -5\nClubs: 1\nCompetitions: 2\nNations: 3\n"
        "FirstNames: 4\nSecondNames: 5\nCommonNames: 6\nTeams: 7\nPeople: 8\nPersonData: 9\n"
        "PlayingData: 10\nNonPlayingData: 11\nPlayers: 12\n");
}

TEST(GeneratedWorld, RefusesSizesAndVersionsOutOfRange) {
    const mkgame::WorldOptions cases[] = {
        {mkgame::MinimumPeople - 1, 244, 1}, {1000, 202, 1}, {1000, 245, 1}};
    for (const mkgame::WorldOptions& o : cases) {
        // Packs both options into one number: 1000 people and version 202 give 1000202.
        SCOPED_TRACE(o.people * 1000 + o.version);
        EXPECT_THROW(mkgame::GenerateWorld(o), std::invalid_argument);
    }
    // The limits themselves are allowed: the smallest size with the lowest version must load and
    // still contain a player.
    const auto smallest = LoadWorld(mkgame::GenerateWorld({mkgame::MinimumPeople, 203, 1}));
    EXPECT_EQ(smallest->People->Count(), mkgame::MinimumPeople);
    EXPECT_GT(smallest->People->PlayerList.Count(), 0);
}
