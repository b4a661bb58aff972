/*
 * Checks the scout rating: a weighted percentage for each of the groups GK, D, DM, M, AM, W and A,
 * and the best of those the player can play, shown as text. Calculate reads personal values,
 * playing values and the player part that links to the latter, so the Player helper holds the
 * three together and Rate runs one calculation. The group ratings are worked out even for groups
 * not played; position values from 15 up decide which may become the best. The text follows Qt's
 * default locale, which is shared by the whole process, so tests that compare text set a
 * LocaleGuard first.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <array>
#include <initializer_list>
#include <utility>

#include "model/FMPersonData.h"
#include "model/FMPlayerData.h"
#include "model/FMPlayerScoutRating.h"
#include "model/FMPlayingData.h"

using namespace varrow;

namespace {

using enum TFMPosition;
using enum TFMAttribute;

// Changes the default locale for one scope and puts the old one back on leaving it, also when a
// failed ASSERT returns early. Otherwise one test's decimal separator would leak into the next.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(FSaved); }

private:
    // A default-constructed QLocale takes the current default. Members are initialised before the
    // constructor body runs, so this still catches the locale in force before the change.
    QLocale FSaved;
};

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

// A player after rescaling: personal data, playing data and the player part that links them.
struct Player {
    TFMPersonData Person;
    TFMPlayingData Playing;
    TFMPlayerData Part;

    // Calculate finds the playing values through the part, so the link must be in place before
    // Rate is called.
    Player() { Part.PlayingData = &Playing; }
    // A copied Part would still point at the Playing of the original, so copying is ruled out.
    Player(const Player&) = delete;

    int8_t& Position(TFMPosition position) { return Playing.Values[static_cast<size_t>(position)]; }
    // Attributes share one array with the position ratings, so the index has to come from
    // AttributeByte and not from a plain cast.
    int8_t& Attribute(TFMAttribute attribute) { return Playing.Values[AttributeByte(attribute)]; }
    // Changes just the listed positions. Call it after MakePerfect or MakeAverage, which set the
    // position ratings back to 1.
    void Positions(std::initializer_list<std::pair<TFMPosition, int8_t>> ratings) {
        for (const auto& [position, rating] : ratings) Position(position) = rating;
    }

    // The result keeps pointers to Person and Part, so this Player must outlive any use of them.
    TFMPlayerScoutRating Rate() {
        TFMPlayerScoutRating rating;
        rating.Calculate(&Person, &Part);
        return rating;
    }
};

// Controversy counts inversely too but lives in the personal data, so MakePerfect sets it
// separately.
constexpr TFMAttribute InvertedAttributes[] = {Eccentricity, TendencyToPunch, Dirtiness, InjuryProneness};

// Every value at its best: 20, and 1 where a high value counts against the player. Position
// ratings start at 1 so that each case says which groups the player plays.
void MakePerfect(Player& player) {
    player.Person.Values.fill(20);
    player.Person.Values[static_cast<size_t>(TFMPersonAttribute::Controversy)] = 1;
    // The order matters: the fill covers the whole array, and the next two steps then lower the
    // positions and the inverted attributes to 1.
    player.Playing.Values.fill(20);
    for (int i = 0; i < PositionCount; ++i) player.Playing.Values[i] = 1;
    for (TFMAttribute attribute : InvertedAttributes) player.Attribute(attribute) = 1;
    player.Part.CurrentAbility = 200;
}

// An unremarkable player: every value 10, no position, ability 100.
void MakeAverage(Player& player) {
    player.Person.Values.fill(10);
    // Inverted attributes get 10 as well and count as 21 - 10 = 11, so they are close to neutral
    // but not exactly so.
    player.Playing.Values.fill(10);
    for (int i = 0; i < PositionCount; ++i) player.Playing.Values[i] = 1;
    player.Part.CurrentAbility = 100;
}

// The order of groups must match the weights and divisors arrays below, which are compared with it
// index by index.
std::array<double, 7> RatingsOf(const TFMPlayerScoutRating& r) {
    return {r.GKRating, r.DRating, r.DMRating, r.MRating, r.AMRating, r.WRating, r.ARating};
}

}  // namespace

TEST(ScoutRating, PerfectPlayerReachesTheTopOfEveryGroup) {
    LocaleGuard locale(English);
    Player player;
    MakePerfect(player);
    // MakePerfect leaves the positions at 1, and the position value is part of a group's rating,
    // so 100 needs these at 20 too.
    for (int i = 0; i < PositionCount; ++i) player.Playing.Values[i] = 20;
    const TFMPlayerScoutRating r = player.Rate();

    EXPECT_EQ(r.DRating, 100.0);
    EXPECT_EQ(r.DMRating, 100.0);
    EXPECT_EQ(r.MRating, 100.0);
    EXPECT_EQ(r.AMRating, 100.0);
    EXPECT_EQ(r.WRating, 100.0);
    EXPECT_EQ(r.ARating, 100.0);
    // The goalkeeper tops out at 332 of 333 units, about 99.70, which is why the best rating above
    // all groups is D and not GK. The comparison is exact, so the expression keeps this order of
    // operations.
    EXPECT_EQ(r.GKRating, 332.0 / 333 * 100);
    EXPECT_EQ(r.BestRating, 100.0);
    EXPECT_EQ(r.RatingText(), QStringLiteral("100.00 % (D)"));
    EXPECT_EQ(r.PersonData, &player.Person);
    EXPECT_EQ(r.PlayerData, &player.Part);

    Player keeper;
    MakePerfect(keeper);
    keeper.Positions({{Goalkeeper, 20}});
    EXPECT_EQ(keeper.Rate().RatingText(), QStringLiteral("99.70 % (GK)"));
}

// Turning one inverted value from 1 (its best) to 20 takes 19/20 of the row's weight off each group.
TEST(ScoutRating, InvertedRowsCountTwentyOneMinusTheValue) {
    struct Case {
        const char* name;
        // Returns the address of the value to turn, which lets one loop reach both personal data
        // and attributes.
        int8_t* (*value)(Player&);
        std::array<int, 7> weights;  // GK, D, DM, M, AM, W, A
    };
    const Case cases[] = {
        {"Controversy",
         [](Player& p) { return &p.Person.Values[static_cast<size_t>(TFMPersonAttribute::Controversy)]; },
         {1, 1, 1, 1, 1, 1, 1}},
        {"Eccentricity", [](Player& p) { return &p.Attribute(Eccentricity); }, {5, 0, 0, 0, 0, 0, 0}},
        {"Tendency To Punch", [](Player& p) { return &p.Attribute(TendencyToPunch); }, {5, 0, 0, 0, 0, 0, 0}},
        {"Dirtiness", [](Player& p) { return &p.Attribute(Dirtiness); }, {3, 8, 5, 3, 1, 1, 1}},
        {"Injury Proneness", [](Player& p) { return &p.Attribute(InjuryProneness); }, {3, 5, 5, 5, 5, 5, 5}},
    };
    // The total weight of each group. At 20 an inverted value counts as 1 instead of 20, which
    // loses 0.95 of its weight: for Dirtiness in D that is 8 * 0.95 / 295 * 100, about 2.58
    // points.
    constexpr std::array<double, 7> divisors{333, 295, 330, 347, 336, 342, 338};
    Player best;
    MakePerfect(best);
    // Differences from this baseline are compared, so the goalkeeper's maximum below 100 does not
    // disturb the result.
    const auto top = RatingsOf(best.Rate());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        MakePerfect(player);
        *c.value(player) = 20;
        const auto ratings = RatingsOf(player.Rate());
        // Subtracting two rounded ratings leaves a tiny error, hence a tolerance here where other
        // tests compare exactly.
        for (size_t group = 0; group < 7; ++group)
            EXPECT_NEAR(top[group] - ratings[group], c.weights[group] * 0.95 / divisors[group] * 100, 1e-9)
                << "group " << group;
    }
}

// An ordinary player with a different value in almost every slot. The expected ratings were worked out
// independently, term by term in IEEE doubles and in each group's own order; the goalkeeper's differs
// in the last bit from what table order would give.
TEST(ScoutRating, OrdinaryPlayerIsRatedToTheBit) {
    LocaleGuard locale(English);
    Player player;
    player.Person.Values = {2, 3, 3, 12, 6, 10, 9, 20};
    const std::array<int8_t, 25> ratings{7, 20, 2,  19, 6,  14, 13, 17, 12, 18, 15, 17, 9,
                                         2, 1,  12, 15, 11, 13, 14, 17, 6,  18, 6,  8};
    const std::array<int8_t, 54> attributes{8,  1,  6,  11, 6,  5,  17, 17, 12, 17, 18, 6,  15, 14,
                                            17, 12, 19, 12, 12, 15, 6,  13, 15, 17, 8,  16, 9,  16,
                                            17, 17, 12, 15, 15, 12, 19, 18, 15, 16, 8,  11, 6,  20,
                                            9,  16, 10, 10, 17, 18, 17, 17, 20, 19, 14, 10};
    std::copy(ratings.begin(), ratings.end(), player.Playing.Values.begin());
    // The 25 position ratings and 54 attributes fill the 79 playing values without a gap.
    std::copy(attributes.begin(), attributes.end(), player.Playing.Values.begin() + PositionCount);
    player.Part.CurrentAbility = 113;

    const TFMPlayerScoutRating r = player.Rate();
    // Hexadecimal literals state the exact bits of a double; p+5 means times 32, so ARating is
    // about 1.8946 * 32 = 60.63. As EXPECT_EQ allows no rounding difference, even reordering the
    // additions in Calculate can fail this test.
    EXPECT_EQ(r.GKRating, 0x1.c8657a3bf6c67p+5);
    EXPECT_EQ(r.DRating, 0x1.e0beea4e1a08cp+5);
    EXPECT_EQ(r.DMRating, 0x1.e4c9b26c9b26bp+5);
    EXPECT_EQ(r.MRating, 0x1.e48da5fe86454p+5);
    EXPECT_EQ(r.AMRating, 0x1.e1b9e79e79e7ap+5);
    EXPECT_EQ(r.WRating, 0x1.e229eb0a7ac29p+5);
    EXPECT_EQ(r.ARating, 0x1.e50792ef5657cp+5);
    // A wins narrowly, with DM next at about 60.60, so a small slip in a weight could change the
    // group as well.
    EXPECT_EQ(r.BestRating, r.ARating);
    EXPECT_EQ(r.RatingText(), QStringLiteral("60.63 % (A)"));
}

// Which group names the best rating. With the perfect player every outfield group rates exactly 100,
// so ties keep the earlier group of GK, D, DM, M, AM, W, A.
TEST(ScoutRating, BestRatingIsTheFirstHighestAmongTheGroupsPlayed) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<TFMPosition, int8_t>> positions;
        const char* text;
    };
    // The texts below 100 follow from the divisors: a rating of 15 instead of 20 costs 5 units,
    // giving 333 / 338 = 98.52 for A and 290 / 295 = 98.31 for D. WingBackRight makes a winger who
    // is 19 units short, 323 / 342 = 94.44. Goalkeeper at 99.70 loses to a defender at 100.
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
    LocaleGuard locale(English);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        MakePerfect(player);
        player.Positions(c.positions);
        const TFMPlayerScoutRating r = player.Rate();
        EXPECT_EQ(r.RatingText(), QString::fromLatin1(c.text));
        // The question mark and a rating of zero belong together; one without the other would mean
        // that the text and the number disagree.
        if (r.RatingText().endsWith(QLatin1String("(?)"))) {
            EXPECT_EQ(r.BestRating, 0.0);
        }
    }
}

TEST(ScoutRating, WingerBeatsMidfielderOnlyWithAStrictlyHigherRating) {
    struct Case {
        const char* name;
        std::initializer_list<TFMAttribute> best;
        std::initializer_list<TFMAttribute> worst;
        bool wingerWins;
    };
    // The first case raises what favours the winger and lowers what favours the midfielder; the
    // second raises work rate and stamina, which must leave the midfielder in front.
    const Case cases[] = {
        {"wide runner",
         {Pace, Crossing, Dribbling, Acceleration, Flair, Creativity},
         {WorkRate, Stamina, Influence, Decisions, Heading, Teamwork},
         true},
        {"engine room", {WorkRate, Stamina}, {}, false},
    };
    LocaleGuard locale(English);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        MakeAverage(player);
        // Both values reach 15, so the player qualifies as midfielder and as winger, and the
        // ratings decide between them.
        player.Positions({{Midfielder, 16}, {LeftSide, 15}});
        for (TFMAttribute attribute : c.best) player.Attribute(attribute) = 20;
        for (TFMAttribute attribute : c.worst) player.Attribute(attribute) = 1;
        const TFMPlayerScoutRating r = player.Rate();
        // Confirms that the attributes really put the groups in the intended order before the
        // choice between them is judged.
        EXPECT_EQ(r.WRating > r.MRating, c.wingerWins);
        EXPECT_EQ(r.BestRating, c.wingerWins ? r.WRating : r.MRating);
        EXPECT_TRUE(r.RatingText().endsWith(QLatin1String(c.wingerWins ? " % (W)" : " % (M)")))
            << r.RatingText().toStdString();
    }
}

// The defender group rates the larger of MaxDefender and the Sweeper rating.
TEST(ScoutRating, DefenderRatingUsesTheBetterOfDefenderAndSweeper) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<TFMPosition, int8_t>> positions;
    };
    const Case cases[] = {
        {"sweeper 17, defender 10", {{Sweeper, 17}, {Defender, 10}}},
        {"defender right 17, sweeper 12", {{DefenderRight, 17}, {Sweeper, 12}}},
    };
    Player reference;
    MakeAverage(reference);
    // In both cases the larger value is 17, from max(17, 10) and from max(17, 12), so a plain
    // defender at 17 must rate exactly the same.
    reference.Positions({{Defender, 17}});
    const double expected = reference.Rate().DRating;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        MakeAverage(player);
        player.Positions(c.positions);
        const TFMPlayerScoutRating r = player.Rate();
        EXPECT_EQ(r.DRating, expected);
        EXPECT_EQ(r.BestRating, expected);
    }
}

// Without personal data or playing data there is nothing to rate: zeros and the "(?)" text, also
// for a rating object that held a player's values before.
TEST(ScoutRating, MissingRecordsRateZero) {
    LocaleGuard locale(English);
    Player player;
    MakePerfect(player);
    player.Positions({{Attacker, 20}});

    TFMPlayerScoutRating r;
    EXPECT_EQ(r.RatingText(), QString()) << "nothing rated yet";
    r.Calculate(&player.Person, &player.Part);
    // Makes sure that the object holds real values, so the zeros that follow prove a reset and not
    // just an untouched start.
    ASSERT_EQ(r.ARating, 100.0);
    r.Calculate(nullptr, &player.Part);
    EXPECT_EQ(RatingsOf(r), (std::array<double, 7>{}));
    EXPECT_EQ(r.BestRating, 0.0);
    EXPECT_EQ(r.RatingText(), QStringLiteral("0.00 % (?)"));

    // Fills the object again before the link to the playing data is cut; otherwise it would still
    // be zero from the previous step.
    r.Calculate(&player.Person, &player.Part);
    player.Part.PlayingData = nullptr;
    r.Calculate(&player.Person, &player.Part);
    EXPECT_EQ(RatingsOf(r), (std::array<double, 7>{}));
    EXPECT_EQ(r.RatingText(), QStringLiteral("0.00 % (?)"));

    r.Calculate(&player.Person, nullptr);
    EXPECT_EQ(r.RatingText(), QStringLiteral("0.00 % (?)"));
    // The record pointers are replaced even when there is nothing to rate, so no pointer to the
    // earlier player part is left behind.
    EXPECT_EQ(r.PlayerData, nullptr);
}

TEST(ScoutRating, TextUsesTheUsersDecimalSeparator) {
    struct Case {
        // A reference to one of the two constants above, which outlive the cases.
        const QLocale& locale;
        double rating;
        const char* tag;
        const char* text;
    };
    // Two decimals are shown, so 73.454 becomes 73.45, and thousands are not grouped: German gives
    // 1234,50 and not 1.234,50.
    const Case cases[] = {
        {English, 332.0 / 333 * 100, "GK", "99.70 % (GK)"},
        {German, 332.0 / 333 * 100, "GK", "99,70 % (GK)"},
        {German, 0, "?", "0,00 % (?)"},
        {English, 73.454, "W", "73.45 % (W)"},
        {German, 1234.5, "A", "1234,50 % (A)"},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each case starts from the original default locale.
        LocaleGuard locale(c.locale);
        EXPECT_EQ(FormatScoutRating(c.rating, c.tag), QString::fromLatin1(c.text));
    }

    // Repeats the German case through a full calculation, with the guard in place for both
    // Calculate and RatingText.
    LocaleGuard locale(German);
    Player player;
    MakePerfect(player);
    player.Positions({{Goalkeeper, 20}});
    EXPECT_EQ(player.Rate().RatingText(), QStringLiteral("99,70 % (GK)"));
}
