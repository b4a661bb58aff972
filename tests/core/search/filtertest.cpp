/*
 * Runs the player filter over small worlds built record by record and checks who is kept, in which
 * order, and what is reported on the way. A world is filled first, then loaded and bound, and only
 * then are criteria set, because binding fills the lists and clears selections. execute() starts
 * from the players in the people table and runs one pass for each criterion that is switched on,
 * so a player must satisfy them all. Most tests go through search(), which makes a new filter for
 * each call; those that need callbacks, several searches on one filter or live records hold their
 * own.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

#include "core/model/competition.h"
#include "core/model/nation.h"
#include "core/model/personkinds.h"
#include "core/model/playingdata.h"
#include "core/search/playerfilter.h"
#include "filterworld.h"

using namespace varrow;
using namespace varrow::test;

namespace {

using Edit = std::function<void(SearchCriteria&)>;

// Loads the world, binds a filter to it and searches with the criteria as the edit leaves them.
QStringList search(SearchWorld& world, const Edit& edit) {
    // A new filter for each call means that no criterion carries over from one case to the next.
    // The edit must follow binding, since it may select items from lists that binding fills.
    // Without an onShowCriteria callback the search runs at once.
    PlayerFilter filter;
    filter.bindDatabase(&world.load());
    edit(filter.criteria());
    std::vector<Person*> players;
    EXPECT_TRUE(filter.execute(players));
    return secondNames(players);
}

// Selects by text, so a case does not depend on the sort order. A failed ASSERT leaves only this
// function: the combo keeps its selection and the calling test goes on, already marked as failed.
template <class Combo>
void select(Combo& combo, const QString& text) {
    const int32_t index = combo.indexOf(text);
    ASSERT_NE(index, -1) << text.toStdString();
    combo.setItemIndex(index);
}

// The default end, day 180 of 2007, lies more than a year after the usual game date, day 214 of
// 2005, so the contract is neither expired nor expiring unless a test asks for it.
fmwriter::ContractRecord clubContract(uint16_t expiryDay = 180, uint16_t expiryYear = 2007) {
    fmwriter::ContractRecord contract;
    contract.expiryDay = expiryDay;
    contract.expiryYear = expiryYear;
    return contract;
}

// Sets nothing but the type. The tests use it for loans and trials, which must not be taken for a
// contract with a club.
fmwriter::ContractRecord otherContract(uint8_t contractType) {
    fmwriter::ContractRecord contract;
    contract.contractType = contractType;
    return contract;
}

constexpr uint8_t LoanContractType = 1;
constexpr uint8_t TrialContractType = 2;

}  // namespace

TEST(FilterTest, WithoutCriteriaEveryPlayerInTableOrder) {
    SearchWorld world;
    world.addNation("Nation");
    world.addPlayer("First");
    world.addNonPlayer(1, "Coach");
    // Record type 3 is a player as well, while types 1 and 8 below and above are not. The staff in
    // between also check that leaving people out does not disturb the order.
    world.addPlayer("Second").person.recordType = 3;
    world.addNonPlayer(8, "Youth");
    world.addPlayer("Third");

    PlayerFilter filter;
    filter.bindDatabase(&world.load());
    QStringList status;
    filter.onStatus = [&](const QString& text) { status << text; };
    std::vector<Person*> players;
    EXPECT_TRUE(filter.execute(players));
    EXPECT_EQ(secondNames(players), (QStringList{"First", "Second", "Third"}));
    // With nothing switched on, the first pass that collects the players is the only one to
    // report.
    EXPECT_EQ(status, QStringList{"Finding Players"});
}

TEST(FilterTest, EmptyOrUnboundDatabaseGivesAnEmptyList) {
    PlayerFilter unbound;
    // Filled in advance, because an empty list afterwards proves something only if it was not
    // empty before.
    std::vector<Person*> players(3, nullptr);
    EXPECT_TRUE(unbound.execute(players));
    EXPECT_TRUE(players.empty());

    SearchWorld world;
    PlayerFilter filter;
    filter.bindDatabase(&world.load());
    // This range would reject people, so an active criterion must also cope with a table that has
    // nobody in it.
    filter.criteria().speMinAge.setValue(20);
    players.assign(2, nullptr);
    EXPECT_TRUE(filter.execute(players));
    EXPECT_TRUE(players.empty());
}

TEST(FilterTest, CancelLeavesTheListAndKeepsTheEditedCriteria) {
    SearchWorld world;
    world.addNation("Nation");
    world.addPlayer("Young").person.dateOfBirth = {100, 1990};
    world.addPlayer("Old").person.dateOfBirth = {100, 1970};
    PlayerFilter filter;
    filter.bindDatabase(&world.load());

    bool confirm = false;
    // Runs inside execute() and edits the filter's own criteria. Returning false cancels:
    // execute() gives false and must not touch the list passed in.
    filter.onShowCriteria = [&](SearchCriteria& criteria) {
        criteria.speMinAge.setValue(30);
        criteria.speMaxAge.setValue(99);
        return confirm;
    };
    Person* before = &world.person(0);
    // Holds a player whom the criteria would reject (Young is 15), so a search that ran in spite
    // of the cancel would change the list.
    std::vector<Person*> players{before};
    EXPECT_FALSE(filter.execute(players));
    EXPECT_EQ(players, std::vector<Person*>{before});
    EXPECT_EQ(filter.criteria().speMinAge.value(), 30);

    // The next search that is confirmed uses what the cancelled one left in the controls.
    confirm = true;
    filter.onShowCriteria = [&](SearchCriteria&) { return confirm; };
    // The second callback sets nothing, so the range 30 - 99 comes from the cancelled search. On
    // day 214 of 2005 Old is 35 and Young 15.
    EXPECT_TRUE(filter.execute(players));
    EXPECT_EQ(secondNames(players), QStringList{"Old"});
}

// Each pass reports its name once and then a percentage after every player it looks at: with three
// players 1 * 100 / 3 = 33, 2 * 100 / 3 = 66 and 100, rounded down. The pass for international
// goals still counts three, since the ability minimum of 1 removes nobody.
TEST(FilterTest, StatusAndProgressOfEachPass) {
    SearchWorld world;
    world.addNation("Nation");
    for (const char* name : {"A", "B", "C"}) world.addPlayer(name);
    PlayerFilter filter;
    filter.bindDatabase(&world.load());
    QStringList status;
    std::vector<int32_t> progress;
    filter.onStatus = [&](const QString& text) { status << text; };
    filter.onProgress = [&](int32_t percent) { progress.push_back(percent); };
    filter.criteria().speAbilityMin.setValue(1);
    filter.criteria().speMaxIntGoals.setValue(5);
    std::vector<Person*> players;
    filter.execute(players);
    EXPECT_EQ(status, (QStringList{"Finding Players", "Checking Ability", "Checking International Goals"}));
    EXPECT_EQ(progress, (std::vector<int32_t>{33, 66, 100, 33, 66, 100, 33, 66, 100}));
}

TEST(FilterTest, TheResultKeepsPlayerListOrderAcrossPasses) {
    SearchWorld world;
    world.addNation("Nation");
    const char* names[] = {"P1", "P2", "P3", "P4", "P5", "P6", "P7"};
    // An ability of at least 100 leaves P1, P3, P4, P6 and P7. Caps of exactly 1 then remove P3
    // and P7, so removals fall in the middle and at the end.
    const int16_t abilities[] = {120, 90, 130, 140, 80, 150, 160};
    const uint8_t caps[] = {1, 1, 0, 1, 1, 1, 0};
    const uint16_t birthYears[] = {1980, 1980, 1980, 1990, 1980, 1980, 1980};
    for (size_t i = 0; i < std::size(names); ++i) {
        PlayerRecord& player = world.addPlayer(names[i]);
        player.person.playerPart.currentAbility = abilities[i];
        player.person.caps = caps[i];
        player.person.dateOfBirth = {1, birthYears[i]};
        // A staff member right after P4 shifts the later players, so from P5 on a place in the
        // people table is no longer a place in the player list.
        if (i == 3) world.addNonPlayer(1, "Staff");
    }
    EXPECT_EQ(search(world,
                     [](SearchCriteria& c) {
                         c.speAbilityMin.setValue(100);
                         c.speMinCaps.setValue(1);
                         c.speMaxCaps.setValue(1);
                     }),
              (QStringList{"P1", "P4", "P6"}));
    // A first pass that reads only the person (age) and removes someone in the middle, then passes
    // that read the player part and the person again: each survivor keeps his own records.
    EXPECT_EQ(search(world,
                     [](SearchCriteria& c) {
                         c.speMinAge.setValue(20);
                         c.speMaxAge.setValue(30);
                         c.speAbilityMin.setValue(100);
                         c.speMinCaps.setValue(1);
                         c.speMaxCaps.setValue(1);
                     }),
              (QStringList{"P1", "P6"}));
}

// Each range has a pair of bounds that means "off", such as 0 - 0 for age or 0 - 200 for ability,
// and with that pair even values outside it are kept. Any other pair is applied literally with
// both bounds inclusive, also when the minimum exceeds the maximum, which keeps nobody.
TEST(FilterTest, RangeFamiliesAndTheirOffValues) {
    SearchWorld world;
    const int32_t nation = world.addNation("Nation");
    const int32_t club = world.addClub("Club", nation);
    // A reputation of 40000 does not fit a signed 16-bit number, where it would read as -25536 and
    // fall below a minimum of 1.
    const int32_t bigTeam = world.addTeam(club, SearchWorld::byClub, -1, 40000);
    const int32_t smallTeam = world.addTeam(club, SearchWorld::byClub, -1, 100);

    // Each record is finished before the next one is added, so no reference has to outlast a later
    // addition.
    PlayerRecord& young = world.addPlayer("Young");  // age 0, free agent, value 0
    young.person.dateOfBirth = {214, 2005};
    young.person.playerPart.value = 0;

    PlayerRecord& old = world.addPlayer("Old");  // age 35
    old.person.dateOfBirth = {120, 1970};
    old.person.team = bigTeam;
    // Read as signed bytes, 200 caps would be -56 and 150 goals -106. The cases with minimums of
    // 150 and 100 at the end of the table would then lose him.
    old.person.caps = 200;
    old.person.internationalGoals = 150;
    old.person.playerPart.currentAbility = 200;
    old.person.playerPart.potentialAbility = 200;
    old.person.playerPart.homeReputation = 10000;
    // Just below the minimum of the sale value case, 2 - 300000, which therefore drops Old and
    // keeps the other two.
    old.person.playerPart.saleValue = 1;
    old.playing.attribute(static_cast<int>(Attribute::Pace)) = 20;

    PlayerRecord& mid = world.addPlayer("Mid");  // age 25
    mid.person.team = smallTeam;
    // Above the usual top of 200, like the home reputation of 12000 above 10000. Such a player is
    // kept while the range is off and dropped as soon as its maximum is lowered by one.
    mid.person.playerPart.currentAbility = 250;
    mid.person.playerPart.homeReputation = 12000;

    const QStringList all{"Young", "Old", "Mid"};
    // In the table, "all" marks the cases whose bounds equal the off pair. Moving one bound by a
    // single step, say ability from 200 to 199, switches the range on. Raising only the minimum of
    // age or value leaves the maximum at 0, so 20 - 0 keeps nobody, while -1 - 0 is a way to ask
    // for age 0.
    struct Case {
        const char* name;
        Edit edit;
        QStringList kept;
    } cases[] = {
        {"age off at 0 - 0", [](auto& c) { c.speMaxAge.setValue(0); }, all},
        {"age 20 - 0 removes everyone above 0 and below 20", [](auto& c) { c.speMinAge.setValue(20); }, {}},
        {"age -1 - 0 keeps age 0 alone", [](auto& c) { c.speMinAge.setValue(-1); }, {"Young"}},
        {"age 25 - 35, both bounds inclusive",
         [](auto& c) {
             c.speMinAge.setValue(25);
             c.speMaxAge.setValue(35);
         },
         {"Old", "Mid"}},
        {"ability off at 0 - 200 keeps 250", [](auto& c) { c.speAbilityMax.setValue(200); }, all},
        {"ability 0 - 199", [](auto& c) { c.speAbilityMax.setValue(199); }, {"Young"}},
        {"potential 0 - 199", [](auto& c) { c.spePotentialAbilityMax.setValue(199); }, {"Young", "Mid"}},
        {"minimum above maximum",
         [](auto& c) { c.speAbilityMin.setValue(150), c.speAbilityMax.setValue(100); },
         {}},
        {"home reputation off at 0 - 10000 keeps 12000",
         [](auto& c) { c.speHomeReputationMax.setValue(10000); }, all},
        {"home reputation 0 - 9999", [](auto& c) { c.speHomeReputationMax.setValue(9999); }, {"Young"}},
        {"squad reputation is unsigned",
         [](auto& c) {
             c.speSquadReputationMin.setValue(1);
             c.speSquadReputationMax.setText("65535");
         },
         {"Old", "Mid"}},
        {"squad reputation of a free agent is 0",
         [](auto& c) { c.speSquadReputationMax.setValue(100); },
         {"Young", "Mid"}},
        {"pace off at 0 - 20", [](auto& c) { c.speMaxPace.setValue(20); }, all},
        {"pace 0 - 19", [](auto& c) { c.speMaxPace.setValue(19); }, {"Young", "Mid"}},
        {"value -5 - 0", [](auto& c) { c.speMinValue.setValue(-5); }, {"Young"}},
        {"value 1000 with the maximum left at 0", [](auto& c) { c.speMinValue.setValue(1000); }, {}},
        {"sale value 2 - 300000",
         [](auto& c) {
             c.speMinSaleValue.setValue(2);
             c.speMaxSaleValue.setValue(300000);
         },
         {"Young", "Mid"}},
        {"caps are unsigned",
         [](auto& c) {
             c.speMinCaps.setValue(150);
             c.speMaxCaps.setValue(255);
         },
         {"Old"}},
        {"international goals are unsigned",
         [](auto& c) {
             c.speMinIntGoals.setValue(100);
             c.speMaxIntGoals.setValue(200);
         },
         {"Old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search(world, c.edit), c.kept);
    }
}

// Age is the difference of the years, less one if the game's day number is below the birth day's:
// 2005 - 1980 = 25 on day 100 and 24 on day 99. The stored day numbers are compared as they are,
// although 1980 was a leap year and 2005 was not.
TEST(FilterTest, AgeCountsStoredDayNumbers) {
    struct Case {
        uint16_t gameDay;
        int32_t age;
    } cases[] = {{100, 25}, {99, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameDay);
        SearchWorld world;
        // The game date is part of what load() reads, so it has to be set before search() loads
        // the world.
        world.gameDay = c.gameDay;
        world.addNation("Nation");
        world.addPlayer("Born").person.dateOfBirth = {100, 1980};
        EXPECT_EQ(search(world,
                         [&](SearchCriteria& criteria) {
                             // Equal bounds accept one single age, which makes the search an exact
                             // test of the computed value.
                             criteria.speMinAge.setValue(c.age);
                             criteria.speMaxAge.setValue(c.age);
                         }),
                  QStringList{"Born"});
    }
}

TEST(FilterTest, ScoutRatingIsComparedWithItsFraction) {
    SearchWorld world;
    world.addNation("Nation");
    world.addPlayer("Keeper").playing.rating(static_cast<int>(PitchPosition::Goalkeeper)) = 20;
    PlayerFilter filter;
    filter.bindDatabase(&world.load());
    auto* player = world.person(0).asPlayer();
    // The rating is taken from the loaded player and not written down as a number, so the cases
    // below keep their meaning if the rating's formula changes.
    const double rating = player->scoutRating()->bestRating;
    // ASSERT, because the cases depend on both points: the rating must lie strictly between two
    // whole numbers, and the lower one must be at least 1 so that the minimum is not 0.
    ASSERT_GT(rating, 1.0);
    ASSERT_NE(rating, std::floor(rating));
    const auto whole = static_cast<int32_t>(std::floor(rating));

    struct Case {
        int32_t min, max;
        size_t kept;
    } cases[] = {{whole, whole, 0}, {whole, whole + 1, 1}, {whole + 1, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min);
        filter.criteria().speScoutRatingMin.setValue(c.min);
        filter.criteria().speScoutRatingMax.setValue(c.max);
        std::vector<Person*> players;
        filter.execute(players);
        EXPECT_EQ(players.size(), c.kept);
    }
}

// The text may match anywhere in the full name or in the common name. "hn sm" is found across the
// space of "John Smith".
TEST(FilterTest, NameMatchesFullOrCommonNameIgnoringCase) {
    SearchWorld world;
    world.addNation("Nation");
    world.addPlayer("Smith", "John");
    // Has no first name, so his full name holds no space. The single space below finds him through
    // the common name "Pelé Junior".
    world.setCommonName(world.addPlayer("Silva", ""), QString::fromUtf8("Pelé Junior"));
    world.setCommonName(world.addPlayer("Nascimento", "Edson"), QString::fromUtf8("Pelé"));
    // Without a first name the full name is just "Solo", with no space in front, so neither " "
    // nor " solo" finds him.
    world.addPlayer("Solo", "");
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
        EXPECT_EQ(search(world, [&](SearchCriteria& criteria) { criteria.edName = c.text; }), c.kept);
    }
}

TEST(FilterTest, NameMatchesAcrossTheSpaceOfTheFullName) {
    // The filter does not build each full name; whatever it does must agree with the full name.
    SearchWorld world;
    world.addNation("Nation");
    // Covers both names, either one alone, names with spaces of their own, and no name at all. The
    // space between the two parts exists only when both are there, which is the case a search over
    // the separate parts can easily get wrong.
    world.addPlayer("Smith", "John");
    world.addPlayer("Smith", "");
    world.addPlayer("", "John");
    world.addPlayer("de la Cruz", "Ana Maria");
    world.addPlayer("", "");
    // Partial matches that fall back to shorter ones, letters folded beyond ASCII and outside the
    // basic plane (Deseret capitals and small letters).
    world.addPlayer("Abababc", "Aaab");
    world.addPlayer(QString::fromUtf8("\U00010400\U00010401x"), QString::fromUtf8("ΣΊΣΥΦΟΣ"));
    PlayerFilter filter;
    filter.bindDatabase(&world.load());
    // The texts lie within one part, end or start at the joining space, run across it, or go one
    // character beyond the name. "aab ababa" is such a case: it starts inside "Aaab" and ends
    // inside "Abababc".
    QStringList texts = {"john smith",
                         "N S",
                         "n ",
                         " ",
                         "  ",
                         "n smith ",
                         "hn smithx",
                         "Maria de",
                         "a de l",
                         "ana maria de la cruz",
                         "ria de la",
                         "a m",
                         "na maria d",
                         "john",
                         "h",
                         "aab",
                         "aab ababa",
                         "ababc",
                         "b abababc",
                         "abababcc",
                         QString::fromUtf8("σίσυφος \U00010428\U00010429"),
                         QString::fromUtf8("\U00010429X")};
    // Texts longer than every name, which once took time in the square of their length.
    texts << QString(10000, QLatin1Char(' ')) << QString(10000, QLatin1Char('a'))
          << QStringLiteral("john ") + QString(5000, QLatin1Char(' '));
    for (const QString& text : texts) {
        // Shortened because some texts have 10000 characters.
        SCOPED_TRACE(text.left(30).toStdString());
        filter.criteria().edName = text;
        std::vector<Person*> players;
        filter.execute(players);
        std::vector<Person*> expected;
        // The expected list is built with a plain search in each full name. This table holds
        // players only and no common names, so walking it in order gives exactly the result the
        // filter should give.
        for (int32_t i = 0; i < world.database->people->count(); ++i)
            if (world.person(i).fullName().contains(text, Qt::CaseInsensitive))
                expected.push_back(&world.person(i));
        EXPECT_EQ(players, expected);
    }
}

// Both Utopias have the same text, so the item must lead to its record. First belongs to the first
// one and has to stay out, although the names are equal.
TEST(FilterTest, NationIsMatchedByRecordNotByName) {
    SearchWorld world;
    world.addNation("Utopia");
    const int32_t second = world.addNation("Utopia");
    world.addNation("Other");
    world.addPlayer("First");
    world.addPlayer("Second").person.nation = second;
    PlayerRecord& dual = world.addPlayer("Dual");
    // Nation 2 is "Other", so Dual can be found only through his other nationality.
    dual.person.nation = 2;
    dual.person.otherNationsFlag = 1;
    dual.person.otherNations = {{2, 9, second}};
    EXPECT_EQ(search(world,
                     [](SearchCriteria& c) {
                         // Equal texts keep table order: the second "Utopia" item is the second record.
                         c.cmbNation.setItemIndex(c.cmbNation.indexOf("Utopia") + 1);
                     }),
              (QStringList{"Second", "Dual"}));
}

// The second argument of addNation decides: 2 counts as a member, while 1, the candidate, and the
// default do not.
TEST(FilterTest, EUNationalByNationalityOrOtherNationality) {
    SearchWorld world;
    world.addNation("Outside");
    const int32_t eu = world.addNation("Member", 2);
    const int32_t candidate = world.addNation("Candidate", 1);
    world.addPlayer("Outsider");
    world.addPlayer("Member").person.nation = eu;
    world.addPlayer("Candidate").person.nation = candidate;
    PlayerRecord& dual = world.addPlayer("Dual");
    dual.person.otherNationsFlag = 1;
    // The member comes second in the list, so a check that stopped at the first other nationality
    // would miss him.
    dual.person.otherNations = {{2, 9, candidate}, {2, 9, eu}};
    EXPECT_EQ(search(world, [](SearchCriteria& c) { c.cbEUNational = true; }),
              (QStringList{"Member", "Dual"}));
}

// Where a player is based follows the nation of his club, and his own nation if he has no team.
// The division is that of his team, whether the team belongs to a club or to a nation.
TEST(FilterTest, BasedAndDivision) {
    SearchWorld world;
    const int32_t home = world.addNation("Home");
    const int32_t abroad = world.addNation("Abroad");
    const int32_t first = world.addCompetition("First Division");
    const int32_t second = world.addCompetition("Second Division");
    const int32_t club = world.addClub("Club", home);
    const int32_t firstTeam = world.addTeam(club, SearchWorld::byClub, first);
    const int32_t reserves = world.addTeam(club, SearchWorld::byClub, second);
    // With byNation the first argument is a nation and not a club. A player of this team is based
    // neither at home nor abroad, yet he does count for the team's division.
    const int32_t nationalTeam = world.addTeam(home, SearchWorld::byNation, first);

    PlayerRecord& foreigner = world.addPlayer("Foreigner");
    // His own nation is Abroad but his club is at Home, so he shows that the club takes
    // precedence.
    foreigner.person.nation = abroad;
    foreigner.person.team = firstTeam;
    world.addPlayer("Reserve").person.team = reserves;
    world.addPlayer("International").person.team = nationalTeam;
    world.addPlayer("FreeHome");
    PlayerRecord& freeAbroad = world.addPlayer("FreeAbroad");
    freeAbroad.person.nation = abroad;
    freeAbroad.person.otherNationsFlag = 1;
    // Another nationality does not matter here: he remains based abroad.
    freeAbroad.person.otherNations = {{2, 9, home}};

    struct Case {
        const char* name;
        Edit edit;
        QStringList kept;
    } cases[] = {
        {"based at home", [](auto& c) { select(c.cmbBased, "Home"); }, {"Foreigner", "Reserve", "FreeHome"}},
        {"based abroad", [](auto& c) { select(c.cmbBased, "Abroad"); }, {"FreeAbroad"}},
        {"first division",
         [](auto& c) { select(c.cmbDivision, "First Division"); },
         {"Foreigner", "International"}},
        {"second division", [](auto& c) { select(c.cmbDivision, "Second Division"); }, {"Reserve"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search(world, c.edit), c.kept);
    }
}

// Each box covers one or more positions and needs a rating of at least 15 in one of them. The
// neighbour with 14 marks the limit.
TEST(FilterTest, PositionGroupsKeepARatingOf15) {
    using enum PitchPosition;
    struct Case {
        // A pointer to the member lets one loop switch on a different box in each case.
        bool SearchCriteria::*box;
        PitchPosition rated;
    } cases[] = {
        {&SearchCriteria::cbGoalkeeper, Goalkeeper},
        {&SearchCriteria::cbSweeper, Sweeper},
        {&SearchCriteria::cbDefender, DefenderRight},
        {&SearchCriteria::cbDefensiveMidfielder, DefMidfielderCentral},
        {&SearchCriteria::cbMidfielder, MidfielderLeft},
        {&SearchCriteria::cbAttackingMidfielder, AttMidfielderRight},
        {&SearchCriteria::cbAttacker, AttackerCentral},
        {&SearchCriteria::cbWingBack, WingBackLeft},
        {&SearchCriteria::cbFreeRole, FreeRole},
        {&SearchCriteria::cbLeftSide, AttMidfielderLeft},
        {&SearchCriteria::cbRightSide, WingBackRight},
        {&SearchCriteria::cbCentral, DefenderCentral},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(positions[static_cast<size_t>(c.rated)].name);
        // A new world for each case, so a rating of 15 set for an earlier position cannot satisfy
        // a later one.
        SearchWorld world;
        world.addNation("Nation");
        world.addPlayer("Fifteen").playing.rating(static_cast<int>(c.rated)) = 15;
        world.addPlayer("Fourteen").playing.rating(static_cast<int>(c.rated)) = 14;
        EXPECT_EQ(search(world, [&](SearchCriteria& criteria) { criteria.*c.box = true; }),
                  QStringList{"Fifteen"});
    }
}

// Two boxes mean two passes, and both must keep the player. A rating as left defender meets
// Defender and Left Side together, while RightBack passes the first and fails the second.
TEST(FilterTest, OneRatingCountsForTwoGroups) {
    SearchWorld world;
    world.addNation("Nation");
    world.addPlayer("LeftBack").playing.rating(static_cast<int>(PitchPosition::DefenderLeft)) = 15;
    world.addPlayer("RightBack").playing.rating(static_cast<int>(PitchPosition::DefenderRight)) = 20;
    EXPECT_EQ(search(world,
                     [](SearchCriteria& c) {
                         c.cbDefender = true;
                         c.cbLeftSide = true;
                     }),
              QStringList{"LeftBack"});
}

TEST(FilterTest, contractItems) {
    // The game date is day 214 of 2005; one year later is day 214 of 2006.
    SearchWorld world;
    const int32_t nation = world.addNation("Nation");
    const int32_t team = world.addTeam(world.addClub("Club", nation));
    // The return type is spelled out because a deduced one would be a copy, and the birth dates
    // set on the result below would then never reach the world.
    auto contracted = [&](const char* name, fmwriter::ContractRecord contract) -> PlayerRecord& {
        PlayerRecord& player = world.addPlayer(name);
        player.person.team = team;
        player.person.contracts = {contract};
        return player;
    };
    world.addPlayer("Free");
    // A contract that ends on the game date itself already counts as expired, and one that ends on
    // the same day a year later still counts as expiring. EndsTomorrow and EndsLater lie one day
    // past these two limits.
    contracted("EndsToday", clubContract(214, 2005));
    contracted("EndsTomorrow", clubContract(215, 2005));
    contracted("EndsInAYear", clubContract(214, 2006));
    contracted("EndsLater", clubContract(215, 2006));
    // Stored as day 1 of 1900, this end is compared like any other date, so the contract is both
    // expired and expiring.
    contracted("NoEnd", clubContract(1, 1900));
    // He turns 16 on the game date, while the next player turned 17 a day earlier. Under
    // Unprotected, the first is kept and the second is not, with the same contract end.
    contracted("Sixteen", clubContract(100, 2009)).person.dateOfBirth = {214, 1989};
    contracted("Seventeen", clubContract(100, 2009)).person.dateOfBirth = {213, 1988};
    fmwriter::ContractRecord loan = otherContract(LoanContractType);
    // An end long past and an age of 10 would fit several items, but the contract is a loan, and
    // these items look at club contracts. He must not appear under any of them.
    loan.expiryYear = 1990;
    contracted("Loaned", loan).person.dateOfBirth = {100, 1995};

    struct Case {
        ContractItem item;
        QStringList kept;
    } cases[] = {
        {ContractItem::FreeTransfer, {"Free"}},
        {ContractItem::Expired, {"EndsToday", "NoEnd"}},
        {ContractItem::Expiring, {"EndsToday", "EndsTomorrow", "EndsInAYear", "NoEnd"}},
        {ContractItem::Unprotected, {"NoEnd", "Sixteen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(contractItems()[static_cast<int>(c.item)].toStdString());
        EXPECT_EQ(search(world,
                         [&](SearchCriteria& criteria) {
                             // The enum's values are the positions of the items in the combo's
                             // list.
                             criteria.cmbContract.setItemIndex(static_cast<int32_t>(c.item));
                         }),
                  c.kept);
    }
}

// The flag must be exactly 1, so a stored 2 does not count. The contract must end within a year of
// day 214 of 2005: day 100 of 2006 does, day 100 of 2007 does not, and an end already past in 2004
// is still accepted.
TEST(FilterTest, LeavingOnBosmanNeedsTheFlagAndAnExpiringContract) {
    SearchWorld world;
    world.addNation("Nation");
    auto bosman = [&](const char* name, uint8_t flag, uint16_t expiryYear) {
        fmwriter::ContractRecord contract = clubContract(100, expiryYear);
        contract.leavingOnBosman = flag;
        world.addPlayer(name).person.contracts = {contract};
    };
    bosman("Leaving", 1, 2006);
    bosman("AlreadyGone", 1, 2004);
    bosman("TooLate", 1, 2007);
    bosman("FlagTwo", 2, 2006);
    bosman("Staying", 0, 2006);
    world.addPlayer("Loaned").person.contracts = {otherContract(LoanContractType)};
    EXPECT_EQ(search(world, [](SearchCriteria& c) { c.cbLeavingOnBosman = true; }),
              (QStringList{"Leaving", "AlreadyGone"}));
}

// A clause is a type and a fee. Types 2 and 10 are non promotion, 1 and 9 relegation, where the
// higher number is the active form, and 0 is the minimum fee.
TEST(FilterTest, ReleaseClauses) {
    SearchWorld world;
    world.addNation("Nation");
    auto clauses = [&](const char* name, std::vector<fmwriter::ClauseRecord> list) {
        fmwriter::ContractRecord contract = clubContract();
        contract.clauses = std::move(list);
        world.addPlayer(name).person.contracts = {contract};
    };
    clauses("NonPromotion", {{2, 500}});
    clauses("NonPromotionActive", {{10, 700}});
    // When a contract holds two clauses of one kind, the last decides. Here that is the inactive
    // one with a fee of 300, so he fails both the search for active clauses and the range 500 -
    // 700.
    clauses("LastCounts", {{10, 700}, {2, 300}});
    clauses("Relegation", {{1, 400}});
    clauses("RelegationActive", {{9, 900}});
    clauses("MinimumFee", {{0, 5000}});
    clauses("Both", {{2, 500}, {1, 550}});
    clauses("None", {});
    world.addPlayer("Loaned").person.contracts = {otherContract(LoanContractType)};

    using C = SearchCriteria;
    // The range belongs to whichever clause boxes are ticked and is not a criterion of its own. At
    // 0 - 0 it accepts any fee.
    auto fee = [](C& c, int32_t min, int32_t max) {
        c.speMinReleaseFee.setValue(min);
        c.speMaxReleaseFee.setValue(max);
    };
    // The "active" boxes only narrow the box of their kind, so on their own they switch nothing
    // on, as the last case shows. With both kinds ticked, a player needs a clause of each, and
    // each fee has to be in the range: 500 and 550 both lie in 450 - 600.
    struct Case {
        const char* name;
        Edit edit;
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
        EXPECT_EQ(search(world, c.edit), c.kept);
    }
}

// A transfer status may combine several settings: 3 is 1 and 2 together, so Both is found as
// transfer listed and as listed for loan. The value 8 also counts as transfer listed, and 16 as
// neither.
TEST(FilterTest, TransferAndSquadStatus) {
    SearchWorld world;
    world.addNation("Nation");
    auto status = [&](const char* name, uint8_t transferStatus, int8_t squadStatus) {
        fmwriter::ContractRecord contract = clubContract();
        contract.transferStatus = transferStatus;
        contract.squadStatus = squadStatus;
        world.addPlayer(name).person.contracts = {contract};
    };
    // A squad status of -1 must not be confused with 0, which is what the first item of the list
    // stands for.
    status("ByClub", 1, -1);
    status("ForLoan", 2, 0);
    status("Both", 3, 7);
    status("ByRequest", 8, 1);
    status("Unavailable", 16, 0);
    fmwriter::ContractRecord loan = otherContract(LoanContractType);
    // Both values would match a case below, but they stand in a loan contract, and these criteria
    // read the club contract.
    loan.transferStatus = 3;
    loan.squadStatus = 0;
    world.addPlayer("Loaned").person.contracts = {loan};

    struct Case {
        const char* name;
        Edit edit;
        QStringList kept;
    } cases[] = {
        {"transfer listed",
         [](auto& c) { c.cmbTransferStatus.setItemIndex(0); },
         {"ByClub", "Both", "ByRequest"}},
        {"listed for loan", [](auto& c) { c.cmbTransferStatus.setItemIndex(1); }, {"ForLoan", "Both"}},
        {"not yet set is status 0, not -1",
         [](auto& c) { c.cmbSquadStatus.setItemIndex(0); },
         {"ForLoan", "Unavailable"}},
        {"not needed is status 7", [](auto& c) { c.cmbSquadStatus.setItemIndex(7); }, {"Both"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search(world, c.edit), c.kept);
    }
}

// The type comes from the club contract if there is one, so TrialAndFull counts as full time and
// not as trial. A trial behind a loan does not count as trial either.
TEST(FilterTest, ContractTypeAndWage) {
    SearchWorld world;
    world.addNation("Nation");
    fmwriter::ContractRecord partTime = clubContract();
    partTime.fullTime = 0;
    // A wage of 0 lies in the range -5 - 0. The players without a club contract must still be left
    // out of that case, since having no wage is not the same as a wage of 0.
    partTime.wage = 0;
    fmwriter::ContractRecord withNation = clubContract();
    // The container type makes this a contract with a nation. It is full time and carries the
    // default wage, yet the full time and wage cases must pass it over.
    withNation.teamContainerType = 1;
    world.addPlayer("PartTime").person.contracts = {partTime};
    world.addPlayer("FullTime").person.contracts = {clubContract()};
    world.addPlayer("Trial").person.contracts = {otherContract(TrialContractType)};
    world.addPlayer("TrialAndFull").person.contracts = {otherContract(TrialContractType), clubContract()};
    world.addPlayer("LoanThenTrial").person.contracts = {otherContract(LoanContractType),
                                                         otherContract(TrialContractType)};
    world.addPlayer("NationOnly").person.contracts = {withNation};

    struct Case {
        const char* name;
        Edit edit;
        QStringList kept;
    } cases[] = {
        {"part time", [](auto& c) { c.cmbContractType.setItemIndex(0); }, {"PartTime"}},
        {"full time", [](auto& c) { c.cmbContractType.setItemIndex(1); }, {"FullTime", "TrialAndFull"}},
        {"trial", [](auto& c) { c.cmbContractType.setItemIndex(2); }, {"Trial"}},
        {"wage -5 - 0 needs a club contract", [](auto& c) { c.speMinWage.setValue(-5); }, {"PartTime"}},
        {"wage 1000 - 1000",
         [](auto& c) {
             c.speMinWage.setValue(1000);
             c.speMaxWage.setValue(1000);
         },
         {"FullTime", "TrialAndFull"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search(world, c.edit), c.kept);
    }
}

TEST(FilterTest, EachAttributeCriterionReadsItsOwnByte) {
    // Every attribute of both players is 15 after loading, except the one byte a case lowers to 5 for
    // the first player; a range of 0 - 10 then keeps him only when the criterion reads that byte.
    SearchWorld world;
    world.addNation("Nation");
    world.addPlayer("Target");
    world.addPlayer("Other");
    PlayerFilter filter;
    filter.bindDatabase(&world.load());
    auto dataOf = [&](int32_t position) {
        Person& person = world.person(position);
        // Hands out pointers to the loaded records, so the loop below changes the data the filter
        // reads without loading the world again.
        return std::pair{person.personData, person.asPlayer()->playerData()->playingData};
    };
    for (const AttributeCriterion& criterion : AttributeCriteria) {
        SCOPED_TRACE(criterion.name);
        // Both players are refilled for every criterion, because the byte lowered for the previous
        // one would otherwise still be 5.
        for (int32_t position : {0, 1}) {
            auto [personal, playing] = dataOf(position);
            personal->values.fill(15);
            playing->values.fill(15);
        }
        auto [personal, playing] = dataOf(0);
        (criterion.source == AttributeSource::PersonData ? personal->values[criterion.byte]
                                                         : playing->values[criterion.byte]) = 5;
        // Takes back the maximum set for the previous criterion, so that a single attribute range
        // is active in each search.
        filter.criteria().reset();
        (filter.criteria().*criterion.max).setValue(10);
        std::vector<Person*> players;
        filter.execute(players);
        EXPECT_EQ(secondNames(players), QStringList{"Target"});
    }
}

// The previous test shows which byte a criterion reads; this one shows that the byte belongs to
// the attribute the criterion is named after.
TEST(FilterTest, AttributeRowsNameTheAttributeTheyRead) {
    // Spaces are dropped because the two tables may divide a name differently, as in "WorkRate".
    auto plain = [](const char* name) { return QString::fromLatin1(name).remove(' '); };
    for (const AttributeCriterion& criterion : AttributeCriteria) {
        SCOPED_TRACE(criterion.name);
        // The playing data starts with the position ratings, so the attribute's place in its table
        // is the byte less PositionCount.
        const char* read = criterion.source == AttributeSource::PersonData
                               ? PersonAttributes.at(criterion.byte).name
                               : attributes.at(static_cast<size_t>(criterion.byte - PositionCount)).name;
        EXPECT_EQ(plain(read), plain(criterion.name));
    }
}

// Pins the order of the passes and their status texts. There are no players in this world, so the
// list also shows that each active criterion reports its pass when nobody is left to check.
TEST(FilterTest, TheHundredCriteriaInOrder) {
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
        "Checking Ability Change",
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
    SearchWorld world;
    world.addNation("Nation");
    // One nation and one competition are needed so that the combos have an item 0 to select.
    world.addCompetition("League");
    PlayerFilter filter;
    filter.bindDatabase(&world.load());
    SearchCriteria& c = filter.criteria();
    c.edName = "x";
    // Setting both ends of every range to 1 moves each range away from its off pair.
    for (const SpinControl& spin : SpinControls) (c.*spin.field).setValue(1);
    for (const AttributeCriterion& attribute : AttributeCriteria) (c.*attribute.min).setValue(1);
    // The two "active" boxes are ticked as well but have no pass of their own, so 19 boxes give 17
    // of the passes.
    for (const CheckControl& check : CheckControls) c.*check.field = true;
    for (const ComboControl& combo : ComboControls) (c.*combo.field).setItemIndex(0);
    // The three combos that list records are not part of ComboControls and have to be set one by
    // one.
    c.cmbNation.setItemIndex(0);
    c.cmbBased.setItemIndex(0);
    c.cmbDivision.setItemIndex(0);
    QStringList status;
    filter.onStatus = [&](const QString& text) { status << text; };
    std::vector<Person*> players;
    filter.execute(players);
    EXPECT_EQ(status, expected);
    // One less than the status texts, as "Finding Players" is no criterion: the name, 7 combos, 17
    // boxes, 14 ranges and 62 attributes.
    EXPECT_EQ(countSetCriteria(c), 101);

    // Reset switches every one of them off again, but keeps the lists a load filled.
    c.reset();
    for (const FilterItem& item : filter.items())
        EXPECT_FALSE(item.isActive(c)) << item.statusText.toStdString();
    EXPECT_EQ(countSetCriteria(c), 0);
    // A range counts once whichever of its ends is set; a second criterion counts again.
    c.speMaxAge.setValue(30);
    c.speMinAge.setValue(20);
    EXPECT_EQ(countSetCriteria(c), 1);
    c.cbGoalkeeper = true;
    EXPECT_EQ(countSetCriteria(c), 2);
    c.reset();
    EXPECT_EQ(c.cmbNation.count(), 1);
    EXPECT_EQ(c.cmbDivision.count(), 1);
}

// Sorting follows the language and ignores case. By character codes "Ëstland" would come after
// "zambia", and "Serie B" before "bundesliga".
TEST(FilterTest, BindDatabaseFillsSortedListsWithTheirRecords) {
    const LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    SearchWorld world;
    for (const char* name : {"zambia", "Albania", "Ëstland", "England"}) world.addNation(name);
    world.addCompetition("Serie B");
    // A competition without a name must not become an item, and neither must the changed copy
    // added below. Both still take a place in the table, so list positions and record numbers
    // differ.
    world.addCompetition("");
    world.addCompetition("bundesliga");
    world.competitions.push_back(world.competitions[0]);
    world.competitions.back().competitionType = 3;  // unnamed: no choice name in the file
    SaveGameDatabase& database = world.load();
    PlayerFilter filter;
    // Taken before binding and used throughout, since binding refills the lists of the same
    // criteria object.
    SearchCriteria& c = filter.criteria();
    filter.bindDatabase(&database);
    // Selected only so that the second binding has something to clear.
    c.cmbBased.setItemIndex(1);

    // Generic because the combos hold pointers to different kinds of records.
    auto texts = [](const auto& combo) {
        QStringList list;
        for (const auto& item : combo.items()) list << item.text;
        return list;
    };
    const QStringList nations{"Albania", "England", QString::fromUtf8("Ëstland"), "zambia"};
    EXPECT_EQ(texts(c.cmbNation), nations);
    EXPECT_EQ(texts(c.cmbBased), nations);
    EXPECT_EQ(texts(c.cmbDivision), (QStringList{"bundesliga", "Serie B"}));
    // Albania was added second and "bundesliga" third, so the items must have kept their own
    // records while the texts were sorted.
    EXPECT_EQ(c.cmbNation.items()[0].record, database.nations->get(1));
    EXPECT_EQ(c.cmbDivision.items()[0].record, database.competitions->get(2));

    // Binding again (as after a load) clears the selection.
    filter.bindDatabase(&database);
    EXPECT_EQ(c.cmbBased.itemIndex(), -1);
    // Unbinding empties the lists, so no item is left that points into a database the filter no
    // longer uses.
    filter.bindDatabase(nullptr);
    EXPECT_EQ(c.cmbNation.count(), 0);
}
