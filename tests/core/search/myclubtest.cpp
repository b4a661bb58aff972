/*
 * Checks how human managers and their clubs are found in a loaded game, and how the best player of
 * such a club is picked and described beside a player of another club. The fixture fills a small
 * world with records, writes and loads it once, and the tests then compare against the loaded
 * objects. Records refer to each other by position, so nations, clubs and teams are added before
 * the people who point to them, and everything before the load.
 */
#include <gtest/gtest.h>

#include "core/model/club.h"
#include "core/model/humanmanagers.h"
#include "core/model/playerinfotext.h"
#include "core/model/playerscoutrating.h"
#include "core/search/myclub.h"
#include "filterworld.h"

using namespace varrow;
using namespace varrow::test;

namespace {

constexpr uint8_t HumanManagerType = 9;
// These indexes go to the playing data's rating(); the one addPlayer sets to 18 is what makes a
// player a keeper, defender or striker here.
constexpr int GoalkeeperRating = 0;
constexpr int DefenderRating = 2;
constexpr int AttackerRating = 6;

// Castor Vale, managed by a human, with two defenders and a keeper in two squads; Dunmore with a
// defender and a striker of its own; a free agent striker.
class MyClubTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.addNation("Nation");
        castor = world.addClub("Castor Vale", 0);
        const int32_t castorFirst = world.addTeam(castor);
        const int32_t castorReserves = world.addTeam(castor, SearchWorld::byClub, -1, 0, 1);
        dunmore = world.addClub("Dunmore", 0);
        const int32_t dunmoreFirst = world.addTeam(dunmore);

        PlayerRecord& manager = world.addPlayer("Boss", "Ada");
        manager.person.recordType = HumanManagerType;
        // The contract alone ties the manager to Castor Vale, as he is given no team.
        manager.person.contracts = {contractWith(castor)};
        addPlayer("Stopper", DefenderRating, 150, castorFirst);
        addPlayer("Backup", DefenderRating, 90, castorReserves);
        addPlayer("Keeper", GoalkeeperRating, 120, castorFirst);
        addPlayer("Rival", DefenderRating, 140, dunmoreFirst);
        addPlayer("Striker", AttackerRating, 140, dunmoreFirst);
        addPlayer("Free", AttackerRating, 100, -1);
        world.load();
    }

    static fmwriter::ContractRecord contractWith(int32_t club) {
        fmwriter::ContractRecord contract;
        contract.employer = club;
        return contract;
    }

    // Must run before the load, which writes the records out. A team of -1 leaves the player
    // without one.
    void addPlayer(const QString& name, int rating, int16_t ability, int32_t team) {
        PlayerRecord& p = world.addPlayer(name);
        p.playing.rating(rating) = 18;
        p.person.playerPart.currentAbility = ability;
        p.person.team = team;
        // The link is kept on both sides: the player names his team and the team lists his
        // position. Stopper follows Boss, so two players exist by then and he is listed as 1, the
        // row load() gives him.
        if (team >= 0)
            world.teams[static_cast<size_t>(team)].members.push_back(
                static_cast<int32_t>(world.players.size() - 1));
    }

    Person& named(const QString& name) const {
        for (size_t i = 0; i < world.players.size(); ++i)
            if (world.person(static_cast<int32_t>(i)).secondName->name == name)
                return world.person(static_cast<int32_t>(i));
        // The result is a reference, so a mistyped name can't be answered with null.
        throw std::invalid_argument("no such person");
    }
    Club* club(int32_t position) const { return world.database->clubs->as<Club>(position); }

    // Declared before the world, so the locale is set before the game is built and restored after
    // the world is gone.
    LocaleGuard english{QLocale(QLocale::English, QLocale::UnitedStates)};
    SearchWorld world;
    int32_t castor = 0;
    int32_t dunmore = 0;
};

}  // namespace

TEST_F(MyClubTest, TheHumanManagerAndHisClub) {
    const std::vector<HumanManager> managers = findHumanManagers(*world.database->people);
    // An assertion that stops the test, since the lines below index the first element.
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0].person, &named("Boss"));
    EXPECT_EQ(managers[0].club, club(castor));
}

// Without a contract his club is the one whose team he is on; without either he has none. A game
// without human managers has none, and nothing fails.
TEST(HumanManagersTest, ClubFromTeamOrNone) {
    SearchWorld world;
    world.addNation("Nation");
    const int32_t club = world.addClub("Harbour", 0);
    const int32_t team = world.addTeam(club);
    world.addPlayer("On Team").person.recordType = HumanManagerType;
    // Only the person's own team field is set; the team's member list stays empty.
    world.players.back().person.team = team;
    world.addPlayer("Between Jobs").person.recordType = HumanManagerType;
    world.addPlayer("Staff").person.recordType = 1;
    world.load();
    const std::vector<HumanManager> managers = findHumanManagers(*world.database->people);
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_EQ(managers[0].club, world.database->clubs->as<Club>(club));
    EXPECT_EQ(managers[1].club, nullptr);
    EXPECT_EQ(yourBestHereText(managers[1].club, world.person(0)), QString());

    SearchWorld empty;
    empty.addPlayer("Player");
    EXPECT_TRUE(findHumanManagers(*empty.load().people).empty());
}

TEST_F(MyClubTest, YourBestHere) {
    // Taken from the loaded player, so the expected text follows the computed rating instead of a
    // fixed number.
    const double rating = named("Stopper").asPlayer()->scoutRating()->dRating;
    const QString best = QStringLiteral("Your best here: John Stopper (Ability 150, Scout Rating %1)")
                             .arg(formatPercent(rating));
    struct Case {
        const char* player;
        QString line;
    } cases[] = {
        {"Rival", best},         // a defender of another club: the better of the two defenders
        {"Backup", QString()},   // one of his own
        {"Striker", QString()},  // his club has no striker
        {"Free", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        EXPECT_EQ(yourBestHereText(club(castor), named(c.player)), c.line);
    }
    EXPECT_EQ(yourBestHereText(nullptr, named("Rival")), QString());
    EXPECT_EQ(bestOfClub(*club(castor), ScoutGroup::Goalkeeper), &named("Keeper"));
    EXPECT_EQ(bestOfClub(*club(dunmore), ScoutGroup::Goalkeeper), nullptr);
    // Backup is in the second squad, which counts as playing for the club too.
    EXPECT_TRUE(playsForClub(*club(castor), named("Backup")));
    EXPECT_FALSE(playsForClub(*club(castor), named("Rival")));
}
