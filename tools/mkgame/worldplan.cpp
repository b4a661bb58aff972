/*
 * Decides a whole world as plain tables before anything is written, with records pointing at each
 * other by vector index. planWorld hands an empty plan to Planner, which splits the head count
 * into groups, then fills nations, competitions and clubs, teams, people, and last the lists that
 * need the finished people. Later steps read the indices earlier ones stored, so the steps can't
 * simply be swapped. They draw from one shared Random, so adding, dropping or moving a single draw
 * shifts the results of those after it.
 */
#include "worldplan.h"

#include <algorithm>
#include <utility>

#include "namemaker.h"

namespace mkgame {

namespace {

// clang-format off
const PositionShape positions[] = {
    // weight  ratings              strengths
    {10,       {0},                 {36, 37, 38, 39, 40, 41, 44, 46, 57}},  // goalkeeper
    { 1,       {1, 2, 13, 11},      {30, 34, 42, 45, 28}},                  // sweeper
    {17,       {13, 2, 11},         {28, 30, 34, 45, 61, 64}},              // central defender
    { 7,       {12, 2, 10},         {30, 34, 25, 59, 63}},                  // left back
    { 7,       {14, 2, 9},          {30, 34, 25, 59, 63}},                  // right back
    { 2,       {23, 7, 10, 12},     {25, 26, 34, 62, 63}},                  // left wing back
    { 2,       {24, 7, 9, 14},      {25, 26, 34, 62, 63}},                  // right wing back
    { 8,       {15, 3, 11},         {30, 32, 34, 45, 54}},                  // defensive midfielder
    {13,       {17, 4, 11},         {32, 35, 43, 48, 53, 54}},              // central midfielder
    { 5,       {16, 4, 10},         {25, 26, 32, 59, 63}},                  // left midfielder
    { 5,       {18, 4, 9},          {25, 26, 32, 59, 63}},                  // right midfielder
    { 6,       {20, 5, 11},         {26, 32, 35, 47, 48, 51}},              // attacking midfielder
    { 3,       {19, 5, 10},         {25, 26, 47, 51, 63}},                  // left winger
    { 3,       {21, 5, 9},          {25, 26, 47, 51, 63}},                  // right winger
    {13,       {22, 6, 11},         {27, 28, 29, 31, 47, 77}},              // striker
    { 1,       {8, 5, 20, 11},      {26, 35, 48, 51}},                      // free role
};

// One level of a nation's league. Both texts are put behind the nation's name: name gives the
// competition's name, choice its choiceName.
struct DivisionName {
    const char* name;
    const char* choice;
};
// Ordered from the top level down, as the index is the level that lowers a club's reputation. The
// length also sets MaxDivisions, so a new row allows nations one more level.
constexpr DivisionName DivisionNames[] = {
    {"Premier Division", "Premier"},
    {"First Division",   "Division One"},
    {"Second Division",  "Division Two"},
    {"Third Division",   "Division Three"},
    {"Fourth Division",  "Division Four"},
};

// Second squads: most clubs keep reserves, some a B or II team.
constexpr WeightedValue ReserveTeamTypes[] = {
    {1,  70},  // Reserves
    {3,   8},  // B
    {15,  8},  // II
    {16,  4},  // 2
    {13,  4},  // C
    {14,  4},  // (A)
    {17,  2},  // 3
};

// The first number becomes the teamType. Type 10 is also the one planTeams gives the national
// under-21 teams.
constexpr WeightedValue YouthTeamTypes[] = {
    {12, 40},  // U18
    {11, 25},  // U19
    {18, 15},  // U20
    {10, 12},  // U21
    {9,   8},  // U23
};
// clang-format on

constexpr int MaxDivisions = static_cast<int>(std::size(DivisionNames));
// Sets how many divisions a nation gets, not a hard limit on their size: clubs are spread evenly
// over the divisions, and past 90 clubs the five levels simply grow.
constexpr int ClubsPerDivision = 18;
// The senior team's members are counted against this, and the under-21 team takes nobody until it
// is reached.
constexpr int NationalSquad = 23;
constexpr int Under21Squad = 20;

// Holds references to the caller's Random and plan, so both must outlive it. It is meant for one
// call of plan() on an empty plan, since the steps append and treat vector sizes as the next
// index.
class Planner {
public:
    Planner(Random& random, WorldPlan& plan) : m_random(random), m_names(random), m_plan(plan) {}
    void plan(int32_t n);

private:
    void planNations(int32_t count);
    void planClubsAndCompetitions(int32_t clubCount, int32_t clubPeople);
    void planTeams();
    void planClubPeople();
    void planNationalStaff();
    void planUnattached(int32_t freeAgents, int32_t youth, int32_t officials, int32_t retired,
                        int32_t virtualStaff, int32_t virtualPlayers);
    void planNationalSquads();
    void planLeaders();
    int32_t addPerson(const PersonPlan& person);
    PersonPlan clubPlayer(int32_t club, Squad squad);

