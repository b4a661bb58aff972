/*
 * Checks how a player is rated for seven position groups, which group supplies the best rating,
 * and how that result is shown as text. Each test fills a Player with makePerfect, makeAverage or
 * explicit values, changes a few slots, and calls rate(), which runs PlayerScoutRating::calculate
 * on the linked records. Both fillers overwrite whole arrays, so they have to run before a test
 * sets its own positions or attributes. The text depends on the process-wide default QLocale,
 * which is why tests that compare it hold a LocaleGuard while rating and formatting.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <array>
#include <initializer_list>
#include <utility>

#include "core/model/persondata.h"
#include "core/model/playerdata.h"
#include "core/model/playerscoutrating.h"
#include "core/model/playingdata.h"

using namespace varrow;

namespace {

using enum PitchPosition;
using enum Attribute;

// Swaps the process-wide default locale for the length of a scope. m_saved is default-constructed
// before the constructor body runs, so it holds the locale that was the default until then, and
// the destructor puts that one back even when an ASSERT leaves the test early.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// A player after rescaling: personal data, playing data and the player part that links them.
struct Player {
    PersonData person;
    PlayingData playing;
    PlayerData part;

    // The link points at this object's own playing member. A copied Player would still point at
    // the playing data of its source, so copying is deleted.
    Player() { part.playingData = &playing; }
    Player(const Player&) = delete;

    // Position ratings and attributes share the one values array: a position is indexed by its
    // enum value, an attribute through attributeByte. Both accessors return references, so tests
    // write straight into the slot.
    int8_t& position(PitchPosition position) { return playing.values[static_cast<size_t>(position)]; }
    int8_t& attribute(Attribute attribute) { return playing.values[attributeByte(attribute)]; }
    void positions(std::initializer_list<std::pair<PitchPosition, int8_t>> ratings) {
        for (const auto& [which, rating] : ratings) position(which) = rating;
    }

    // Builds a new rating object on each call, so nothing carries over from an earlier
    // calculation.
    PlayerScoutRating rate() {
        PlayerScoutRating rating;
        rating.calculate(&person, &part);
        return rating;
    }
};

// The inverted slots within the playing data. Controversy is inverted too but lives in the
// personal data, so makePerfect sets it separately.
constexpr Attribute InvertedAttributes[] = {Eccentricity, TendencyToPunch, Dirtiness, InjuryProneness};

// Every value at its best: 20, and 1 where a high value counts against the player. Position
// ratings start at 1 so that each case says which groups the player plays.
void makePerfect(Player& player) {
    // The fills come first because the lines after them lower single slots again; filling later
    // would wipe those exceptions.
    player.person.values.fill(20);
    player.person.values[static_cast<size_t>(PersonAttribute::Controversy)] = 1;
    player.playing.values.fill(20);
    for (int i = 0; i < PositionCount; ++i) player.playing.values[i] = 1;
    for (Attribute attribute : InvertedAttributes) player.attribute(attribute) = 1;
    player.part.currentAbility = 200;
}

// An unremarkable player: every value 10, no position, ability 100.
void makeAverage(Player& player) {
    player.person.values.fill(10);
    player.playing.values.fill(10);
    for (int i = 0; i < PositionCount; ++i) player.playing.values[i] = 1;
    player.part.currentAbility = 100;
}

// The order GK, D, DM, M, AM, W, A has to match the weights and divisors arrays, which are indexed
// by the same group number.
std::array<double, 7> ratingsOf(const PlayerScoutRating& r) {
    return {r.gkRating, r.dRating, r.dmRating, r.mRating, r.amRating, r.wRating, r.aRating};
}

}  // namespace

TEST(ScoutRating, PerfectPlayerReachesTheTopOfEveryGroup) {
    LocaleGuard locale(english);
    Player player;
    makePerfect(player);
    for (int i = 0; i < PositionCount; ++i) player.playing.values[i] = 20;
    const PlayerScoutRating r = player.rate();

    EXPECT_EQ(r.dRating, 100.0);
    EXPECT_EQ(r.dmRating, 100.0);
    EXPECT_EQ(r.mRating, 100.0);
    EXPECT_EQ(r.amRating, 100.0);
    EXPECT_EQ(r.wRating, 100.0);
    EXPECT_EQ(r.aRating, 100.0);
    // The goalkeeper group tops out at 332 of its 333 points, about 99.70. That is why the player
    // who can play everywhere is shown as D, although GK comes first in the group order.
    EXPECT_EQ(r.gkRating, 332.0 / 333 * 100);
    EXPECT_EQ(r.bestRating, 100.0);
    EXPECT_EQ(r.ratingText(), QStringLiteral("100.00 % (D)"));

    Player keeper;
    makePerfect(keeper);
    keeper.positions({{Goalkeeper, 20}});
    EXPECT_EQ(keeper.rate().ratingText(), QStringLiteral("99.70 % (GK)"));
}

// Turning one inverted value from 1 (its best) to 20 takes 19/20 of the row's weight off each group.
TEST(ScoutRating, InvertedRowsCountTwentyOneMinusTheValue) {
    // The value function returns a pointer into the Player it is given, so one table can reach
    // personal and playing data alike, and each case changes a player of its own.
    struct Case {
        const char* name;
        int8_t* (*value)(Player&);
        std::array<int, 7> weights;  // GK, D, DM, M, AM, W, A
    };
    const Case cases[] = {
        {"Controversy",
         [](Player& p) { return &p.person.values[static_cast<size_t>(PersonAttribute::Controversy)]; },
         {1, 1, 1, 1, 1, 1, 1}},
        {"Eccentricity", [](Player& p) { return &p.attribute(Eccentricity); }, {5, 0, 0, 0, 0, 0, 0}},
        {"Tendency To Punch", [](Player& p) { return &p.attribute(TendencyToPunch); }, {5, 0, 0, 0, 0, 0, 0}},
        {"Dirtiness", [](Player& p) { return &p.attribute(Dirtiness); }, {3, 8, 5, 3, 1, 1, 1}},
        {"Injury Proneness", [](Player& p) { return &p.attribute(InjuryProneness); }, {3, 5, 5, 5, 5, 5, 5}},
    };
    // Points that make 100 percent in each group. For Dirtiness in group D the weight is 8, so
    // going from 1 to 20 costs 8 * 0.95 = 7.6 points, and 7.6 / 295 * 100 is about 2.58 percent.
    constexpr std::array<double, 7> divisors{333, 295, 330, 347, 336, 342, 338};
    Player best;
    makePerfect(best);
    const auto top = ratingsOf(best.rate());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        makePerfect(player);
        *c.value(player) = 20;
        const auto ratings = ratingsOf(player.rate());
        // Groups with weight 0 are checked as well, so an attribute that leaks into a foreign
        // group fails here. The tolerance covers the rounding left by subtracting two doubles.
        for (size_t group = 0; group < 7; ++group)
            EXPECT_NEAR(top[group] - ratings[group], c.weights[group] * 0.95 / divisors[group] * 100, 1e-9)
                << "group " << group;
    }
}

// An ordinary player with a different value in almost every slot. The expected ratings were worked out
// independently, term by term in IEEE doubles and in each group's own order; the goalkeeper's differs
// in the last bit from what table order would give.
TEST(ScoutRating, OrdinaryPlayerIsRatedToTheBit) {
    LocaleGuard locale(english);
    Player player;
    player.person.values = {2, 3, 3, 12, 6, 10, 9, 20};
    const std::array<int8_t, 25> ratings{7, 20, 2,  19, 6,  14, 13, 17, 12, 18, 15, 17, 9,
                                         2, 1,  12, 15, 11, 13, 14, 17, 6,  18, 6,  8};
    const std::array<int8_t, 54> attributes{8,  1,  6,  11, 6,  5,  17, 17, 12, 17, 18, 6,  15, 14,
                                            17, 12, 19, 12, 12, 15, 6,  13, 15, 17, 8,  16, 9,  16,
                                            17, 17, 12, 15, 15, 12, 19, 18, 15, 16, 8,  11, 6,  20,
                                            9,  16, 10, 10, 17, 18, 17, 17, 20, 19, 14, 10};
    // Positions fill the front of the array and attributes follow from PositionCount on, the same
    // split the fillers rely on.
    std::copy(ratings.begin(), ratings.end(), player.playing.values.begin());
    std::copy(attributes.begin(), attributes.end(), player.playing.values.begin() + PositionCount);
    player.part.currentAbility = 113;

    const PlayerScoutRating r = player.rate();
    // Hexadecimal literals give the exact double, and EXPECT_EQ allows no tolerance. Adding the
    // terms in another order can change the last bit and fail the test even though the printed
    // percentage stays the same.
    EXPECT_EQ(r.gkRating, 0x1.c8657a3bf6c67p+5);
    EXPECT_EQ(r.dRating, 0x1.e0beea4e1a08cp+5);
    EXPECT_EQ(r.dmRating, 0x1.e4c9b26c9b26bp+5);
    EXPECT_EQ(r.mRating, 0x1.e48da5fe86454p+5);
    EXPECT_EQ(r.amRating, 0x1.e1b9e79e79e7ap+5);
    EXPECT_EQ(r.wRating, 0x1.e229eb0a7ac29p+5);
    EXPECT_EQ(r.aRating, 0x1.e50792ef5657cp+5);
    // Group A wins narrowly, at about 60.63 against about 60.60 for DM.
    EXPECT_EQ(r.bestRating, r.aRating);
    EXPECT_EQ(r.ratingText(), QStringLiteral("60.63 % (A)"));
}

// Which group names the best rating. With the perfect player every outfield group rates exactly 100,
// so ties keep the earlier group of GK, D, DM, M, AM, W, A.
TEST(ScoutRating, BestRatingIsTheFirstHighestAmongTheGroupsPlayed) {
    // A group counts as played from a rating of 15. The rating also enters the score:
    // AttackerCentral at 15 instead of 20 loses 5 of 338 points, and 333 / 338 gives 98.52. The
    // right wing back plays W but misses 19 of 342 points, so 323 / 342 gives 94.44.
    struct Case {
        const char* name;
        std::initializer_list<std::pair<PitchPosition, int8_t>> positions;
        const char* text;
    };
    const Case cases[] = {
        {"nothing played", {}, "0.00 % (?)"},
        {"a side alone is no group", {{LeftSide, 20}, {Central, 20}, {FreeRole, 20}}, "0.00 % (?)"},
        {"attacker at 14", {{Attacker, 14}}, "0.00 % (?)"},
        {"attacker at exactly 15", {{AttackerCentral, 15}}, "98.52 % (A)"},
        {"goalkeeper below the outfield groups", {{Goalkeeper, 20}, {DefenderLeft, 20}}, "100.00 % (D)"},
        {"sweeper alone plays defender", {{Sweeper, 15}}, "98.31 % (D)"},
        {"everything: the first tie wins",
         {{Goalkeeper, 20},
          {Sweeper, 20},
          {Defender, 20},
          {DefensiveMidfielder, 20},
          {Midfielder, 20},
          {AttackingMidfielder, 20},
          {Attacker, 20},
          {LeftSide, 20}},
         "100.00 % (D)"},
        {"attacking midfielder before attacker",
         {{AttMidfielderCentral, 20}, {Attacker, 20}},
         "100.00 % (AM)"},
        {"midfielder before winger", {{MidfielderLeft, 20}}, "100.00 % (M)"},
        {"attacking midfielder before winger", {{AttMidfielderLeft, 20}}, "100.00 % (AM)"},
        {"wing back and side make a winger", {{WingBackRight, 20}}, "94.44 % (W)"},
        {"wing back without a side is no winger", {{WingBack, 20}}, "0.00 % (?)"},
    };
    LocaleGuard locale(english);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        makePerfect(player);
        player.positions(c.positions);
        const PlayerScoutRating r = player.rate();
        EXPECT_EQ(r.ratingText(), QString::fromLatin1(c.text));
        // When no group is played, the number has to be zero too, not just the text, although the
        // attributes alone would give this player high group ratings.
        if (r.ratingText().endsWith(QLatin1String("(?)"))) {
            EXPECT_EQ(r.bestRating, 0.0);
        }
    }
}

// Midfielder 16 and LeftSide 15 make the player both an M and a W, so the attributes decide
// between the two. An exact tie is covered by "midfielder before winger" in the test above.
TEST(ScoutRating, WingerBeatsMidfielderOnlyWithAStrictlyHigherRating) {
    struct Case {
        const char* name;
        std::initializer_list<Attribute> best;
        std::initializer_list<Attribute> worst;
        bool wingerWins;
    };
    const Case cases[] = {
        {"wide runner",
         {Pace, Crossing, Dribbling, Acceleration, Flair, Creativity},
         {WorkRate, Stamina, Influence, Decisions, Heading, Teamwork},
         true},
        {"engine room", {WorkRate, Stamina}, {}, false},
    };
    LocaleGuard locale(english);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        makeAverage(player);
        player.positions({{Midfielder, 16}, {LeftSide, 15}});
        for (Attribute attribute : c.best) player.attribute(attribute) = 20;
        for (Attribute attribute : c.worst) player.attribute(attribute) = 1;
        const PlayerScoutRating r = player.rate();
        // Confirms first that the chosen attributes really put the intended group ahead; without
        // that the check of bestRating would say little.
        EXPECT_EQ(r.wRating > r.mRating, c.wingerWins);
        EXPECT_EQ(r.bestRating, c.wingerWins ? r.wRating : r.mRating);
        EXPECT_TRUE(r.ratingText().endsWith(QLatin1String(c.wingerWins ? " % (W)" : " % (M)")))
            << r.ratingText().toStdString();
    }
}

// The defender group rates the larger of maxDefender and the Sweeper rating.
TEST(ScoutRating, DefenderRatingUsesTheBetterOfDefenderAndSweeper) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<PitchPosition, int8_t>> positions;
    };
    const Case cases[] = {
        {"sweeper 17, defender 10", {{Sweeper, 17}, {Defender, 10}}},
        {"defender right 17, sweeper 12", {{DefenderRight, 17}, {Sweeper, 12}}},
    };
    // The reference has Defender 17 and Sweeper 1. Both cases also reach 17 as the larger value,
    // once through Sweeper and once through DefenderRight, so their ratings must equal the
    // reference exactly.
    Player reference;
    makeAverage(reference);
    reference.positions({{Defender, 17}});
    const double expected = reference.rate().dRating;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        makeAverage(player);
        player.positions(c.positions);
        const PlayerScoutRating r = player.rate();
        EXPECT_EQ(r.dRating, expected);
        EXPECT_EQ(r.bestRating, expected);
    }
}

// Without personal data or playing data there is nothing to rate: zeros and the "(?)" text, also
// for a rating object that held a player's values before.
TEST(ScoutRating, MissingRecordsRateZero) {
    LocaleGuard locale(english);
    Player player;
    makePerfect(player);
    player.positions({{Attacker, 20}});

    PlayerScoutRating r;
    EXPECT_EQ(r.ratingText(), QString()) << "nothing rated yet";
    r.calculate(&player.person, &player.part);
    // Stops the test if the object never held a real rating, because the zeros expected next would
    // then prove nothing about clearing.
    ASSERT_EQ(r.aRating, 100.0);
    r.calculate(nullptr, &player.part);
    EXPECT_EQ(ratingsOf(r), (std::array<double, 7>{}));
    EXPECT_EQ(r.bestRating, 0.0);
    EXPECT_EQ(r.ratingText(), QStringLiteral("0.00 % (?)"));

    // Rates the complete player again so that the next zeros come from the missing playing data
    // and not from the previous reset.
    r.calculate(&player.person, &player.part);
    player.part.playingData = nullptr;
    r.calculate(&player.person, &player.part);
    EXPECT_EQ(ratingsOf(r), (std::array<double, 7>{}));
    EXPECT_EQ(r.ratingText(), QStringLiteral("0.00 % (?)"));

    r.calculate(&player.person, nullptr);
    EXPECT_EQ(r.ratingText(), QStringLiteral("0.00 % (?)"));
}

TEST(ScoutRating, TextUsesTheUsersDecimalSeparator) {
    // The locale is held by reference, which works because both locales are constants at namespace
    // scope that outlive the table.
    struct Case {
        const QLocale& locale;
        double rating;
        const char* tag;
        const char* text;
    };
    // Two decimals are kept, so 73.454 becomes 73.45, and 1234.5 in German shows a decimal comma
    // but no thousands separator.
    const Case cases[] = {
        {english, 332.0 / 333 * 100, "GK", "99.70 % (GK)"},
        {german, 332.0 / 333 * 100, "GK", "99,70 % (GK)"},
        {german, 0, "?", "0,00 % (?)"},
        {english, 73.454, "W", "73.45 % (W)"},
        {german, 1234.5, "A", "1234,50 % (A)"},
    };
    for (const Case& c : cases) {
        LocaleGuard locale(c.locale);
        EXPECT_EQ(formatScoutRating(c.rating, c.tag), QString::fromLatin1(c.text));
    }

    // Repeats the German case through calculate and ratingText, to show that the full path follows
    // the default locale as the direct call to formatScoutRating does.
    LocaleGuard locale(german);
    Player player;
    makePerfect(player);
    player.positions({{Goalkeeper, 20}});
    EXPECT_EQ(player.rate().ratingText(), QStringLiteral("99,70 % (GK)"));
}
