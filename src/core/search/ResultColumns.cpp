/*
 * Describes the columns of the player result list in one constant table and reads their values for
 * a given player. Each row gives a title, a width, whether it is shown at first glance or hidden,
 * an alignment, a kind and one function that takes the value from a TPlayerRow. A check at build
 * time ties the kind to the function that is set, so the accessors at the end can choose by kind
 * and call without testing for null. A column is identified by its position in the table, so
 * moving a row changes the index that FindResultColumn returns and the accessors expect.
 */
#include "search/ResultColumns.h"

#include <QLocale>
#include <array>
#include <functional>

#include "model/FMPerson.h"
#include "model/FMPersonData.h"
#include "model/FMPlayerData.h"
#include "model/FMPlayerScoutRating.h"
#include "model/FMPlayingData.h"

namespace varrow {

namespace {

// Column values built from the accessors of the player view. A player missing a record somewhere
// in a chain reads the accessor's fallback, and 0 for a byte of missing playing or person data.

template <auto Accessor>
constexpr TColumnValue PersonText{
    .Text = [](const TPlayerRow& row) -> QString { return std::invoke(Accessor, row.Person); }};

// std::invoke accepts a member function such as GetWage and a data member such as Caps alike, so
// the table can name either. The result is converted to int32_t, which gives all whole-number
// columns one function type.
template <auto Accessor>
constexpr TColumnValue PersonNumber{
    .Integer = [](const TPlayerRow& row) -> int32_t { return std::invoke(Accessor, row.Person); }};

// Also takes a free function over the person, which is how BirthDate fits in beside the member
// functions.
template <auto Accessor>
constexpr TColumnValue PersonDate{
    .Date = [](const TPlayerRow& row) -> QDate { return std::invoke(Accessor, row.Person); }};

// The lambdas in these templates capture nothing and so convert to plain function pointers, which
// is what allows the whole table to be constant.
template <auto Field>
constexpr TColumnValue PlayerNumber{.Integer = [](const TPlayerRow& row) -> int32_t {
    // A person without player data shows 0, which cannot be told apart from a stored 0.
    return row.PlayerData ? std::invoke(Field, *row.PlayerData) : 0;
}};

// Two links can be missing, the player data and the playing data within it; both give null, so
// callers test once.
const TFMPlayingData* PlayingOf(const TPlayerRow& row) {
    return row.PlayerData ? row.PlayerData->PlayingData : nullptr;
}

// Byte n of the player's playing data, read as a signed 8-bit value.
template <int Byte>
constexpr TColumnValue PlayingByte{.Integer = [](const TPlayerRow& row) -> int32_t {
    // Stops the build when a table row names a byte outside the record, so the read below needs no
    // range check.
    static_assert(Byte >= 0 && Byte < PlayingValueCount);
    const TFMPlayingData* playing = PlayingOf(row);
    return playing ? playing->Values[Byte] : 0;
}};

// The largest rating of a position group.
template <auto GroupMax>
constexpr TColumnValue PlayingGroup{.Integer = [](const TPlayerRow& row) -> int32_t {
    const TFMPlayingData* playing = PlayingOf(row);
    // GroupMax is a member function of the playing data and is called on the object, so the null
    // test has to come first.
    return playing ? std::invoke(GroupMax, *playing) : 0;
}};

// Byte n of the person's personal data, read as a signed 8-bit value.
template <int Byte>
constexpr TColumnValue PersonByte{.Integer = [](const TPlayerRow& row) -> int32_t {
    // The same build-time bound as for playing data, but against the personal record, whose byte
    // numbers start again at 0.
    static_assert(Byte >= 0 && Byte < PersonAttributeCount);
    // This record hangs on the person and not on the player data, so these columns still have
    // values for someone without player data.
    return row.Person.PersonData ? row.Person.PersonData->Values[Byte] : 0;
}};

// The date takes two steps, the field and then its conversion, which a single member pointer
// cannot express; this function gives PersonDate one name to call.
QDate BirthDate(const TFMPerson& person) {
    return person.DateOfBirth.AsDateTime();
}

// Written out because GetAge needs an argument. The age is that on the row's GameDate, so whoever
// fills the row must set that date.
constexpr TColumnValue Age{
    .Integer = [](const TPlayerRow& row) -> int32_t { return row.Person.GetAge(row.GameDate); }};

// A yes or no answer is delivered as text, so the column has kind Text and is left-aligned like
// the others of that kind.
constexpr TColumnValue EUMember{.Text = [](const TPlayerRow& row) { return YesNo(row.Person.IsEUMember()); }};

// The accessor returns a number; anything other than 0 shows as "Yes".
constexpr TColumnValue LeavingOnBosman{
    .Text = [](const TPlayerRow& row) { return YesNo(row.Person.IsLeavingOnBosman() != 0); }};

// The happiness byte is shown signed.
constexpr TColumnValue HappinessLevel{.Integer = [](const TPlayerRow& row) -> int32_t {
    // The cast reads the top bit as the sign, so a byte of 246 shows as -10, while 0 to 127 stay
    // as they are.
    return static_cast<int8_t>(row.Person.GetHappinessLevel());
}};

constexpr TColumnValue ShortPosition{.Text = [](const TPlayerRow& row) -> QString {
    const TFMPlayingData* playing = PlayingOf(row);
    // An empty text stands for a player without playing data.
    return playing ? playing->GetShortPositionText() : QString();
}};

// Compared by the best-position rating; the cell shows the rating text.
constexpr TColumnValue ScoutRating{.Rating = [](const TPlayerRow& row) -> double {
    // None of the three accessors at the end serves this kind; they return their fallbacks for it,
    // so the value is reached through the column's Rating function.
    return row.ScoutRating ? row.ScoutRating->BestRating : 0.0;
}};

// These constants keep the table rows short and let each cell be read without its enum's name.
constexpr bool Shown = true;
constexpr bool Hidden = false;
constexpr TColumnAlignment Left = TColumnAlignment::Left;
constexpr TColumnAlignment Right = TColumnAlignment::Right;
constexpr TColumnKind Text = TColumnKind::Text;
constexpr TColumnKind Number = TColumnKind::Number;
// Amount uses the same Integer function as Number; the separate kind lets a caller tell sums of
// money from plain counts.
constexpr TColumnKind Amount = TColumnKind::Amount;
constexpr TColumnKind Date = TColumnKind::Date;
constexpr TColumnKind Rating = TColumnKind::Rating;

using P = TFMPerson;
using D = TFMPlayerData;
using G = TFMPlayingData;

// clang-format off
constexpr std::array<TResultColumn, ResultColumnCount> Columns{{
    {"Name",                   125, Shown,  Left,  Text,   PersonText<&P::GetListName>},
    {"Nation",                 100, Shown,  Left,  Text,   PersonText<&P::GetNationsText>},
    {"Club",                   100, Shown,  Left,  Text,   PersonText<&P::GetClubName>},
    {"Position",                55, Shown,  Left,  Text,   ShortPosition},
    {"Ability",                 45, Shown,  Right, Number, PlayerNumber<&D::CurrentAbility>},
    {"Pot Ability",             65, Shown,  Right, Number, PlayerNumber<&D::PotentialAbility>},
    {"Age",                     40, Shown,  Right, Number, Age},
    {"Value",                   75, Shown,  Right, Amount, PlayerNumber<&D::Value>},
    {"Sale Value",              75, Shown,  Right, Amount, PlayerNumber<&D::SaleValue>},
    {"Scout Rating",            80, Shown,  Right, Rating, ScoutRating},
    {"Date Of Birth",           80, Hidden, Right, Date,   PersonDate<&BirthDate>},
    {"EU Member",               75, Hidden, Left,  Text,   EUMember},
    {"Caps",                    45, Hidden, Right, Number, PersonNumber<&P::Caps>},
    {"Int Goals",               60, Hidden, Right, Number, PersonNumber<&P::InternationalGoals>},
    {"Based",                   75, Hidden, Left,  Text,   PersonText<&P::GetBasedNationName>},
    {"Division",               100, Hidden, Left,  Text,   PersonText<&P::GetDivisionName>},
    {"Squad",                  100, Hidden, Left,  Text,   PersonText<&P::GetTeamName>},
    {"Squad Rep",               75, Hidden, Right, Number, PersonNumber<&P::GetSquadReputation>},
    {"Contract Type",          100, Hidden, Left,  Text,   PersonText<&P::GetContractTypeText>},
    {"Wage",                    60, Hidden, Right, Amount, PersonNumber<&P::GetWage>},
    {"Joined Club",             75, Hidden, Right, Date,   PersonDate<&P::GetJoinedClubDate>},
    {"Contract End",            80, Hidden, Right, Date,   PersonDate<&P::GetContractEnd>},
    {"Leaving On Bosman",      115, Hidden, Left,  Text,   LeavingOnBosman},
    {"Minimum Fee",             80, Hidden, Right, Amount, PersonNumber<&P::GetMinimumFee>},
    {"Relegation Fee",          90, Hidden, Right, Amount, PersonNumber<&P::GetRelegationFee>},
    {"Non Promotion Fee",      110, Hidden, Right, Amount, PersonNumber<&P::GetNonPromotionFee>},
    {"Squad Status",           100, Hidden, Left,  Text,   PersonText<&P::GetSquadStatusText>},
    {"Perceived Squad Status", 135, Hidden, Left,  Text,   PersonText<&P::GetPerceivedSquadStatusText>},
    {"Transfer Status",        100, Hidden, Left,  Text,   PersonText<&P::GetTransferStatusText>},
    {"Happiness Level",        100, Hidden, Right, Number, HappinessLevel},
    {"Home Rep",                70, Hidden, Right, Number, PlayerNumber<&D::HomeReputation>},
    {"Current Rep",             75, Hidden, Right, Number, PlayerNumber<&D::CurrentReputation>},
    {"World Rep",               70, Hidden, Right, Number, PlayerNumber<&D::WorldReputation>},
    {"Goalkeeper",              75, Hidden, Right, Number, PlayingByte<0>},
    {"Sweeper",                 60, Hidden, Right, Number, PlayingByte<1>},
    {"Defender",                65, Hidden, Right, Number, PlayingGroup<&G::MaxDefender>},
    {"Defensive Midfielder",   115, Hidden, Right, Number, PlayingGroup<&G::MaxDefensiveMidfielder>},
    {"Midfielder",              65, Hidden, Right, Number, PlayingGroup<&G::MaxMidfielder>},
    {"Attacking Midfielder",   115, Hidden, Right, Number, PlayingGroup<&G::MaxAttackingMidfielder>},
    {"Attacker",                60, Hidden, Right, Number, PlayingGroup<&G::MaxAttacker>},
    {"Wing Back",               75, Hidden, Right, Number, PlayingGroup<&G::MaxWingBack>},
    {"Free Role",               65, Hidden, Right, Number, PlayingByte<8>},
    {"Right Side",              70, Hidden, Right, Number, PlayingGroup<&G::MaxRightSide>},
    {"Left Side",               60, Hidden, Right, Number, PlayingGroup<&G::MaxLeftSide>},
    {"Central",                 50, Hidden, Right, Number, PlayingGroup<&G::MaxCentral>},
    // The attribute columns: one byte each, playing data counted from its first rating.
    {"Acceleration",           80, Hidden, Right, Number, PlayingByte<59>},
    {"Adaptability",           75, Hidden, Right, Number, PersonByte<0>},
    {"Aerial Ability",         75, Hidden, Right, Number, PlayingByte<37>},
    {"Aggression",             70, Hidden, Right, Number, PlayingByte<70>},
    {"Agility",                50, Hidden, Right, Number, PlayingByte<71>},
    {"Ambition",               60, Hidden, Right, Number, PersonByte<1>},
    {"Anticipation",           75, Hidden, Right, Number, PlayingByte<42>},
    {"Balance",                60, Hidden, Right, Number, PlayingByte<67>},
    {"Bravery",                55, Hidden, Right, Number, PlayingByte<68>},
    {"Command Of Area",       105, Hidden, Right, Number, PlayingByte<38>},
    {"Communication",          90, Hidden, Right, Number, PlayingByte<39>},
    {"Consistency",            75, Hidden, Right, Number, PlayingByte<69>},
    {"Controversy",            75, Hidden, Right, Number, PersonByte<7>},
    {"Corners",                55, Hidden, Right, Number, PlayingByte<52>},
    {"Creativity",             60, Hidden, Right, Number, PlayingByte<35>},
    {"Crossing",               60, Hidden, Right, Number, PlayingByte<25>},
    {"Decisions",              65, Hidden, Right, Number, PlayingByte<43>},
    {"Determination",          85, Hidden, Right, Number, PlayingByte<76>},
    {"Dirtiness",              60, Hidden, Right, Number, PlayingByte<66>},
    {"Dribbling",              60, Hidden, Right, Number, PlayingByte<26>},
    {"Eccentricity",           75, Hidden, Right, Number, PlayingByte<56>},
    {"Finishing",              60, Hidden, Right, Number, PlayingByte<27>},
    {"First Touch",            70, Hidden, Right, Number, PlayingByte<47>},
    {"Flair",                  40, Hidden, Right, Number, PlayingByte<51>},
    {"Handling",               65, Hidden, Right, Number, PlayingByte<36>},
    {"Heading",                60, Hidden, Right, Number, PlayingByte<28>},
    {"Important Matches",     105, Hidden, Right, Number, PlayingByte<72>},
    {"Influence",              65, Hidden, Right, Number, PlayingByte<65>},
    {"Injury Proneness",       95, Hidden, Right, Number, PlayingByte<73>},
    {"Jumping",                60, Hidden, Right, Number, PlayingByte<64>},
    {"Kicking",                55, Hidden, Right, Number, PlayingByte<40>},
    {"Long Shots",             75, Hidden, Right, Number, PlayingByte<29>},
    {"Long Throws",            80, Hidden, Right, Number, PlayingByte<55>},
    {"Loyality",               55, Hidden, Right, Number, PersonByte<2>},
    {"Marking",                55, Hidden, Right, Number, PlayingByte<30>},
    {"Natural Fitness",        90, Hidden, Right, Number, PlayingByte<75>},
    {"Off The Ball",           75, Hidden, Right, Number, PlayingByte<31>},
    {"One On Ones",            85, Hidden, Right, Number, PlayingByte<44>},
    {"Pace",                   45, Hidden, Right, Number, PlayingByte<63>},
    {"Passing",                55, Hidden, Right, Number, PlayingByte<32>},
    {"Penalties",              60, Hidden, Right, Number, PlayingByte<33>},
    {"Positioning",            70, Hidden, Right, Number, PlayingByte<45>},
    {"Pressure",               60, Hidden, Right, Number, PersonByte<3>},
    {"Professionalism",        90, Hidden, Right, Number, PersonByte<4>},
    {"Reflexes",               60, Hidden, Right, Number, PlayingByte<46>},
    {"Rushing Out",            80, Hidden, Right, Number, PlayingByte<57>},
    {"Free Kicks",             70, Hidden, Right, Number, PlayingByte<60>},
    {"Sportsmanship",          90, Hidden, Right, Number, PersonByte<5>},
    {"Stamina",                55, Hidden, Right, Number, PlayingByte<62>},
    {"Strength",               60, Hidden, Right, Number, PlayingByte<61>},
    {"Tackling",               60, Hidden, Right, Number, PlayingByte<34>},
    {"Teamwork",               70, Hidden, Right, Number, PlayingByte<53>},
    {"Technique",              70, Hidden, Right, Number, PlayingByte<48>},
    {"Temperament",            85, Hidden, Right, Number, PersonByte<6>},
    {"Tendency To Punch",     115, Hidden, Right, Number, PlayingByte<58>},
    {"Throwing",               60, Hidden, Right, Number, PlayingByte<41>},
    {"Versatility",            60, Hidden, Right, Number, PlayingByte<74>},
    {"Work Rate",              70, Hidden, Right, Number, PlayingByte<54>},
    {"Left Foot",              60, Hidden, Right, Number, PlayingByte<49>},
    {"Right Foot",             65, Hidden, Right, Number, PlayingByte<50>},
    {"Composure",              70, Hidden, Right, Number, PlayingByte<77>},
    {"Concentration",          80, Hidden, Right, Number, PlayingByte<78>},
}};
// clang-format on

constexpr bool KindMatchesValue(const TResultColumn& column) {
    const TColumnValue& v = column.Value;
    // Each comparison adds 0 or 1, so the sum is the number of functions set. PersonNumber sets
    // Integer and leaves the other three null, which gives 1.
    const int set =
        (v.Text != nullptr) + (v.Integer != nullptr) + (v.Date != nullptr) + (v.Rating != nullptr);
    // 0 would leave an accessor calling a null pointer, and 2 or more would leave it unclear which
    // value the column shows.
    if (set != 1) return false;
    switch (column.Kind) {
        case TColumnKind::Text:
            // With exactly one function set, finding the right one here also proves that the
            // others are null.
            return v.Text && column.Alignment == Left;
        case TColumnKind::Number:
        case TColumnKind::Amount:
            // Number and Amount share this branch because IntegerValue serves both.
            return v.Integer && column.Alignment == Right;
        case TColumnKind::Date:
            return v.Date && column.Alignment == Right;
        case TColumnKind::Rating:
            return v.Rating && column.Alignment == Right;
    }
    // Reached only by a kind that is none of the listed ones, which fails the check.
    return false;
}

// Runs the test over the whole table while compiling. It also catches a table with fewer rows than
// ResultColumnCount: the array fills the rest with empty rows, which have no value function and
// fail. Adding a column therefore means raising that count as well.
static_assert([] {
    for (const TResultColumn& column : Columns)
        if (!KindMatchesValue(column)) return false;
    return true;
}());

}  // namespace

// The span points at constant data that lasts as long as the program, so it can be kept.
std::span<const TResultColumn> ResultColumns() {
    return Columns;
}

const TResultColumn* ResultColumn(int32_t index) {
    // Any index outside the table gives null, including the -1 FindResultColumn returns for an
    // unknown title. Passing that result on to the accessors below therefore yields their
    // fallbacks and no read outside the array.
    return index >= 0 && index < ResultColumnCount ? &Columns[static_cast<size_t>(index)] : nullptr;
}

int32_t FindResultColumn(const QString& title) {
    // Compares whole titles and ignores case: "sale value" finds index 8, while "value" finds
    // index 7 and not the longer title. The first match wins, so a title used twice would hide the
    // later column.
    for (int32_t i = 0; i < ResultColumnCount; ++i)
        if (title.compare(QLatin1String(Columns[i].Title), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString TextValue(const TPlayerRow& row, int32_t column) {
    const TResultColumn* c = ResultColumn(column);
    // The kind is tested before the call because the Text function is null for other kinds. Column
    // 6, the age, gives an empty text here and its number through IntegerValue.
    return c && c->Kind == TColumnKind::Text ? c->Value.Text(row) : QString();
}

int32_t IntegerValue(const TPlayerRow& row, int32_t column) {
    const TResultColumn* c = ResultColumn(column);
    // Amounts come back as plain numbers without separators, fit for comparing; FormatAmount makes
    // the display form. The fallback 0 looks the same as a real 0, so a caller that needs the
    // difference must look at the column's kind.
    return c && (c->Kind == TColumnKind::Number || c->Kind == TColumnKind::Amount) ? c->Value.Integer(row)
                                                                                   : 0;
}

QDate DateValue(const TPlayerRow& row, int32_t column) {
    const TResultColumn* c = ResultColumn(column);
    // A column of another kind, or no column at all, gives a null date, for which isValid is
    // false.
    return c && c->Kind == TColumnKind::Date ? c->Value.Date(row) : QDate();
}

QString FormatAmount(int64_t amount) {
    // Uses the application's default locale, so the separators follow its settings: 1500000
    // becomes "1,500,000" in US English. The cast selects the 64-bit overload whatever type
    // int64_t is on the platform.
    return QLocale().toString(static_cast<qlonglong>(amount));
}

QString YesNo(bool value) {
    // The words are fixed and do not follow the locale, unlike the amounts above.
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

}  // namespace varrow
