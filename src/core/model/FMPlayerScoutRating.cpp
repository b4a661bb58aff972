/*
 * Rates a player from 0 to about 100 percent in seven position groups and picks the best group he
 * can play in. One weight table drives it all: at compile time it becomes a list of terms per
 * group, and the lists are then interleaved into steps. At run time Calculate collects the
 * position values, RowValues scales each input once, and Ratings adds up the weighted terms of all
 * groups together. Calculate then stores the seven results and the best one, which RatingText
 * formats. The order of additions within a group is part of the result.
 */
#include "model/FMPlayerScoutRating.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "model/FMPersonData.h"
#include "model/FMPlayerData.h"
#include "model/FMPlayingData.h"

namespace varrow {

namespace {

// These values index the weight columns, Groups, Terms and the array of playable groups in
// Calculate, so all of them must keep this order.
enum Group : uint8_t { GK, D, DM, M, AM, W, A, GroupCount };

// Tells which input a term is read from; the term's index counts within that input.
enum class Source : uint8_t { Person, Position, Attribute, Ability };

// What a group's position row reads: a single rating or a group maximum.
enum class PositionValue : uint8_t {
    // The values are positions in the array Calculate passes to RowValues, whose initializer has
    // to list the maxima in this same order.
    Goalkeeper,
    DefenderOrSweeper,  // the larger of MaxDefender and the Sweeper rating
    DefensiveMidfielder,
    Midfielder,
    AttackingMidfielder,
    Attacker,
    Count,
};

// Identifies one input value. The pair is needed because indexes repeat between sources: Person 0
// and Position 0 are different terms. Equality is what RowOf searches by.
struct Term {
    Source From;
    uint8_t Index;
    constexpr bool operator==(const Term&) const = default;
};

constexpr Term Person(TFMPersonAttribute attribute) {
    return {Source::Person, static_cast<uint8_t>(attribute)};
}
constexpr Term Position(PositionValue value) {
    return {Source::Position, static_cast<uint8_t>(value)};
}
constexpr Term Attribute(TFMAttribute attribute) {
    return {Source::Attribute, static_cast<uint8_t>(attribute)};
}
// There is a single ability value, so the index is a filler that RowValues does not read.
constexpr Term Ability{Source::Ability, 0};

// Each term adds value / 20 × weight (the ability: ability / 200 × weight); an inverted row counts
// 21 − value. NA marks a row that is not part of that group's rating.
struct WeightRow {
    Term What;
    bool Inverted;
    // One weight per group, in the order of Group.
    std::array<uint8_t, GroupCount> Weights;
};

// Being 0, it cannot be told from a weight of 0: OrderedTerms drops either from the group's list.
constexpr uint8_t NA = 0;
constexpr bool Inverted = true;

using enum TFMPersonAttribute;
using enum TFMAttribute;
using enum PositionValue;

// clang-format off
constexpr WeightRow Weights[] = {
    //                                            GK  D   DM  M   AM  W   A
    {Person(Adaptability),             false,    {3,  3,  3,  3,  3,  3,  3}},
    {Person(Ambition),                 false,    {5,  5,  5,  5,  5,  5,  5}},
    {Person(Loyality),                 false,    {4,  4,  4,  4,  4,  4,  4}},
    {Person(Pressure),                 false,    {6,  6,  6,  6,  6,  6,  6}},
    {Person(Professionalism),          false,    {3,  3,  3,  3,  3,  3,  3}},
    {Person(Sportsmanship),            false,    {2,  2,  2,  2,  2,  2,  2}},
    {Person(Temperament),              false,    {1,  1,  1,  1,  1,  1,  1}},
    {Person(Controversy),              Inverted, {1,  1,  1,  1,  1,  1,  1}},
    {Position(Goalkeeper),             false,    {20, NA, NA, NA, NA, NA, NA}},
    {Position(DefenderOrSweeper),      false,    {NA, 20, NA, NA, NA, NA, NA}},
    {Position(DefensiveMidfielder),    false,    {NA, NA, 20, NA, NA, NA, NA}},
    {Position(Midfielder),             false,    {NA, NA, NA, 20, NA, NA, NA}},
    {Position(AttackingMidfielder),    false,    {NA, NA, NA, NA, 20, 20, NA}},
    {Position(Attacker),               false,    {NA, NA, NA, NA, NA, NA, 20}},
    {Attribute(Handling),              false,    {20, NA, NA, NA, NA, NA, NA}},
    {Attribute(AerialAbility),         false,    {15, NA, NA, NA, NA, NA, NA}},
    {Attribute(CommandOfArea),         false,    {12, NA, NA, NA, NA, NA, NA}},
    {Attribute(Communication),         false,    {10, NA, NA, NA, NA, NA, NA}},
    {Attribute(Kicking),               false,    {5,  NA, NA, NA, NA, NA, NA}},
    {Attribute(Throwing),              false,    {5,  NA, NA, NA, NA, NA, NA}},
    {Attribute(Crossing),              false,    {NA, 3,  8,  10, 15, 18, 6}},
    {Attribute(Dribbling),             false,    {5,  2,  5,  10, 15, 18, 15}},
    {Attribute(Finishing),             false,    {NA, 1,  6,  8,  12, 8,  20}},
    {Attribute(Heading),               false,    {6,  10, 10, 8,  6,  4,  12}},
    {Attribute(LongShots),             false,    {NA, 5,  8,  10, 12, 8,  10}},
    {Attribute(Marking),               false,    {2,  20, 15, 8,  3,  5,  2}},
    {Attribute(OffTheBall),            false,    {NA, 4,  6,  9,  12, 10, 13}},
    {Attribute(Passing),               false,    {8,  8,  10, 12, 14, 12, 8}},
    {Attribute(Penalties),             false,    {1,  1,  1,  1,  1,  1,  1}},
    {Attribute(Tackling),              false,    {7,  20, 15, 7,  2,  5,  2}},
    {Attribute(Creativity),            false,    {NA, 1,  5,  10, 15, 15, 15}},
    {Attribute(Anticipation),          false,    {2,  4,  5,  8,  10, 10, 11}},
    {Attribute(Decisions),             false,    {8,  7,  6,  6,  3,  2,  1}},
    {Attribute(OneOnOnes),             false,    {10, 1,  3,  5,  8,  6,  12}},
    {Attribute(Positioning),           false,    {10, 15, 12, 7,  4,  5,  2}},
    {Attribute(Reflexes),              false,    {15, 1,  1,  1,  1,  1,  1}},
    {Attribute(FirstTouch),            false,    {2,  4,  7,  11, 14, 10, 13}},
    {Attribute(Technique),             false,    {1,  3,  6,  12, 13, 11, 8}},
    {Attribute(LeftFoot),              false,    {2,  2,  2,  2,  2,  2,  2}},
    {Attribute(RightFoot),             false,    {2,  2,  2,  2,  2,  2,  2}},
    {Attribute(Flair),                 false,    {3,  1,  5,  10, 12, 13, 10}},
    {Attribute(Corners),               false,    {NA, 5,  5,  5,  5,  5,  5}},
    {Attribute(Teamwork),              false,    {4,  7,  9,  8,  4,  6,  4}},
    {Attribute(WorkRate),              false,    {3,  6,  10, 12, 5,  7,  3}},
    {Attribute(LongThrows),            false,    {NA, 5,  5,  5,  5,  5,  5}},
    {Attribute(Eccentricity),          Inverted, {5,  NA, NA, NA, NA, NA, NA}},
    {Attribute(RushingOut),            false,    {6,  NA, NA, NA, NA, NA, NA}},
    {Attribute(TendencyToPunch),       Inverted, {5,  NA, NA, NA, NA, NA, NA}},
    {Attribute(Acceleration),          false,    {4,  7,  7,  9,  10, 13, 15}},
    {Attribute(FreeKicks),             false,    {NA, 4,  4,  4,  4,  4,  4}},
    {Attribute(Strength),              false,    {8,  8,  10, 7,  5,  5,  8}},
    {Attribute(Stamina),               false,    {1,  10, 12, 13, 5,  8,  3}},
    {Attribute(Pace),                  false,    {NA, 7,  6,  8,  10, 15, 12}},
    {Attribute(Jumping),               false,    {10, 5,  5,  5,  5,  5,  5}},
    {Attribute(Influence),             false,    {8,  7,  8,  7,  3,  2,  2}},
    {Attribute(Dirtiness),             Inverted, {3,  8,  5,  3,  1,  1,  1}},
    {Attribute(Balance),               false,    {8,  2,  2,  2,  2,  2,  2}},
    {Attribute(Bravery),               false,    {7,  2,  2,  2,  2,  2,  2}},
    {Attribute(Consistency),           false,    {6,  2,  2,  2,  2,  2,  2}},
    {Attribute(Aggression),            false,    {8,  3,  8,  6,  2,  2,  7}},
    {Attribute(Agility),               false,    {8,  1,  1,  1,  1,  1,  1}},
    {Attribute(ImportantMatches),      false,    {5,  5,  5,  5,  5,  5,  5}},
    {Attribute(InjuryProneness),       Inverted, {3,  5,  5,  5,  5,  5,  5}},
    {Attribute(Versatility),           false,    {1,  1,  1,  1,  1,  1,  1}},
    {Attribute(NaturalFitness),        false,    {3,  5,  5,  5,  3,  5,  5}},
    {Attribute(Determination),         false,    {5,  5,  5,  5,  5,  5,  5}},
    {Ability,                          false,    {25, 25, 25, 25, 25, 25, 25}},
};
// clang-format on

// The outfield ratings add their terms in table order; the goalkeeper rating in this order. With
// doubles the order shows in the last digits, and results must match to the bit.
// clang-format off
constexpr Term GoalkeeperOrder[] = {
    Person(Adaptability),        Person(Ambition),            Person(Loyality),
    Person(Pressure),            Person(Professionalism),     Person(Sportsmanship),
    Person(Temperament),         Person(Controversy),         Position(Goalkeeper),
    Attribute(Handling),         Attribute(AerialAbility),    Attribute(CommandOfArea),
    Attribute(Communication),    Attribute(Kicking),          Attribute(Throwing),
    Attribute(Anticipation),     Attribute(Decisions),        Attribute(OneOnOnes),
    Attribute(Positioning),      Attribute(Reflexes),         Attribute(FirstTouch),
    Attribute(Technique),        Attribute(Eccentricity),     Attribute(RushingOut),
    Attribute(TendencyToPunch),  Attribute(Acceleration),     Attribute(Strength),
    Attribute(Stamina),          Attribute(Jumping),          Attribute(Influence),
    Attribute(Dirtiness),        Attribute(Balance),          Attribute(Bravery),
    Attribute(Consistency),      Attribute(Aggression),       Attribute(Agility),
    Attribute(ImportantMatches), Attribute(InjuryProneness),  Attribute(Versatility),
    Attribute(NaturalFitness),   Attribute(Determination),    Attribute(Dribbling),
    Attribute(Heading),          Attribute(Marking),          Attribute(Passing),
    Attribute(Penalties),        Attribute(Tackling),         Attribute(LeftFoot),
    Attribute(RightFoot),        Attribute(Flair),            Attribute(Teamwork),
    Attribute(WorkRate),         Ability,
};
// clang-format on

struct GroupInfo {
    // A pointer to member lets the loops in Calculate reach the seven rating fields by group
    // index.
    double TFMPlayerScoutRating::*Field;
    // The weighted sum that counts as 100 percent.
    int Divisor;
    const char* Tag;
};

// In the order the best rating is chosen; ties keep the earlier group.
// clang-format off
constexpr std::array<GroupInfo, GroupCount> Groups{{
    {&TFMPlayerScoutRating::GKRating, 333, "GK"},
    {&TFMPlayerScoutRating::DRating,  295, "D"},
    {&TFMPlayerScoutRating::DMRating, 330, "DM"},
    {&TFMPlayerScoutRating::MRating,  347, "M"},
    {&TFMPlayerScoutRating::AMRating, 336, "AM"},
    {&TFMPlayerScoutRating::WRating,  342, "W"},
    {&TFMPlayerScoutRating::ARating,  338, "A"},
}};
// clang-format on

constexpr size_t RowCount = std::size(Weights);

// A term of one group: the row whose value it weighs, and the weight.
struct WeightedTerm {
    // One byte is enough for the 67 table rows and the zero row behind them.
    uint8_t Row;
    // Stored as double so the summing loop multiplies without converting.
    double Weight;
};

// Sized for the case that a group uses every row; just the first Count entries are meaningful.
struct TermList {
    std::array<WeightedTerm, RowCount> Terms{};
    size_t Count = 0;
};

// Finds a term's row by linear search, which costs nothing at run time because it is evaluated by
// the compiler.
constexpr uint8_t RowOf(Term term) {
    for (size_t row = 0; row < RowCount; ++row)
        if (Weights[row].What == term) return static_cast<uint8_t>(row);
    // A throw reached during constant evaluation is a compile error, so a term missing from the
    // table stops the build.
    throw "a term without a row in the weight table";
}

// Builds a group's terms in the order they will be added, leaving out rows without a weight. The
// defender list, for example, passes over Handling and takes Crossing with weight 3.
constexpr TermList OrderedTerms(Group group) {
    TermList list;
    auto add = [&](uint8_t row) {
        if (Weights[row].Weights[group] != NA)
            list.Terms[list.Count++] = {row, double(Weights[row].Weights[group])};
    };
    if (group == GK) {
        for (Term term : GoalkeeperOrder) add(RowOf(term));
    } else {
        for (size_t row = 0; row < RowCount; ++row) add(static_cast<uint8_t>(row));
    }
    return list;
}

// Indexed by Group, so the calls must stand in enum order.
constexpr std::array<TermList, GroupCount> Terms{
    OrderedTerms(GK), OrderedTerms(D), OrderedTerms(DM), OrderedTerms(M),
    OrderedTerms(AM), OrderedTerms(W), OrderedTerms(A),
};

constexpr int WeightSum(Group group) {
    int sum = 0;
    // The weights are small whole numbers, which a double holds exactly, so the cast back loses
    // nothing.
    for (size_t i = 0; i < Terms[group].Count; ++i) sum += static_cast<int>(Terms[group].Terms[i].Weight);
    return sum;
}

// The goalkeeper order names every goalkeeping row once: as many terms as rows, none without a weight.
static_assert(std::size(GoalkeeperOrder) == Terms[GK].Count);
// A row given a goalkeeping weight but not entered in GoalkeeperOrder fails here.
static_assert(std::size(GoalkeeperOrder) ==
              static_cast<size_t>(std::count_if(std::begin(Weights), std::end(Weights),
                                                [](const WeightRow& row) { return row.Weights[GK] != NA; })));
// The counts alone would still agree if one term were named twice and another forgotten, so each
// pair is compared as well.
static_assert([] {
    for (size_t i = 0; i < std::size(GoalkeeperOrder); ++i)
        for (size_t j = i + 1; j < std::size(GoalkeeperOrder); ++j)
            if (GoalkeeperOrder[i] == GoalkeeperOrder[j]) return false;
    return true;
}());
// A perfect player reaches 100 % in every outfield group; the goalkeeper's divisor is one above his
// weights, so he tops out at 332 / 333.
static_assert(WeightSum(GK) == 332 && Groups[GK].Divisor == 333);
// Changing an outfield weight means changing that group's Divisor by the same amount, or the build
// stops.
static_assert([] {
    for (Group group : {D, DM, M, AM, W, A})
        if (WeightSum(group) != Groups[group].Divisor) return false;
    return true;
}());

// The groups' sums are independent: adding step by step, each group's k-th term in step k, lets the
// processor work on all seven at once while each group keeps its own order. Groups with fewer terms
// are padded with 0 × 0 on a row of value 0, which leaves a sum unchanged.
constexpr size_t StepCount = [] {
    // The longest list sets the number of steps. With the present weights all seven lists have 53
    // terms, so padding takes effect once a weight is added or removed for some groups.
    size_t steps = 0;
    for (const TermList& list : Terms) steps = std::max(steps, list.Count);
    return steps;
}();
// The index just past the last table row; RowValueArray has one extra slot for it.
constexpr uint8_t ZeroRow = RowCount;

// Transposes the lists from group-then-term to step-then-group, so the seven terms added together
// lie next to each other in memory.
constexpr std::array<std::array<WeightedTerm, GroupCount>, StepCount> Steps = [] {
    std::array<std::array<WeightedTerm, GroupCount>, StepCount> steps{};
    for (size_t step = 0; step < StepCount; ++step)
        for (size_t group = 0; group < GroupCount; ++group)
            steps[step][group] =
                step < Terms[group].Count ? Terms[group].Terms[step] : WeightedTerm{ZeroRow, 0};
    return steps;
}();

using PositionValues = std::array<int8_t, static_cast<size_t>(PositionValue::Count)>;
using RowValueArray = std::array<double, RowCount + 1>;

// Each row's value / 20 (the ability / 200), counted 21 − value where inverted: the part of a term
// that all groups share, worked out once per player.
RowValueArray RowValues(const TFMPersonData& person, const TFMPlayingData& playing,
                        const PositionValues& positions, int16_t ability) {
    // Starts uninitialized; the loop fills every table row and the line after it fills the zero
    // row.
    RowValueArray values;
    for (size_t row = 0; row < RowCount; ++row) {
        const Term term = Weights[row].What;
        int value = 0;
        switch (term.From) {
            case Source::Ability:
                // The ability runs on a scale of 200, so it skips the division by 20 below. An
                // ability of 160 gives 0.8, which at weight 25 adds 20 to each group.
                values[row] = ability / 200.0;
                continue;
            case Source::Person:
                value = person.Values[term.Index];
                break;
            case Source::Position:
                value = positions[term.Index];
                break;
            case Source::Attribute:
                value = playing.Attribute(static_cast<TFMAttribute>(term.Index));
                break;
        }
        // Swaps the ends of the 1 to 20 scale: 1 becomes 20 and 20 becomes 1, so a low Dirtiness
        // or InjuryProneness raises the rating.
        if (Weights[row].Inverted) value = 21 - value;
        // A value of 15 gives 0.75, so a row of weight 20 adds 15.
        values[row] = value / 20.0;
    }
    // Padded terms read this slot. Left unset it could hold a NaN, and NaN times 0 would spoil the
    // whole sum.
    values[ZeroRow] = 0;
    return values;
}

std::array<double, GroupCount> Ratings(const RowValueArray& values) {
    // One running sum per group, each starting at 0 and receiving its own terms in list order.
    std::array<double, GroupCount> sums{};
    for (const auto& step : Steps)
#pragma GCC unroll 7
        for (size_t group = 0; group < GroupCount; ++group)
            sums[group] += values[step[group].Row] * step[group].Weight;
    // A defender sum of 236 gives 236 / 295 × 100 = 80. Dividing before multiplying belongs to the
    // exact result; the other order can round differently.
    for (size_t group = 0; group < GroupCount; ++group)
        sums[group] = sums[group] / Groups[group].Divisor * 100;
    return sums;
}

}  // namespace

// A rating of 83.456 with tag "DM" becomes "83.46 % (DM)", or "83,46 % (DM)" where the locale uses
// a comma.
QString FormatScoutRating(double rating, const char* tag) {
    // Two decimals and plain digits whatever the locale; only the separator is the user's.
    char digits[64];
    // to_chars writes no terminating zero, so the returned pointer is the only mark of where the
    // digits end.
    const char* end = std::to_chars(digits, digits + sizeof digits, rating, std::chars_format::fixed, 2).ptr;
    const QString point = QLocale().decimalPoint();
    QString text;
    // Reserves room for the digits, the separator and the suffix, which is seven characters with a
    // two-letter tag. A longer tag just makes the string grow.
    text.reserve(static_cast<qsizetype>(end - digits) + point.size() + 10);
    for (const char* c = digits; c != end; ++c) {
        // The decimal separator can be longer than one character, so it is appended as a string.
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

// Needs linked records: the playing data must be set and its attributes converted before the call.
// Both pointers are kept as given, and each call starts from scratch, so it can be repeated after
// the inputs change.
void TFMPlayerScoutRating::Calculate(TFMPersonData* personData, TFMPlayerData* playerData) {
    PersonData = personData;
    PlayerData = playerData;
    // Clearing first means a player with missing records ends with seven zeros and the tag "?"
    // instead of keeping older results.
    for (const GroupInfo& group : Groups) this->*group.Field = 0;
    BestRating = 0;
    FBestTag = "?";

    // Null covers both a missing player part and one whose playing data was not found.
    const TFMPlayingData* playing = playerData ? playerData->PlayingData : nullptr;
    if (personData && playing) {
        const int8_t goalkeeper = playing->Rating(TFMPosition::Goalkeeper);
        // A sweeper counts as a defender, so a high Sweeper rating alone can qualify him for the D
        // group.
        const int8_t defender = std::max(playing->MaxDefender(), playing->Rating(TFMPosition::Sweeper));
        const int8_t defensiveMidfielder = playing->MaxDefensiveMidfielder();
        const int8_t midfielder = playing->MaxMidfielder();
        const int8_t attackingMidfielder = playing->MaxAttackingMidfielder();
        const int8_t attacker = playing->MaxAttacker();
        // Being strong on one side is enough; the two sides need not both qualify.
        const bool wide = Qualifies(playing->MaxLeftSide()) || Qualifies(playing->MaxRightSide());
        // A side rating alone does not make a winger: he must also qualify as midfielder,
        // attacking midfielder or wing back. This differs from the W weights, which read the
        // attacking midfield value for their position row.
        const bool winger = wide && (Qualifies(midfielder) || Qualifies(attackingMidfielder) ||
                                     Qualifies(playing->MaxWingBack()));

        // The braces follow PositionValue one for one; swapping two of them would weigh the wrong
        // position without a compile error.
        const auto values =
            RowValues(*personData, *playing,
                      {goalkeeper, defender, defensiveMidfielder, midfielder, attackingMidfielder, attacker},
                      playerData->CurrentAbility);
        // In Group order, with the winger result in the sixth place.
        const std::array<bool, GroupCount> plays{Qualifies(goalkeeper),
                                                 Qualifies(defender),
                                                 Qualifies(defensiveMidfielder),
                                                 Qualifies(midfielder),
                                                 Qualifies(attackingMidfielder),
                                                 winger,
                                                 Qualifies(attacker)};
        const std::array<double, GroupCount> ratings = Ratings(values);
        for (size_t group = 0; group < GroupCount; ++group) {
            const double rating = ratings[group];
            // Each group's rating is stored, even for positions he cannot play.
            this->*Groups[group].Field = rating;
            // Only playable groups compete: with W at 80 but not playable and D at 70 and
            // playable, the best is 70 with tag "D". If none qualifies, the best stays 0 with "?".
            if (plays[group] && rating > BestRating) {
                BestRating = rating;
                FBestTag = Groups[group].Tag;
            }
        }
    }
}

// After a Calculate that found no playable group this reads 0.00 with the tag "?"; the empty text
// is for a tag that is still null.
QString TFMPlayerScoutRating::RatingText() const {
    return FBestTag ? FormatScoutRating(BestRating, FBestTag) : QString();
}

}  // namespace varrow
