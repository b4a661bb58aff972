/*
 * Tests the player search of TFMFilter on small worlds that each test builds for itself. The usual
 * path adds records to a TSearchWorld, calls Load to get a database, binds a filter to it, edits
 * the criteria and compares the list Execute fills, by second name. Binding has to come before
 * combo items are selected, because it fills the combo lists and clears earlier selections. The
 * Search helper takes a new filter on every call, so table-driven cases cannot affect one another.
 * Tests that need callbacks, several searches on one filter or the loaded records themselves keep
 * their own filter.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

#include "FilterWorld.h"
#include "model/FMCompetition.h"
#include "model/FMNation.h"
#include "model/FMPersonKinds.h"
#include "model/FMPlayingData.h"
#include "search/FMFilter.h"

using namespace varrow;
using namespace varrow::test;

namespace {

using TEdit = std::function<void(TSearchCriteria&)>;

// Loads the world, binds a filter to it and searches with the criteria as the edit leaves them.
QStringList Search(TSearchWorld& world, const TEdit& edit) {
    TFMFilter filter;
    // Binding comes before the edit: the edits look up combo texts by IndexOf, which needs filled
    // lists, and a later bind would clear the selected items again.
    filter.BindDatabase(&world.Load());
    edit(filter.Criteria());
    std::vector<TFMPerson*> players;
    // EXPECT rather than ASSERT is needed here, since the fatal macros of GoogleTest contain a
    // plain return and do not compile in a function that returns a value.
    EXPECT_TRUE(filter.Execute(players));
    return SecondNames(players);
}

// Selects a combo item by its text, so a case does not depend on where sorting placed it. A
// missing text fails the assertion and returns from this helper alone; the calling edit goes on,
// and the search then runs without that selection.
template <class Combo>
void Select(Combo& combo, const QString& text) {
    const int32_t index = combo.IndexOf(text);
    ASSERT_NE(index, -1) << text.toStdString();
    combo.SetItemIndex(index);
}

// Gives a contract whose other fields keep the defaults of ContractRecord. Those defaults count as
// a full-time club contract with a wage of 1000, as the contract type and wage cases show. The
// default expiry, day 180 of 2007, is more than a year after the game date.
fmwriter::ContractRecord ClubContract(uint16_t expiryDay = 180, uint16_t expiryYear = 2007) {
    fmwriter::ContractRecord contract;
    contract.expiryDay = expiryDay;
    contract.expiryYear = expiryYear;
    return contract;
}

// The expiry and the remaining fields keep the record's defaults; a test that needs more, such as
// the loan with an old expiry year, changes the returned copy.
fmwriter::ContractRecord OtherContract(uint8_t contractType) {
    fmwriter::ContractRecord contract;
    contract.contractType = contractType;
    return contract;
}

constexpr uint8_t LoanContract = 1;
constexpr uint8_t TrialContract = 2;

}  // namespace

// With no criterion active the search is the first pass alone, so a single status text is
// expected. The two non-players stand between the players to show that they are skipped without
// disturbing the order, and the player whose record type is changed to 3 must still be found.
TEST(FilterTest, WithoutCriteriaEveryPlayerInTableOrder) {
    TSearchWorld world;
    world.AddNation("Nation");
    world.AddPlayer("First");
    world.AddNonPlayer(1, "Coach");
    world.AddPlayer("Second").person.recordType = 3;
    world.AddNonPlayer(8, "Youth");
    world.AddPlayer("Third");

    TFMFilter filter;
    filter.BindDatabase(&world.Load());
    QStringList status;
    filter.OnStatus = [&](const QString& text) { status << text; };
    std::vector<TFMPerson*> players;
    EXPECT_TRUE(filter.Execute(players));
    EXPECT_EQ(SecondNames(players), (QStringList{"First", "Second", "Third"}));
    EXPECT_EQ(status, QStringList{"Finding Players"});
}

TEST(FilterTest, EmptyOrUnboundDatabaseGivesAnEmptyList) {
    TFMFilter unbound;
    // The list starts with three null entries so that the check for an empty result proves that
    // Execute replaces old content. An untouched list would still have size 3.
    std::vector<TFMPerson*> players(3, nullptr);
    EXPECT_TRUE(unbound.Execute(players));
    EXPECT_TRUE(players.empty());

    TSearchWorld world;
    TFMFilter filter;
    filter.BindDatabase(&world.Load());
    // An active criterion makes the search run a further pass over an empty player list, which
    // must still succeed and leave nothing behind.
    filter.Criteria().speMinAge.SetValue(20);
    players.assign(2, nullptr);
    EXPECT_TRUE(filter.Execute(players));
    EXPECT_TRUE(players.empty());
}

// OnShowCriteria runs inside Execute, and its return value decides whether the search goes on. On
// false, Execute returns false and leaves the caller's list as it was, but edits made by the
// handler stay in the filter's criteria.
TEST(FilterTest, CancelLeavesTheListAndKeepsTheEditedCriteria) {
    TSearchWorld world;
    world.AddNation("Nation");
    world.AddPlayer("Young").person.dateOfBirth = {100, 1990};
    world.AddPlayer("Old").person.dateOfBirth = {100, 1970};
    TFMFilter filter;
    filter.BindDatabase(&world.Load());

    bool confirm = false;
    filter.OnShowCriteria = [&](TSearchCriteria& criteria) {
        criteria.speMinAge.SetValue(30);
        criteria.speMaxAge.SetValue(99);
        return confirm;
    };
    // The list holds one real player beforehand, so both a cleared list and a freshly filled one
    // would differ from it.
    TFMPerson* before = &world.Person(0);
    std::vector<TFMPerson*> players{before};
    EXPECT_FALSE(filter.Execute(players));
    EXPECT_EQ(players, std::vector<TFMPerson*>{before});
    EXPECT_EQ(filter.Criteria().speMinAge.Value(), 30);

    // The next search that is confirmed uses what the cancelled one left in the controls.
    confirm = true;
    // This handler changes nothing, so the range 30 - 99 can come only from the cancelled call. On
    // the game date the two players are 15 and 35 years old, which leaves "Old".
    filter.OnShowCriteria = [&](TSearchCriteria&) { return confirm; };
    EXPECT_TRUE(filter.Execute(players));
    EXPECT_EQ(SecondNames(players), QStringList{"Old"});
}

// Each pass reports its status text once and then its progress after every player. With three
// players the percentages are 100/3, 200/3 and 300/3 rounded down, so 33, 66, 100 appears once for
// each of the three passes. Both criteria are wide enough to keep all three players, so no pass is
// shorter than another.
TEST(FilterTest, StatusAndProgressOfEachPass) {
    TSearchWorld world;
    world.AddNation("Nation");
    for (const char* name : {"A", "B", "C"}) world.AddPlayer(name);
    TFMFilter filter;
    filter.BindDatabase(&world.Load());
    QStringList status;
    std::vector<int32_t> progress;
    filter.OnStatus = [&](const QString& text) { status << text; };
    filter.OnProgress = [&](int32_t percent) { progress.push_back(percent); };
    filter.Criteria().speAbilityMin.SetValue(1);
    filter.Criteria().speMaxIntGoals.SetValue(5);
    std::vector<TFMPerson*> players;
    filter.Execute(players);
    EXPECT_EQ(status, (QStringList{"Finding Players", "Checking Ability", "Checking International Goals"}));
    EXPECT_EQ(progress, (std::vector<int32_t>{33, 66, 100, 33, 66, 100, 33, 66, 100}));
}

// Two passes remove players from different places: ability 100 and up drops P2 (90) and P5 (80),
// caps 1 - 1 drops P3 and P7 (0). The survivors P1, P4 and P6 must keep their order.
TEST(FilterTest, TheResultKeepsPlayerListOrderAcrossPasses) {
    TSearchWorld world;
    world.AddNation("Nation");
    const char* names[] = {"P1", "P2", "P3", "P4", "P5", "P6", "P7"};
    const int16_t abilities[] = {120, 90, 130, 140, 80, 150, 160};
    const uint8_t caps[] = {1, 1, 0, 1, 1, 1, 0};
    for (size_t i = 0; i < std::size(names); ++i) {
        TPlayerRecord& player = world.AddPlayer(names[i]);
        player.person.playerPart.CurrentAbility = abilities[i];
        player.person.caps = caps[i];
        // A staff record after P4 makes positions in the people table differ from positions among
        // the players from there on, so mixing up the two kinds of index would show.
        if (i == 3) world.AddNonPlayer(1, "Staff");
    }
    EXPECT_EQ(Search(world,
                     [](TSearchCriteria& c) {
                         c.speAbilityMin.SetValue(100);
                         c.speMinCaps.SetValue(1);
                         c.speMaxCaps.SetValue(1);
                     }),
              (QStringList{"P1", "P4", "P6"}));
}

TEST(FilterTest, RangeFamiliesAndTheirOffValues) {
    TSearchWorld world;
    const int32_t nation = world.AddNation("Nation");
    const int32_t club = world.AddClub("Club", nation);
    // 40000 does not fit a signed 16-bit number, where it would read as -25536 and fall below any
    // positive minimum.
    const int32_t bigTeam = world.AddTeam(club, TSearchWorld::ByClub, -1, 40000);
    const int32_t smallTeam = world.AddTeam(club, TSearchWorld::ByClub, -1, 100);

    TPlayerRecord& young = world.AddPlayer("Young");  // age 0, free agent, value 0
    // Born on the game date itself, day 214 of 2005, which gives age 0, the value needed to tell a
    // range of 0 - 0 that is off from one that really compares.
    young.person.dateOfBirth = {214, 2005};
    young.person.playerPart.Value = 0;

    TPlayerRecord& old = world.AddPlayer("Old");  // age 35
    old.person.dateOfBirth = {120, 1970};
    old.person.team = bigTeam;
    // 200 caps and 150 goals lie above 127. Read as signed bytes they would be -56 and -106, and
    // the two "unsigned" cases below would lose this player.
    old.person.caps = 200;
    old.person.internationalGoals = 150;
    old.person.playerPart.CurrentAbility = 200;
    old.person.playerPart.PotentialAbility = 200;
    old.person.playerPart.HomeReputation = 10000;
    old.person.playerPart.SaleValue = 1;
    old.playing.Attribute(static_cast<int>(TFMAttribute::Pace)) = 20;

    TPlayerRecord& mid = world.AddPlayer("Mid");  // age 25
    mid.person.team = smallTeam;
    // 250 here and 12000 below lie above the top values 200 and 10000 at which those ranges are
    // off. A player beyond the top is kept while the range is off, but a comparison against it
    // would remove him.
    mid.person.playerPart.CurrentAbility = 250;
    mid.person.playerPart.HomeReputation = 12000;

    const QStringList all{"Young", "Old", "Mid"};
    // Each case edits one range. A family is off at one exact pair of bounds, for example 0 - 0
    // for age and value, 0 - 200 for ability, 0 - 10000 for home reputation and 0 - 20 for pace;
    // at other bounds both ends are compared, inclusively. Raising a minimum while its maximum
    // stays at 0 therefore keeps nobody, and selecting exactly 0 takes a negative minimum, such as
    // -1 - 0 for age or -5 - 0 for value.
    struct Case {
        const char* name;
        TEdit edit;
        QStringList kept;
    } cases[] = {
        {"age off at 0 - 0", [](auto& c) { c.speMaxAge.SetValue(0); }, all},
        {"age 20 - 0 removes everyone above 0 and below 20", [](auto& c) { c.speMinAge.SetValue(20); }, {}},
        {"age -1 - 0 keeps age 0 alone", [](auto& c) { c.speMinAge.SetValue(-1); }, {"Young"}},
        {"age 25 - 35, both bounds inclusive",
         [](auto& c) {
             c.speMinAge.SetValue(25);
             c.speMaxAge.SetValue(35);
         },
         {"Old", "Mid"}},
        {"ability off at 0 - 200 keeps 250", [](auto& c) { c.speAbilityMax.SetValue(200); }, all},
        {"ability 0 - 199", [](auto& c) { c.speAbilityMax.SetValue(199); }, {"Young"}},
        {"potential 0 - 199", [](auto& c) { c.spePotentialAbilityMax.SetValue(199); }, {"Young", "Mid"}},
        {"minimum above maximum",
         [](auto& c) { c.speAbilityMin.SetValue(150), c.speAbilityMax.SetValue(100); },
         {}},
        {"home reputation off at 0 - 10000 keeps 12000",
         [](auto& c) { c.speHomeReputationMax.SetValue(10000); }, all},
        {"home reputation 0 - 9999", [](auto& c) { c.speHomeReputationMax.SetValue(9999); }, {"Young"}},
        {"squad reputation is unsigned",
         [](auto& c) {
             // A minimum of 1 excludes the free agent, whose squad reputation counts as 0, while
             // the teams with 40000 and 100 both lie inside the range.
             c.speSquadReputationMin.SetValue(1);
             c.speSquadReputationMax.SetText("65535");
         },
         {"Old", "Mid"}},
        {"squad reputation of a free agent is 0",
         [](auto& c) { c.speSquadReputationMax.SetValue(100); },
         {"Young", "Mid"}},
        {"pace off at 0 - 20", [](auto& c) { c.speMaxPace.SetValue(20); }, all},
        {"pace 0 - 19", [](auto& c) { c.speMaxPace.SetValue(19); }, {"Young", "Mid"}},
        {"value -5 - 0", [](auto& c) { c.speMinValue.SetValue(-5); }, {"Young"}},
        {"value 1000 with the maximum left at 0", [](auto& c) { c.speMinValue.SetValue(1000); }, {}},
        {"sale value 2 - 300000",
         [](auto& c) {
             // "Old" has a sale value of 1 and falls just below the minimum; the other two keep
             // the default of the record, which lies inside the range.
             c.speMinSaleValue.SetValue(2);
             c.speMaxSaleValue.SetValue(300000);
         },
         {"Young", "Mid"}},
        {"caps are unsigned",
         [](auto& c) {
             c.speMinCaps.SetValue(150);
             c.speMaxCaps.SetValue(255);
         },
         {"Old"}},
        {"international goals are unsigned",
         [](auto& c) {
             c.speMinIntGoals.SetValue(100);
             c.speMaxIntGoals.SetValue(200);
         },
         {"Old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Search(world, c.edit), c.kept);
    }
}

// Age is the difference of the years, less one while the game day number is below the birth day
// number: 2005 - 1980 = 25 on day 100, but 24 on day 99. Numbers are compared, not calendar dates.
// Because 1980 is a leap year, its day 100 has the same date as day 99 of 2005, so a comparison by
// date would already give 25 there.
TEST(FilterTest, AgeCountsStoredDayNumbers) {
    struct Case {
        uint16_t gameDay;
        int32_t age;
    } cases[] = {{100, 25}, {99, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameDay);
        TSearchWorld world;
        // The game day has to be set before Search loads the world, which is why every case builds
        // a world of its own.
        world.gameDay = c.gameDay;
        world.AddNation("Nation");
        world.AddPlayer("Born").person.dateOfBirth = {100, 1980};
        EXPECT_EQ(Search(world,
                         [&](TSearchCriteria& criteria) {
                             // Equal bounds accept exactly one age, so the player is found only if
                             // the computed age is neither higher nor lower.
                             criteria.speMinAge.SetValue(c.age);
                             criteria.speMaxAge.SetValue(c.age);
                         }),
                  QStringList{"Born"});
    }
}

// The bounds are whole numbers but the rating is not. For a rating between whole and whole + 1, a
// rating rounded down would wrongly pass the first case and one rounded up would wrongly pass the
// third; the unrounded value passes the second alone.
TEST(FilterTest, ScoutRatingIsComparedWithItsFraction) {
    TSearchWorld world;
    world.AddNation("Nation");
    world.AddPlayer("Keeper").playing.Rating(static_cast<int>(TFMPosition::Goalkeeper)) = 20;
    TFMFilter filter;
    filter.BindDatabase(&world.Load());
    auto* player = world.Person(0).AsPlayer();
    const double rating = player->GetScoutRating()->BestRating;
    // These two checks guard the test's own premise. A rating above 1 keeps the lower bound from
    // becoming 0, and without a fraction the first case would rightly keep the player.
    ASSERT_GT(rating, 1.0);
    ASSERT_NE(rating, std::floor(rating));
    const auto whole = static_cast<int32_t>(std::floor(rating));

    struct Case {
        int32_t min, max;
        size_t kept;
    } cases[] = {{whole, whole, 0}, {whole, whole + 1, 1}, {whole + 1, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min);
        // The filter is shared by the cases, so both bounds are set each time and nothing of the
        // previous range remains.
        filter.Criteria().speScoutRatingMin.SetValue(c.min);
        filter.Criteria().speScoutRatingMax.SetValue(c.max);
        std::vector<TFMPerson*> players;
        filter.Execute(players);
        EXPECT_EQ(players.size(), c.kept);
    }
}

// The text may match anywhere in the full name or in the common name. AddPlayer takes the second
// name first, so "hn sm" matches across the space of "John Smith". Case is ignored for accented
// letters too. A single space is a real criterion and is not trimmed: it finds "Silva" through the
// common name, but not "Solo", whose full name has no space because the first name is empty.
TEST(FilterTest, NameMatchesFullOrCommonNameIgnoringCase) {
    TSearchWorld world;
    world.AddNation("Nation");
    world.AddPlayer("Smith", "John");
    world.SetCommonName(world.AddPlayer("Silva", ""), QString::fromUtf8("Pelé Junior"));
    world.SetCommonName(world.AddPlayer("Nascimento", "Edson"), QString::fromUtf8("Pelé"));
    world.AddPlayer("Solo", "");
    struct Case {
        QString text;
        QStringList kept;
    } cases[] = {
        {"SMITH", {"Smith"}},
        {"hn sm", {"Smith"}},
        {QString::fromUtf8("PELÉ"), {"Silva", "Nascimento"}},
        {" ", {"Smith", "Silva", "Nascimento"}},
        {" solo", {}},
        {"xyz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Search(world, [&](TSearchCriteria& criteria) { criteria.edName = c.text; }), c.kept);
    }
}

TEST(FilterTest, NameMatchesAcrossTheSpaceOfTheFullName) {
    // The filter does not build each full name; whatever it does must agree with the full name.
    TSearchWorld world;
    world.AddNation("Nation");
    world.AddPlayer("Smith", "John");
    world.AddPlayer("Smith", "");
    world.AddPlayer("", "John");
    world.AddPlayer("de la Cruz", "Ana Maria");
    world.AddPlayer("", "");
    TFMFilter filter;
    filter.BindDatabase(&world.Load());
    // The texts are picked for the joint between first and second name: a space at the start, the
    // end or the middle, two spaces, a text running past the end of the name, and spaces that
    // belong to "Ana Maria" or "de la Cruz" rather than to the joint.
    const QStringList texts = {"john smith", "N S",       "n ",         " ",      "  ",
                               "n smith ",   "hn smithx", "Maria de",   "a de l", "ana maria de la cruz",
                               "ria de la",  "a m",       "na maria d", "john",   "h"};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        filter.Criteria().edName = text;
        std::vector<TFMPerson*> players;
        filter.Execute(players);
        std::vector<TFMPerson*> expected;
        // The expected list comes from the full names themselves. Every record in this world is a
        // player, so no check of the kind is needed, and the table order equals the result order.
        // Pointers are compared because second names would not tell the two Smiths apart.
        for (int32_t i = 0; i < world.database->People->Count(); ++i)
            if (world.Person(i).GetFullName().contains(text, Qt::CaseInsensitive))
                expected.push_back(&world.Person(i));
        EXPECT_EQ(players, expected);
    }
}

// Two nations share the name "Utopia". "First" belongs to the first of them and must be left out
// when the second is selected, which a comparison by name would get wrong. "Dual" belongs to
// "Other" and is found through his other nationality.
TEST(FilterTest, NationIsMatchedByRecordNotByName) {
    TSearchWorld world;
    world.AddNation("Utopia");
    const int32_t second = world.AddNation("Utopia");
    world.AddNation("Other");
    world.AddPlayer("First");
    world.AddPlayer("Second").person.nation = second;
    TPlayerRecord& dual = world.AddPlayer("Dual");
    dual.person.nation = 2;
    dual.person.otherNationsFlag = 1;
    dual.person.otherNations = {{2, 9, second}};
    EXPECT_EQ(Search(world,
                     [](TSearchCriteria& c) {
                         // Equal texts keep table order: the second "Utopia" item is the second record.
                         c.cmbNation.SetItemIndex(c.cmbNation.IndexOf("Utopia") + 1);
                     }),
              (QStringList{"Second", "Dual"}));
}

// Only the nation created with the value 2 counts here; the one with 1 does not, whether as
// nationality or as other nationality.
TEST(FilterTest, EUNationalByNationalityOrOtherNationality) {
    TSearchWorld world;
    world.AddNation("Outside");
    const int32_t eu = world.AddNation("Member", 2);
    const int32_t candidate = world.AddNation("Candidate", 1);
    world.AddPlayer("Outsider");
    world.AddPlayer("Member").person.nation = eu;
    world.AddPlayer("Candidate").person.nation = candidate;
    TPlayerRecord& dual = world.AddPlayer("Dual");
    dual.person.otherNationsFlag = 1;
    // The nation that counts is the second entry, so a search that looked no further than the
    // first other nationality would miss "Dual".
    dual.person.otherNations = {{2, 9, candidate}, {2, 9, eu}};
    EXPECT_EQ(Search(world, [](TSearchCriteria& c) { c.cbEUNational = true; }),
              (QStringList{"Member", "Dual"}));
}

// "Based" goes by the nation of the club for a player with a team, not by his nationality, so
// "Foreigner" is based at home. A player without a team is placed by his nationality, and his
// other nationalities do not count: "FreeAbroad" is not found at home.
TEST(FilterTest, BasedAndDivision) {
    TSearchWorld world;
    const int32_t home = world.AddNation("Home");
    const int32_t abroad = world.AddNation("Abroad");
    const int32_t first = world.AddCompetition("First Division");
    const int32_t second = world.AddCompetition("Second Division");
    const int32_t club = world.AddClub("Club", home);
    const int32_t firstTeam = world.AddTeam(club, TSearchWorld::ByClub, first);
    const int32_t reserves = world.AddTeam(club, TSearchWorld::ByClub, second);
    // This team belongs to a nation instead of a club. Its player is found by division but is
    // based nowhere, although both the nation and his nationality are "Home".
    const int32_t nationalTeam = world.AddTeam(home, TSearchWorld::ByNation, first);

    TPlayerRecord& foreigner = world.AddPlayer("Foreigner");
    foreigner.person.nation = abroad;
    foreigner.person.team = firstTeam;
    world.AddPlayer("Reserve").person.team = reserves;
    world.AddPlayer("International").person.team = nationalTeam;
    world.AddPlayer("FreeHome");
    TPlayerRecord& freeAbroad = world.AddPlayer("FreeAbroad");
    freeAbroad.person.nation = abroad;
    freeAbroad.person.otherNationsFlag = 1;
    freeAbroad.person.otherNations = {{2, 9, home}};

    struct Case {
        const char* name;
        TEdit edit;
        QStringList kept;
    } cases[] = {
        {"based at home", [](auto& c) { Select(c.cmbBased, "Home"); }, {"Foreigner", "Reserve", "FreeHome"}},
        {"based abroad", [](auto& c) { Select(c.cmbBased, "Abroad"); }, {"FreeAbroad"}},
        {"first division",
         [](auto& c) { Select(c.cmbDivision, "First Division"); },
         {"Foreigner", "International"}},
        {"second division", [](auto& c) { Select(c.cmbDivision, "Second Division"); }, {"Reserve"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Search(world, c.edit), c.kept);
    }
}

TEST(FilterTest, PositionGroupsKeepARatingOf15) {
    using enum TFMPosition;
    // The box is a pointer to member, so one loop can tick a different check box for each case.
    // The last three groups, left side, right side and central, cut across the others: an
    // attacking midfielder, a wing back and a defender stand for them.
    struct Case {
        bool TSearchCriteria::*box;
        TFMPosition rated;
    } cases[] = {
        {&TSearchCriteria::cbGoalkeeper, Goalkeeper},
        {&TSearchCriteria::cbSweeper, Sweeper},
        {&TSearchCriteria::cbDefender, DefenderRight},
        {&TSearchCriteria::cbDefensiveMidfielder, DefMidfielderCentral},
        {&TSearchCriteria::cbMidfielder, MidfielderLeft},
        {&TSearchCriteria::cbAttackingMidfielder, AttMidfielderRight},
        {&TSearchCriteria::cbAttacker, AttackerCentral},
        {&TSearchCriteria::cbWingBack, WingBackLeft},
        {&TSearchCriteria::cbFreeRole, FreeRole},
        {&TSearchCriteria::cbLeftSide, AttMidfielderLeft},
        {&TSearchCriteria::cbRightSide, WingBackRight},
        {&TSearchCriteria::cbCentral, DefenderCentral},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Positions[static_cast<size_t>(c.rated)].Name);
        TSearchWorld world;
        world.AddNation("Nation");
        // 15 and 14 lie on either side of the limit: the comparison includes 15. The expected
        // result also relies on the default ratings of both players being below 15, or "Fourteen"
        // would be kept through another position in the group.
        world.AddPlayer("Fifteen").playing.Rating(static_cast<int>(c.rated)) = 15;
        world.AddPlayer("Fourteen").playing.Rating(static_cast<int>(c.rated)) = 14;
        EXPECT_EQ(Search(world, [&](TSearchCriteria& criteria) { criteria.*c.box = true; }),
                  QStringList{"Fifteen"});
    }
}

// Ticked groups are combined, so a player has to satisfy each of them, but a single rating may
// serve for several. DefenderLeft at 15 fulfils both boxes, while DefenderRight at 20 fulfils the
// defender box and not the left side.
TEST(FilterTest, OneRatingCountsForTwoGroups) {
    TSearchWorld world;
    world.AddNation("Nation");
    world.AddPlayer("LeftBack").playing.Rating(static_cast<int>(TFMPosition::DefenderLeft)) = 15;
    world.AddPlayer("RightBack").playing.Rating(static_cast<int>(TFMPosition::DefenderRight)) = 20;
    EXPECT_EQ(Search(world,
                     [](TSearchCriteria& c) {
                         c.cbDefender = true;
                         c.cbLeftSide = true;
                     }),
              QStringList{"LeftBack"});
}

TEST(FilterTest, ContractItems) {
    // The game date is day 214 of 2005; one year later is day 214 of 2006.
    TSearchWorld world;
    const int32_t nation = world.AddNation("Nation");
    const int32_t team = world.AddTeam(world.AddClub("Club", nation));
    // The return type is spelled out because a lambda without it would return a copy, and the
    // birth dates set on the result below would never reach the world.
    auto contracted = [&](const char* name, fmwriter::ContractRecord contract) -> TPlayerRecord& {
        TPlayerRecord& player = world.AddPlayer(name);
        player.person.team = team;
        player.person.contracts = {contract};
        return player;
    };
    world.AddPlayer("Free");
    contracted("EndsToday", ClubContract(214, 2005));
    contracted("EndsTomorrow", ClubContract(215, 2005));
    contracted("EndsInAYear", ClubContract(214, 2006));
    contracted("EndsLater", ClubContract(215, 2006));
    // An expiry in 1900 stands for a contract without an end. It is kept by the expired, expiring
    // and unprotected items alike.
    contracted("NoEnd", ClubContract(1, 1900));
    // On day 214 of 2005 this player is exactly 16, and the next one, born on day 213 of 1988, is
    // 17. Their contracts are the same, so the unprotected item has to tell them apart by age
    // alone.
    contracted("Sixteen", ClubContract(100, 2009)).person.dateOfBirth = {214, 1989};
    contracted("Seventeen", ClubContract(100, 2009)).person.dateOfBirth = {213, 1988};
    // The loan looks expired and its player is 10 years old, yet no item may keep him, because he
    // has no club contract. Having a team, he is no free transfer either.
    fmwriter::ContractRecord loan = OtherContract(LoanContract);
    loan.expiryYear = 1990;
    contracted("Loaned", loan).person.dateOfBirth = {100, 1995};

    struct Case {
        // Both date limits are inclusive: a contract ending today already counts as expired, and
        // one ending on day 214 of 2006 is still expiring while day 215 is too late. Expired
        // contracts are kept by the expiring item too.
        TContractItem item;
        QStringList kept;
    } cases[] = {
        {TContractItem::FreeTransfer, {"Free"}},
        {TContractItem::Expired, {"EndsToday", "NoEnd"}},
        {TContractItem::Expiring, {"EndsToday", "EndsTomorrow", "EndsInAYear", "NoEnd"}},
        {TContractItem::Unprotected, {"NoEnd", "Sixteen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ContractItems()[static_cast<int>(c.item)].toStdString());
        EXPECT_EQ(Search(world,
                         [&](TSearchCriteria& criteria) {
                             criteria.cmbContract.SetItemIndex(static_cast<int32_t>(c.item));
                         }),
                  c.kept);
    }
}

// The flag has to be exactly 1, so "FlagTwo" is dropped, and the contract has to end within a year
// of day 214 of 2005. Day 100 of 2006 qualifies, as does the past date in 2004; day 100 of 2007
// does not.
TEST(FilterTest, LeavingOnBosmanNeedsTheFlagAndAnExpiringContract) {
    TSearchWorld world;
    world.AddNation("Nation");
    auto bosman = [&](const char* name, uint8_t flag, uint16_t expiryYear) {
        fmwriter::ContractRecord contract = ClubContract(100, expiryYear);
        contract.leavingOnBosman = flag;
        world.AddPlayer(name).person.contracts = {contract};
    };
    bosman("Leaving", 1, 2006);
    bosman("AlreadyGone", 1, 2004);
    bosman("TooLate", 1, 2007);
    bosman("FlagTwo", 2, 2006);
    bosman("Staying", 0, 2006);
    world.AddPlayer("Loaned").person.contracts = {OtherContract(LoanContract)};
    EXPECT_EQ(Search(world, [](TSearchCriteria& c) { c.cbLeavingOnBosman = true; }),
              (QStringList{"Leaving", "AlreadyGone"}));
}

TEST(FilterTest, ReleaseClauses) {
    TSearchWorld world;
    world.AddNation("Nation");
    // Each clause is a pair of kind and fee. The cases below take 2 and 10 as non-promotion, 1 and
    // 9 as relegation, with 10 and 9 being the active forms, and 0 as the minimum fee.
    auto clauses = [&](const char* name, std::vector<fmwriter::ClauseRecord> list) {
        fmwriter::ContractRecord contract = ClubContract();
        contract.clauses = std::move(list);
        world.AddPlayer(name).person.contracts = {contract};
    };
    clauses("NonPromotion", {{2, 500}});
    clauses("NonPromotionActive", {{10, 700}});
    // Both clauses are of the non-promotion kind and the later one decides: the player is not
    // found as active, and his fee is 300, not 700, so the range 500 - 700 drops him.
    clauses("LastCounts", {{10, 700}, {2, 300}});
    clauses("Relegation", {{1, 400}});
    clauses("RelegationActive", {{9, 900}});
    clauses("MinimumFee", {{0, 5000}});
    clauses("Both", {{2, 500}, {1, 550}});
    clauses("None", {});
    world.AddPlayer("Loaned").person.contracts = {OtherContract(LoanContract)};

    using C = TSearchCriteria;
    // The fee range is shared by the three kinds of clause and works only together with a ticked
    // kind. At 0 - 0 it accepts any fee. With two kinds ticked, each needs a clause whose fee is
    // in range, as 500 and 550 are in 450 - 600.
    auto fee = [](C& c, int32_t min, int32_t max) {
        c.speMinReleaseFee.SetValue(min);
        c.speMaxReleaseFee.SetValue(max);
    };
    struct Case {
        const char* name;
        TEdit edit;
        QStringList kept;
    } cases[] = {
        {"non promotion",
         [](C& c) { c.cbNonPromotion = true; },
         {"NonPromotion", "NonPromotionActive", "LastCounts", "Both"}},
        {"non promotion active",
         [](C& c) { c.cbNonPromotion = c.cbNonPromotionActive = true; },
         {"NonPromotionActive"}},
        {"non promotion, fee 500 - 700",
         [&](C& c) { c.cbNonPromotion = true, fee(c, 500, 700); },
         {"NonPromotion", "NonPromotionActive", "Both"}},
        {"relegation", [](C& c) { c.cbRelegation = true; }, {"Relegation", "RelegationActive", "Both"}},
        {"relegation active",
         [](C& c) { c.cbRelegation = c.cbRelegationActive = true; },
         {"RelegationActive"}},
        {"minimum fee at 0 - 0 keeps any fee", [](C& c) { c.cbMinimumFee = true; }, {"MinimumFee"}},
        {"minimum fee, fee 0 - 4999", [&](C& c) { c.cbMinimumFee = true, fee(c, 0, 4999); }, {}},
        {"both kinds, each within the range",
         [&](C& c) { c.cbNonPromotion = c.cbRelegation = true, fee(c, 450, 600); },
         {"Both"}},
        {"the fee range alone sets nothing",
         [&](C& c) { c.cbNonPromotionActive = c.cbRelegationActive = true, fee(c, 1, 2); },
         {"NonPromotion", "NonPromotionActive", "LastCounts", "Relegation", "RelegationActive", "MinimumFee",
          "Both", "None", "Loaned"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Search(world, c.edit), c.kept);
    }
}

// Transfer status is tested bit by bit: 3 is 1 and 2 together, so "Both" appears under transfer
// listed and under listed for loan. The value 8 also counts as transfer listed, while 16 counts as
// neither.
TEST(FilterTest, TransferAndSquadStatus) {
    TSearchWorld world;
    world.AddNation("Nation");
    auto status = [&](const char* name, uint8_t transferStatus, int8_t squadStatus) {
        fmwriter::ContractRecord contract = ClubContract();
        contract.transferStatus = transferStatus;
        contract.squadStatus = squadStatus;
        world.AddPlayer(name).person.contracts = {contract};
    };
    // A squad status of -1 must not be taken for the first item, which stands for the value 0.
    status("ByClub", 1, -1);
    status("ForLoan", 2, 0);
    status("Both", 3, 7);
    status("ByRequest", 8, 1);
    status("Unavailable", 16, 0);
    // The loan carries values that would match three of the cases, so its absence from all of them
    // shows that just club contracts are looked at.
    fmwriter::ContractRecord loan = OtherContract(LoanContract);
    loan.transferStatus = 3;
    loan.squadStatus = 0;
    world.AddPlayer("Loaned").person.contracts = {loan};

    struct Case {
        const char* name;
        TEdit edit;
        QStringList kept;
    } cases[] = {
        {"transfer listed",
         [](auto& c) { c.cmbTransferStatus.SetItemIndex(0); },
         {"ByClub", "Both", "ByRequest"}},
        {"listed for loan", [](auto& c) { c.cmbTransferStatus.SetItemIndex(1); }, {"ForLoan", "Both"}},
        {"not yet set is status 0, not -1",
         [](auto& c) { c.cmbSquadStatus.SetItemIndex(0); },
         {"ForLoan", "Unavailable"}},
        {"not needed is status 7", [](auto& c) { c.cmbSquadStatus.SetItemIndex(7); }, {"Both"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Search(world, c.edit), c.kept);
    }
}

TEST(FilterTest, ContractTypeAndWage) {
    TSearchWorld world;
    world.AddNation("Nation");
    fmwriter::ContractRecord partTime = ClubContract();
    partTime.fullTime = 0;
    partTime.wage = 0;
    fmwriter::ContractRecord withNation = ClubContract();
    // This setting alone keeps the contract from counting as one with a club, so "NationOnly"
    // appears in no case, not even under full time.
    withNation.teamContainerType = 1;
    world.AddPlayer("PartTime").person.contracts = {partTime};
    world.AddPlayer("FullTime").person.contracts = {ClubContract()};
    world.AddPlayer("Trial").person.contracts = {OtherContract(TrialContract)};
    // The club contract takes precedence although the trial comes first in the list: the player is
    // found as full time and by wage, but not as on trial.
    world.AddPlayer("TrialAndFull").person.contracts = {OtherContract(TrialContract), ClubContract()};
    world.AddPlayer("LoanThenTrial").person.contracts = {OtherContract(LoanContract),
                                                         OtherContract(TrialContract)};
    world.AddPlayer("NationOnly").person.contracts = {withNation};

    // The wage range -5 - 0 avoids the off value 0 - 0 and would also accept a missing wage read
    // as 0. Keeping "PartTime" alone shows that players without a club contract are removed rather
    // than treated as earning nothing.
    struct Case {
        const char* name;
        TEdit edit;
        QStringList kept;
    } cases[] = {
        {"part time", [](auto& c) { c.cmbContractType.SetItemIndex(0); }, {"PartTime"}},
        {"full time", [](auto& c) { c.cmbContractType.SetItemIndex(1); }, {"FullTime", "TrialAndFull"}},
        {"trial", [](auto& c) { c.cmbContractType.SetItemIndex(2); }, {"Trial"}},
        {"wage -5 - 0 needs a club contract", [](auto& c) { c.speMinWage.SetValue(-5); }, {"PartTime"}},
        {"wage 1000 - 1000",
         [](auto& c) {
             c.speMinWage.SetValue(1000);
             c.speMaxWage.SetValue(1000);
         },
         {"FullTime", "TrialAndFull"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Search(world, c.edit), c.kept);
    }
}

TEST(FilterTest, EachAttributeCriterionReadsItsOwnByte) {
    // Every attribute of both players is 15 after loading, except the one byte a case lowers to 5 for
    // the first player; a range of 0 - 10 then keeps him only when the criterion reads that byte.
    TSearchWorld world;
    world.AddNation("Nation");
    world.AddPlayer("Target");
    world.AddPlayer("Other");
    TFMFilter filter;
    filter.BindDatabase(&world.Load());
    auto dataOf = [&](int32_t position) {
        TFMPerson& person = world.Person(position);
        // The pair holds pointers into the loaded database, so writing through them changes what
        // the next Execute reads, without loading again.
        return std::pair{person.PersonData, person.AsPlayer()->GetPlayerData()->PlayingData};
    };
    for (const TAttributeCriterion& criterion : AttributeCriteria) {
        SCOPED_TRACE(criterion.Name);
        // Both players are refilled for every criterion, which also undoes the byte lowered for
        // the previous one.
        for (int32_t position : {0, 1}) {
            auto [personal, playing] = dataOf(position);
            personal->Values.fill(15);
            playing->Values.fill(15);
        }
        auto [personal, playing] = dataOf(0);
        (criterion.Source == TAttributeSource::PersonData ? personal->Values[criterion.Byte]
                                                          : playing->Values[criterion.Byte]) = 5;
        // Without the reset the ranges of earlier criteria would stay active, and since their
        // bytes are back at 15 they would remove "Target" too.
        filter.Criteria().Reset();
        (filter.Criteria().*criterion.Max).SetValue(10);
        std::vector<TFMPerson*> players;
        filter.Execute(players);
        // "Other" has 15 everywhere and must be gone, which proves that the criterion was active
        // at all; "Target" remains only if the lowered byte was read.
        EXPECT_EQ(SecondNames(players), QStringList{"Target"});
    }
}

TEST(FilterTest, AttributeRowsNameTheAttributeTheyRead) {
    // The tables may write the same name with or without spaces, so spaces are removed before
    // comparing; upper and lower case still have to agree.
    auto plain = [](const char* name) { return QString::fromLatin1(name).remove(' '); };
    for (const TAttributeCriterion& criterion : AttributeCriteria) {
        SCOPED_TRACE(criterion.Name);
        // In the playing data the position ratings come before the attributes, so PositionCount is
        // subtracted to get from a byte offset to an index in Attributes. Calling at makes a wrong
        // offset throw instead of reading past the table.
        const char* read = criterion.Source == TAttributeSource::PersonData
                               ? PersonAttributes.at(criterion.Byte).Name
                               : Attributes.at(static_cast<size_t>(criterion.Byte - PositionCount)).Name;
        EXPECT_EQ(plain(read), plain(criterion.Name));
    }
}

TEST(FilterTest, TheHundredCriteriaInOrder) {
    // Order and spelling are both compared exactly, so a new criterion needs its text at the right
    // place here. The order is not strictly alphabetical: "Free Kicks" follows "Rushing Out". The
    // active boxes and the fee range have no text of their own, since they only refine the release
    // fee passes.
    const QStringList expected = {
        "Finding Players",
        "Checking Name",
        "Checking Age",
        "Checking Nation",
        "Checking EU National",
        "Checking Based",
        "Checking Division",
        "Checking Ability",
        "Checking Potential Ability",
        "Checking Scout Rating",
        "Checking Goalkeeper",
        "Checking Sweeper",
        "Checking Defender",
        "Checking Defensive Midfielder",
        "Checking Midfielder",
        "Checking Attacking Midfielder",
        "Checking Attacker",
        "Checking Wing Back",
        "Checking Free Role",
        "Checking Left Side",
        "Checking Right Side",
        "Checking Central",
        "Checking Home Reputation",
        "Checking Current Reputation",
        "Checking World Reputation",
        "Checking Squad Reputation",
        "Checking Contract",
        "Checking Leaving On Bosman",
        "Checking Non Promotion Release Fee",
        "Checking Relegation Release Fee",
        "Checking Minimum Release Fee",
        "Checking Transfer Status",
        "Checking Squad Status",
        "Checking Contract Type",
        "Checking Value",
        "Checking Sale Value",
        "Checking Wage",
        "Checking Acceleration",
        "Checking Adaptability",
        "Checking Aerial Ability",
        "Checking Aggression",
        "Checking Agility",
        "Checking Ambition",
        "Checking Anticipation",
        "Checking Balance",
        "Checking Bravery",
        "Checking Command Of Area",
        "Checking Communication",
        "Checking Composure",
        "Checking Concentration",
        "Checking Consistency",
        "Checking Controversy",
        "Checking Corners",
        "Checking Creativity",
        "Checking Crossing",
        "Checking Decisions",
        "Checking Determination",
        "Checking Dirtiness",
        "Checking Dribbling",
        "Checking Eccentricity",
        "Checking Finishing",
        "Checking First Touch",
        "Checking Flair",
        "Checking Handling",
        "Checking Heading",
        "Checking Important Matches",
        "Checking Influence",
        "Checking Injury Proneness",
        "Checking Jumping",
        "Checking Kicking",
        "Checking Left Foot",
        "Checking Long Shots",
        "Checking Long Throws",
        "Checking Loyality",
        "Checking Marking",
        "Checking Natural Fitness",
        "Checking Off The Ball",
        "Checking One On Ones",
        "Checking Pace",
        "Checking Passing",
        "Checking Penalties",
        "Checking Positioning",
        "Checking Pressure",
        "Checking Professionalism",
        "Checking Reflexes",
        "Checking Right Foot",
        "Checking Rushing Out",
        "Checking Free Kicks",
        "Checking Sportsmanship",
        "Checking Stamina",
        "Checking Strength",
        "Checking Tackling",
        "Checking Teamwork",
        "Checking Technique",
        "Checking Temperament",
        "Checking Tendency To Punch",
        "Checking Throwing",
        "Checking Versatility",
        "Checking WorkRate",
        "Checking Caps",
        "Checking International Goals",
    };
    // One nation and one named competition give the three list combos an item 0 to select. There
    // are no players, and each active criterion still has to announce its pass.
    TSearchWorld world;
    world.AddNation("Nation");
    world.AddCompetition("League");
    TFMFilter filter;
    filter.BindDatabase(&world.Load());
    TSearchCriteria& c = filter.Criteria();
    c.edName = "x";
    // The tables of controls reach every listed field through a pointer to member, so a control
    // added to a table is switched on here without further changes. The nation, based and division
    // combos are set separately because their items come from the database.
    for (const TSpinControl& spin : SpinControls) (c.*spin.Field).SetValue(1);
    for (const TAttributeCriterion& attribute : AttributeCriteria) (c.*attribute.Min).SetValue(1);
    for (const TCheckControl& check : CheckControls) c.*check.Field = true;
    for (const TComboControl& combo : ComboControls) (c.*combo.Field).SetItemIndex(0);
    c.cmbNation.SetItemIndex(0);
    c.cmbBased.SetItemIndex(0);
    c.cmbDivision.SetItemIndex(0);
    QStringList status;
    filter.OnStatus = [&](const QString& text) { status << text; };
    std::vector<TFMPerson*> players;
    filter.Execute(players);
    EXPECT_EQ(status, expected);

    // Reset switches every one of them off again, but keeps the lists a load filled.
    c.Reset();
    // This walks the filter's own items rather than the controls, so a control that Reset forgot
    // would show up as an item that is still active.
    for (const TFMFilterItem& item : filter.Items())
        EXPECT_FALSE(item.IsActive()) << item.StatusText.toStdString();
    EXPECT_EQ(c.cmbNation.Count(), 1);
    EXPECT_EQ(c.cmbDivision.Count(), 1);
}

TEST(FilterTest, BindDatabaseFillsSortedListsWithTheirRecords) {
    // The order of the names depends on the locale, so it is fixed for this test. Expected is a
    // language-aware order that ignores case: "Ëstland" comes after "England" and before "zambia",
    // whereas sorting by character code would put it last.
    const TLocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    TSearchWorld world;
    for (const char* name : {"zambia", "Albania", "Ëstland", "England"}) world.AddNation(name);
    world.AddCompetition("Serie B");
    // A competition with an empty name gets no item in the division list.
    world.AddCompetition("");
    world.AddCompetition("bundesliga");
    world.competitions.push_back(world.competitions[0]);
    world.competitions.back().competitionType = 3;  // unnamed: no choice name in the file
    TFMSaveGameDatabase& database = world.Load();
    TFMFilter filter;
    TSearchCriteria& c = filter.Criteria();
    filter.BindDatabase(&database);
    c.cmbBased.SetItemIndex(1);

    auto texts = [](const auto& combo) {
        QStringList list;
        for (const auto& item : combo.Items()) list << item.Text;
        return list;
    };
    const QStringList nations{"Albania", "England", QString::fromUtf8("Ëstland"), "zambia"};
    EXPECT_EQ(texts(c.cmbNation), nations);
    EXPECT_EQ(texts(c.cmbBased), nations);
    EXPECT_EQ(texts(c.cmbDivision), (QStringList{"bundesliga", "Serie B"}));
    // Sorting must move each record along with its text. "Albania" is first in the list but was
    // added second, so its record is number 1; "bundesliga" was added third, so its record is
    // number 2.
    EXPECT_EQ(c.cmbNation.Items()[0].Record, database.Nations->Get(1));
    EXPECT_EQ(c.cmbDivision.Items()[0].Record, database.Competitions->Get(2));

    // Binding again (as after a load) clears the selection.
    filter.BindDatabase(&database);
    EXPECT_EQ(c.cmbBased.ItemIndex(), -1);
    // Binding null is allowed and empties the lists, so no item keeps pointing to a record of the
    // former database.
    filter.BindDatabase(nullptr);
    EXPECT_EQ(c.cmbNation.Count(), 0);
}
