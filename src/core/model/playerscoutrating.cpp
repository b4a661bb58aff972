/*
 * Scores a player as seven weighted percentages, one per position group, and picks the best among
 * the groups he plays. One weight table drives everything: at compile time it becomes an ordered
 * term list per group, then a step table that interleaves the seven lists, with static assertions
 * checking both against the divisors. At run time calculate gathers the position ratings,
 * rowValues turns each table row into one shared double, and ratings adds the weighted rows up.
 * calculate then stores the results and the best group, from which the tag and the text are
 * derived on request.
 */
#include "core/model/playerscoutrating.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/base/twodecimals.h"
#include "core/model/persondata.h"
#include "core/model/playerdata.h"
#include "core/model/playingdata.h"

namespace varrow {

namespace {

// Unscoped so that a group can index arrays directly. The order ties together the weight columns,
// Groups, the term lists and the plays array in calculate, and ScoutGroup is this value plus 1. A
// group added or moved here has to be added or moved in all of them.
enum Group : uint8_t { GK, D, DM, M, AM, W, A, GroupCount };

// Tells rowValues which record a term's index refers to, since the same index number means
// something different in each source.
enum class Source : uint8_t { Person, Position, Attribute, Ability };

// What a group's position row reads: a single rating or a group maximum.
enum class PositionValue : uint8_t {
    // The order is that of the braced list calculate hands to rowValues. Swapping two entries here
    // without swapping them there still compiles, but scores the wrong position.
    Goalkeeper,
    DefenderOrSweeper,  // the larger of maxDefender and the Sweeper rating
    DefensiveMidfielder,
    Midfielder,
    AttackingMidfielder,
    Attacker,
    // Gives the length of PositionValues, so it has to stay last.
    Count,
};

// Names one input of the rating. Equality covers both source and index, which is how rowOf finds a
// term's row and how the duplicate check on the goalkeeper order works.
struct Term {
    Source from;
    uint8_t index;
    constexpr bool operator==(const Term&) const = default;
};

constexpr Term person(PersonAttribute attribute) {
    return {Source::Person, static_cast<uint8_t>(attribute)};
}
constexpr Term position(PositionValue value) {
    return {Source::Position, static_cast<uint8_t>(value)};
}
constexpr Term attribute(Attribute attribute) {
    return {Source::Attribute, static_cast<uint8_t>(attribute)};
}
// There is only one ability value, so the index is a mere filler; rowValues takes the number from
// its ability parameter.
constexpr Term Ability{Source::Ability, 0};

// Each term adds value / 20 × weight (the ability: ability / 200 × weight); an inverted row counts
// 21 − value. NA marks a row that is not part of that group's rating.
struct WeightRow {
    Term what;
    bool inverted;
    std::array<uint8_t, GroupCount> weights;
};

// Being 0, it cannot be told from a real weight of 0: orderedTerms leaves such a row out of the
// group's list altogether.
constexpr uint8_t NA = 0;
constexpr bool inverted = true;

using enum PersonAttribute;
using enum Attribute;
using enum PositionValue;

// clang-format off
constexpr WeightRow weights[] = {
    //                                            GK  D   DM  M   AM  W   A
    {person(Adaptability),             false,    {3,  3,  3,  3,  3,  3,  3}},
    {person(Ambition),                 false,    {5,  5,  5,  5,  5,  5,  5}},
    {person(Loyality),                 false,    {4,  4,  4,  4,  4,  4,  4}},
    {person(Pressure),                 false,    {6,  6,  6,  6,  6,  6,  6}},
    {person(Professionalism),          false,    {3,  3,  3,  3,  3,  3,  3}},
    {person(Sportsmanship),            false,    {2,  2,  2,  2,  2,  2,  2}},
    {person(Temperament),              false,    {1,  1,  1,  1,  1,  1,  1}},
    {person(Controversy),              inverted, {1,  1,  1,  1,  1,  1,  1}},
    {position(Goalkeeper),             false,    {20, NA, NA, NA, NA, NA, NA}},
    {position(DefenderOrSweeper),      false,    {NA, 20, NA, NA, NA, NA, NA}},
    {position(DefensiveMidfielder),    false,    {NA, NA, 20, NA, NA, NA, NA}},
    {position(Midfielder),             false,    {NA, NA, NA, 20, NA, NA, NA}},
    {position(AttackingMidfielder),    false,    {NA, NA, NA, NA, 20, 20, NA}},
    {position(Attacker),               false,    {NA, NA, NA, NA, NA, NA, 20}},
    {attribute(Handling),              false,    {20, NA, NA, NA, NA, NA, NA}},
    {attribute(AerialAbility),         false,    {15, NA, NA, NA, NA, NA, NA}},
    {attribute(CommandOfArea),         false,    {12, NA, NA, NA, NA, NA, NA}},
    {attribute(Communication),         false,    {10, NA, NA, NA, NA, NA, NA}},
    {attribute(Kicking),               false,    {5,  NA, NA, NA, NA, NA, NA}},
    {attribute(Throwing),              false,    {5,  NA, NA, NA, NA, NA, NA}},
    {attribute(Crossing),              false,    {NA, 3,  8,  10, 15, 18, 6}},
    {attribute(Dribbling),             false,    {5,  2,  5,  10, 15, 18, 15}},
    {attribute(Finishing),             false,    {NA, 1,  6,  8,  12, 8,  20}},
    {attribute(Heading),               false,    {6,  10, 10, 8,  6,  4,  12}},
    {attribute(LongShots),             false,    {NA, 5,  8,  10, 12, 8,  10}},
    {attribute(Marking),               false,    {2,  20, 15, 8,  3,  5,  2}},
    {attribute(OffTheBall),            false,    {NA, 4,  6,  9,  12, 10, 13}},
    {attribute(Passing),               false,    {8,  8,  10, 12, 14, 12, 8}},
    {attribute(Penalties),             false,    {1,  1,  1,  1,  1,  1,  1}},
    {attribute(Tackling),              false,    {7,  20, 15, 7,  2,  5,  2}},
    {attribute(Creativity),            false,    {NA, 1,  5,  10, 15, 15, 15}},
    {attribute(Anticipation),          false,    {2,  4,  5,  8,  10, 10, 11}},
    {attribute(Decisions),             false,    {8,  7,  6,  6,  3,  2,  1}},
    {attribute(OneOnOnes),             false,    {10, 1,  3,  5,  8,  6,  12}},
    {attribute(Positioning),           false,    {10, 15, 12, 7,  4,  5,  2}},
    {attribute(Reflexes),              false,    {15, 1,  1,  1,  1,  1,  1}},
    {attribute(FirstTouch),            false,    {2,  4,  7,  11, 14, 10, 13}},
    {attribute(Technique),             false,    {1,  3,  6,  12, 13, 11, 8}},
    {attribute(LeftFoot),              false,    {2,  2,  2,  2,  2,  2,  2}},
    {attribute(RightFoot),             false,    {2,  2,  2,  2,  2,  2,  2}},
    {attribute(Flair),                 false,    {3,  1,  5,  10, 12, 13, 10}},
    {attribute(Corners),               false,    {NA, 5,  5,  5,  5,  5,  5}},
    {attribute(Teamwork),              false,    {4,  7,  9,  8,  4,  6,  4}},
    {attribute(WorkRate),              false,    {3,  6,  10, 12, 5,  7,  3}},
    {attribute(LongThrows),            false,    {NA, 5,  5,  5,  5,  5,  5}},
    {attribute(Eccentricity),          inverted, {5,  NA, NA, NA, NA, NA, NA}},
    {attribute(RushingOut),            false,    {6,  NA, NA, NA, NA, NA, NA}},
    {attribute(TendencyToPunch),       inverted, {5,  NA, NA, NA, NA, NA, NA}},
    {attribute(Acceleration),          false,    {4,  7,  7,  9,  10, 13, 15}},
    {attribute(FreeKicks),             false,    {NA, 4,  4,  4,  4,  4,  4}},
    {attribute(Strength),              false,    {8,  8,  10, 7,  5,  5,  8}},
    {attribute(Stamina),               false,    {1,  10, 12, 13, 5,  8,  3}},
    {attribute(Pace),                  false,    {NA, 7,  6,  8,  10, 15, 12}},
    {attribute(Jumping),               false,    {10, 5,  5,  5,  5,  5,  5}},
    {attribute(Influence),             false,    {8,  7,  8,  7,  3,  2,  2}},
    {attribute(Dirtiness),             inverted, {3,  8,  5,  3,  1,  1,  1}},
    {attribute(Balance),               false,    {8,  2,  2,  2,  2,  2,  2}},
    {attribute(Bravery),               false,    {7,  2,  2,  2,  2,  2,  2}},
    {attribute(Consistency),           false,    {6,  2,  2,  2,  2,  2,  2}},
    {attribute(Aggression),            false,    {8,  3,  8,  6,  2,  2,  7}},
    {attribute(Agility),               false,    {8,  1,  1,  1,  1,  1,  1}},
    {attribute(ImportantMatches),      false,    {5,  5,  5,  5,  5,  5,  5}},
    {attribute(InjuryProneness),       inverted, {3,  5,  5,  5,  5,  5,  5}},
    {attribute(Versatility),           false,    {1,  1,  1,  1,  1,  1,  1}},
    {attribute(NaturalFitness),        false,    {3,  5,  5,  5,  3,  5,  5}},
    {attribute(Determination),         false,    {5,  5,  5,  5,  5,  5,  5}},
    {Ability,                          false,    {25, 25, 25, 25, 25, 25, 25}},
};
// clang-format on

// The outfield ratings add their terms in table order; the goalkeeper rating in this order. With
// doubles the order shows in the last digits, and results must match to the bit.
// clang-format off
constexpr Term GoalkeeperOrder[] = {
    person(Adaptability),        person(Ambition),            person(Loyality),
    person(Pressure),            person(Professionalism),     person(Sportsmanship),
    person(Temperament),         person(Controversy),         position(Goalkeeper),
    attribute(Handling),         attribute(AerialAbility),    attribute(CommandOfArea),
    attribute(Communication),    attribute(Kicking),          attribute(Throwing),
    attribute(Anticipation),     attribute(Decisions),        attribute(OneOnOnes),
    attribute(Positioning),      attribute(Reflexes),         attribute(FirstTouch),
    attribute(Technique),        attribute(Eccentricity),     attribute(RushingOut),
    attribute(TendencyToPunch),  attribute(Acceleration),     attribute(Strength),
    attribute(Stamina),          attribute(Jumping),          attribute(Influence),
    attribute(Dirtiness),        attribute(Balance),          attribute(Bravery),
    attribute(Consistency),      attribute(Aggression),       attribute(Agility),
    attribute(ImportantMatches), attribute(InjuryProneness),  attribute(Versatility),
    attribute(NaturalFitness),   attribute(Determination),    attribute(Dribbling),
    attribute(Heading),          attribute(Marking),          attribute(Passing),
    attribute(Penalties),        attribute(Tackling),         attribute(LeftFoot),
    attribute(RightFoot),        attribute(Flair),            attribute(Teamwork),
    attribute(WorkRate),         Ability,
};
// clang-format on

struct GroupInfo {
    // A pointer to member lets calculate and groupRating reach the right rating field from a group
    // index, without a switch.
    double PlayerScoutRating::*field;
    // What the weighted sum is divided by. With every plain value at 20, every inverted one at 1
    // and ability 200, each row counts 1.0, so a defender's sum is 295 and 295 / 295 gives 100 %,
    // while a goalkeeper gets 332 / 333, about 99.70 %.
    int divisor;
    const char* tag;
};

// In the order the best rating is chosen; ties keep the earlier group.
// clang-format off
constexpr std::array<GroupInfo, GroupCount> Groups{{
    {&PlayerScoutRating::gkRating, 333, "GK"},
    {&PlayerScoutRating::dRating,  295, "D"},
    {&PlayerScoutRating::dmRating, 330, "DM"},
    {&PlayerScoutRating::mRating,  347, "M"},
    {&PlayerScoutRating::amRating, 336, "AM"},
    {&PlayerScoutRating::wRating,  342, "W"},
    {&PlayerScoutRating::aRating,  338, "A"},
}};
// clang-format on

// ScoutGroup counts the same groups from 1.
static_assert(static_cast<int>(ScoutGroup::Goalkeeper) == GK + 1 &&
              static_cast<int>(ScoutGroup::Winger) == W + 1 &&
              static_cast<int>(ScoutGroup::Attacker) == A + 1);

// Row numbers are kept in a uint8_t, ZeroRow included, so the table must not grow past 255 rows.
constexpr size_t rowCount = std::size(weights);

// A term of one group: the row whose value it weighs, and the weight.
struct WeightedTerm {
    // Indexes both the weight table and the array rowValues returns, which share their row order.
    uint8_t row;
    double weight;
};

// Has room for every row because the size must be fixed at compile time; only the first count
// entries are meaningful.
struct TermList {
    std::array<WeightedTerm, rowCount> terms{};
    size_t count = 0;
};

// A linear search is enough, as it runs while the table is built at compile time and not per
// player.
constexpr uint8_t rowOf(Term term) {
    for (size_t row = 0; row < rowCount; ++row)
        if (weights[row].what == term) return static_cast<uint8_t>(row);
    // A throw cannot be part of a constant expression, so a term missing from the table stops the
    // build here instead of failing at run time.
    throw "a term without a row in the weight table";
}

// Collects the rows that carry weight for the group, in the order they must be added. The order
// matters because floating-point addition rounds after each step: the same terms in another order
// can end in a different last bit.
constexpr TermList orderedTerms(Group group) {
    TermList list;
    auto add = [&](uint8_t row) {
        // The filter also applies to the goalkeeper order. A term listed there whose GK weight is
        // NA is dropped, which makes the count differ from the size of GoalkeeperOrder and trips
        // the assertion below.
        if (weights[row].weights[group] != NA)
            list.terms[list.count++] = {row, double(weights[row].weights[group])};
    };
    if (group == GK) {
        for (Term term : GoalkeeperOrder) add(rowOf(term));
    } else {
        for (size_t row = 0; row < rowCount; ++row) add(static_cast<uint8_t>(row));
    }
    return list;
}

// Indexed by Group, so the calls have to follow the order of that enum.
constexpr std::array<TermList, GroupCount> terms{
    orderedTerms(GK), orderedTerms(D), orderedTerms(DM), orderedTerms(M),
    orderedTerms(AM), orderedTerms(W), orderedTerms(A),
};

// Sums the finished lists and not the table columns, so the assertions below test the very terms
// the ratings use. The cast back to int is exact, since each weight came from a byte.
constexpr int weightSum(Group group) {
    int sum = 0;
    for (size_t i = 0; i < terms[group].count; ++i) sum += static_cast<int>(terms[group].terms[i].weight);
    return sum;
}

// The goalkeeper order names every goalkeeping row once: as many terms as rows, none without a weight.
static_assert(std::size(GoalkeeperOrder) == terms[GK].count);
static_assert(std::size(GoalkeeperOrder) ==
              static_cast<size_t>(std::count_if(std::begin(weights), std::end(weights),
                                                [](const WeightRow& row) { return row.weights[GK] != NA; })));
// The count alone would miss a term named twice in place of another: listing Handling twice and
// leaving out Throwing keeps the total right. Comparing every pair rules that out.
static_assert([] {
    for (size_t i = 0; i < std::size(GoalkeeperOrder); ++i)
        for (size_t j = i + 1; j < std::size(GoalkeeperOrder); ++j)
            if (GoalkeeperOrder[i] == GoalkeeperOrder[j]) return false;
    return true;
}());
// A perfect player reaches 100 % in every outfield group; the goalkeeper's divisor is one above his
// weights, so he tops out at 332 / 333.
static_assert(weightSum(GK) == 332 && Groups[GK].divisor == 333);
// Changing an outfield weight means changing the group's divisor by the same amount. Raising a
// defender's Tackling from 20 to 22, for example, needs 297 in place of 295.
static_assert([] {
    for (Group group : {D, DM, M, AM, W, A})
        if (weightSum(group) != Groups[group].divisor) return false;
    return true;
}());

// The groups' sums are independent: adding step by step, each group's k-th term in step k, lets the
// processor work on all seven at once while each group keeps its own order. Groups with fewer terms
// are padded with 0 × 0 on a row of value 0, which leaves a sum unchanged.
constexpr size_t StepCount = [] {
    size_t steps = 0;
    for (const TermList& list : terms) steps = std::max(steps, list.count);
    return steps;
}();
// One past the last table row, which is why RowValueArray has rowCount + 1 entries.
constexpr uint8_t ZeroRow = rowCount;

// The term lists turned on their side: the outer index is the step, the inner one the group.
// Reading down one group's column gives back its list in the original order, so its sum rounds as
// if it were added alone.
constexpr std::array<std::array<WeightedTerm, GroupCount>, StepCount> Steps = [] {
    std::array<std::array<WeightedTerm, GroupCount>, StepCount> steps{};
    for (size_t step = 0; step < StepCount; ++step)
        for (size_t group = 0; group < GroupCount; ++group)
            steps[step][group] =
                step < terms[group].count ? terms[group].terms[step] : WeightedTerm{ZeroRow, 0};
    return steps;
}();

using PositionValues = std::array<int8_t, static_cast<size_t>(PositionValue::Count)>;

// value / 20 for every value a row can hold (a byte, or 21 minus one), divided once here rather than
// dozens of times per player: a division rounds the same at compile time as at run time, so the
// quotients are the very same doubles.
constexpr int LowestRowValue = -256;
// The index is the value plus 256, so 13 is found at 269 and gives 0.65. A signed byte spans -128
// to 127 and 21 minus a signed byte spans -106 to 149, so both stay well within the 512 entries.
constexpr std::array<double, 512> Twentieths = [] {
    std::array<double, 512> quotients{};
    for (int i = 0; i < 512; ++i) quotients[static_cast<size_t>(i)] = (i + LowestRowValue) / 20.0;
    return quotients;
}();
static_assert(Twentieths[256 + 13] == 13 / 20.0 && Twentieths[0] == -256 / 20.0);
using RowValueArray = std::array<double, rowCount + 1>;

// Each row's value / 20 (the ability / 200), counted 21 − value where inverted: the part of a term
// that all groups share, worked out once per player.
RowValueArray rowValues(const PersonData& person, const PlayingData& playing, const PositionValues& positions,
                        int16_t ability) {
    // Left uninitialised on purpose of the loop below and the ZeroRow line after it, which
    // together write every entry. A new branch that skips a row without setting it would feed
    // garbage into the sums.
    RowValueArray values;
    for (size_t row = 0; row < rowCount; ++row) {
        const Term term = weights[row].what;
        // An int, because 21 minus a byte can exceed what int8_t holds.
        int value = 0;
        switch (term.from) {
            case Source::Ability:
                // Ability runs on its own scale, so it is divided by 200 here and skips the
                // inversion and the table of twentieths: an ability of 150 counts 0.75, adding
                // 18.75 to each group's sum at weight 25.
                values[row] = ability / 200.0;
                continue;
            case Source::Person:
                value = person.values[term.index];
                break;
            case Source::Position:
                value = positions[term.index];
                break;
            case Source::Attribute:
                value = playing.attribute(static_cast<Attribute>(term.index));
                break;
        }
        // Mirrors the 1 to 20 scale for attributes where a low number is better: 4 counts as 17
        // and so adds 0.85 of the weight.
        if (weights[row].inverted) value = 21 - value;
        values[row] = Twentieths[static_cast<size_t>(value - LowestRowValue)];
    }
    // Must be 0 for the padding in Steps to add nothing to a sum.
    values[ZeroRow] = 0;
    return values;
}

// Returns the percentages in Group order. Every group is worked out, including those the player
// does not play; calculate decides which of them may become the best.
std::array<double, GroupCount> ratings(const RowValueArray& values) {
    std::array<double, GroupCount> sums{};
    for (const auto& step : Steps)
#pragma GCC unroll 7
        for (size_t group = 0; group < GroupCount; ++group)
            sums[group] += values[step[group].row] * step[group].weight;
    // Dividing first and multiplying by 100 afterwards is part of the result: the other order can
    // round differently in the last bit.
    for (size_t group = 0; group < GroupCount; ++group)
        sums[group] = sums[group] / Groups[group].divisor * 100;
    return sums;
}

}  // namespace

QString formatScoutRating(double rating, const char* tag) {
    // Two decimals and plain digits whatever the locale; only the separator is the user's.
    char digits[TwoDecimalsRoom];
    // The returned pointer marks the end of the digits, and the loop below relies on it and not on
    // a terminating zero.
    const char* end = writeTwoDecimals(rating, digits);
    // A string and not a single character, so its size goes into the reserve below. The 10 extra
    // covers \" % (\", the tag and the closing bracket.
    const QString point = QLocale().decimalPoint();
    QString text;
    text.reserve(static_cast<qsizetype>(end - digits) + point.size() + 10);
    for (const char* c = digits; c != end; ++c) {
        if (*c == '.')
            text += point;
        else
            text += QLatin1Char(*c);
    }
    text += QLatin1String(" % (");
    text += QLatin1String(tag);
    text += QLatin1Char(')');
    return text;
}

void PlayerScoutRating::calculate(PersonData* personData, PlayerData* playerData) {
    // Everything is cleared before the records are looked at, so rating a player again after he
    // has lost his playing data leaves zeros and not his former numbers.
    for (const GroupInfo& group : Groups) this->*group.field = 0;
    bestRating = 0;
    // Set even when a record is missing. That is what makes the text \"0.00 % (?)\" for such a
    // player, as opposed to the empty text before any call.
    m_calculated = true;
    m_bestGroup = ScoutGroup::None;

    const PlayingData* playing = playerData ? playerData->playingData : nullptr;
    if (personData && playing) {
        const int8_t goalkeeper = playing->rating(PitchPosition::Goalkeeper);
        // A sweeper has no group of his own, so a player rated only there still counts as a
        // defender.
        const int8_t defender = std::max(playing->maxDefender(), playing->rating(PitchPosition::Sweeper));
        const int8_t defensiveMidfielder = playing->maxDefensiveMidfielder();
        const int8_t midfielder = playing->maxMidfielder();
        const int8_t attackingMidfielder = playing->maxAttackingMidfielder();
        const int8_t attacker = playing->maxAttacker();
        const bool wide = qualifies(playing->maxLeftSide()) || qualifies(playing->maxRightSide());
        // A winger needs a side and also a qualifying midfield, attacking midfield or wing-back
        // rating. The side alone is not enough, because the side maxima include the full-back
        // positions: a pure left back is wide but no winger.
        const bool winger = wide && (qualifies(midfielder) || qualifies(attackingMidfielder) ||
                                     qualifies(playing->maxWingBack()));

        // The position ratings are passed in PositionValue order. There is none for the winger,
        // whose column in the weight table uses the attacking midfielder's rating.
        const auto values =
            rowValues(*personData, *playing,
                      {goalkeeper, defender, defensiveMidfielder, midfielder, attackingMidfielder, attacker},
                      playerData->currentAbility);
        // In Group order, with the winger between attacking midfielder and attacker, unlike the
        // list of position ratings above.
        const std::array<bool, GroupCount> plays{qualifies(goalkeeper),
                                                 qualifies(defender),
                                                 qualifies(defensiveMidfielder),
                                                 qualifies(midfielder),
                                                 qualifies(attackingMidfielder),
                                                 winger,
                                                 qualifies(attacker)};
        const std::array<double, GroupCount> groupRatings = ratings(values);
        for (size_t group = 0; group < GroupCount; ++group) {
            const double rating = groupRatings[group];
            // Stored whether or not he plays there, so a group's field can be higher than
            // bestRating.
            this->*Groups[group].field = rating;
            // The strict comparison keeps the earlier group on a tie. It also means a rating of 0
            // is not chosen, so the best group then stays None.
            if (plays[group] && rating > bestRating) {
                bestRating = rating;
                m_bestGroup = static_cast<ScoutGroup>(group + 1);
            }
        }
    }
}

double PlayerScoutRating::groupRating(ScoutGroup group) const {
    const auto index = static_cast<size_t>(group);
    // ScoutGroup starts at None = 0, so its index is one ahead of Groups. The lower bound is
    // tested first, which keeps None from wrapping round to a huge index.
    return index >= 1 && index <= GroupCount ? this->*Groups[index - 1].field : 0.0;
}

const char* PlayerScoutRating::bestTag() const {
    // Separates \"not rated yet\" from \"rated, but plays no group\", which gives \"?\";
    // ratingText turns the null pointer into an empty string.
    if (!m_calculated) return nullptr;
    const auto index = static_cast<size_t>(m_bestGroup);
    return index >= 1 && index <= GroupCount ? Groups[index - 1].tag : "?";
}

QString PlayerScoutRating::ratingText() const {
    const char* tag = bestTag();
    return tag ? formatScoutRating(bestRating, tag) : QString();
}

}  // namespace varrow
