/*
 * Checks the search for a club by text and the choice of one of its squads. Binding a database and
 * setting a text each rebuild the list of clubs, but only setting the text also selects the first
 * row. Selecting a club rebuilds its squads with "All Squads" in front, and selecting a squad then
 * decides which team is reported. The fixture writes and loads a small game before each test, so
 * the records must be added before the load.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "FilterWorld.h"
#include "model/FMClub.h"
#include "model/FMTeam.h"
#include "search/TeamSearch.h"

using namespace varrow;
using namespace varrow::test;

namespace {

class TeamSearchTest : public ::testing::Test {
protected:
    // Records refer to each other by position, so the nation comes before its clubs and each club
    // before its teams.
    void SetUp() override {
        const int32_t nation = world.AddNation("Nation");
        manchester = world.AddClub("Manchester United", nation, "Man Utd");
        world.AddTeam(manchester);
        // The last argument is the team type: 1 appears as "Reserves" and 10 as "U21" in the squad
        // texts.
        reserves = world.AddTeam(manchester, TSearchWorld::ByClub, -1, 0, 1);
        world.AddTeam(manchester, TSearchWorld::ByClub, -1, 0, 10);
        // This club has no team, so neither "united" nor "teams" may list it.
        world.AddClub("United Without Teams", nation);
        rovers = world.AddClub("united Rovers", nation);
        world.AddTeam(rovers);
        // Only the alternative name contains "united", yet the row shows "Athletic".
        world.AddTeam(world.AddClub("Athletic", nation, "Newcastle UNITED"));
        world.AddTeam(world.AddClub("Zeta", nation));
        search.BindDatabase(&world.Load());
    }

    QStringList ClubRows() const {
        QStringList rows;
        for (int32_t row = 0; row < static_cast<int32_t>(search.MatchingClubs().size()); ++row)
            rows << search.ClubRowText(row);
        return rows;
    }
    QStringList SquadTexts() const {
        QStringList texts;
        for (const TTeamSearch::TSquad& squad : search.Squads()) texts << squad.Text;
        return texts;
    }

    // Members are built in this order and destroyed in reverse: the locale is set before anything
    // sorts, and the search goes before the database it is bound to.
    TLocaleGuard english{QLocale(QLocale::English, QLocale::UnitedStates)};
    TSearchWorld world;
    TTeamSearch search;
    int32_t manchester = 0;
    int32_t reserves = 0;
    int32_t rovers = 0;
};

}  // namespace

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
    // An empty text matches no club rather than every club. A row just past the end gives an empty
    // text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        search.SetSearchText(c.text);
        EXPECT_EQ(ClubRows(), c.rows);
        EXPECT_EQ(search.ClubRowText(static_cast<int32_t>(c.rows.size())), QString());
    }
}

TEST_F(TeamSearchTest, TheFirstClubIsSelectedWithAllSquads) {
    search.SetSearchText("united");
    EXPECT_EQ(search.SelectedClubRow(), 0);
    EXPECT_EQ(search.SelectedClub()->Name, "Athletic");
    EXPECT_EQ(SquadTexts(), (QStringList{"All Squads", "Athletic"}));
    EXPECT_EQ(search.SelectedSquadIndex(), 0);
    EXPECT_EQ(search.SelectedTeam(), nullptr);

    // Changing the club puts the squad choice back to "All Squads", which reports no single team.
    search.SelectClubRow(1);
    EXPECT_EQ(search.SelectedClub(), world.database->Clubs->Get(manchester));
    EXPECT_EQ(SquadTexts(), (QStringList{"All Squads", "Manchester United", "Manchester United Reserves",
                                         "Manchester United U21"}));
    EXPECT_EQ(search.SelectedSquadIndex(), 0);
    // Entry 0 is "All Squads", so index 2 is the club's second team.
    search.SelectSquad(2);
    EXPECT_EQ(search.SelectedTeam(), world.database->Teams->Get(reserves));
    EXPECT_EQ(search.SelectedClub(), world.database->Clubs->Get(manchester));

    // An index outside the four entries clears the choice instead of keeping the previous one.
    search.SelectSquad(9);
    EXPECT_EQ(search.SelectedSquadIndex(), -1);
    EXPECT_EQ(search.SelectedTeam(), nullptr);
}

TEST_F(TeamSearchTest, NoMatchingClubLeavesNoSquadOnOffer) {
    search.SetSearchText("manchester");
    // A team is selected first, so that the checks below show it being dropped.
    search.SelectSquad(1);
    ASSERT_NE(search.SelectedTeam(), nullptr);
    for (const QString& text : {QStringLiteral("manchester x"), QString()}) {
        SCOPED_TRACE(text.toStdString());
        search.SetSearchText(text);
        EXPECT_EQ(search.SelectedClub(), nullptr);
        EXPECT_TRUE(search.Squads().empty());
        EXPECT_EQ(search.SelectedSquadIndex(), -1);
        EXPECT_EQ(search.SelectedTeam(), nullptr);
        search.SelectFirstClub();
        EXPECT_EQ(search.SelectedClubRow(), -1);
    }
}

TEST_F(TeamSearchTest, BindingRebuildsTheListFromTheTextWithNothingSelected) {
    search.SetSearchText("rovers");
    ASSERT_EQ(ClubRows(), QStringList{"united Rovers"});
    world.clubs[rovers].owner.name = "Rovers Reborn";
    world.AddTeam(world.AddClub("Bristol Rovers", 0));
    // Load destroys the previous database, so the search is bound to the new one before it is used
    // again.
    search.BindDatabase(&world.Load());
    EXPECT_EQ(ClubRows(), (QStringList{"Bristol Rovers", "Rovers Reborn"}));
    EXPECT_EQ(search.SelectedClubRow(), -1);
    EXPECT_TRUE(search.Squads().empty());
    EXPECT_EQ(search.SearchText(), "rovers");

    // The list taking the focus selects its first club.
    search.SelectFirstClub();
    EXPECT_EQ(search.SelectedClub()->Name, "Bristol Rovers");
    EXPECT_EQ(SquadTexts(), (QStringList{"All Squads", "Bristol Rovers"}));

    search.BindDatabase(nullptr);
    EXPECT_TRUE(search.MatchingClubs().empty());
}
