/*
 * Gathers what the player views show from a person's linked records into one PlayerInfo. Tables
 * pair each caption with a source and an index; ratingRow looks up one entry and fillRows does so
 * for a group, in table order. makePlayerInfo fetches the optional player parts once and hands the
 * possibly null pointers down, so a missing record leaves its rows in place with empty values.
 * When a snapshot of an earlier save is given, the attribute, ability and reputation rows also
 * carry the difference from it.
 */
#include "core/model/playerinfo.h"

#include <initializer_list>

#include "core/io/gamedate.h"
#include "core/model/contract.h"
#include "core/model/nation.h"
#include "core/model/person.h"
#include "core/model/persondata.h"
#include "core/model/personname.h"
#include "core/model/playerdata.h"
#include "core/model/playerscoutrating.h"
#include "core/model/playersnapshot.h"
#include "core/model/playingdata.h"
#include "core/model/reversedattributes.h"
#include "core/model/teamowner.h"

namespace varrow {

namespace {

using A = Attribute;
using G = PositionGroup;
using P = PitchPosition;
using PA = PersonAttribute;

// Where a 1-to-20 row takes its value from.
enum class Source { Gap, Attribute, Position, Group, Person };

// One line of a row table. The index is the value of an enumerator from one of four enums, and
// only the source tells which, so the two must be set together and are cast back together in
// ratingRow.
struct RowDefinition {
    // Held as a bare pointer, so the text must outlive the definition. ratingRow copies it into a
    // QString.
    const char* caption;
    Source source;
    int index;
};

// The builders tie each enum to its source: an entry with an enumerator of the wrong kind does not
// compile, whereas a bare int index would be accepted.
constexpr RowDefinition attr(const char* caption, A a) {
    return {caption, Source::Attribute, static_cast<int>(a)};
}
constexpr RowDefinition position(const char* caption, P p) {
    return {caption, Source::Position, static_cast<int>(p)};
}
constexpr RowDefinition group(const char* caption, G g) {
    return {caption, Source::Group, static_cast<int>(g)};
}
constexpr RowDefinition person(const char* caption, PA a) {
    return {caption, Source::Person, static_cast<int>(a)};
}
// The empty caption is carried by convention only; ratingRow recognises the source and returns a
// default InfoRow, whose empty caption is what isGap() tests.
constexpr RowDefinition gap() {
    return {"", Source::Gap, 0};
}

// clang-format off
const std::initializer_list<RowDefinition> TechnicalRows = {
    attr("Corners",        A::Corners),
    attr("Crossing",       A::Crossing),
    attr("Dribbling",      A::Dribbling),
    attr("Finishing",      A::Finishing),
    attr("First Touch",    A::FirstTouch),
    attr("Free Kicks",     A::FreeKicks),
    attr("Heading",        A::Heading),
    attr("Long Shots",     A::LongShots),
    attr("Long Throws",    A::LongThrows),
    attr("Marking",        A::Marking),
    attr("Passing",        A::Passing),
    attr("Penalty Taking", A::Penalties),
    attr("Tackling",       A::Tackling),
    attr("Technique",      A::Technique),
};

const std::initializer_list<RowDefinition> MentalRows = {
    attr("Aggression",    A::Aggression),
    attr("Anticipation",  A::Anticipation),
    attr("Bravery",       A::Bravery),
    attr("Composure",     A::Composure),
    attr("Concentration", A::Concentration),
    attr("Creativity",    A::Creativity),
    attr("Decisions",     A::Decisions),
    attr("Determination", A::Determination),
    attr("Flair",         A::Flair),
    attr("Influence",     A::Influence),
    attr("Off The Ball",  A::OffTheBall),
    attr("Positioning",   A::Positioning),
    attr("Teamwork",      A::Teamwork),
    attr("Work Rate",     A::WorkRate),
};

// Preferred Foot follows as a text row.
const std::initializer_list<RowDefinition> PhysicalRows = {
    attr("Acceleration",    A::Acceleration),
    attr("Agility",         A::Agility),
    attr("Balance",         A::Balance),
    attr("Jumping",         A::Jumping),
    attr("Natural Fitness", A::NaturalFitness),
    attr("Pace",            A::Pace),
    attr("Stamina",         A::Stamina),
    attr("Strength",        A::Strength),
};

const std::initializer_list<RowDefinition> GoalkeepingRows = {
    attr("Aerial Ability",    A::AerialAbility),
    attr("Command Of Area",   A::CommandOfArea),
    attr("Communication",     A::Communication),
    attr("Eccentricity",      A::Eccentricity),
    attr("Handling",          A::Handling),
    attr("Kicking",           A::Kicking),
    attr("One On Ones",       A::OneOnOnes),
    attr("Reflexes",          A::Reflexes),
    attr("Rushing Out",       A::RushingOut),
    attr("Tendency To Punch", A::TendencyToPunch),
    attr("Throwing",          A::Throwing),
};

// The two feet appear here as plain ratings, while makePlayerInfo also combines the same two
// values into the Preferred Foot text of the Physical group.
const std::initializer_list<RowDefinition> HiddenRows = {
    attr("Consistency",       A::Consistency),
    attr("Dirtiness",         A::Dirtiness),
    attr("Important Matches", A::ImportantMatches),
    attr("Injury Proneness",  A::InjuryProneness),
    attr("Versatility",       A::Versatility),
    attr("Left Foot",         A::LeftFoot),
    attr("Right Foot",        A::RightFoot),
};

// The single ratings and the groups' largest ratings.
const std::initializer_list<RowDefinition> PositionRows = {
    position("Goalkeeper",        P::Goalkeeper),
    position("Sweeper",           P::Sweeper),
    group("Defender",             G::Defender),
    group("Defensive Midfielder", G::DefensiveMidfielder),
    group("Midfielder",           G::Midfielder),
    group("Attacking Midfielder", G::AttackingMidfielder),
    group("Attacker",             G::Attacker),
    gap(),
    group("Wing Back",            G::WingBack),
    position("Free Role",         P::FreeRole),
    gap(),
    group("Right Side",           G::RightSide),
    group("Left Side",            G::LeftSide),
    group("Central",              G::Central),
};

// The same captions, each the rating of that name as stored.
const std::initializer_list<RowDefinition> OldPositionRows = {
    position("Goalkeeper",           P::Goalkeeper),
    position("Sweeper",              P::Sweeper),
    position("Defender",             P::Defender),
    position("Defensive Midfielder", P::DefensiveMidfielder),
    position("Midfielder",           P::Midfielder),
    position("Attacking Midfielder", P::AttackingMidfielder),
    position("Attacker",             P::Attacker),
    gap(),
    position("Wing Back",            P::WingBack),
    position("Free Role",            P::FreeRole),
    gap(),
    position("Right Side",           P::RightSide),
    position("Left Side",            P::LeftSide),
    position("Central",              P::Central),
};

// In the order of the table, not the record: Controversy is stored last.
const std::initializer_list<RowDefinition> PersonRows = {
    person("Adaptability",    PA::Adaptability),
    person("Ambition",        PA::Ambition),
    person("Controversy",     PA::Controversy),
    person("Loyality",        PA::Loyality),
    person("Pressure",        PA::Pressure),
    person("Professionalism", PA::Professionalism),
    person("Sportsmanship",   PA::Sportsmanship),
    person("Temperament",     PA::Temperament),
};

// Looked up by the number of the InfoGroupId, so the order must match that enum. A title too many
// does not compile, but one too few would leave a null pointer in the last place.
constexpr const char* GroupTitles[InfoGroupCount] = {
    "Technical", "Mental", "Physical", "Goalkeeping", "Hidden Attributes", "Positions", "Old Positions",
    "New Positions", "Ability", "Reputation", "Scout Rating", "Person Data",
};
// clang-format on

InfoRow numberRow(const QString& caption, InfoValueKind kind, bool known, double number,
                  bool reversed = false) {
    // An unknown number is stored as 0 with an empty text. The empty text is what hasNumber() goes
    // by, so a missing record stays distinct from a real 0.
    InfoRow row{caption, QString(), kind, known ? number : 0, reversed};
    // Going through an integer keeps the text free of decimals and exponents: 14.0 becomes "14".
    // Fractional values such as scout ratings are therefore formatted elsewhere.
    if (known) row.value = QString::number(static_cast<qint64>(number));
    return row;
}

// Looks up one table entry in the record its source names. A null record makes the value unknown
// but still yields a row with its caption, so a group has the same rows in the same places for
// every person.
InfoRow ratingRow(const RowDefinition& definition, const PlayingData* playing, const PersonData* personData,
                  const PlayerSnapshot* earlier = nullptr) {
    if (definition.source == Source::Gap) return InfoRow{};
    int8_t value = 0;
    bool known = false;
    // Stays empty without a snapshot, and also for positions and groups, whose cases do not fill
    // it. Those rows therefore never get a change.
    std::optional<int8_t> before;
    bool reversed = false;
    switch (definition.source) {
        case Source::Attribute:
            known = playing;
            // The index is cast back to the enum it was built from; the source guarantees that it
            // is the right one.
            if (known) value = playing->attribute(static_cast<A>(definition.index));
            if (earlier) before = earlier->attribute(static_cast<A>(definition.index));
            reversed = isReversed(static_cast<A>(definition.index));
            break;
        case Source::Position:
            known = playing;
            if (known) value = playing->rating(static_cast<P>(definition.index));
            break;
        case Source::Group:
            known = playing;
            // A group has no stored rating of its own here: its value is the largest among the
            // ratings that belong to it.
            if (known) value = playing->groupMax(static_cast<G>(definition.index));
            break;
        case Source::Person:
            known = personData;
            if (known) value = personData->attribute(static_cast<PA>(definition.index));
            // The snapshot's array is indexed directly with the enumerator, so its elements must
            // be in the order of PersonAttribute.
            if (earlier) before = earlier->personal[static_cast<size_t>(definition.index)];
            reversed = isReversed(static_cast<PA>(definition.index));
            break;
        // Already handled by the early return; listed so that the switch covers every source.
        case Source::Gap:
            break;
    }
    InfoRow row = numberRow(QLatin1String(definition.caption), InfoValueKind::Rating, known, value, reversed);
    // A change needs a value on both sides. It is the plain difference, 14 now and 12 before
    // giving 2, so for a reversed attribute a positive change is a turn for the worse. The
    // subtraction is done in int and cannot overflow int8_t.
    if (known && before) row.change = value - *before;
    return row;
}

// Appends to the group instead of replacing its rows, which lets makePlayerInfo add a text row
// after a table.
void fillRows(InfoGroup& group, std::initializer_list<RowDefinition> definitions, const PlayingData* playing,
              const PersonData* personData, const PlayerSnapshot* earlier = nullptr) {
    for (const RowDefinition& definition : definitions)
        group.rows.push_back(ratingRow(definition, playing, personData, earlier));
}

// The last clause of one of the two types in the contract's own list.
const ContractClause* lastClause(const FullContract& contract, int8_t type, int8_t otherType) {
    // Stays null when no clause matches, and the callers then leave the line out.
    const ContractClause* found = nullptr;
    for (int32_t i = 0; i < contract.clauses.count(); ++i) {
        const ContractClause* clause = contract.clauses.item(i);
        // The search runs on after a match so that a later clause replaces an earlier one,
        // whichever of the two types it has.
        if (clause->clauseType == type || clause->clauseType == otherType) found = clause;
    }
    return found;
}

// Gives four lines for any contract, then up to three clause lines for a full contract. The age is
// needed only for the type text, which depends on whether the player counts as a youth.
std::vector<InfoLine> contractLines(const Contract& contract, int32_t age) {
    std::vector<InfoLine> lines{
        {QStringLiteral("Type"), contractTypeText(contract, age)},
        {QStringLiteral("Wages"), formatWeeklyWage(contract.wage)},
        {QStringLiteral("Expires"), contract.expiryDate.isUnset()
                                        ? QStringLiteral("N/A")
                                        : formatDate(contract.expiryDate.asDateTime())},
        {QStringLiteral("Squad Status"), contract.squadStatusDescription()},
    };
    // Each full contract lists its own clauses, so a second full contract with a club does not repeat
    // the first one's.
    const auto* full = dynamic_cast<const FullContract*>(&contract);
    // Loan and trial contracts end here, since the clause list belongs to FullContract.
    if (!full) return lines;
    const QString caption = QStringLiteral("Clauses");
    // This fee has a single clause type, so the same type is passed twice.
    if (const auto* c = lastClause(*full, ClauseMinimumFee, ClauseMinimumFee))
        lines.push_back({caption, QStringLiteral("Minimum Fee ") + formatPounds(c->fee)});
    // The last value of the line is true only if the clause found is of the active type. With a
    // plain clause followed by an active one, the active one supplies both the fee and the mark.
    if (const auto* c = lastClause(*full, ClauseRelegationFee, ClauseRelegationFeeActive))
        lines.push_back({caption, QStringLiteral("Relegation Fee ") + formatPounds(c->fee),
                         c->clauseType == ClauseRelegationFeeActive});
    if (const auto* c = lastClause(*full, ClauseNonPromotionFee, ClauseNonPromotionFeeActive))
        lines.push_back({caption, QStringLiteral("Non Promotion Fee ") + formatPounds(c->fee),
                         c->clauseType == ClauseNonPromotionFeeActive});
    return lines;
}

// Lists the facts beside the rating groups. The two value lines are kept with empty text when
// there is no player data, while the name and nationality lines appear only when there is
// something to put in them.
std::vector<InfoLine> overviewLines(const Person& person, const PlayerData* playerData) {
    std::vector<InfoLine> lines;
    if (person.commonName) lines.push_back({QStringLiteral("Full Name"), person.fullName()});
    lines.push_back({QStringLiteral("Date Of Birth"), formatDate(person.dateOfBirth.asDateTime())});
    lines.push_back({QStringLiteral("Value"), playerData ? formatPounds(playerData->value) : QString()});
    lines.push_back(
        {QStringLiteral("Sale Value"), playerData ? formatPounds(playerData->saleValue) : QString()});
    // The loop keeps the returned vector alive until it ends, so its lines can be moved out
    // instead of copied.
    for (InfoLine& line : availabilityLines(person.contracts.clubContract()))
        lines.push_back(std::move(line));
    for (int32_t i = 0; i < person.otherNations.count(); ++i)
        if (const Nation* nation = person.otherNations.get(i))
            lines.push_back({QStringLiteral("Other Nationalities"), nationalityText(nation)});
    return lines;
}

}  // namespace

// Only a rise needs its sign added, because QString::number writes the minus itself and 0 stays
// bare.
QString formatChangeNumber(int32_t change) {
    return change > 0 ? QStringLiteral("+%1").arg(change) : QString::number(change);
}

PlayerInfo makePlayerInfo(Person& person, const GameDate& gameDate, const ChangesSince* changes) {
    PlayerInfo info;
    // Null in two cases: no comparison was asked for, or the player is new since that save. Only
    // newSince tells them apart, and in both no row gets a change.
    const PlayerSnapshot* earlier = changes ? changes->player : nullptr;
    if (changes) {
        info.changesSince = changes->since;
        info.newSince = !earlier;
    }
    // Each step of this chain may give null, and each later step tests the one before it. A player
    // can also have player data whose playing data was never linked; then abilities and
    // reputations show but attributes stay empty.
    const PlayerView* player = person.asPlayer();
    const PlayerData* playerData = player ? player->playerData() : nullptr;
    const PlayingData* playing = playerData ? playerData->playingData : nullptr;
    const PlayerScoutRating* rating = player ? player->scoutRating() : nullptr;
    const PersonData* personData = person.personData;
    const int32_t age = person.age(gameDate);

    info.caption = playerCaption(person);
    info.nameClub = nameClubLine(person);
    // Must be set before the next line, which builds its text from it.
    info.positionText = player ? player->positionText() : QString();
    info.positionAge = positionAgeLine(person, info.positionText, age);
    // Without playing data the usual layout is kept, as there is no goalkeeper rating to judge by.
    info.goalkeeperLayout = playing && qualifies(playing->rating(PitchPosition::Goalkeeper));

    // All groups get their titles up front, so that even a group left without values can be shown
    // under its heading.
    for (int i = 0; i < InfoGroupCount; ++i)
        info.groups[static_cast<size_t>(i)].title = QLatin1String(GroupTitles[i]);
    // Returns a reference into info, so rows pushed through it land in the result itself.
    const auto groupOf = [&info](InfoGroupId id) -> InfoGroup& {
        return info.groups[static_cast<size_t>(id)];
    };

    fillRows(groupOf(InfoGroupId::Technical), TechnicalRows, playing, personData, earlier);
    fillRows(groupOf(InfoGroupId::Mental), MentalRows, playing, personData, earlier);
    fillRows(groupOf(InfoGroupId::Physical), PhysicalRows, playing, personData, earlier);
    // Added after the table so that it comes last in the group. Being text, it has no number and
    // takes no part in comparisons, and it gets no change from the snapshot.
    groupOf(InfoGroupId::Physical)
        .rows.push_back(
            {QStringLiteral("Preferred Foot"),
             playing ? preferredFootText(playing->attribute(A::LeftFoot), playing->attribute(A::RightFoot))
                     : QString(),
             InfoValueKind::Text});
    fillRows(groupOf(InfoGroupId::Goalkeeping), GoalkeepingRows, playing, personData, earlier);
    fillRows(groupOf(InfoGroupId::HiddenAttributes), HiddenRows, playing, personData, earlier);
    // The snapshot is left out for both position groups, as position rows carry no change.
    fillRows(groupOf(InfoGroupId::Positions), PositionRows, playing, personData);
    fillRows(groupOf(InfoGroupId::OldPositions), OldPositionRows, playing, personData);
    // Covers the positions from DefenderLeft to the end of the enum. The caption comes from the
    // positions table at the same index, so that table must follow the order of PitchPosition; a
    // position added at the end appears here by itself.
    for (int i = static_cast<int>(P::DefenderLeft); i < PositionCount; ++i)
        groupOf(InfoGroupId::NewPositions)
            .rows.push_back(ratingRow(position(positions[static_cast<size_t>(i)].name, static_cast<P>(i)),
                                      playing, personData));
    fillRows(groupOf(InfoGroupId::PersonData), PersonRows, playing, personData, earlier);

    // The reference stays good while other groups are filled, since the groups sit in a fixed
    // array and only the row vectors grow.
    auto& ability = groupOf(InfoGroupId::Ability).rows;
    ability.push_back(numberRow(QStringLiteral("Current Ability"), InfoValueKind::Ability, playerData,
                                playerData ? playerData->currentAbility : 0));
    ability.push_back(numberRow(QStringLiteral("Potential Ability"), InfoValueKind::Ability, playerData,
                                playerData ? playerData->potentialAbility : 0));
    auto& reputation = groupOf(InfoGroupId::Reputation).rows;
    reputation.push_back(numberRow(QStringLiteral("Home Reputation"), InfoValueKind::Reputation, playerData,
                                   playerData ? playerData->homeReputation : 0));
    reputation.push_back(numberRow(QStringLiteral("Current Reputation"), InfoValueKind::Reputation,
                                   playerData, playerData ? playerData->currentReputation : 0));
    reputation.push_back(numberRow(QStringLiteral("World Reputation"), InfoValueKind::Reputation, playerData,
                                   playerData ? playerData->worldReputation : 0));
    // Done only after both groups are complete: the pointers below lead into their vectors, and a
    // further push_back could move the rows and leave them dangling.
    if (earlier && playerData) {
        // Runs parallel to rows below: each field must stand at the same place as the row it is
        // compared with, so a new entry has to go into both lists.
        const int16_t PlayerSnapshot::*fields[] = {
            &PlayerSnapshot::currentAbility, &PlayerSnapshot::potentialAbility,
            &PlayerSnapshot::homeReputation, &PlayerSnapshot::currentReputation,
            &PlayerSnapshot::worldReputation};
        InfoRow* rows[] = {&ability[0], &ability[1], &reputation[0], &reputation[1], &reputation[2]};
        // The row's number came from an int16_t, so converting it back from double is exact. A
        // current ability of 150 against 142 in the snapshot gives a change of 8.
        for (size_t i = 0; i < std::size(rows); ++i)
            rows[i]->change = static_cast<int32_t>(rows[i]->number) - earlier->*fields[i];
    }

    // These rows bypass numberRow because their values have decimals. The member pointers let one
    // loop read all the ratings from the same object.
    const std::pair<const char*, double PlayerScoutRating::*> ratings[] = {
        {"Goalkeeper", &PlayerScoutRating::gkRating},
        {"Defender", &PlayerScoutRating::dRating},
        {"Defensive Midfielder", &PlayerScoutRating::dmRating},
        {"Midfielder", &PlayerScoutRating::mRating},
        {"Attacking Midfielder", &PlayerScoutRating::amRating},
        {"Winger", &PlayerScoutRating::wRating},
        {"Attacker", &PlayerScoutRating::aRating},
    };
    for (const auto& [caption, field] : ratings) {
        // Without a scout rating the number is 0 and the text empty, whereas a real rating of 0
        // still gets its percentage text.
        const double value = rating ? rating->*field : 0;
        groupOf(InfoGroupId::ScoutRating)
            .rows.push_back({QLatin1String(caption), rating ? formatPercent(value) : QString(),
                             InfoValueKind::ScoutRating, value});
    }

    info.loanLine = loanLine(person);
    info.protectionLine = protectionLine(person, age);
    info.overview = overviewLines(person, playerData);

    // A person may hold several contracts, and each one with a club becomes its own block, in list
    // order.
    for (int32_t i = 0; i < person.contracts.count(); ++i) {
        const Contract* contract = person.contracts.item(i);
        // Contracts with any other kind of team are left out.
        if (contract->teamContainerType != TeamContainerClub) continue;
        // A contract without an employer is still listed, under an empty name.
        info.contracts.push_back(
            {contract->employer ? contract->employer->name : QString(), contractLines(*contract, age)});
    }

    info.displayName = person.displayName();
    info.teamName = person.teamName();
    info.nationality = nationalityText(person.nation);
    info.age = age;
    info.value = playerData ? playerData->value : 0;
    // The flag keeps a player without a club contract apart from one whose wage is 0, since wage
    // is 0 in both cases.
    const FullContract* club = person.contracts.clubContract();
    info.hasClubContract = club != nullptr;
    info.wage = club ? club->wage : 0;
    return info;
}

}  // namespace varrow
