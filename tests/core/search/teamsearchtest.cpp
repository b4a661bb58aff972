/*
 * Runs the club search on a small generated database: the text decides the clubs, the selected
 * club decides the squads on offer, and the squad index decides the team. The fixture builds the
 * clubs, loads them and binds the search, and each test then works through the text and selection
 * calls. A change to the world needs another load and bind, as the last test shows.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "core/model/club.h"
#include "core/model/team.h"
#include "core/search/teamsearch.h"
#include "filterworld.h"

using namespace varrow;
using namespace varrow::test;

namespace {

class TeamSearchTest : public ::testing::Test {
protected:
    // The names let "united" match by name, by alternative name and in either case, while one
    // matching club has no team and must stay out of the rows. Everything is added before load,
    // which makes the database the search is bound to.
    void SetUp() override {
        const int32_t nation = world.addNation("Nation");
        manchester = world.addClub("Manchester United", nation, "Man Utd");
        world.addTeam(manchester);
        // The last argument sets the kind of squad: 1 is shown as "Manchester United Reserves" and
        // the 10 below as "Manchester United U21".
        reserves = world.addTeam(manchester, SearchWorld::byClub, -1, 0, 1);
        world.addTeam(manchester, SearchWorld::byClub, -1, 0, 10);
        world.addClub("United Without Teams", nation);
        rovers = world.addClub("united Rovers", nation);
        world.addTeam(rovers);
        world.addTeam(world.addClub("Athletic", nation, "Newcastle UNITED"));
        world.addTeam(world.addClub("Zeta", nation));
        search.bindDatabase(&world.load());
    }

    QStringList clubRows() const {
        QStringList rows;
        for (int32_t row = 0; row < static_cast<int32_t>(search.matchingClubs().size()); ++row)
            rows << search.clubRowText(row);
        return rows;
    }
    QStringList squadTexts() const {
        QStringList texts;
        for (const TeamSearch::Squad& squad : search.squads()) texts << squad.text;
        return texts;
    }

    // Members are made in this order and destroyed in reverse, so the locale is set before the
    // world and the search exist, and the search goes before the database it is bound to.
    LocaleGuard english{QLocale(QLocale::English, QLocale::UnitedStates)};
    SearchWorld world;
    TeamSearch search;
    int32_t manchester = 0;
    int32_t reserves = 0;
    int32_t rovers = 0;
};

}  // namespace

// Athletic is found by its alternative name but listed under its own. "teams" matches just the
// club without teams and so gives no row, and an empty text gives none rather than every club.
TEST_F(TeamSearchTest, ClubsWithTeamsWhoseNameOrAltNameContainsTheText) {
    struct Case {
        QString text;
        QStringList rows;
    } cases[] = {
        {"united", {"Athletic", "Manchester United", "united Rovers"}},
        {"UNITED", {"Athletic", "Manchester United", "united Rovers"}},
        {"man utd", {"Manchester United"}},
        {"teams", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        search.setSearchText(c.text);
        EXPECT_EQ(clubRows(), c.rows);
        // The row just past the end gives an empty text; where nothing matched, that is row 0.
        EXPECT_EQ(search.clubRowText(static_cast<int32_t>(c.rows.size())), QString());
    }
}

TEST_F(TeamSearchTest, TheFirstClubIsSelectedWithAllSquads) {
    search.setSearchText("united");
    EXPECT_EQ(search.selectedClubRow(), 0);
    EXPECT_EQ(search.selectedClub()->name, "Athletic");
    EXPECT_EQ(squadTexts(), (QStringList{"All Squads", "Athletic"}));
    // Index 0, "All Squads", is a real choice without a single team, so a null team alone does not
    // mean that nothing is selected.
    EXPECT_EQ(search.selectedSquadIndex(), 0);
    EXPECT_EQ(search.selectedTeam(), nullptr);

    search.selectClubRow(1);
    EXPECT_EQ(search.selectedClub(), world.database->clubs->get(manchester));
    EXPECT_EQ(squadTexts(), (QStringList{"All Squads", "Manchester United", "Manchester United Reserves",
                                         "Manchester United U21"}));
    EXPECT_EQ(search.selectedSquadIndex(), 0);
    // "All Squads" takes index 0, so index 2 is the club's second team, the reserves.
    search.selectSquad(2);
    EXPECT_EQ(search.selectedTeam(), world.database->teams->get(reserves));
    EXPECT_EQ(search.selectedClub(), world.database->clubs->get(manchester));

    // The list ends at index 3. An index beyond it clears the selection instead of keeping the
    // reserves.
    search.selectSquad(9);
    EXPECT_EQ(search.selectedSquadIndex(), -1);
    EXPECT_EQ(search.selectedTeam(), nullptr);
}

TEST_F(TeamSearchTest, NoMatchingClubLeavesNoSquadOnOffer) {
    search.setSearchText("manchester");
    search.selectSquad(1);
    ASSERT_NE(search.selectedTeam(), nullptr);
    for (const QString& text : {QStringLiteral("manchester x"), QString()}) {
        SCOPED_TRACE(text.toStdString());
        search.setSearchText(text);
        EXPECT_EQ(search.selectedClub(), nullptr);
        EXPECT_TRUE(search.squads().empty());
        EXPECT_EQ(search.selectedSquadIndex(), -1);
        EXPECT_EQ(search.selectedTeam(), nullptr);
        search.selectFirstClub();
        EXPECT_EQ(search.selectedClubRow(), -1);
    }
}

TEST_F(TeamSearchTest, BindingRebuildsTheListFromTheTextWithNothingSelected) {
    search.setSearchText("rovers");
    ASSERT_EQ(clubRows(), QStringList{"united Rovers"});
    world.clubs[rovers].owner.name = "Rovers Reborn";
    world.addTeam(world.addClub("Bristol Rovers", 0));
    search.bindDatabase(&world.load());
    EXPECT_EQ(clubRows(), (QStringList{"Bristol Rovers", "Rovers Reborn"}));
    // Unlike setSearchText, binding selects no club, even though the kept text matches two.
    EXPECT_EQ(search.selectedClubRow(), -1);
    EXPECT_TRUE(search.squads().empty());
    EXPECT_EQ(search.searchText(), "rovers");

    // The list taking the focus selects its first club.
    search.selectFirstClub();
    EXPECT_EQ(search.selectedClub()->name, "Bristol Rovers");
    EXPECT_EQ(squadTexts(), (QStringList{"All Squads", "Bristol Rovers"}));

    search.bindDatabase(nullptr);
    EXPECT_TRUE(search.matchingClubs().empty());
}
