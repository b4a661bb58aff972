/*
 * Describes the columns of the result list in one constant table and reads the value behind a
 * column for a player row. Each entry pairs a title and layout with a ColumnValue, a set of
 * function pointers whose filled getter fits the column's kind; the templates stamp these getters
 * out from accessors of the game records. A caller builds a PlayerRow with playerRow(), then asks
 * textValue(), integerValue() or dateValue() by column index, or takes the getter itself from
 * resultColumn(). Compile-time checks tie each entry's kind to its getter, which is why those
 * functions call it without testing for null.
 */
#include "core/search/resultcolumns.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

#include "core/game/earliersave.h"
#include "core/model/person.h"
#include "core/model/persondata.h"
#include "core/model/playerdata.h"
#include "core/model/playerscoutrating.h"
#include "core/model/playersnapshot.h"
#include "core/model/playingdata.h"

namespace varrow {

namespace {

// Column values built from the accessors of the player view. A player missing a record somewhere
// in a chain reads the accessor's fallback, and 0 for a byte of missing playing or person data.

template <auto Accessor>
constexpr ColumnValue PersonText{
    .text = [](const PlayerRow& row) -> QString { return std::invoke(Accessor, row.person); }};

// A text that can also be written into a cell's own memory (see ColumnValue::appendText).
template <auto Accessor, auto Append>
constexpr ColumnValue PersonAppendedText{
    .text = [](const PlayerRow& row) -> QString { return std::invoke(Accessor, row.person); },
    .appendText = [](const PlayerRow& row, QString& text) { std::invoke(Append, row.person, text); }};

// These three carry both forms of the same text: the getter that returns a string and the one that
// appends to a buffer. The two accessors of a pair have to produce the same text, or a cell would
// differ from what the column is sorted by.
constexpr ColumnValue ListName = PersonAppendedText<&Person::listName, &Person::appendListName>;
constexpr ColumnValue NationsText = PersonAppendedText<&Person::nationsText, &Person::appendNationsText>;
constexpr ColumnValue ClubName = PersonAppendedText<&Person::clubName, &Person::appendClubName>;

// std::invoke accepts a member function, a data member or a free function taking the person, so
// one template serves any of these as the accessor. The result is converted to int32_t.
template <auto Accessor>
constexpr ColumnValue PersonNumber{
    .integer = [](const PlayerRow& row) -> int32_t { return std::invoke(Accessor, row.person); }};

template <auto Accessor>
constexpr ColumnValue PersonDate{
    .date = [](const PlayerRow& row) -> QDate { return std::invoke(Accessor, row.person); }};

// Reads from the player record instead of the person. The pointer to it can be null, and then the
// cell reads 0, which looks the same as a stored 0.
template <auto field>
constexpr ColumnValue PlayerNumber{.integer = [](const PlayerRow& row) -> int32_t {
    return row.m_playerData ? std::invoke(field, *row.m_playerData) : 0;
}};

// Two links can be missing, the player record and the playing data it points to; both cases end in
// nullptr, so the getters below need a single test.
const PlayingData* playingOf(const PlayerRow& row) {
    return row.m_playerData ? row.m_playerData->playingData : nullptr;
}

// Byte n of the player's playing data, read as a signed 8-bit value.
template <int byte>
constexpr ColumnValue PlayingByte{.integer = [](const PlayerRow& row) -> int32_t {
    // values is indexed without a check at run time, so a byte number outside the record has to
    // stop the build here.
    static_assert(byte >= 0 && byte < PlayingValueCount);
    const PlayingData* playing = playingOf(row);
    return playing ? playing->values[byte] : 0;
}};

// The largest rating of a position group.
template <auto groupMax>
constexpr ColumnValue PlayingGroup{.integer = [](const PlayerRow& row) -> int32_t {
    // The group accessor works out its maximum on the playing data itself and is not called when
    // there is none; the column then shows 0.
    const PlayingData* playing = playingOf(row);
    return playing ? std::invoke(groupMax, *playing) : 0;
}};

// Byte n of the person's personal data, read as a signed 8-bit value.
template <int byte>
constexpr ColumnValue PersonByte{.integer = [](const PlayerRow& row) -> int32_t {
    // The personal data has its own length and its own numbering: byte 0 here and byte 0 of
    // PlayingByte are unrelated values, so an entry of the table must pick the right template as
    // well as the right number.
    static_assert(byte >= 0 && byte < PersonAttributeCount);
    return row.person.personData ? row.person.personData->values[byte] : 0;
}};

// The birth date is a field that has to be converted, not an accessor that returns a date. This
// free function does the conversion so that PersonDate can take it like any other accessor.
QDate birthDate(const Person& person) {
    return person.dateOfBirth.asDateTime();
}

// Age depends on the date in the game, which the accessors given to PersonNumber do not receive,
// so this getter is written out and takes the date from the row.
constexpr ColumnValue age{
    .integer = [](const PlayerRow& row) -> int32_t { return row.person.age(row.gameDate); }};

constexpr ColumnValue EUMember{.text = [](const PlayerRow& row) { return yesNo(row.person.isEUMember()); }};

// The accessor returns a number, not a bool; any value other than 0 reads as "Yes".
constexpr ColumnValue leavingOnBosman{
    .text = [](const PlayerRow& row) { return yesNo(row.person.isLeavingOnBosman() != 0); }};

// The happiness byte is shown signed.
constexpr ColumnValue HappinessLevel{.integer = [](const PlayerRow& row) -> int32_t {
    // The cast wraps values above 127 into the negative range: a byte of 200 comes out as -56,
    // while 100 stays 100.
    return static_cast<int8_t>(row.person.happinessLevel());
}};

constexpr ColumnValue ShortPosition{.text = [](const PlayerRow& row) -> QString {
    const PlayingData* playing = playingOf(row);
    if (!playing) return QString();
    // The position texts stay for the life of the program: handed out without counting the copy,
    // which rows read on two threads at once would otherwise fight over for the same few texts.
    const QString& text = playing->shortPositionText();
    // The result refers to the characters of the original text, so it is valid only while that
    // text stays unchanged in memory. Qt makes a deep copy if the returned string is modified.
    return QString::fromRawData(text.constData(), text.size());
}};

// Compared by the best-position rating; the cell shows the rating text.
constexpr ColumnValue m_scoutRating{.rating = [](const PlayerRow& row) -> double {
    // A player without a scout rating counts as 0.0.
    return row.m_scoutRating ? row.m_scoutRating->bestRating : 0.0;
}};

// A change since the earlier save: the player now against the player then.
template <double (*Difference)(const PlayerSnapshot& now, const PlayerSnapshot& earlier)>
constexpr ColumnValue ChangeOf{.change = [](const PlayerRow& row) -> Change {
    // The order of the tests decides the state: with no earlier save there is nothing to compare,
    // and only when one is open can a player be missing from it and be called new.
    if (!row.earlier) return {};
    const PlayerSnapshot* earlier = row.earlier->find(row.person.uniqueID);
    if (!earlier) return {Change::State::New};
    // The same fallback as the scout rating column, so the rating change is measured from the
    // number that column sorts by.
    const double bestRating = row.m_scoutRating ? row.m_scoutRating->bestRating : 0.0;
    // The present state is put into the same form as the saved one, so a difference function reads
    // the same field on both sides. A person without a player record gets a snapshot that holds
    // just his ID, with the other fields at their defaults.
    const PlayerSnapshot now = row.m_playerData ? snapshotOf(row.person.uniqueID, *row.m_playerData,
                                                             row.person.personData, bestRating)
                                                : PlayerSnapshot{row.person.uniqueID};
    // A difference of zero is still Known: the cell then shows "0" or "0.00", unlike the empty
    // cell of an unknown change.
    return {Change::State::Known, Difference(now, *earlier)};
}};

template <auto Field>
double fieldChange(const PlayerSnapshot& now, const PlayerSnapshot& earlier) {
    // Each side becomes a double before the subtraction, so the result cannot wrap in a narrow or
    // unsigned field type. An ability of 120 now against 135 then gives -15.
    return static_cast<double>(now.*Field) - static_cast<double>(earlier.*Field);
}

// ChangeOf takes as its template argument a function that returns double and receives the present
// snapshot first. This wrapper has that form and passes the two on in the same order, which
// decides the sign.
double attributeSetChange(const PlayerSnapshot& now, const PlayerSnapshot& earlier) {
    return attributesChange(now, earlier);
}

// The value is not worked out here: it is whatever the caller handed to playerRow() for this
// player.
constexpr ColumnValue similarity{.rating = [](const PlayerRow& row) -> double { return row.similarity; }};

// Short names that keep each entry of the table below on one line. An entry's place in that table
// is its column index, so inserting or moving one renumbers the columns after it.
constexpr bool shown = true;
constexpr bool Hidden = false;
constexpr ColumnAlignment Left = ColumnAlignment::Left;
constexpr ColumnAlignment Right = ColumnAlignment::Right;
// At this scope the name means the column kind; the local string in formatChange() hides it there.
constexpr ColumnKind text = ColumnKind::Text;
constexpr ColumnKind Number = ColumnKind::Number;
constexpr ColumnKind Amount = ColumnKind::Amount;
constexpr ColumnKind date = ColumnKind::Date;
constexpr ColumnKind rating = ColumnKind::Rating;
constexpr ColumnKind percent = ColumnKind::Percent;
constexpr ColumnKind NumberChange = ColumnKind::NumberChange;
constexpr ColumnKind AmountChange = ColumnKind::AmountChange;
constexpr ColumnKind RatingChange = ColumnKind::RatingChange;
using S = PlayerSnapshot;

using P = Person;
using D = PlayerData;
using G = PlayingData;

// clang-format off
constexpr std::array<ResultColumn, ResultColumnCount> columns{{
    {"Name",                   125, shown,  Left,  text,   ListName},
    {"Nation",                 100, shown,  Left,  text,   NationsText},
    {"Club",                   100, shown,  Left,  text,   ClubName},
    {"Position",                55, shown,  Left,  text,   ShortPosition},
    {"Ability",                 45, shown,  Right, Number, PlayerNumber<&D::currentAbility>},
    {"Pot Ability",             65, shown,  Right, Number, PlayerNumber<&D::potentialAbility>},
    {"Age",                     40, shown,  Right, Number, age},
    {"Value",                   75, shown,  Right, Amount, PlayerNumber<&D::value>},
    {"Sale Value",              75, shown,  Right, Amount, PlayerNumber<&D::saleValue>},
    {"Scout Rating",            80, shown,  Right, rating, m_scoutRating},
    {"Date Of Birth",           80, Hidden, Right, date,   PersonDate<&birthDate>},
    {"EU Member",               75, Hidden, Left,  text,   EUMember},
    {"Caps",                    45, Hidden, Right, Number, PersonNumber<&P::caps>},
    {"Int Goals",               60, Hidden, Right, Number, PersonNumber<&P::internationalGoals>},
    {"Based",                   75, Hidden, Left,  text,   PersonText<&P::basedNationName>},
    {"Division",               100, Hidden, Left,  text,   PersonText<&P::divisionName>},
    {"Squad",                  100, Hidden, Left,  text,   PersonText<&P::teamName>},
    {"Squad Rep",               75, Hidden, Right, Number, PersonNumber<&P::squadReputation>},
    {"Contract Type",          100, Hidden, Left,  text,   PersonText<&P::contractTypeText>},
    {"Wage",                    60, Hidden, Right, Amount, PersonNumber<&P::wage>},
    {"Joined Club",             75, Hidden, Right, date,   PersonDate<&P::joinedClubDate>},
    {"Contract End",            80, Hidden, Right, date,   PersonDate<&P::contractEnd>},
    {"Leaving On Bosman",      115, Hidden, Left,  text,   leavingOnBosman},
    {"Minimum Fee",             80, Hidden, Right, Amount, PersonNumber<&P::minimumFee>},
    {"Relegation Fee",          90, Hidden, Right, Amount, PersonNumber<&P::relegationFee>},
    {"Non Promotion Fee",      110, Hidden, Right, Amount, PersonNumber<&P::nonPromotionFee>},
    {"Squad Status",           100, Hidden, Left,  text,   PersonText<&P::squadStatusText>},
    {"Perceived Squad Status", 135, Hidden, Left,  text,   PersonText<&P::perceivedSquadStatusText>},
    {"Transfer Status",        100, Hidden, Left,  text,   PersonText<&P::transferStatusText>},
    {"Happiness Level",        100, Hidden, Right, Number, HappinessLevel},
    {"Home Rep",                70, Hidden, Right, Number, PlayerNumber<&D::homeReputation>},
    {"Current Rep",             75, Hidden, Right, Number, PlayerNumber<&D::currentReputation>},
    {"World Rep",               70, Hidden, Right, Number, PlayerNumber<&D::worldReputation>},
    {"Goalkeeper",              75, Hidden, Right, Number, PlayingByte<0>},
    {"Sweeper",                 60, Hidden, Right, Number, PlayingByte<1>},
    {"Defender",                65, Hidden, Right, Number, PlayingGroup<&G::maxDefender>},
    {"Defensive Midfielder",   115, Hidden, Right, Number, PlayingGroup<&G::maxDefensiveMidfielder>},
    {"Midfielder",              65, Hidden, Right, Number, PlayingGroup<&G::maxMidfielder>},
    {"Attacking Midfielder",   115, Hidden, Right, Number, PlayingGroup<&G::maxAttackingMidfielder>},
    {"Attacker",                60, Hidden, Right, Number, PlayingGroup<&G::maxAttacker>},
    {"Wing Back",               75, Hidden, Right, Number, PlayingGroup<&G::maxWingBack>},
    {"Free Role",               65, Hidden, Right, Number, PlayingByte<8>},
    {"Right Side",              70, Hidden, Right, Number, PlayingGroup<&G::maxRightSide>},
    {"Left Side",               60, Hidden, Right, Number, PlayingGroup<&G::maxLeftSide>},
    {"Central",                 50, Hidden, Right, Number, PlayingGroup<&G::maxCentral>},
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
    {"Similarity",             70, Hidden, Right, percent, similarity},
    // The changes since an earlier save, empty while none is open.
    {"Ability Change",         85, Hidden, Right, NumberChange, ChangeOf<fieldChange<&S::currentAbility>>},
    {"Pot Ability Change",    110, Hidden, Right, NumberChange, ChangeOf<fieldChange<&S::potentialAbility>>},
    {"Value Change",           90, Hidden, Right, AmountChange, ChangeOf<fieldChange<&S::value>>},
    {"Current Rep Change",    115, Hidden, Right, NumberChange, ChangeOf<fieldChange<&S::currentReputation>>},
    {"Scout Rating Change",   120, Hidden, Right, RatingChange, ChangeOf<fieldChange<&S::bestRating>>},
    {"Attributes Change",     110, Hidden, Right, NumberChange, ChangeOf<attributeSetChange>},
}};
// clang-format on

constexpr bool kindMatchesValue(const ResultColumn& column) {
    const ColumnValue& v = column.value;
    // Each comparison adds 1 for a getter that is set. appendText is left out because it only
    // accompanies text: ListName sets both and still counts as 1.
    const int set = (v.text != nullptr) + (v.integer != nullptr) + (v.date != nullptr) +
                    (v.rating != nullptr) + (v.change != nullptr);
    // An entry with two getters, or with none, is refused whatever its kind, so a column has one
    // source for its value.
    if (set != 1) return false;
    // Besides the getter, the alignment is checked: text stands left and everything else right.
    // Several kinds share a getter and differ only in how the value is shown, such as Number and
    // Amount.
    switch (column.kind) {
        case ColumnKind::Text:
            return v.text && column.alignment == Left;
        case ColumnKind::Number:
        case ColumnKind::Amount:
            return v.integer && column.alignment == Right;
        case ColumnKind::Date:
            return v.date && column.alignment == Right;
        case ColumnKind::Rating:
        case ColumnKind::Percent:
            return v.rating && column.alignment == Right;
        case ColumnKind::NumberChange:
        case ColumnKind::AmountChange:
        case ColumnKind::RatingChange:
            return v.change && column.alignment == Right;
    }
    // Reached only by a kind the switch does not list, so a new kind fails the build until it gets
    // a case here.
    return false;
}

// SimilarityColumn is a fixed index, while the entry's place shifts when a column is added before
// it; a mismatch stops the build. string_view makes this a comparison of the letters, not of two
// pointers.
static_assert(std::string_view(columns[SimilarityColumn].title) == "Similarity");
// The lambda runs during compilation, over the whole table, and one unfit entry stops the build.
static_assert([] {
    for (const ResultColumn& column : columns)
        if (!kindMatchesValue(column)) return false;
    return true;
}());

}  // namespace

// The span refers to the constant table, so it stays valid for the life of the program, and a
// position in it is the column index used by the functions below.
std::span<const ResultColumn> resultColumns() {
    return columns;
}

// Both ends are tested before the cast, since a negative index would become a huge size_t. The
// functions below rely on the null result to turn a bad index into an empty value.
const ResultColumn* resultColumn(int32_t index) {
    return index >= 0 && index < ResultColumnCount ? &columns[static_cast<size_t>(index)] : nullptr;
}

// Ignores case, so "pot ability" finds "Pot Ability". An unknown title gives -1, which
// resultColumn() in turn answers with nullptr.
int32_t findResultColumn(const QString& title) {
    for (int32_t i = 0; i < ResultColumnCount; ++i)
        if (title.compare(QLatin1String(columns[i].title), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

PlayerRow playerRow(const Person& player, const GameDate& gameDate, double similarity,
                    const EarlierSave* earlier) {
    // asPlayer() is not const, hence the cast; the row only reads through the view. The view is
    // used without a test, so the person passed in must have one.
    const PlayerView* view = const_cast<Person&>(player).asPlayer();
    // The record pointers are looked up once here, and the getters of a row reuse them. Either may
    // be null, which the getters allow for; a null earlier leaves the change columns without a
    // value.
    return {player, view->playerData(), view->scoutRating(), gameDate, similarity, earlier};
}

QString textValue(const PlayerRow& row, int32_t column) {
    const ResultColumn* c = resultColumn(column);
    // The kind is tested before the getter is called because the text pointer is null in columns
    // of another kind. A bad index or a different kind gives an empty string.
    return c && c->kind == ColumnKind::Text ? c->value.text(row) : QString();
}

int32_t integerValue(const PlayerRow& row, int32_t column) {
    const ResultColumn* c = resultColumn(column);
    // Number and Amount both store an integer getter, so both are accepted. The 0 for an unfit
    // column cannot be told from a real 0; a caller who needs the difference has to look at the
    // column's kind.
    return c && (c->kind == ColumnKind::Number || c->kind == ColumnKind::Amount) ? c->value.integer(row) : 0;
}

QDate dateValue(const PlayerRow& row, int32_t column) {
    const ResultColumn* c = resultColumn(column);
    // An unfit column gives a default QDate, which is null and not valid.
    return c && c->kind == ColumnKind::Date ? c->value.date(row) : QDate();
}

QString formatAmount(int64_t amount) {
    // Uses the application's default locale, which also sets the digit grouping: 1500000 reads
    // "1,500,000" in US English.
    return QLocale().toString(static_cast<qlonglong>(amount));
}

QString yesNo(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

bool isChangeKind(ColumnKind kind) {
    // These are the kinds whose entries fill the change getter, so a kind added to that group in
    // kindMatchesValue() belongs here too.
    return kind == ColumnKind::NumberChange || kind == ColumnKind::AmountChange ||
           kind == ColumnKind::RatingChange;
}

QString formatChange(const Change& change, ColumnKind kind) {
    // The states without an amount leave first, so the code below formats a number only when one
    // was worked out.
    if (change.state == Change::State::Unknown) return QString();
    if (change.state == Change::State::New) return QStringLiteral("new");
    // A rating shows two decimals: a change that rounds to 0.00 shows no sign.
    const double amount =
        kind == ColumnKind::RatingChange ? std::round(change.amount * 100) / 100 : change.amount;
    // A change of -0.004 is scaled to -0.4, rounds to negative zero and stays negative zero after
    // the division. The comparison with 0 holds for it and puts a plain 0.0 in its place, so the
    // cell reads "0.00" and not "-0.00".
    QString text = kind == ColumnKind::AmountChange   ? formatAmount(static_cast<int64_t>(amount))
                   : kind == ColumnKind::RatingChange ? QLocale().toString(amount == 0 ? 0.0 : amount, 'f', 2)
                                                      : QString::number(static_cast<int64_t>(amount));
    // Only the plus is added here, as the number formatting already writes the minus: 15 becomes
    // "+15", -15 stays "-15" and 0 stays "0". The test uses the rounded amount, so a rating change
    // of 0.004 gets no plus, while 0.126 becomes "+0.13" where the locale writes a decimal point.
    return amount > 0 ? QLatin1Char('+') + text : text;
}

}  // namespace varrow
