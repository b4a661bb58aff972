/*
 * Plans a synthetic world as linked lists of nations, competitions, clubs, teams and people, which
 * refer to one another by index into these lists. PlanWorld runs a Planner, which first splits the
 * number of people into groups and then fills the lists in stages, each relying on indexes stored
 * by earlier ones: nations, clubs with their competitions, teams, people, national squads,
 * leaders. Everything random comes from one shared generator, so the order of the draws is part of
 * the result: an added, dropped or moved draw changes all that is drawn after it.
 */
#include "WorldPlan.h"

#include <algorithm>
#include <utility>

#include "NameMaker.h"

namespace mkgame {

namespace {

// clang-format off
const PositionShape Positions[] = {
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

// The row number is the level of the division, 0 being the top. The number of rows also sets
// MaxDivisions, so a new row lets big nations have one more level.
struct DivisionName {
    const char* name;
    const char* choice;
};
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

// The first number is stored as the team type in TeamPlan, the second is its weight; the weights
// here add up to 100, so each can be read as a percentage.
constexpr WeightedValue YouthTeamTypes[] = {
    {12, 40},  // U18
    {11, 25},  // U19
    {18, 15},  // U20
    {10, 12},  // U21
    {9,   8},  // U23
};
// clang-format on

constexpr int MaxDivisions = static_cast<int>(std::size(DivisionNames));
// A target rather than a limit: a nation gets its clubs divided by 18, rounded up, but at most
// MaxDivisions divisions. Beyond 5 * 18 = 90 clubs the divisions simply grow larger.
constexpr int ClubsPerDivision = 18;
constexpr int NationalSquad = 23;
constexpr int Under21Squad = 20;

// Works directly on the caller's plan through references to its lists. One object plans one world,
// as the stages append and never clear.
class Planner {
public:
    Planner(Random& random, WorldPlan& plan) : FRandom(random), FNames(random), FPlan(plan) {}
    void Plan(int32_t n);

private:
    void PlanNations(int32_t count);
    void PlanClubsAndCompetitions(int32_t clubCount, int32_t clubPeople);
    void PlanTeams();
    void PlanClubPeople();
    void PlanNationalStaff();
    void PlanUnattached(int32_t freeAgents, int32_t youth, int32_t officials, int32_t retired,
                        int32_t virtualStaff, int32_t virtualPlayers);
    void PlanNationalSquads();
    void PlanLeaders();
    int32_t AddPerson(const PersonPlan& person);
    PersonPlan ClubPlayer(int32_t club, Squad squad);

    Random& FRandom;
    NameMaker FNames;
    // Must stay declared above the references below: members are initialised in order of
    // declaration, and their initialisers read FPlan.
    WorldPlan& FPlan;
    std::vector<NationPlan>& FNations = FPlan.nations;
    std::vector<CompetitionPlan>& FCompetitions = FPlan.competitions;
    std::vector<ClubPlan>& FClubs = FPlan.clubs;
    int32_t& FRealClubs = FPlan.realClubs;
    std::vector<TeamPlan>& FTeams = FPlan.teams;
    std::vector<PersonPlan>& FPeople = FPlan.people;
    // Index of the competition all national teams enter; set at the end of
    // PlanClubsAndCompetitions and read by PlanTeams.
    int32_t FNationsCup = NoRecord;
};

// Splits n into groups that add up to exactly n, then runs the stages. For n = 3000 there are 5
// nations, 30 officials, 15 retired, 12 virtual staff, 15 virtual players, 50 youths, 90 free
// agents and 10 national staff, which leaves 2778 people for 57 clubs.
void Planner::Plan(int32_t n) {
    FPlan.gameDay = static_cast<uint16_t>(FRandom.Between(200, 240));
    // The mask clears the top bit, so the id is never negative as an int32_t.
    FPlan.gameId = static_cast<int32_t>(FRandom.Next() & 0x7FFFFFFF);

    // Small worlds keep at least 30 people a nation.
    const int32_t nations = std::min(std::clamp(n / 2000 + 4, 4, 60), n / 30);
    // The lower limits give even the smallest world one of each kind. With n = 30 the groups
    // outside the clubs take 9 people, and 21 remain for two clubs.
    const int32_t officials = std::max(1, n / 100);
    const int32_t retired = std::max(1, n / 200);
    const int32_t virtualStaff = std::max(1, n / 250);
    const int32_t virtualPlayers = std::max(1, n / 200);
    const int32_t youth = std::max(1, n / 60);
    const int32_t freeAgents = std::max(2, n * 3 / 100);
    const int32_t nationalStaff = 2 * nations;
    // Clubs take whatever the other groups leave, which absorbs all rounding. A new group of
    // people must be subtracted here too, or the world no longer has exactly n people.
    const int32_t clubPeople =
        n - officials - retired - virtualStaff - virtualPlayers - youth - freeAgents - nationalStaff;
    // About 48 people a club and at least two clubs in every nation.
    const int32_t clubs = std::max(clubPeople / 48, 2 * nations);

    // The order matters: teams need the leagues and clubs, people need team indexes, national
    // squads need all players, and leaders are taken from finished member lists.
    PlanNations(nations);
    PlanClubsAndCompetitions(clubs, clubPeople);
    PlanTeams();
    PlanClubPeople();
    PlanNationalStaff();
    PlanUnattached(freeAgents, youth, officials, retired, virtualStaff, virtualPlayers);
    PlanNationalSquads();
    PlanLeaders();

    // The name pools grow with the world between fixed limits: 3000 people give 150 first, 500
    // second and 20 common names. They are filled last, so changing their sizes leaves the rest of
    // the plan as it was.
    const int32_t firstNames = std::clamp(n / 20, 40, 4000);
    const int32_t secondNames = std::clamp(n / 6, 80, 30000);
    const int32_t commonNames = std::clamp(n / 150, 10, 1000);
    for (int32_t i = 0; i < firstNames; ++i) FPlan.firstNames.push_back(FNames.FirstName());
    for (int32_t i = 0; i < secondNames; ++i) FPlan.secondNames.push_back(FNames.SecondName());
    for (int32_t i = 0; i < commonNames; ++i) FPlan.commonNames.push_back(FNames.CommonName());
}

void Planner::PlanNations(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        NationPlan nation;
        nation.name = FNames.NationName();
        // The human manager's nation is a strong EU member; about 40 per cent of the others are members.
        nation.strength = i == 0 ? 10 : FRandom.Between(1, 10);
        // The condition groups as (i == 0 || Percent(40)) ? 2 : ..., so members get 2 and the
        // others 0 or 1. Nation 0 skips the percentage draw.
        nation.groupMembership = i == 0 || FRandom.Percent(40) ? 2 : static_cast<uint8_t>(FRandom.Below(2));
        FNations.push_back(nation);
    }
}

// Shares the clubs out among the nations, gives each club a size, then creates the competitions
// and clubs nation by nation. clubCount must be at least twice the number of nations, as Plan
// ensures; only then do the shares add up to clubCount and match the entries in sizes.
void Planner::PlanClubsAndCompetitions(int32_t clubCount, int32_t clubPeople) {
    const int32_t nationCount = static_cast<int32_t>(FNations.size());
    std::vector<int32_t> clubsOf(static_cast<size_t>(nationCount), 2);
    int32_t totalWeight = 0;
    // The 2 added to the strength softens the differences: strengths 1 to 10 weigh 3 to 12, so the
    // strongest nation can expect four times the extra clubs of the weakest, not ten times.
    for (const NationPlan& n : FNations) totalWeight += n.strength + 2;
    for (int32_t left = clubCount - 2 * nationCount; left > 0; --left) {
        // A weighted draw: the roll is reduced by each weight in turn, and the nation that takes
        // it below zero wins. With weights 12 and 5, a roll of 14 becomes 2, then -3, and picks
        // the second nation.
        int32_t roll = static_cast<int32_t>(FRandom.Below(static_cast<uint32_t>(totalWeight)));
        for (int32_t n = 0; n < nationCount; ++n) {
            roll -= FNations[static_cast<size_t>(n)].strength + 2;
            if (roll < 0) {
                ++clubsOf[static_cast<size_t>(n)];
                break;
            }
        }
    }

    // Club sizes vary in pairs so that they still add up to the people planned for clubs.
    std::vector<int32_t> sizes(static_cast<size_t>(clubCount), clubPeople / clubCount);
    // Hands out the remainder of the division one by one: 2778 people in 57 clubs make 42 clubs of
    // 49 and 15 of 48.
    for (int32_t i = 0; i < clubPeople % clubCount; ++i) ++sizes[static_cast<size_t>(i)];
    for (int32_t i = 0; i + 1 < clubCount; i += 2) {
        // Moves up to a fifth of the first club's people from its partner to it, so the pair keeps
        // its total. With an odd number of clubs the last one keeps its size.
        const int32_t shift = FRandom.Between(0, sizes[static_cast<size_t>(i)] / 5);
        sizes[static_cast<size_t>(i)] += shift;
        sizes[static_cast<size_t>(i) + 1] -= shift;
    }
    // Bigger squads for the better clubs: the largest sizes go to the first clubs of each nation.
    std::sort(sizes.begin(), sizes.end(), std::greater<>());

    // Runs on across nations without starting again, so sizes fall over the whole club list:
    // nation 0 gets the largest, and within a nation no club is larger than the one before it.
    int32_t sizeIndex = 0;
    for (int32_t n = 0; n < nationCount; ++n) {
        NationPlan& nation = FNations[static_cast<size_t>(n)];
        const int32_t clubs = clubsOf[static_cast<size_t>(n)];
        // Rounds up: 40 clubs give (40 + 17) / 18 = 3 divisions.
        const int32_t divisions =
            std::clamp((clubs + ClubsPerDivision - 1) / ClubsPerDivision, 1, MaxDivisions);
        for (int32_t d = 0; d < divisions; ++d) {
            CompetitionPlan division;
            division.name = nation.name + ' ' + QLatin1String(DivisionNames[d].name);
            division.choiceName = nation.name + ' ' + QLatin1String(DivisionNames[d].choice);
            division.nation = n;
            // The size before the push is the index the new division is about to get. The leagues
            // below are recorded the same way.
            nation.divisions.push_back(static_cast<int32_t>(FCompetitions.size()));
            FCompetitions.push_back(division);
        }
        // Leagues of the second and youth squads carry a name but are no division a scout picks.
        nation.reserveLeague = static_cast<int32_t>(FCompetitions.size());
        FCompetitions.push_back({4, nation.name + QStringLiteral(" Reserve League"), QString(), n});
        nation.youthLeague = static_cast<int32_t>(FCompetitions.size());
        FCompetitions.push_back({4, nation.name + QStringLiteral(" Youth League"), QString(), n});
        // The cup keeps no names in the saved game.
        FCompetitions.push_back({static_cast<uint8_t>(FRandom.Between(1, 3)), QString(), QString(), n});

        for (int32_t c = 0; c < clubs; ++c) {
            // Cuts the nation's clubs into nearly equal runs, best first. 40 clubs in 3 divisions
            // give clubs 0 to 13, 14 to 26 and 27 to 39; firstOfLevel rounds up to find the start
            // of each run, here 0, 14 and 27.
            const int32_t level = std::min(c * divisions / clubs, divisions - 1);
            const int32_t firstOfLevel = (level * clubs + divisions - 1) / divisions;
            const int32_t levelSize =
                std::max(1, ((level + 1) * clubs + divisions - 1) / divisions - firstOfLevel);
            ClubPlan club;
            club.name = FNames.ClubName();
            club.shortName = club.name.left(3).toUpper();
            club.nation = n;
            club.division = nation.divisions[static_cast<size_t>(level)];
            // Falls by 1500 a level and by nearly 3000 from the first to the last club of a
            // division, so neighbouring divisions overlap. Before the random part, a top division
            // of 14 in a nation of strength 10 runs from 8500 down to 5715. Low levels of weak
            // nations would go below zero without the clamp.
            club.reputation = std::clamp(nation.strength * 500 + 3500 - level * 1500 -
                                             (c - firstOfLevel) * 3000 / levelSize + FRandom.Bell(0, 150),
                                         100, 9900);
            club.size = sizes[static_cast<size_t>(sizeIndex++)];
            FClubs.push_back(club);
        }
    }
    // Clubs below this index have teams, squads and staff; the league bodies added next do not.
    // Later loops and RandomClub stop at this number, so real clubs must all come first.
    FRealClubs = static_cast<int32_t>(FClubs.size());

    // Every nation has a league body: a club of record type 12 without teams.
    for (int32_t n = 0; n < nationCount; ++n) {
        ClubPlan body;
        body.recordType = 12;
        body.name = FNations[static_cast<size_t>(n)].name + QStringLiteral(" Football League");
        body.shortName = body.name.left(3).toUpper() + QStringLiteral("FL");
        body.nation = n;
        FClubs.push_back(body);
    }

    FNationsCup = static_cast<int32_t>(FCompetitions.size());
    FCompetitions.push_back({4, QStringLiteral("Continental Nations Cup"), QString(), NoRecord});
    FCompetitions.push_back({3, QString(), QString(), NoRecord});
}

// Creates three teams for each real club and two for each nation, and writes their indexes back
// into the club or nation, where the stages that add people look them up.
void Planner::PlanTeams() {
    for (int32_t c = 0; c < FRealClubs; ++c) {
        ClubPlan& club = FClubs[static_cast<size_t>(c)];
        const NationPlan& nation = FNations[static_cast<size_t>(club.nation)];
        // Returns the index of the new team. The second and youth teams get part of the club's
        // reputation: a club of 6000 has teams of 6000, 4200 and 2700.
        auto add = [&](int8_t teamType, int32_t competition, int32_t percentOfReputation) {
            TeamPlan team;
            team.teamType = teamType;
            team.owner = c;
            team.competition = competition;
            team.reputation = static_cast<uint16_t>(club.reputation * percentOfReputation / 100);
            FTeams.push_back(team);
            return static_cast<int32_t>(FTeams.size()) - 1;
        };
        club.firstTeam = add(0, club.division, 100);
        club.reserveTeam =
            add(static_cast<int8_t>(PickWeighted(FRandom, ReserveTeamTypes)), nation.reserveLeague, 70);
        club.youthTeam =
            add(static_cast<int8_t>(PickWeighted(FRandom, YouthTeamTypes)), nation.youthLeague, 45);
    }
    for (int32_t n = 0; n < static_cast<int32_t>(FNations.size()); ++n) {
        NationPlan& nation = FNations[static_cast<size_t>(n)];
        // Here owner is an index into the nations, not the clubs, which is why the record and
        // container types are set as well.
        auto add = [&](int8_t teamType, int32_t reputation) {
            TeamPlan team;
            team.recordType = 11;
            team.teamType = teamType;
            team.containerType = 1;
            team.owner = n;
            team.competition = FNationsCup;
            team.reputation = static_cast<uint16_t>(std::clamp(reputation, 0, 10000));
            FTeams.push_back(team);
            return static_cast<int32_t>(FTeams.size()) - 1;
        };
        nation.seniorTeam = add(0, nation.strength * 900 + FRandom.Between(0, 800));
        nation.under21Team = add(10, nation.strength * 500 + FRandom.Between(0, 500));
    }
}

// Everyone enters the plan here. The returned index stays valid because people are never removed
// or reordered. Anyone with a team, staff included, also joins that team's members, so team must
// be final before the call.
int32_t Planner::AddPerson(const PersonPlan& person) {
    FPeople.push_back(person);
    const int32_t index = static_cast<int32_t>(FPeople.size()) - 1;
    if (person.team != NoRecord) FTeams[static_cast<size_t>(person.team)].members.push_back(index);
    return index;
}

// Makes up a player for one squad but does not add him, so the caller can still change him before
// AddPerson.
PersonPlan Planner::ClubPlayer(int32_t c, Squad squad) {
    const ClubPlan& club = FClubs[static_cast<size_t>(c)];
    PersonPlan p;
    p.role = Role::Player;
    p.squad = squad;
    p.club = c;
    p.position = PickPosition(FRandom);
    p.nation = FRandom.Percent(85) ? club.nation : RandomNation(FPlan, FRandom, club.nation);

    // Squads are as good as their club's reputation; the second and youth squads a step below.
    const int32_t clubMean = ClubAbility(club);
    // One row for each squad: the shift from the club's mean ability, then the mean, spread and
    // limits of the age.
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
            static_cast<int16_t>(std::clamp(FRandom.Bell(clubMean + shape.abilityOffset, 12), 5, 200));
        p.age = std::clamp(FRandom.Bell(shape.ageMean, shape.ageSpread), shape.ageLow, shape.ageHigh);
    }
    // Room to improve shrinks with age: up to 80 points until 19, up to 50 until 23, then at most
    // 8. Potential is never below ability and never above 200.
    const int32_t headroom = p.age <= 19   ? FRandom.Between(10, 80)
                             : p.age <= 23 ? FRandom.Between(0, 50)
                                           : FRandom.Between(0, 8);
    p.potential = static_cast<int16_t>(std::min(200, p.ability + headroom));

