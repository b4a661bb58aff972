/*
 * Moves a planned world forward by a number of days, in two stages. First changePlan() marks
 * retiring players, removes them from the squads and appends the youth intake; then the record
 * writer asks, person by person, for development, contract renewals and joining dates. Yearly
 * rates are scaled to the days by overTime(), so one set of figures serves short and long
 * advances. Draws come from the object's own generator, and their order therefore decides the
 * result for a seed.
 */
#include "worldadvance.h"

#include <QDate>
#include <algorithm>

namespace mkgame {

namespace {

// How a player's ability moves in a year at his age, on average.
struct AgeCurve {
    // Last age the row covers. Rows must ascend, because the first that fits wins: age 19 passes
    // the row for 18 and takes 10 from the row for 21.
    int32_t upToAge;
    int32_t abilityPerYear;
};
// clang-format off
constexpr AgeCurve AbilityByAge[] = {
    {18,  14},
    {21,  10},
    {24,   5},
    {27,   1},
    {29,  -1},
    {31,  -4},
    {33,  -7},
    {99, -10},
};
// clang-format on

constexpr int32_t OldestRetiring = 33;

int32_t abilityPerYear(int32_t age) {
    for (const AgeCurve& curve : AbilityByAge)
        if (age <= curve.upToAge) return curve.abilityPerYear;
    return AbilityByAge[std::size(AbilityByAge) - 1].abilityPerYear;
}

// Stored days count from 0 for 1 January, while QDate's dayOfYear() starts at 1.
fmwriter::StoredDate storedDate(const QDate& date) {
    return {static_cast<uint16_t>(date.dayOfYear() - 1), static_cast<uint16_t>(date.year())};
}

QDate calendarDate(const fmwriter::StoredDate& date) {
    return QDate(date.year, 1, 1).addDays(date.day);
}

bool before(const fmwriter::StoredDate& a, const fmwriter::StoredDate& b) {
    return a.year != b.year ? a.year < b.year : a.day < b.day;
}

}  // namespace

// The days are mixed into the seed, so advances of 30 and 60 days draw different sequences. The
// unsigned arithmetic may wrap.
WorldAdvance::WorldAdvance(int32_t days, uint64_t seed)
    : m_days(days), m_random(seed * 0xD1B54A32D192ED03ull + 0xAD7A5Cull + static_cast<uint64_t>(days)) {}

// May run into a following year: day 300 plus 100 days is day 35 of the next one when the year has
// 365 days.
fmwriter::StoredDate WorldAdvance::gameDate(uint16_t plannedDay) const {
    return storedDate(QDate(gameYear, 1, 1).addDays(int64_t{plannedDay} + m_days));
}

// Adds half a year's divisor with the sign of the value, since integer division cuts towards zero.
// 14 a year over 100 days is (1400 + 182) / 365 = 4; -4 a year gives -582 / 365 = -1.
int32_t WorldAdvance::overTime(int32_t perYear) const {
    const int64_t scaled = int64_t{perYear} * m_days;
    return static_cast<int32_t>((scaled + (scaled < 0 ? -182 : 182)) / 365);
}

int32_t WorldAdvance::ageAt(const fmwriter::StoredDate& birth, const fmwriter::StoredDate& date) {
    return date.year - birth.year - (date.day < birth.day ? 1 : 0);
}

void WorldAdvance::changePlan(WorldPlan& plan) {
    // Sized before the intake is appended, so newcomers lie outside it and retires() answers false
    // for them.
    m_retires.assign(plan.people.size(), false);
    m_firstNewPerson = static_cast<int32_t>(plan.people.size());
    if (!active()) return;

    // Old players retire, the older the likelier.
    for (size_t i = 0; i < plan.people.size(); ++i) {
        const PersonPlan& p = plan.people[i];
        if (p.role != Role::Player || p.age < OldestRetiring) continue;
        // 150 in 1000 a year at 33, 600 at 36, and the cap of 900 from 38 on.
        const int32_t perMillePerYear = std::min(900, (p.age - OldestRetiring + 1) * 150);
        if (m_random.perMille(static_cast<uint32_t>(std::clamp(overTime(perMillePerYear), 0, 1000)))) {
            m_retires[i] = true;
            ++m_retiredCount;
        }
    }
    // The retired stay in plan.people, because people are referred to by index; only the lists let
    // go of them.
    const auto drop = [this](std::vector<int32_t>& people) {
        std::erase_if(people, [this](int32_t person) { return retires(person); });
    };
    for (TeamPlan& team : plan.teams) {
        drop(team.members);
        drop(team.leaders);
    }
    for (ClubPlan& club : plan.clubs) drop(club.favourites);

    // Each club takes in up to three youngsters a year, 14 to 16 at the later date.
    const int32_t yearsOn = gameDate(plan.gameDay).year - gameYear;
    for (int32_t c = 0; c < plan.realClubs; ++c) {
        const ClubPlan& club = plan.clubs[static_cast<size_t>(c)];
        // Short advances bring nobody: even a draw of 3 rounds to 0 over 60 days and to 1 from 61
        // days on.
        const int32_t intake = overTime(m_random.between(0, 3));
        for (int32_t i = 0; i < intake; ++i) {
            PersonPlan p;
            p.role = Role::Player;
            p.squad = Squad::Youth;
            p.club = c;
            p.team = club.youthTeam;
            p.position = pickPosition(m_random);
            p.nation = m_random.percent(90) ? club.nation : randomNation(plan, m_random, club.nation);
            p.ability = static_cast<int16_t>(std::clamp(m_random.bell(clubAbility(club) - 45, 8), 5, 200));
            p.potential = static_cast<int16_t>(std::min(200, p.ability + m_random.between(20, 90)));
            // Ages count from the planned year.
            p.age = m_random.between(15, 16) - yearsOn;
            // The index is taken before push_back below, while size() is still the newcomer's own
            // position.
            plan.teams[static_cast<size_t>(club.youthTeam)].members.push_back(
                static_cast<int32_t>(plan.people.size()));
            plan.people.push_back(p);
        }
    }
}

bool WorldAdvance::retires(int32_t person) const {
    return person >= 0 && person < static_cast<int32_t>(m_retires.size()) &&
           m_retires[static_cast<size_t>(person)];
}

WorldAdvance::Development WorldAdvance::develop(fmwriter::PersonRecord& person,
                                                fmwriter::PlayingDataRecord& playing,
                                                fmwriter::PersonDataRecord& personality, int16_t version,
                                                uint16_t plannedDay) {
    fmwriter::PlayerPartRecord& part = person.playerPart;
    const fmwriter::StoredDate later = gameDate(plannedDay);
    // Growth follows the age at the planned date; the age returned is the one at the later date.
    const int32_t ageBefore = ageAt(person.dateOfBirth, {plannedDay, gameYear});

    int32_t change = overTime(abilityPerYear(ageBefore) + m_random.bell(0, 3));
    // Growth stops at the potential.
    if (change > 0)
        change = std::max(0, std::min<int32_t>(change, part.potentialAbility - part.currentAbility));
    const int16_t ability = static_cast<int16_t>(std::clamp(part.currentAbility + change, 1, 200));
    int32_t potential = part.potentialAbility;
    // Potential shifts only up to age 21. The clamp below keeps it from falling under the new
    // ability.
    if (ageBefore <= 21) potential += overTime(m_random.bell(0, 4));
    potential = std::clamp<int32_t>(potential, ability, 200);

    for (int byte = FirstAttribute; byte <= LastAttribute; ++byte) {
        if (byte == LeftFoot || byte == RightFoot) continue;
        int8_t& value = playing.values[static_cast<size_t>(byte)];
        if (storedRelative(byte, version)) {
            // Rescaled with the ability, so these follow it; a little of their own on top.
            if (m_random.percent(30))
                value = static_cast<int8_t>(std::clamp(value + overTime(m_random.between(-6, 6)), -100, 100));
        } else {
            // A tenth of the ability change carries over: a change of 14 with no random part adds
            // 1, a change of 5 adds nothing.
            value = static_cast<int8_t>(std::clamp(value + (change + m_random.bell(0, 4)) / 10, 1, 20));
        }
    }
    for (int8_t& value : personality.attributes)
        if (m_random.perMille(static_cast<uint32_t>(std::clamp(overTime(50), 0, 1000))))
            value = static_cast<int8_t>(std::clamp(value + (m_random.percent(50) ? 1 : -1), 1, 20));

    // Each point of ability gained or lost moves a reputation by 35 to 45, plus a random drift
    // scaled to the days.
    const auto moveReputation = [&](int16_t& reputation, int32_t shift) {
        reputation =
            static_cast<int16_t>(std::clamp(reputation + shift + overTime(m_random.bell(0, 150)), 0, 10000));
    };
    moveReputation(part.currentReputation, (ability - part.currentAbility) * 45);
    moveReputation(part.homeReputation, (ability - part.currentAbility) * 40);
    moveReputation(part.worldReputation, (ability - part.currentAbility) * 35);

    // Stored only now, since the reputation shifts above measure from the old ability.
    part.currentAbility = ability;
    part.potentialAbility = static_cast<int16_t>(potential);
    return {ability, static_cast<int16_t>(potential), ageAt(person.dateOfBirth, later)};
}

void WorldAdvance::renewContracts(fmwriter::PersonRecord& person, uint16_t plannedDay) {
    const fmwriter::StoredDate later = gameDate(plannedDay);
    for (fmwriter::ContractRecord& contract : person.contracts) {
        const bool full = contract.contractType == 0 || contract.contractType == 5;
        // The new expiry falls at least a year after the later date's year, so no renewed contract
        // is already over.
        if (!full || !before({contract.expiryDay, contract.expiryYear}, later)) continue;
        contract.expiryDay = static_cast<uint16_t>(m_random.between(150, 190));
        contract.expiryYear = static_cast<uint16_t>(later.year + m_random.between(1, 4));
    }
}

// Goes back no further than the advance is long, so the date never falls before the planned game
// date.
fmwriter::StoredDate WorldAdvance::joinedSince(uint16_t plannedDay) {
    const QDate later = calendarDate(gameDate(plannedDay));
    return storedDate(later.addDays(-m_random.between(0, std::min(m_days, 60))));
}

}  // namespace mkgame