    // Shared with m_names, which is constructed from the same generator.
    Random& m_random;
    NameMaker m_names;
    // Must stay declared before the references below: members are initialised in declaration
    // order, and those bind to parts of the plan through this one.
    WorldPlan& m_plan;
    std::vector<NationPlan>& m_nations = m_plan.nations;
    std::vector<CompetitionPlan>& m_competitions = m_plan.competitions;
    std::vector<ClubPlan>& m_clubs = m_plan.clubs;
    int32_t& m_realClubs = m_plan.realClubs;
    std::vector<TeamPlan>& m_teams = m_plan.teams;
    std::vector<PersonPlan>& m_people = m_plan.people;
    // Set once the competitions are laid out and read by planTeams, which enters every national
    // team in it.
    int32_t m_nationsCup = NoRecord;
};

// Needs n of at least 30, as n / 30 limits the nations and would otherwise give none. At n = 30
// there is one nation, 21 club people and two clubs.
void Planner::plan(int32_t n) {
    m_plan.gameDay = static_cast<uint16_t>(m_random.between(200, 240));
    // The mask keeps the low 31 bits, so the id is never negative.
    m_plan.gameId = static_cast<int32_t>(m_random.next() & 0x7FFFFFFF);

    // Small worlds keep at least 30 people a nation.
    const int32_t nations = std::min(std::clamp(n / 2000 + 4, 4, 60), n / 30);
    // The lower bounds here and below keep every kind of person present in the smallest world,
    // where the divisions would round down to zero.
    const int32_t officials = std::max(1, n / 100);
    const int32_t retired = std::max(1, n / 200);
    const int32_t virtualStaff = std::max(1, n / 250);
    const int32_t virtualPlayers = std::max(1, n / 200);
    const int32_t youth = std::max(1, n / 60);
    const int32_t freeAgents = std::max(2, n * 3 / 100);
    const int32_t nationalStaff = 2 * nations;
    // Clubs take whatever the other groups leave, which absorbs all rounding and makes the total
    // exactly n. With n = 3000 the others are 30 + 15 + 12 + 15 + 50 + 90 + 10 = 222, so 2778
    // people go to 57 clubs.
    const int32_t clubPeople =
        n - officials - retired - virtualStaff - virtualPlayers - youth - freeAgents - nationalStaff;
    // About 48 people a club and at least two clubs in every nation.
    const int32_t clubs = std::max(clubPeople / 48, 2 * nations);

    // Clubs need nations, teams need clubs and leagues, and people need teams. The national squads
    // must wait until everybody exists, and the leaders until the member lists are complete.
    planNations(nations);
    planClubsAndCompetitions(clubs, clubPeople);
    planTeams();
    planClubPeople();
    planNationalStaff();
    planUnattached(freeAgents, youth, officials, retired, virtualStaff, virtualPlayers);
    planNationalSquads();
    planLeaders();

    // The name pools grow with the world between fixed bounds: 3000 people give 150 first, 500
    // second and 20 common names. The plan ties no person to a name.
    const int32_t firstNames = std::clamp(n / 20, 40, 4000);
    const int32_t secondNames = std::clamp(n / 6, 80, 30000);
    const int32_t commonNames = std::clamp(n / 150, 10, 1000);
    for (int32_t i = 0; i < firstNames; ++i) m_plan.firstNames.push_back(m_names.firstName());
    for (int32_t i = 0; i < secondNames; ++i) m_plan.secondNames.push_back(m_names.secondName());
    for (int32_t i = 0; i < commonNames; ++i) m_plan.commonNames.push_back(m_names.commonName());
}

// Nation 0 must be the strong one, because clubs are laid out nation by nation and the human
// manager is put in club 0.
void Planner::planNations(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        NationPlan nation;
        nation.name = m_names.nationName();
        // The human manager's nation is a strong EU member; about 40 per cent of the others are members.
        nation.strength = i == 0 ? 10 : m_random.between(1, 10);
        // Value 2 marks a member; the others get 0 or 1 at random.
        nation.groupMembership = i == 0 || m_random.percent(40) ? 2 : static_cast<uint8_t>(m_random.below(2));
        m_nations.push_back(nation);
    }
}

// Expects at least two clubs per nation in clubCount, which plan() ensures. Competitions and clubs
// are appended nation by nation, so a nation's clubs lie together with the best division first.
void Planner::planClubsAndCompetitions(int32_t clubCount, int32_t clubPeople) {
    const int32_t nationCount = static_cast<int32_t>(m_nations.size());
    // Everybody starts with two clubs; only the rest are drawn.
    std::vector<int32_t> clubsOf(static_cast<size_t>(nationCount), 2);
    int32_t totalWeight = 0;
    for (const NationPlan& n : m_nations) totalWeight += n.strength + 2;
    for (int32_t left = clubCount - 2 * nationCount; left > 0; --left) {
        // A draw weighted by strength + 2, so even weak nations have a chance. With strengths 10
        // and 1 the weights are 12 and 3: a roll of 13 leaves 1 after the first nation and falls
        // below zero at the second, which gets the club.
        int32_t roll = static_cast<int32_t>(m_random.below(static_cast<uint32_t>(totalWeight)));
        for (int32_t n = 0; n < nationCount; ++n) {
            roll -= m_nations[static_cast<size_t>(n)].strength + 2;
            if (roll < 0) {
                ++clubsOf[static_cast<size_t>(n)];
                break;
            }
        }
    }

    // Club sizes vary in pairs so that they still add up to the people planned for clubs.
    std::vector<int32_t> sizes(static_cast<size_t>(clubCount), clubPeople / clubCount);
    // Hands out the remainder one by one: 2778 people in 57 clubs are 48 each with 42 left over,
    // so 42 clubs get 49.
    for (int32_t i = 0; i < clubPeople % clubCount; ++i) ++sizes[static_cast<size_t>(i)];
    for (int32_t i = 0; i + 1 < clubCount; i += 2) {
        // What one club gains the other loses, at most a fifth of the first one's size: 49 and 49
        // with a shift of 9 become 58 and 40. With an odd count the last club keeps its size.
        const int32_t shift = m_random.between(0, sizes[static_cast<size_t>(i)] / 5);
        sizes[static_cast<size_t>(i)] += shift;
        sizes[static_cast<size_t>(i) + 1] -= shift;
    }
    // Bigger squads for the better clubs: the largest sizes go to the first clubs of each nation.
    std::sort(sizes.begin(), sizes.end(), std::greater<>());

    // Runs on across the nations instead of starting again for each, so club 0 gets the largest
    // size and sizes never rise along m_clubs.
    int32_t sizeIndex = 0;
    for (int32_t n = 0; n < nationCount; ++n) {
        NationPlan& nation = m_nations[static_cast<size_t>(n)];
        const int32_t clubs = clubsOf[static_cast<size_t>(n)];
        // Rounded up, so 18 clubs make one division and 19 make two.
        const int32_t divisions =
            std::clamp((clubs + ClubsPerDivision - 1) / ClubsPerDivision, 1, MaxDivisions);
        for (int32_t d = 0; d < divisions; ++d) {
            CompetitionPlan division;
            division.name = nation.name + ' ' + QLatin1String(DivisionNames[d].name);
            division.choiceName = nation.name + ' ' + QLatin1String(DivisionNames[d].choice);
            division.nation = n;
            // The size before the push is the index the new record will have; the leagues below
            // and the teams use the same idiom.
            nation.divisions.push_back(static_cast<int32_t>(m_competitions.size()));
            m_competitions.push_back(division);
        }
        // Leagues of the second and youth squads carry a name but are no division a scout picks.
        nation.reserveLeague = static_cast<int32_t>(m_competitions.size());
        m_competitions.push_back({4, nation.name + QStringLiteral(" Reserve League"), QString(), n});
        nation.youthLeague = static_cast<int32_t>(m_competitions.size());
        m_competitions.push_back({4, nation.name + QStringLiteral(" Youth League"), QString(), n});
        // The cup keeps no names in the saved game.
        m_competitions.push_back({static_cast<uint8_t>(m_random.between(1, 3)), QString(), QString(), n});

        for (int32_t c = 0; c < clubs; ++c) {
            const int32_t level = std::min(c * divisions / clubs, divisions - 1);
            // Rounded up, this is the first c that falls into the level. With 19 clubs in two
            // divisions level 1 starts at c = 10, so the levels hold 10 and 9 clubs.
            const int32_t firstOfLevel = (level * clubs + divisions - 1) / divisions;
            const int32_t levelSize =
                std::max(1, ((level + 1) * clubs + divisions - 1) / divisions - firstOfLevel);
            ClubPlan club;
            club.name = m_names.clubName();
            club.shortName = club.name.left(3).toUpper();
            club.nation = n;
            club.division = nation.divisions[static_cast<size_t>(level)];
            // Reputation falls by 1500 a level but by nearly 3000 within one, so neighbouring
            // divisions overlap. At strength 10 the top level starts around 8500 and the second
            // around 7000. Weak nations' lower levels would go below zero without the clamp.
            club.reputation = std::clamp(nation.strength * 500 + 3500 - level * 1500 -
                                             (c - firstOfLevel) * 3000 / levelSize + m_random.bell(0, 150),
                                         100, 9900);
            club.size = sizes[static_cast<size_t>(sizeIndex++)];
            m_clubs.push_back(club);
        }
    }
    // Has to be taken before the league bodies are appended. Loops over squads and randomClub stop
    // here; beyond it the team indices are NoRecord.
    m_realClubs = static_cast<int32_t>(m_clubs.size());

    // Every nation has a league body: a club of record type 12 without teams.
    for (int32_t n = 0; n < nationCount; ++n) {
        ClubPlan body;
        body.recordType = 12;
        body.name = m_nations[static_cast<size_t>(n)].name + QStringLiteral(" Football League");
        body.shortName = body.name.left(3).toUpper() + QStringLiteral("FL");
        body.nation = n;
        m_clubs.push_back(body);
    }

    // These last two competitions belong to no nation.
    m_nationsCup = static_cast<int32_t>(m_competitions.size());
    m_competitions.push_back({4, QStringLiteral("Continental Nations Cup"), QString(), NoRecord});
    m_competitions.push_back({3, QString(), QString(), NoRecord});
}

// Appends three teams per club and then two per nation, and stores their indices back in the club
// or nation. Only m_teams grows here, so the references to clubs and nations stay valid.
void Planner::planTeams() {
    for (int32_t c = 0; c < m_realClubs; ++c) {
        ClubPlan& club = m_clubs[static_cast<size_t>(c)];
        const NationPlan& nation = m_nations[static_cast<size_t>(club.nation)];
        auto add = [&](int8_t teamType, int32_t competition, int32_t percentOfReputation) {
            TeamPlan team;
            team.teamType = teamType;
            team.owner = c;
            team.competition = competition;
            // A club of reputation 8500 gets teams of 8500, 5950 and 3825.
            team.reputation = static_cast<uint16_t>(club.reputation * percentOfReputation / 100);
            m_teams.push_back(team);
            return static_cast<int32_t>(m_teams.size()) - 1;
        };
        club.firstTeam = add(0, club.division, 100);
        club.reserveTeam =
            add(static_cast<int8_t>(pickWeighted(m_random, ReserveTeamTypes)), nation.reserveLeague, 70);
        club.youthTeam =
            add(static_cast<int8_t>(pickWeighted(m_random, YouthTeamTypes)), nation.youthLeague, 45);
    }
    for (int32_t n = 0; n < static_cast<int32_t>(m_nations.size()); ++n) {
        NationPlan& nation = m_nations[static_cast<size_t>(n)];
        // Here owner is an index into the nations, not the clubs; recordType 11 and containerType
        // 1 tell these teams from club teams, which keep the defaults 10 and 0.
        auto add = [&](int8_t teamType, int32_t reputation) {
            TeamPlan team;
            team.recordType = 11;
            team.teamType = teamType;
            team.containerType = 1;
            team.owner = n;
            team.competition = m_nationsCup;
            team.reputation = static_cast<uint16_t>(std::clamp(reputation, 0, 10000));
            m_teams.push_back(team);
            return static_cast<int32_t>(m_teams.size()) - 1;
        };
        nation.seniorTeam = add(0, nation.strength * 900 + m_random.between(0, 800));
        nation.under21Team = add(10, nation.strength * 500 + m_random.between(0, 500));
    }
}

// Appends a copy and enters it in its team's members, staff as well as players, so members is not
// a list of players alone. The argument must not be an element of m_people: the push may move the
// vector before person.team is read.
int32_t Planner::addPerson(const PersonPlan& person) {
    m_people.push_back(person);
    const int32_t index = static_cast<int32_t>(m_people.size()) - 1;
    if (person.team != NoRecord) m_teams[static_cast<size_t>(person.team)].members.push_back(index);
    return index;
}

// Only builds the plan; the caller may change it before addPerson enters it in a team. Needs the
// club's teams to exist, and a squad other than None, which has no shape and would leave the
// ability at 0.
PersonPlan Planner::clubPlayer(int32_t c, Squad squad) {
    const ClubPlan& club = m_clubs[static_cast<size_t>(c)];
    PersonPlan p;
    p.role = Role::Player;
    p.squad = squad;
    p.club = c;
    p.position = pickPosition(m_random);
    // In a world with one nation randomNation has nothing else to offer and returns the home
    // nation.
    p.nation = m_random.percent(85) ? club.nation : randomNation(m_plan, m_random, club.nation);

    // Squads are as good as their club's reputation; the second and youth squads a step below.
    const int32_t clubMean = clubAbility(club);
    // Offsets are added to the club's mean ability. Reputation 8500 gives a mean of 142, so
    // reserves centre on 122 and youth on 107.
    struct SquadShape {
        Squad squad;
        int32_t abilityOffset, ageMean, ageSpread, ageLow, ageHigh;
    };
    // clang-format off
    static constexpr SquadShape Shapes[] = {
        {Squad::First,     0,  26, 3, 17, 37},
        {Squad::Reserves, -20, 21, 2, 17, 32},
        {Squad::Youth,    -35, 17, 1, 15, 19},
    };
    // clang-format on
    for (const SquadShape& shape : Shapes) {
        if (shape.squad != squad) continue;
        p.ability =
            static_cast<int16_t>(std::clamp(m_random.bell(clubMean + shape.abilityOffset, 12), 5, 200));
        p.age = std::clamp(m_random.bell(shape.ageMean, shape.ageSpread), shape.ageLow, shape.ageHigh);
    }
    // The younger the player, the more room to grow, so the age must be settled first. Ability is
    // at most 200, so the cap below never puts potential under it.
    const int32_t headroom = p.age <= 19   ? m_random.between(10, 80)
                             : p.age <= 23 ? m_random.between(0, 50)
                                           : m_random.between(0, 8);
    p.potential = static_cast<int16_t>(std::min(200, p.ability + headroom));

    p.team = squad == Squad::First      ? club.firstTeam
             : squad == Squad::Reserves ? club.reserveTeam
                                        : club.youthTeam;
    // A loan leaves club, the employer, and squad as they are but moves team to the host's first
    // team, where addPerson then enters him. With a single club randomClub could only return his
    // own, hence the check.
    if (squad != Squad::Youth && m_realClubs > 1 && m_random.percent(4)) {
        p.loanClub = randomClub(m_plan, m_random, c);
        p.team = m_clubs[static_cast<size_t>(p.loanClub)].firstTeam;
    }
    return p;
}

// Turns each club's size into exactly that many people: staff first, then players.
void Planner::planClubPeople() {
    for (int32_t c = 0; c < m_realClubs; ++c) {
        // Adding people grows the people and the teams, never the clubs, so this stays valid.
        const ClubPlan& club = m_clubs[static_cast<size_t>(c)];
        // A size of 49 gives 4 staff and 45 players: 24 first team, 9 reserves and the remaining
        // 12 youth, who also take what the percentages round away.
        const int32_t staffCount = std::clamp(club.size / 10, 2, 8);
        const int32_t players = club.size - staffCount;
        const int32_t firstTeam = players * 55 / 100;
        const int32_t reserves = players * 22 / 100;
        const int32_t squadTeams[] = {club.firstTeam, club.reserveTeam, club.youthTeam};

        std::vector<int32_t> staff;
        for (int32_t s = 0; s < staffCount; ++s) {
            PersonPlan p;
            // The first staff member of club 0 is the world's one human manager.
            p.role = c == 0 && s == 0 ? Role::HumanManager : Role::Staff;
            p.club = c;
            p.nation = m_random.percent(90) ? club.nation : randomNation(m_plan, m_random, club.nation);
            p.team = club.firstTeam;
            p.age = m_random.between(32, 66);
            p.ability =
                static_cast<int16_t>(std::clamp(m_random.bell(40 + club.reputation / 80, 15), 1, 200));
            p.potential = static_cast<int16_t>(std::min(200, p.ability + m_random.between(0, 20)));
            // A few clubs have a veteran who still plays while he coaches.
            if (s == staffCount - 1 && m_random.percent(15)) {
                // Replaces the whole person, so role and age are set again and a loan is undone:
                // he has to stay with the club he coaches. There are at least two staff, so this
                // never hits the manager.
                p = clubPlayer(c, Squad::First);
                p.role = Role::PlayerCoach;
                p.loanClub = NoRecord;
                p.team = club.firstTeam;
                p.age = m_random.between(31, 38);
            }
            const int32_t index = addPerson(p);
            staff.push_back(index);
            // The manager leads the first team, the next two the other squads; the rest work with the
            // first team.
            TeamPlan& team = m_teams[static_cast<size_t>(s < 3 ? squadTeams[s] : club.firstTeam)];
            // Clubs of fewer than 30 people have just two staff, so nobody is linked to their
            // youth team.
            if (s < 3) team.linkedPerson = index;
            team.staff.push_back(index);
        }
        for (int32_t i = 0; i < players; ++i)
            addPerson(clubPlayer(c, i < firstTeam              ? Squad::First
                                    : i < firstTeam + reserves ? Squad::Reserves
                                                               : Squad::Youth));
        // The manager must be read before the next line moves the list away.
        m_clubs[static_cast<size_t>(c)].manager = staff.front();
        m_clubs[static_cast<size_t>(c)].staff = std::move(staff);
    }
}

// Adds two people a nation, one per national team. plan() reserved 2 * nations for them, so the
// two must change together or the total is off.
void Planner::planNationalStaff() {
    for (int32_t n = 0; n < static_cast<int32_t>(m_nations.size()); ++n) {
        for (int32_t team :
             {m_nations[static_cast<size_t>(n)].seniorTeam, m_nations[static_cast<size_t>(n)].under21Team}) {
            PersonPlan p;
            p.role = Role::Staff;
            p.nation = n;
            p.employerNation = n;
            p.team = team;
            p.age = m_random.between(40, 68);
            p.ability = static_cast<int16_t>(m_random.between(60, 190));
            p.potential = p.ability;
            const int32_t index = addPerson(p);
            m_teams[static_cast<size_t>(team)].linkedPerson = index;
            m_teams[static_cast<size_t>(team)].staff.push_back(index);
        }
    }
}

// Adds the people without a club contract. The counts come from plan() and each turn of a loop
// adds one person.
void Planner::planUnattached(int32_t freeAgents, int32_t youth, int32_t officials, int32_t retired,
                             int32_t virtualStaff, int32_t virtualPlayers) {
    for (int32_t i = 0; i < freeAgents; ++i) {
        PersonPlan p;
        p.nation = randomNation(m_plan, m_random);
        p.age = std::clamp(m_random.bell(28, 4), 17, 38);
        p.ability = static_cast<int16_t>(std::clamp(m_random.bell(55, 20), 1, 180));
        p.potential = static_cast<int16_t>(std::min(200, p.ability + m_random.between(0, 20)));
        if (m_random.percent(80)) {
            p.role = Role::Player;
            p.position = pickPosition(m_random);
            // A trial sets no team, so he joins no member list and planNationalSquads passes him
            // over.
            if (m_random.percent(30)) p.trialClub = randomClub(m_plan, m_random, NoRecord);
        } else {
            p.role = Role::Staff;
            // Moves the range from 17 to 38 up to 27 to 48 for staff.
            p.age += 10;
        }
        addPerson(p);
    }
    for (int32_t i = 0; i < youth; ++i) {
        PersonPlan p;
        p.role = Role::Youth;
        // Drawn among clubs with squads, so youthTeam is a valid index. The boy joins that team,
        // but his club stays NoRecord.
        const ClubPlan& club = m_clubs[static_cast<size_t>(randomClub(m_plan, m_random, NoRecord))];
        p.nation = club.nation;
        p.team = club.youthTeam;
        p.age = m_random.between(14, 15);
        addPerson(p);
    }
    for (int32_t i = 0; i < officials; ++i) {
        PersonPlan p;
        p.role = Role::Official;
        p.nation = randomNation(m_plan, m_random);
        p.age = m_random.between(28, 55);
        addPerson(p);
    }
    // Roles without a person part, so nation, team and ability keep their defaults.
    const std::pair<Role, int32_t> placeholders[] = {
        {Role::Retired, retired}, {Role::VirtualStaff, virtualStaff}, {Role::VirtualPlayer, virtualPlayers}};
    for (const auto& [role, count] : placeholders) {
        for (int32_t i = 0; i < count; ++i) {
            PersonPlan p;
            p.role = role;
            addPerson(p);
        }
    }
}

// Builds on the finished list of people. National places are added straight to the team's members,
// so a player's own team remains his club side.
void Planner::planNationalSquads() {
    std::vector<std::vector<int32_t>> byNation(m_nations.size());
    for (int32_t i = 0; i < static_cast<int32_t>(m_people.size()); ++i) {
        const PersonPlan& p = m_people[static_cast<size_t>(i)];
        // The role check also keeps out placeholders, whose nation of NoRecord would be no valid
        // index.
        if (kindOf(p.role).player && p.team != NoRecord) byNation[static_cast<size_t>(p.nation)].push_back(i);
    }
    for (size_t n = 0; n < m_nations.size(); ++n) {
        std::vector<int32_t>& pool = byNation[n];
        // Best first. The stable sort keeps equal abilities in plan order, so the squads don't
        // depend on how the library sorts ties.
        std::stable_sort(pool.begin(), pool.end(), [&](int32_t a, int32_t b) {
            return m_people[static_cast<size_t>(a)].ability > m_people[static_cast<size_t>(b)].ability;
        });
        TeamPlan& senior = m_teams[static_cast<size_t>(m_nations[n].seniorTeam)];
        TeamPlan& under21 = m_teams[static_cast<size_t>(m_nations[n].under21Team)];
        for (int32_t index : pool) {
            PersonPlan& p = m_people[static_cast<size_t>(index)];
            // Relies on the order of the positions table: from 11 on come the attacking
            // midfielder, wingers, striker and free role.
            const bool scorer = p.position >= 11;
            // The order of the branches matters: the best go to the senior team whatever their
            // age, and the under-21 team picks from those left. The count includes the staff
            // person planNationalStaff entered.
            if (static_cast<int>(senior.members.size()) < NationalSquad) {
                senior.members.push_back(index);
                p.caps = static_cast<uint8_t>(m_random.between(1, std::min(150, 5 + (p.age - 17) * 6)));
                // Up to a goal every second cap for scorers and every twelfth for the rest: 40
                // caps allow 20 or 3.
                p.goals = static_cast<uint8_t>(m_random.between(0, p.caps / (scorer ? 2 : 12)));
            } else if (p.age <= 21 && static_cast<int>(under21.members.size()) < Under21Squad) {
                under21.members.push_back(index);
            } else if (p.age >= 24 && m_random.percent(3)) {
                // Former internationals.
                p.caps = static_cast<uint8_t>(m_random.between(1, 12));
            }
        }
    }
}

// Takes leaders from the front of each member list, so it depends on the order in which people
// were entered. An empty team gets none.
void Planner::planLeaders() {
    for (TeamPlan& team : m_teams) {
        for (size_t i = 0; i < team.members.size() && i < 2; ++i) team.leaders.push_back(team.members[i]);
    }
    for (int32_t c = 0; c < m_realClubs; ++c) {
        ClubPlan& club = m_clubs[static_cast<size_t>(c)];
        const std::vector<int32_t>& squad = m_teams[static_cast<size_t>(club.firstTeam)].members;
        // Drawn independently, so the same person can turn up more than once. An empty squad is
        // skipped because there would be nothing to draw from.
        for (int i = 0; i < 3 && !squad.empty(); ++i)
            club.favourites.push_back(squad[m_random.below(static_cast<uint32_t>(squad.size()))]);
    }
}

}  // namespace