    p.team = squad == Squad::First      ? club.firstTeam
             : squad == Squad::Reserves ? club.reserveTeam
                                        : club.youthTeam;
    // A loaned player keeps his own club in club, while team becomes the first team of the loan
    // club, so he is listed among its members. The check for a second club is needed because
    // RandomClub would otherwise return his own.
    if (squad != Squad::Youth && FRealClubs > 1 && FRandom.Percent(4)) {
        p.loanClub = RandomClub(FPlan, FRandom, c);
        p.team = FClubs[static_cast<size_t>(p.loanClub)].firstTeam;
    }
    return p;
}

void Planner::PlanClubPeople() {
    for (int32_t c = 0; c < FRealClubs; ++c) {
        // Adding people grows the people and the teams, never the clubs, so this stays valid.
        const ClubPlan& club = FClubs[static_cast<size_t>(c)];
        // Staff count towards the club's size, so the total stays as planned. A club of 48 has 4
        // staff and 44 players: 24 in the first team, 9 in the reserves and 11 in the youth squad,
        // which takes what rounding leaves.
        const int32_t staffCount = std::clamp(club.size / 10, 2, 8);
        const int32_t players = club.size - staffCount;
        const int32_t firstTeam = players * 55 / 100;
        const int32_t reserves = players * 22 / 100;
        const int32_t squadTeams[] = {club.firstTeam, club.reserveTeam, club.youthTeam};

        std::vector<int32_t> staff;
        for (int32_t s = 0; s < staffCount; ++s) {
            PersonPlan p;
            p.role = c == 0 && s == 0 ? Role::HumanManager : Role::Staff;
            p.club = c;
            p.nation = FRandom.Percent(90) ? club.nation : RandomNation(FPlan, FRandom, club.nation);
            p.team = club.firstTeam;
            p.age = FRandom.Between(32, 66);
            p.ability = static_cast<int16_t>(std::clamp(FRandom.Bell(40 + club.reputation / 80, 15), 1, 200));
            p.potential = static_cast<int16_t>(std::min(200, p.ability + FRandom.Between(0, 20)));
            // A few clubs have a veteran who still plays while he coaches.
            if (s == staffCount - 1 && FRandom.Percent(15)) {
                // Replaces everything drawn for the coach, so a loan ClubPlayer may have given him
                // has to be undone to keep him at his club. There are at least two staff, so the
                // last is never the first, and the human manager cannot be replaced. Ability and
                // potential still come from the age drawn in ClubPlayer, not the new one.
                p = ClubPlayer(c, Squad::First);
                p.role = Role::PlayerCoach;
                p.loanClub = NoRecord;
                p.team = club.firstTeam;
                p.age = FRandom.Between(31, 38);
            }
            const int32_t index = AddPerson(p);
            staff.push_back(index);
            // The manager leads the first team, the next two the other squads; the rest work with the
            // first team.
            TeamPlan& team = FTeams[static_cast<size_t>(s < 3 ? squadTeams[s] : club.firstTeam)];
            // A club with fewer than 30 people has only two staff, so its youth team gets no
            // linked person here.
            if (s < 3) team.linkedPerson = index;
            team.staff.push_back(index);
        }
        for (int32_t i = 0; i < players; ++i)
            AddPerson(ClubPlayer(c, i < firstTeam              ? Squad::First
                                    : i < firstTeam + reserves ? Squad::Reserves
                                                               : Squad::Youth));
        // Has to come before the next line, which moves the list away.
        FClubs[static_cast<size_t>(c)].manager = staff.front();
        FClubs[static_cast<size_t>(c)].staff = std::move(staff);
    }
}

// Adds one person for each national team, two a nation; this must match nationalStaff in Plan.
// They are employed by the nation and not by a club.
void Planner::PlanNationalStaff() {
    for (int32_t n = 0; n < static_cast<int32_t>(FNations.size()); ++n) {
        for (int32_t team :
             {FNations[static_cast<size_t>(n)].seniorTeam, FNations[static_cast<size_t>(n)].under21Team}) {
            PersonPlan p;
            p.role = Role::Staff;
            p.nation = n;
            p.employerNation = n;
            p.team = team;
            p.age = FRandom.Between(40, 68);
            p.ability = static_cast<int16_t>(FRandom.Between(60, 190));
            p.potential = p.ability;
            const int32_t index = AddPerson(p);
            FTeams[static_cast<size_t>(team)].linkedPerson = index;
            FTeams[static_cast<size_t>(team)].staff.push_back(index);
        }
    }
}

// Adds the groups Plan set aside, in the exact numbers given. It needs the clubs' youth teams to
// exist already.
void Planner::PlanUnattached(int32_t freeAgents, int32_t youth, int32_t officials, int32_t retired,
                             int32_t virtualStaff, int32_t virtualPlayers) {
    for (int32_t i = 0; i < freeAgents; ++i) {
        PersonPlan p;
        p.nation = RandomNation(FPlan, FRandom);
        p.age = std::clamp(FRandom.Bell(28, 4), 17, 38);
        p.ability = static_cast<int16_t>(std::clamp(FRandom.Bell(55, 20), 1, 180));
        p.potential = static_cast<int16_t>(std::min(200, p.ability + FRandom.Between(0, 20)));
        if (FRandom.Percent(80)) {
            p.role = Role::Player;
            p.position = PickPosition(FRandom);
            if (FRandom.Percent(30)) p.trialClub = RandomClub(FPlan, FRandom, NoRecord);
        } else {
            p.role = Role::Staff;
            // Staff are older than players: the range of 17 to 38 becomes 27 to 48.
            p.age += 10;
        }
        AddPerson(p);
    }
    for (int32_t i = 0; i < youth; ++i) {
        PersonPlan p;
        p.role = Role::Youth;
        // The youth takes both nation and team from a club drawn at random, but no club is set for
        // him.
        const ClubPlan& club = FClubs[static_cast<size_t>(RandomClub(FPlan, FRandom, NoRecord))];
        p.nation = club.nation;
        p.team = club.youthTeam;
        p.age = FRandom.Between(14, 15);
        AddPerson(p);
    }
    for (int32_t i = 0; i < officials; ++i) {
        PersonPlan p;
        p.role = Role::Official;
        p.nation = RandomNation(FPlan, FRandom);
        p.age = FRandom.Between(28, 55);
        AddPerson(p);
    }
    // Placeholders get a role and nothing else; their other fields keep the defaults of
    // PersonPlan.
    const std::pair<Role, int32_t> placeholders[] = {
        {Role::Retired, retired}, {Role::VirtualStaff, virtualStaff}, {Role::VirtualPlayer, virtualPlayers}};
    for (const auto& [role, count] : placeholders) {
        for (int32_t i = 0; i < count; ++i) {
            PersonPlan p;
            p.role = role;
            AddPerson(p);
        }
    }
}

// Groups the players by nation, sorts each group by ability and walks down it: the best fill the
// senior team, then those up to 21 the under-21 team, and a few older ones get caps as former
// internationals. A call-up leaves the player's own team unchanged.
void Planner::PlanNationalSquads() {
    std::vector<std::vector<int32_t>> byNation(FNations.size());
    for (int32_t i = 0; i < static_cast<int32_t>(FPeople.size()); ++i) {
        const PersonPlan& p = FPeople[static_cast<size_t>(i)];
        // The team test comes before nation is used as an index, which matters for placeholders,
        // as they are given neither.
        if (KindOf(p.role).player && p.team != NoRecord) byNation[static_cast<size_t>(p.nation)].push_back(i);
    }
    for (size_t n = 0; n < FNations.size(); ++n) {
        std::vector<int32_t>& pool = byNation[n];
        // A stable sort leaves players of equal ability in the order they were added. With
        // std::sort their order could differ between standard libraries, and so could the world
        // made from the same seed.
        std::stable_sort(pool.begin(), pool.end(), [&](int32_t a, int32_t b) {
            return FPeople[static_cast<size_t>(a)].ability > FPeople[static_cast<size_t>(b)].ability;
        });
        TeamPlan& senior = FTeams[static_cast<size_t>(FNations[n].seniorTeam)];
        TeamPlan& under21 = FTeams[static_cast<size_t>(FNations[n].under21Team)];
        for (int32_t index : pool) {
            PersonPlan& p = FPeople[static_cast<size_t>(index)];
            // Positions from 11 on are the attacking midfielder, the wingers, the striker and the
            // free role. This depends on the order of the Positions table.
            const bool scorer = p.position >= 11;
            if (static_cast<int>(senior.members.size()) < NationalSquad) {
                senior.members.push_back(index);
                p.caps = static_cast<uint8_t>(FRandom.Between(1, std::min(150, 5 + (p.age - 17) * 6)));
                // Goals are limited by caps: with 59 caps a scorer has at most 29 and anyone else
                // 4. Other players with fewer than 12 caps have none.
                p.goals = static_cast<uint8_t>(FRandom.Between(0, p.caps / (scorer ? 2 : 12)));
            } else if (p.age <= 21 && static_cast<int>(under21.members.size()) < Under21Squad) {
                under21.members.push_back(index);
            } else if (p.age >= 24 && FRandom.Percent(3)) {
                // Former internationals.
                p.caps = static_cast<uint8_t>(FRandom.Between(1, 12));
            }
        }
    }
}

// Runs last because it reads the member lists in the order the earlier stages filled them.
void Planner::PlanLeaders() {
    for (TeamPlan& team : FTeams) {
        for (size_t i = 0; i < team.members.size() && i < 2; ++i) team.leaders.push_back(team.members[i]);
    }
    for (int32_t c = 0; c < FRealClubs; ++c) {
        ClubPlan& club = FClubs[static_cast<size_t>(c)];
        const std::vector<int32_t>& squad = FTeams[static_cast<size_t>(club.firstTeam)].members;
        // Draws with replacement, so the same person can be picked more than once. An empty squad
        // is skipped, as there would be nothing to draw from.
        for (int i = 0; i < 3 && !squad.empty(); ++i)
            club.favourites.push_back(squad[FRandom.Below(static_cast<uint32_t>(squad.size()))]);
    }
}

}  // namespace

// The position must be a row of the table, 0 to 15, such as PickPosition returns.
const PositionShape& PositionAt(uint8_t position) {
    return Positions[position];
}

// Draws a row in proportion to its weight. The weights add up to 103, so the total is computed and
// not taken as 100. Rolls 0 to 9 give row 0, 10 gives row 1 and 11 to 27 give row 2. The roll is
// below the total, so the loop finds a row before the last return is reached.
uint8_t PickPosition(Random& random) {
    int total = 0;
    for (const PositionShape& p : Positions) total += p.weight;
    int roll = static_cast<int>(random.Below(static_cast<uint32_t>(total)));
    for (size_t i = 0; i < std::size(Positions); ++i) {
        if (roll < Positions[i].weight) return static_cast<uint8_t>(i);
        roll -= Positions[i].weight;
    }
    return 0;
}

// A hit on the excluded club moves on to the next one, wrapping at the end, so no second draw is
// needed, but that neighbour is twice as likely. If there is only one real club it is returned
// even when excluded.
int32_t RandomClub(const WorldPlan& plan, Random& random, int32_t except) {
    int32_t club = static_cast<int32_t>(random.Below(static_cast<uint32_t>(plan.realClubs)));
    if (club == except) club = (club + 1) % plan.realClubs;
    return club;
}

// Works like RandomClub. In a world with one nation the excluded nation itself comes back, so a
// player meant to be foreign is then a local.
int32_t RandomNation(const WorldPlan& plan, Random& random, int32_t except) {
    const int32_t count = static_cast<int32_t>(plan.nations.size());
    int32_t nation = static_cast<int32_t>(random.Below(static_cast<uint32_t>(count)));
    if (nation == except) nation = (nation + 1) % count;
    return nation;
}

// Needs at least 30 people, since n / 30 would otherwise give no nations to hold the clubs. The
// generator is left advanced, so the caller's later draws depend on the planning too.
WorldPlan PlanWorld(int32_t people, Random& random) {
    WorldPlan plan;
    Planner(random, plan).Plan(people);
    return plan;
}

}  // namespace mkgame