// Does no range check: position must be below the table's 16 entries, as pickPosition's results
// are.
const PositionShape& positionAt(uint8_t position) {
    return positions[position];
}

// Walks the table, taking weights off the roll until it fits. The weights add up to 103; a roll of
// 30 passes 10, 1 and 17, leaving 2, which is below 7 and picks position 3, left back. They need
// not sum to 100, as the total is computed.
uint8_t pickPosition(Random& random) {
    int total = 0;
    for (const PositionShape& p : positions) total += p.weight;
    int roll = static_cast<int>(random.below(static_cast<uint32_t>(total)));
    for (size_t i = 0; i < std::size(positions); ++i) {
        if (roll < positions[i].weight) return static_cast<uint8_t>(i);
        roll -= positions[i].weight;
    }
    // Not reached while the roll is below the total; it only gives the function a result on every
    // path.
    return 0;
}

// Draws below realClubs, so it never returns a league body. A hit on except moves to the next
// club, wrapping at the end, which makes that neighbour twice as likely. With one club the result
// can be except itself.
int32_t randomClub(const WorldPlan& plan, Random& random, int32_t except) {
    int32_t club = static_cast<int32_t>(random.below(static_cast<uint32_t>(plan.realClubs)));
    if (club == except) club = (club + 1) % plan.realClubs;
    return club;
}

// Same method as randomClub, over all nations; NoRecord matches no index and so excludes none.
int32_t randomNation(const WorldPlan& plan, Random& random, int32_t except) {
    const int32_t count = static_cast<int32_t>(plan.nations.size());
    int32_t nation = static_cast<int32_t>(random.below(static_cast<uint32_t>(count)));
    if (nation == except) nation = (nation + 1) % count;
    return nation;
}

// Leaves random advanced by all the draws made here, so what a caller draws from it afterwards
// depends on the planning too.
WorldPlan planWorld(int32_t people, Random& random) {
    WorldPlan plan;
    Planner(random, plan).plan(people);
    return plan;
}

}  // namespace mkgame
