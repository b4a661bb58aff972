#include "WorldGenerator.h"

#include <QDate>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "ByteWriter.h"
#include "ContractRecords.h"
#include "GameDatabaseWriter.h"
#include "HumanManagerRecords.h"
#include "NameMaker.h"
#include "NameRecords.h"
#include "PersonDataRecords.h"
#include "PersonRecords.h"
#include "Random.h"
#include "SaveGameWriter.h"
#include "WorldRecords.h"

namespace mkgame {

namespace {

using fmwriter::ByteWriter;

constexpr uint16_t GameYear = 2005;
constexpr int32_t NoRecord = -1;
constexpr fmwriter::StoredDate NoDate{1, 1900};

// Unique ids of each table start at their own base, so an id found in the wrong table finds nothing.
constexpr int32_t ClubIds = 100000;
constexpr int32_t CompetitionIds = 200000;
constexpr int32_t NationIds = 300000;
constexpr int32_t NameIds = 400000;  // first, second and common names one after another
constexpr int32_t TeamIds = 1000000;
constexpr int32_t PersonIds = 3000000;
constexpr int32_t PersonDataIds = 6000000;
constexpr int32_t PlayingDataIds = 9000000;
constexpr int32_t NonPlayingDataIds = 12000000;

// ---------------------------------------------------------------------------------------------------
// People

// In the order of the record types.
enum class Role : uint8_t {
    Staff,
    Player,
    PlayerCoach,
    Official,
    Retired,
    VirtualStaff,
    VirtualPlayer,
    Youth,
    HumanManager,
};

struct RoleKind {
    uint8_t recordType;
    bool player;      // player part and playing data
    bool staff;       // staff part and non-playing data
    bool personPart;  // person part and person data
};

// clang-format off
constexpr RoleKind RoleKinds[] = {
    // type  player  staff  person part
    {1,      false,  true,  true},   // Staff
    {2,      true,   false, true},   // Player
    {3,      true,   true,  true},   // PlayerCoach
    {4,      false,  false, true},   // Official
    {5,      false,  false, false},  // Retired
    {6,      false,  false, false},  // VirtualStaff
    {7,      false,  false, false},  // VirtualPlayer
    {8,      false,  false, true},   // Youth
    {9,      false,  true,  true},   // HumanManager
};
// clang-format on

const RoleKind& KindOf(Role role) {
    return RoleKinds[static_cast<size_t>(role)];
}

// Playing-data bytes: 0 to 24 position ratings, 25 to 78 attributes.
constexpr int RatingCount = 25;
constexpr int FirstAttribute = 25;
constexpr int LastAttribute = 78;
constexpr int Penalties = 33;
constexpr int LeftFoot = 49;
constexpr int RightFoot = 50;

// Attributes the game stores relative to the player's ability; the others are stored on the 1 to 20
// scale. Penalties is relative only before version 235.
bool StoredRelative(int byte, int16_t version) {
    if (byte == Penalties) return version < 235;
    return (byte >= 25 && byte <= 48) || byte == 77 || byte == 78;
}

bool GoalkeepingAttribute(int byte) {
    return byte >= 36 && byte <= 41;
}
bool OutfieldAttribute(int byte) {
    return (byte >= 25 && byte <= 35 && byte != Penalties);
}

// A playing position: how common it is in a squad, the rating bytes it fills (the first one is the
// position itself, the others the groups and sides it belongs to), and the attributes it is good at.
struct PositionShape {
    int weight;
    std::vector<int> ratings;
    std::vector<int> strengths;
};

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
// clang-format on

constexpr uint8_t GoalkeeperPosition = 0;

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

// ---------------------------------------------------------------------------------------------------
// Contracts

struct WeightedValue {
    int value;
    int weight;
};

// clang-format off
// Transfer status flags: most players are not on any list.
constexpr WeightedValue TransferStatuses[] = {
    {0,      840},
    {1,       50},  // listed by club
    {2,       30},  // listed for loan
    {8,       20},  // listed by request
    {16,      30},  // unavailable
    {64,      10},  // unavailable for loan
    {1 | 64,   8},
    {2 | 16,   4},
    {4,        4},
    {32,       4},
};

// Release clause types: minimum fee, relegation, non-promotion (plain and active) and a few others
// that only the game reads.
constexpr WeightedValue ClauseTypes[] = {
    {0,  60},
    {1,  12},
    {9,   8},
    {2,   8},
    {10,  6},
    {3,   1},
    {4,   1},
    {7,   1},
    {12,  1},
    {15,  1},
};

// Fee of each clause type in per cent of the player's value.
constexpr struct ClauseFee {
    int type;
    int lowPercent;
    int highPercent;
} ClauseFees[] = {
    {0,  150, 400},
    {1,   40,  90},
    {9,   40,  90},
    {2,   60, 120},
    {10,  60, 120},
};
// clang-format on

template <size_t N>
int PickWeighted(Random& random, const WeightedValue (&values)[N]) {
    int total = 0;
    for (const WeightedValue& v : values) total += v.weight;
    int roll = static_cast<int>(random.Below(static_cast<uint32_t>(total)));
    for (const WeightedValue& v : values) {
        if (roll < v.weight) return v.value;
        roll -= v.weight;
    }
    return values[0].value;
}

int32_t RoundTo(int64_t value, int64_t step) {
    const int64_t rounded = (value + step / 2) / step * step;
    return static_cast<int32_t>(std::clamp<int64_t>(rounded, 0, INT32_MAX));
}

// ---------------------------------------------------------------------------------------------------
// The world's plan: every record's place and the references between them, decided before a byte is
// written, because records refer forwards (a club to its people) as well as backwards.

enum class Squad : uint8_t { None, First, Reserves, Youth };

struct NationPlan {
    QString name;
    uint8_t groupMembership = 0;
    int32_t strength = 5;  // 1 to 10
    std::vector<int32_t> clubs;
    int32_t leagueBody = NoRecord;
    std::vector<int32_t> divisions;
    int32_t reserveLeague = NoRecord;
    int32_t youthLeague = NoRecord;
    int32_t seniorTeam = NoRecord;
    int32_t under21Team = NoRecord;
};

struct CompetitionPlan {
    uint8_t type = 4;
    QString name;
    QString choiceName;
    int32_t nation = NoRecord;
};

struct ClubPlan {
    uint8_t recordType = 0;
    QString name;
    QString shortName;
    int32_t nation = NoRecord;
    int32_t division = NoRecord;
    int32_t reputation = 0;  // 0 to 10000
    int32_t size = 0;        // people planned for the club
    int32_t firstTeam = NoRecord;
    int32_t reserveTeam = NoRecord;
    int32_t youthTeam = NoRecord;
    int32_t manager = NoRecord;
    std::vector<int32_t> staff;
    std::vector<int32_t> favourites;
};

struct TeamPlan {
    uint8_t recordType = 10;
    int8_t teamType = 0;
    uint8_t containerType = 0;
    int32_t owner = NoRecord;
    int32_t competition = NoRecord;
    uint16_t reputation = 0;
    int32_t linkedPerson = NoRecord;
    std::vector<int32_t> staff;
    std::vector<int32_t> members;
    std::vector<int32_t> leaders;
};

struct PersonPlan {
    Role role = Role::Player;
    Squad squad = Squad::None;
    uint8_t position = 0;
    int32_t nation = NoRecord;
    int32_t team = NoRecord;
    int32_t club = NoRecord;            // employer of the full contract
    int32_t employerNation = NoRecord;  // national team staff
    int32_t loanClub = NoRecord;
    int32_t trialClub = NoRecord;
    int16_t ability = 0;
    int16_t potential = 0;
    int32_t age = 25;
    uint8_t caps = 0;
    uint8_t goals = 0;
};

// clang-format off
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

constexpr WeightedValue YouthTeamTypes[] = {
    {12, 40},  // U18
    {11, 25},  // U19
    {18, 15},  // U20
    {10, 12},  // U21
    {9,   8},  // U23
};
// clang-format on

// The mean ability of a club's first team follows its reputation.
int32_t ClubAbility(const ClubPlan& club) {
    return 40 + club.reputation * 120 / 10000;
}

constexpr int MaxDivisions = static_cast<int>(std::size(DivisionNames));
constexpr int ClubsPerDivision = 18;
constexpr int NationalSquad = 23;
constexpr int Under21Squad = 20;

class WorldBuilder {
public:
    explicit WorldBuilder(const WorldOptions& options)
        : FOptions(options),
          FVersion(options.version),
          FRandom(options.seed * 0x2545F4914F6CDD1Dull + 0x5EEDull),
          FNames(FRandom) {}

    GeneratedWorld Build();

private:
    // Planning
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
    int32_t RandomClub(int32_t except);
    int32_t RandomNation(int32_t except = NoRecord);

    // Writing
    QByteArray NationTable();
    QByteArray ClubTable();
    QByteArray CompetitionTable();
    QByteArray TeamTable();
    QByteArray NameTable(const std::vector<QString>& names, int32_t idBase);
    void WritePeopleTables(fmwriter::GameTables& tables);
    fmwriter::PersonRecord Person(int32_t index, int32_t personData, int32_t playingData,
                                  int32_t nonPlayingData);
    void FillContracts(fmwriter::PersonRecord& record, const PersonPlan& plan, int32_t value);
    fmwriter::ContractRecord Contract(uint8_t contractType, const PersonPlan& plan, int32_t employer,
                                      int32_t wage);
    fmwriter::PlayerPartRecord PlayerPart(const PersonPlan& plan, int32_t playingData, int32_t value);
    fmwriter::StaffPartRecord StaffPart(const PersonPlan& plan, int32_t nonPlayingData);
    fmwriter::PlayingDataRecord PlayingData(const PersonPlan& plan, int32_t index);
    fmwriter::HumanManagerPrefixSpec SavedFilters(const QString& managerName);
    fmwriter::TransferInfoBlock TransferInfos();
    int32_t Value(const PersonPlan& plan) const;
    fmwriter::StoredDate PastDate(int32_t yearsBackLow, int32_t yearsBackHigh);

    const WorldOptions FOptions;
    const int16_t FVersion;
    Random FRandom;
    NameMaker FNames;
    uint16_t FGameDay = 0;

    std::vector<NationPlan> FNations;
    std::vector<CompetitionPlan> FCompetitions;
    std::vector<ClubPlan> FClubs;
    int32_t FRealClubs = 0;  // clubs with squads; the league bodies follow them
    std::vector<TeamPlan> FTeams;
    std::vector<PersonPlan> FPeople;
    std::vector<QString> FFirstNames;
    std::vector<QString> FSecondNames;
    std::vector<QString> FCommonNames;
    int32_t FNationsCup = NoRecord;
};

// ---------------------------------------------------------------------------------------------------
// Planning

void WorldBuilder::PlanNations(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        NationPlan nation;
        nation.name = FNames.NationName();
        // The human manager's nation is a strong EU member; about 40 per cent of the others are members.
        nation.strength = i == 0 ? 10 : FRandom.Between(1, 10);
        nation.groupMembership = i == 0 || FRandom.Percent(40) ? 2 : static_cast<uint8_t>(FRandom.Below(2));
        FNations.push_back(nation);
    }
}

void WorldBuilder::PlanClubsAndCompetitions(int32_t clubCount, int32_t clubPeople) {
    const int32_t nationCount = static_cast<int32_t>(FNations.size());
    std::vector<int32_t> clubsOf(static_cast<size_t>(nationCount), 2);
    int32_t totalWeight = 0;
    for (const NationPlan& n : FNations) totalWeight += n.strength + 2;
    for (int32_t left = clubCount - 2 * nationCount; left > 0; --left) {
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
    for (int32_t i = 0; i < clubPeople % clubCount; ++i) ++sizes[static_cast<size_t>(i)];
    for (int32_t i = 0; i + 1 < clubCount; i += 2) {
        const int32_t shift = FRandom.Between(0, sizes[static_cast<size_t>(i)] / 5);
        sizes[static_cast<size_t>(i)] += shift;
        sizes[static_cast<size_t>(i) + 1] -= shift;
    }
    // Bigger squads for the better clubs: the largest sizes go to the first clubs of each nation.
    std::sort(sizes.begin(), sizes.end(), std::greater<>());

    int32_t sizeIndex = 0;
    for (int32_t n = 0; n < nationCount; ++n) {
        NationPlan& nation = FNations[static_cast<size_t>(n)];
        const int32_t clubs = clubsOf[static_cast<size_t>(n)];
        const int32_t divisions =
            std::clamp((clubs + ClubsPerDivision - 1) / ClubsPerDivision, 1, MaxDivisions);
        for (int32_t d = 0; d < divisions; ++d) {
            CompetitionPlan division;
            division.name = nation.name + ' ' + QLatin1String(DivisionNames[d].name);
            division.choiceName = nation.name + ' ' + QLatin1String(DivisionNames[d].choice);
            division.nation = n;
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
            const int32_t level = std::min(c * divisions / clubs, divisions - 1);
            const int32_t firstOfLevel = (level * clubs + divisions - 1) / divisions;
            const int32_t levelSize =
                std::max(1, ((level + 1) * clubs + divisions - 1) / divisions - firstOfLevel);
            ClubPlan club;
            club.name = FNames.ClubName();
            club.shortName = club.name.left(3).toUpper();
            club.nation = n;
            club.division = nation.divisions[static_cast<size_t>(level)];
            club.reputation = std::clamp(nation.strength * 500 + 3500 - level * 1500 -
                                             (c - firstOfLevel) * 3000 / levelSize + FRandom.Bell(0, 150),
                                         100, 9900);
            club.size = sizes[static_cast<size_t>(sizeIndex++)];
            nation.clubs.push_back(static_cast<int32_t>(FClubs.size()));
            FClubs.push_back(club);
        }
    }
    FRealClubs = static_cast<int32_t>(FClubs.size());

    // Every nation has a league body: a club of record type 12 without teams.
    for (int32_t n = 0; n < nationCount; ++n) {
        ClubPlan body;
        body.recordType = 12;
        body.name = FNations[static_cast<size_t>(n)].name + QStringLiteral(" Football League");
        body.shortName = body.name.left(3).toUpper() + QStringLiteral("FL");
        body.nation = n;
        FNations[static_cast<size_t>(n)].leagueBody = static_cast<int32_t>(FClubs.size());
        FClubs.push_back(body);
    }

    FNationsCup = static_cast<int32_t>(FCompetitions.size());
    FCompetitions.push_back({4, QStringLiteral("Continental Nations Cup"), QString(), NoRecord});
    FCompetitions.push_back({3, QString(), QString(), NoRecord});
}

void WorldBuilder::PlanTeams() {
    for (int32_t c = 0; c < FRealClubs; ++c) {
        ClubPlan& club = FClubs[static_cast<size_t>(c)];
        const NationPlan& nation = FNations[static_cast<size_t>(club.nation)];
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

int32_t WorldBuilder::AddPerson(const PersonPlan& person) {
    FPeople.push_back(person);
    const int32_t index = static_cast<int32_t>(FPeople.size()) - 1;
    if (person.team != NoRecord) FTeams[static_cast<size_t>(person.team)].members.push_back(index);
    return index;
}

int32_t WorldBuilder::RandomClub(int32_t except) {
    int32_t club = static_cast<int32_t>(FRandom.Below(static_cast<uint32_t>(FRealClubs)));
    if (club == except) club = (club + 1) % FRealClubs;
    return club;
}

int32_t WorldBuilder::RandomNation(int32_t except) {
    const int32_t count = static_cast<int32_t>(FNations.size());
    int32_t nation = static_cast<int32_t>(FRandom.Below(static_cast<uint32_t>(count)));
    if (nation == except) nation = (nation + 1) % count;
    return nation;
}

PersonPlan WorldBuilder::ClubPlayer(int32_t c, Squad squad) {
    const ClubPlan& club = FClubs[static_cast<size_t>(c)];
    PersonPlan p;
    p.role = Role::Player;
    p.squad = squad;
    p.club = c;
    p.position = PickPosition(FRandom);
    p.nation = FRandom.Percent(85) ? club.nation : RandomNation(club.nation);

    // Squads are as good as their club's reputation; the second and youth squads a step below.
    const int32_t clubMean = ClubAbility(club);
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
    const int32_t headroom = p.age <= 19   ? FRandom.Between(10, 80)
                             : p.age <= 23 ? FRandom.Between(0, 50)
                                           : FRandom.Between(0, 8);
    p.potential = static_cast<int16_t>(std::min(200, p.ability + headroom));

    p.team = squad == Squad::First      ? club.firstTeam
             : squad == Squad::Reserves ? club.reserveTeam
                                        : club.youthTeam;
    if (squad != Squad::Youth && FRealClubs > 1 && FRandom.Percent(4)) {
        p.loanClub = RandomClub(c);
        p.team = FClubs[static_cast<size_t>(p.loanClub)].firstTeam;
    }
    return p;
}

void WorldBuilder::PlanClubPeople() {
    for (int32_t c = 0; c < FRealClubs; ++c) {
        // Adding people grows the people and the teams, never the clubs, so this stays valid.
        const ClubPlan& club = FClubs[static_cast<size_t>(c)];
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
            p.nation = FRandom.Percent(90) ? club.nation : RandomNation(club.nation);
            p.team = club.firstTeam;
            p.age = FRandom.Between(32, 66);
            p.ability = static_cast<int16_t>(std::clamp(FRandom.Bell(40 + club.reputation / 80, 15), 1, 200));
            p.potential = static_cast<int16_t>(std::min(200, p.ability + FRandom.Between(0, 20)));
            // A few clubs have a veteran who still plays while he coaches.
            if (s == staffCount - 1 && FRandom.Percent(15)) {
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
            if (s < 3) team.linkedPerson = index;
            team.staff.push_back(index);
        }
        for (int32_t i = 0; i < players; ++i)
            AddPerson(ClubPlayer(c, i < firstTeam              ? Squad::First
                                    : i < firstTeam + reserves ? Squad::Reserves
                                                               : Squad::Youth));
        FClubs[static_cast<size_t>(c)].manager = staff.front();
        FClubs[static_cast<size_t>(c)].staff = std::move(staff);
    }
}

void WorldBuilder::PlanNationalStaff() {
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

void WorldBuilder::PlanUnattached(int32_t freeAgents, int32_t youth, int32_t officials, int32_t retired,
                                  int32_t virtualStaff, int32_t virtualPlayers) {
    for (int32_t i = 0; i < freeAgents; ++i) {
        PersonPlan p;
        p.nation = RandomNation();
        p.age = std::clamp(FRandom.Bell(28, 4), 17, 38);
        p.ability = static_cast<int16_t>(std::clamp(FRandom.Bell(55, 20), 1, 180));
        p.potential = static_cast<int16_t>(std::min(200, p.ability + FRandom.Between(0, 20)));
        if (FRandom.Percent(80)) {
            p.role = Role::Player;
            p.position = PickPosition(FRandom);
            if (FRandom.Percent(30)) p.trialClub = RandomClub(NoRecord);
        } else {
            p.role = Role::Staff;
            p.age += 10;
        }
        AddPerson(p);
    }
    for (int32_t i = 0; i < youth; ++i) {
        PersonPlan p;
        p.role = Role::Youth;
        const ClubPlan& club = FClubs[static_cast<size_t>(RandomClub(NoRecord))];
        p.nation = club.nation;
        p.team = club.youthTeam;
        p.age = FRandom.Between(14, 15);
        AddPerson(p);
    }
    for (int32_t i = 0; i < officials; ++i) {
        PersonPlan p;
        p.role = Role::Official;
        p.nation = RandomNation();
        p.age = FRandom.Between(28, 55);
        AddPerson(p);
    }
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

void WorldBuilder::PlanNationalSquads() {
    std::vector<std::vector<int32_t>> byNation(FNations.size());
    for (int32_t i = 0; i < static_cast<int32_t>(FPeople.size()); ++i) {
        const PersonPlan& p = FPeople[static_cast<size_t>(i)];
        if (KindOf(p.role).player && p.team != NoRecord) byNation[static_cast<size_t>(p.nation)].push_back(i);
    }
    for (size_t n = 0; n < FNations.size(); ++n) {
        std::vector<int32_t>& pool = byNation[n];
        std::stable_sort(pool.begin(), pool.end(), [&](int32_t a, int32_t b) {
            return FPeople[static_cast<size_t>(a)].ability > FPeople[static_cast<size_t>(b)].ability;
        });
        TeamPlan& senior = FTeams[static_cast<size_t>(FNations[n].seniorTeam)];
        TeamPlan& under21 = FTeams[static_cast<size_t>(FNations[n].under21Team)];
        for (int32_t index : pool) {
            PersonPlan& p = FPeople[static_cast<size_t>(index)];
            const bool scorer = p.position >= 11;
            if (static_cast<int>(senior.members.size()) < NationalSquad) {
                senior.members.push_back(index);
                p.caps = static_cast<uint8_t>(FRandom.Between(1, std::min(150, 5 + (p.age - 17) * 6)));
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

void WorldBuilder::PlanLeaders() {
    for (TeamPlan& team : FTeams) {
        for (size_t i = 0; i < team.members.size() && i < 2; ++i) team.leaders.push_back(team.members[i]);
    }
    for (int32_t c = 0; c < FRealClubs; ++c) {
        ClubPlan& club = FClubs[static_cast<size_t>(c)];
        const std::vector<int32_t>& squad = FTeams[static_cast<size_t>(club.firstTeam)].members;
        for (int i = 0; i < 3 && !squad.empty(); ++i)
            club.favourites.push_back(squad[FRandom.Below(static_cast<uint32_t>(squad.size()))]);
    }
}

// ---------------------------------------------------------------------------------------------------
// Writing

fmwriter::TransferInfoBlock WorldBuilder::TransferInfos() {
    static constexpr uint8_t Types[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    fmwriter::TransferInfoBlock block;
    block.entries.clear();
    const int32_t count = FRandom.Between(0, 4);
    for (int32_t i = 0; i < count; ++i) {
        fmwriter::TransferInfoEntry entry;
        entry.type = FRandom.Pick(Types);
        entry.flag = static_cast<uint8_t>(FRandom.Below(2));
        entry.arrayCount = static_cast<uint8_t>(FRandom.Below(4));
        block.entries.push_back(entry);
    }
    return block;
}

QByteArray WorldBuilder::NationTable() {
    ByteWriter out;
    out.S32(static_cast<int32_t>(FNations.size()));
    for (int32_t n = 0; n < static_cast<int32_t>(FNations.size()); ++n) {
        const NationPlan& plan = FNations[static_cast<size_t>(n)];
        fmwriter::NationRecord r;
        r.transferInfos = TransferInfos();
        r.names.resize(FRandom.Below(3));
        r.secondNames.resize(FRandom.Below(2));
        for (fmwriter::NationNameEntry& e : r.names)
            e = {plan.name, plan.name.left(3).toUpper(), plan.name + 'n'};
        for (fmwriter::NationNameEntry& e : r.secondNames) e = {plan.name, QString(), plan.name.toUpper()};
        r.groupMembership = plan.groupMembership;
        r.owner.altName = plan.name.left(3).toUpper();
        r.owner.name = plan.name;
        r.owner.teams = {plan.seniorTeam, plan.under21Team};
        r.owner.rowId = n;
        r.owner.uniqueId = NationIds + n;
        out.U8(r.recordType);
        fmwriter::WriteNation(out, r, FVersion);
    }
    return out.Data();
}

QByteArray WorldBuilder::ClubTable() {
    ByteWriter out;
    out.Reserve(int64_t{600} * static_cast<int64_t>(FClubs.size()));
    out.S32(static_cast<int32_t>(FClubs.size()));
    for (int32_t c = 0; c < static_cast<int32_t>(FClubs.size()); ++c) {
        const ClubPlan& plan = FClubs[static_cast<size_t>(c)];
        fmwriter::ClubRecord r;
        r.recordType = plan.recordType;
        r.nation = plan.nation;
        r.extraName1 = plan.shortName;
        r.extraName2 = plan.name;
        r.linkedPerson = plan.manager;
        r.personListA = plan.staff;
        r.personListB = plan.favourites;
        r.selector = static_cast<uint8_t>(FRandom.Percent(70) ? 1 : FRandom.Percent(85) ? 0 : 2);
        r.x = FRandom.Percent(60) ? FRandom.Between(1, 100000) : 0;
        r.transferInfos = TransferInfos();
        r.flag = static_cast<uint8_t>(FRandom.Below(2));
        r.owner.altName = plan.shortName;
        r.owner.name = plan.name;
        for (int32_t team : {plan.firstTeam, plan.reserveTeam, plan.youthTeam})
            if (team != NoRecord) r.owner.teams.push_back(team);
        r.owner.rowId = c;
        r.owner.uniqueId = ClubIds + c;
        out.U8(r.recordType);
        fmwriter::WriteClub(out, r, FVersion);
    }
    return out.Data();
}

QByteArray WorldBuilder::CompetitionTable() {
    ByteWriter out;
    out.S32(static_cast<int32_t>(FCompetitions.size()));
    for (int32_t i = 0; i < static_cast<int32_t>(FCompetitions.size()); ++i) {
        const CompetitionPlan& plan = FCompetitions[static_cast<size_t>(i)];
        fmwriter::CompetitionRecord r;
        r.competitionType = plan.type;
        r.name = plan.name;
        r.choiceName = plan.choiceName;
        r.nation = plan.nation;
        r.rowId = i;
        r.uniqueId = CompetitionIds + i;
        out.U8(r.recordType);
        fmwriter::WriteCompetition(out, r, FVersion);
    }
    return out.Data();
}

QByteArray WorldBuilder::TeamTable() {
    ByteWriter out;
    out.Reserve(int64_t{400} * static_cast<int64_t>(FTeams.size()) +
                int64_t{4} * static_cast<int64_t>(FPeople.size()));
    out.S32(static_cast<int32_t>(FTeams.size()));
    for (int32_t t = 0; t < static_cast<int32_t>(FTeams.size()); ++t) {
        const TeamPlan& plan = FTeams[static_cast<size_t>(t)];
        const QString& ownerName = plan.containerType == 0 ? FClubs[static_cast<size_t>(plan.owner)].name
                                                           : FNations[static_cast<size_t>(plan.owner)].name;
        fmwriter::TeamRecord r;
        r.recordType = plan.recordType;
        r.reputation = plan.reputation;
        r.competition = plan.competition;
        r.linkedPerson = plan.linkedPerson;
        r.personListA = plan.staff;
        r.members = plan.members;
        r.personListB = plan.leaders;
        r.base.teamType = plan.teamType;
        r.base.teamContainerType = plan.containerType;
        r.base.owner = plan.owner;
        r.base.skippedString1 = ownerName;
        r.base.skippedString2 = ownerName.left(3).toUpper();
        r.base.rowId = t;
        r.base.uniqueId = TeamIds + t;
        out.U8(r.recordType);
        fmwriter::WriteTeam(out, r, FVersion);
    }
    return out.Data();
}

QByteArray WorldBuilder::NameTable(const std::vector<QString>& names, int32_t idBase) {
    ByteWriter out;
    out.Reserve(int64_t{30} * static_cast<int64_t>(names.size()) + 4);
    out.S32(static_cast<int32_t>(names.size()));
    for (int32_t i = 0; i < static_cast<int32_t>(names.size()); ++i) {
        fmwriter::NameRecord r;
        r.name = names[static_cast<size_t>(i)];
        r.rowId = i;
        r.uniqueId = idBase + i;
        out.U8(r.recordType);
        fmwriter::WriteName(out, r, FVersion);
    }
    return out.Data();
}

int32_t WorldBuilder::Value(const PersonPlan& p) const {
    int64_t value = int64_t{p.ability} * p.ability * p.ability * 3;
    if (p.age <= 23) value = value * (100 + p.potential - p.ability) / 100;
    if (p.age >= 31) value = value * std::max(10, 100 - (p.age - 30) * 12) / 100;
    return std::max(1000, RoundTo(value, value >= 1000000 ? 50000 : 1000));
}

fmwriter::StoredDate WorldBuilder::PastDate(int32_t yearsBackLow, int32_t yearsBackHigh) {
    const int32_t yearsBack = FRandom.Between(yearsBackLow, yearsBackHigh);
    const int32_t day = yearsBack == 0 ? FRandom.Between(0, FGameDay) : FRandom.Between(0, 364);
    return {static_cast<uint16_t>(day), static_cast<uint16_t>(GameYear - yearsBack)};
}

fmwriter::ContractRecord WorldBuilder::Contract(uint8_t contractType, const PersonPlan& p, int32_t employer,
                                                int32_t wage) {
    fmwriter::ContractRecord c;
    c.contractType = contractType;
    c.employer = employer;
    c.wage = wage;
    c.expiryDay = static_cast<uint16_t>(FRandom.Between(150, 190));
    c.expiryYear = static_cast<uint16_t>(GameYear + FRandom.Between(1, 5));
    for (uint8_t& b : c.storedBytes) b = static_cast<uint8_t>(FRandom.Below(256));
    const fmwriter::StoredDate since = PastDate(0, std::clamp(p.age - 17, 0, 6));
    c.otherDay = since.day;
    c.otherYear = since.year;
    c.happiness = static_cast<uint8_t>(FRandom.Between(0, 10));
    c.transferStatus = static_cast<uint8_t>(PickWeighted(FRandom, TransferStatuses));
    c.squadNumber = static_cast<int8_t>(FRandom.Between(1, 45));
    return c;
}

void WorldBuilder::FillContracts(fmwriter::PersonRecord& record, const PersonPlan& p, int32_t value) {
    const bool player = KindOf(p.role).player;
    const int32_t employerClub = p.club;
    // Small clubs employ many on part-time contracts.
    const bool smallClub =
        employerClub != NoRecord && FClubs[static_cast<size_t>(employerClub)].reputation < 3500;
    const bool partTime = smallClub && FRandom.Percent(60);
    int32_t wage = player ? RoundTo(value / 300, 25) : RoundTo(int64_t{p.ability} * p.ability / 4, 50);
    if (partTime) wage = std::min(wage, FRandom.Between(50, 400));
    if (p.squad == Squad::Youth) wage = FRandom.Between(30, 150);

    if (p.loanClub != NoRecord) {
        // The loan comes first, so a scout's "any club contract" differs from the club contract.
        fmwriter::ContractRecord loan = Contract(1, p, p.loanClub, wage / 2);
        loan.expiryYear = GameYear + 1;
        loan.squadStatus = static_cast<int8_t>(FRandom.Between(2, 4));
        loan.perceivedSquadStatus = loan.squadStatus;
        loan.transferStatus = 0;
        record.contracts.push_back(loan);
    }
    if (employerClub != NoRecord || p.employerNation != NoRecord) {
        fmwriter::ContractRecord full = Contract(
            FRandom.Percent(10) ? 5 : 0, p, employerClub != NoRecord ? employerClub : p.employerNation, wage);
        full.teamContainerType = employerClub != NoRecord ? 0 : 1;
        full.fullTime = partTime ? 0 : 1;
        full.leavingOnBosman = full.expiryYear == GameYear + 1 && FRandom.Percent(25) ? 1 : 0;
        if (!player) {
            full.squadStatus = FRandom.Percent(50) ? 0 : -1;
            full.transferStatus = 0;
            full.squadNumber = -1;
        } else {
            const int32_t clubMean = ClubAbility(FClubs[static_cast<size_t>(employerClub)]);
            const int32_t margin = p.ability - clubMean;
            switch (p.squad) {
                case Squad::First:
                    full.squadStatus = static_cast<int8_t>(margin > 15    ? 1
                                                           : margin > 0   ? 2
                                                           : margin > -12 ? 3
                                                                          : 4);
                    break;
                case Squad::Reserves:
                    full.squadStatus = static_cast<int8_t>(p.potential - p.ability > 30 ? 5
                                                           : p.age <= 21                ? 6
                                                                                        : 4);
                    break;
                default:
                    full.squadStatus = static_cast<int8_t>(p.potential > clubMean ? 5 : 6);
                    break;
            }
            if (FRandom.Percent(4)) full.squadStatus = 7;
            if (p.squad == Squad::Youth && FRandom.Percent(50)) full.squadNumber = -1;
        }
        full.perceivedSquadStatus = full.squadStatus;
        if (FRandom.Percent(25))
            full.perceivedSquadStatus =
                static_cast<int8_t>(std::clamp(full.squadStatus + (FRandom.Percent(50) ? 1 : -1), -1, 7));

        if (player && FRandom.Percent(30)) {
            const int32_t clauses = FRandom.Between(1, 3);
            for (int32_t i = 0; i < clauses; ++i) {
                fmwriter::ClauseRecord clause;
                clause.clauseType = static_cast<int8_t>(PickWeighted(FRandom, ClauseTypes));
                int32_t low = 10, high = 30;
                for (const ClauseFee& fee : ClauseFees)
                    if (fee.type == clause.clauseType) low = fee.lowPercent, high = fee.highPercent;
                clause.fee =
                    RoundTo(int64_t{std::max(value, 10000)} * FRandom.Between(low, high) / 100, 5000);
                full.clauses.push_back(clause);
            }
        }
        record.contracts.push_back(full);
    }
    if (p.trialClub != NoRecord) {
        fmwriter::ContractRecord trial = Contract(2, p, p.trialClub, 0);
        trial.expiryDay = static_cast<uint16_t>(FGameDay + FRandom.Between(7, 28));
        trial.expiryYear = GameYear;
        trial.squadStatus = -1;
        trial.perceivedSquadStatus = -1;
        trial.transferStatus = 0;
        trial.squadNumber = -1;
        record.contracts.push_back(trial);
    }

    // The game keeps some earlier contracts; now and then one of a type it no longer reads.
    if (FRandom.Percent(10)) {
        const uint8_t type = FRandom.Percent(90)   ? 0
                             : FRandom.Percent(50) ? 1
                                                   : static_cast<uint8_t>(FRandom.Between(3, 4));
        fmwriter::ContractRecord earlier = Contract(type, p, RandomClub(employerClub), wage / 2);
        earlier.expiryYear = static_cast<uint16_t>(GameYear - FRandom.Between(0, 3));
        record.secondContracts.push_back(earlier);
    }
}

fmwriter::PlayerPartRecord WorldBuilder::PlayerPart(const PersonPlan& p, int32_t playingData, int32_t value) {
    fmwriter::PlayerPartRecord part;
    const int32_t clubReputation = p.club != NoRecord ? FClubs[static_cast<size_t>(p.club)].reputation : 2000;
    const int32_t current =
        std::clamp(p.ability * 45 + (clubReputation - 5000) / 4 + FRandom.Bell(0, 400), 0, 10000);
    part.CurrentReputation = static_cast<int16_t>(current);
    part.HomeReputation = static_cast<int16_t>(std::min(10000, current + FRandom.Between(0, 1500)));
    part.WorldReputation = static_cast<int16_t>(std::max(0, current - FRandom.Between(300, 3000)));
    part.CurrentAbility = p.ability;
    part.PotentialAbility = p.potential;
    part.PlayingData = playingData;
    part.Value = value;
    part.SaleValue = RoundTo(int64_t{value} * FRandom.Between(100, 160) / 100, 1000);

    part.Block13Flag = static_cast<uint8_t>(FRandom.Percent(30));
    part.Block14Flag = static_cast<uint8_t>(FRandom.Percent(20));
    if (part.Block14Flag) {
        part.Block14Bits.resize(FRandom.Below(3));
        for (uint8_t& bits : part.Block14Bits) bits = static_cast<uint8_t>(FRandom.Below(16));
        part.Block14EntryFlags.resize(FRandom.Below(3));
        for (uint8_t& flag : part.Block14EntryFlags) flag = static_cast<uint8_t>(FRandom.Below(2));
        part.Block14TailFlag = static_cast<uint8_t>(FRandom.Below(2));
    }
    part.BookingTypes.resize(FRandom.Below(4));
    for (uint8_t& type : part.BookingTypes) type = static_cast<uint8_t>(FRandom.Below(5));
    part.Block16Flag = static_cast<uint8_t>(FRandom.Percent(15));
    if (part.Block16Flag) {
        part.Block16Entries.resize(FRandom.Below(3));
        for (std::vector<uint8_t>& inner : part.Block16Entries) {
            inner.resize(FRandom.Below(3));
            for (uint8_t& flag : inner) flag = static_cast<uint8_t>(FRandom.Below(2));
        }
    }
    part.OldElements = static_cast<uint8_t>(FRandom.Below(3));
    return part;
}

fmwriter::StaffPartRecord WorldBuilder::StaffPart(const PersonPlan& p, int32_t nonPlayingData) {
    fmwriter::StaffPartRecord part;
    part.Values = {p.ability, p.potential, static_cast<int16_t>(FRandom.Between(0, 10000)),
                   static_cast<int16_t>(FRandom.Between(0, 10000)),
                   static_cast<int16_t>(FRandom.Between(0, 200))};
    part.ByteValue = static_cast<uint8_t>(FRandom.Below(20));
    part.NonPlayingData = nonPlayingData;
    return part;
}

fmwriter::PlayingDataRecord WorldBuilder::PlayingData(const PersonPlan& p, int32_t index) {
    fmwriter::PlayingDataRecord r;
    const PositionShape& main = Positions[p.position];
    for (int i = 0; i < RatingCount; ++i)
        r.Values[static_cast<size_t>(i)] = static_cast<int8_t>(FRandom.Between(1, 6));
    auto rate = [&](const PositionShape& shape, int low, int high) {
        for (size_t i = 0; i < shape.ratings.size(); ++i) {
            const int rating = i == 0 ? FRandom.Between(std::max(low, 17), 20) : FRandom.Between(low, high);
            int8_t& value = r.Values[static_cast<size_t>(shape.ratings[i])];
            value = static_cast<int8_t>(std::max<int>(value, rating));
        }
    };
    rate(main, 15, 20);
    const bool goalkeeper = p.position == GoalkeeperPosition;
    if (!goalkeeper && FRandom.Percent(35)) {
        const uint8_t second = PickPosition(FRandom);
        if (second != GoalkeeperPosition) rate(Positions[second], 11, 17);
    }

    for (int byte = FirstAttribute; byte <= LastAttribute; ++byte) {
        int value;
        if (StoredRelative(byte, FVersion)) {
            // Stored relative to ability: around 0 is ordinary for the player's level.
            const bool offRole = goalkeeper ? OutfieldAttribute(byte) : GoalkeepingAttribute(byte);
            value = offRole ? FRandom.Bell(-50, 12) : FRandom.Bell(0, 15);
        } else {
            value = FRandom.Bell(9 + p.ability / 50, 3);
        }
        r.Values[static_cast<size_t>(byte)] = static_cast<int8_t>(value);
    }
    for (int byte : main.strengths) {
        const int bonus = StoredRelative(byte, FVersion) ? 30 : 4;
        r.Values[static_cast<size_t>(byte)] =
            static_cast<int8_t>(r.Values[static_cast<size_t>(byte)] + bonus);
    }
    if (FVersion < 235) {
        // Turned into (ability + 2 x stored) / 10 on loading: aim at a taker's score of about 11.
        const int target = std::clamp(FRandom.Bell(11, 3), 1, 20);
        r.Values[Penalties] = static_cast<int8_t>(std::clamp((10 * target - p.ability) / 2, -100, 100));
    }
    const int foot = static_cast<int>(FRandom.Below(100));
    const int strong = FRandom.Between(15, 20);
    const int weak = foot < 5 ? FRandom.Between(14, 18) : FRandom.Between(2, 12);
    r.Values[LeftFoot] = static_cast<int8_t>(foot < 22 ? strong : weak);
    r.Values[RightFoot] = static_cast<int8_t>(foot < 22 && foot >= 5 ? weak : strong);

    for (int byte = FirstAttribute; byte <= LastAttribute; ++byte) {
        int8_t& value = r.Values[static_cast<size_t>(byte)];
        value = static_cast<int8_t>(StoredRelative(byte, FVersion) ? std::clamp<int>(value, -100, 100)
                                                                   : std::clamp<int>(value, 1, 20));
    }
    r.RowID = index;
    r.UniqueID = PlayingDataIds + index;
    return r;
}

fmwriter::HumanManagerPrefixSpec WorldBuilder::SavedFilters(const QString& managerName) {
    using fmwriter::FilterSpec;
    using fmwriter::RuleSpec;
    using fmwriter::TypedValueSpec;
    const QString home = FNations.front().name;

    FilterSpec youngStrikers{
        "daqs",
        "tlif",
        {},
        QStringLiteral("Young strikers"),
        QString(),
        false,
        {RuleSpec{"sopp", {TypedValueSpec{3}, TypedValueSpec{1}}}, RuleSpec{"rfqs"},
         RuleSpec{"rftn", {}, {}, 2},
         RuleSpec{"pmep", {TypedValueSpec{10, {}, {TypedValueSpec{6, home}, TypedValueSpec{5}}}}}}};
    FilterSpec notes{"eton",
                     "tlif",
                     {},
                     QStringLiteral("Notes"),
                     QStringLiteral("watch list"),
                     false,
                     {RuleSpec{"rftn"}, RuleSpec{"rocn", {}, home}}};
    FilterSpec clubs{
        "lblc",
        "tlif",
        {},
        QStringLiteral("Clubs"),
        QString(),
        true,
        {RuleSpec{"rfnc", {}, {}, -1}, RuleSpec{"rlcn"}, RuleSpec{"rfbj"}, RuleSpec{"rfvd", {}, {}, 0}}};
    FilterSpec players{"frlp",
                       "tlif",
                       {},
                       QStringLiteral("Players"),
                       QString(),
                       false,
                       {RuleSpec{"gawp",
                                 {TypedValueSpec{7}, TypedValueSpec{14, QStringLiteral("wage")},
                                  TypedValueSpec{13}, TypedValueSpec{0}}},
                        RuleSpec{"rfsp"}, RuleSpec{"rfpv"}, RuleSpec{"rfip"}}};

    fmwriter::HumanManagerPrefixSpec spec;
    spec.name = managerName;
    spec.shortEntries = static_cast<uint8_t>(FRandom.Below(4));
    spec.filters = {FilterSpec{"lflp", "tslf", {youngStrikers, notes}},
                    FilterSpec{"slft", "tslf", {players, FilterSpec{"tsln", "tslf", {clubs}}}},
                    FilterSpec{"swen", "tlif", {}, QStringLiteral("News"), QString(), false, {}}};
    spec.longEntries = static_cast<uint8_t>(FRandom.Below(3));
    return spec;
}

fmwriter::PersonRecord WorldBuilder::Person(int32_t index, int32_t personData, int32_t playingData,
                                            int32_t nonPlayingData) {
    const PersonPlan& p = FPeople[static_cast<size_t>(index)];
    const RoleKind& kind = KindOf(p.role);
    fmwriter::PersonRecord r;
    r.recordType = kind.recordType;
    r.rowId = index;
    r.uniqueId = PersonIds + index;
    if (!kind.personPart) {
        r.retiredName = FFirstNames[FRandom.Below(static_cast<uint32_t>(FFirstNames.size()))];
        r.retiredOtherName = FSecondNames[FRandom.Below(static_cast<uint32_t>(FSecondNames.size()))];
        r.virtualPlayerX = FRandom.Percent(30) ? -FRandom.Between(1, 1000) : FRandom.Between(0, 1000);
        return r;
    }

    r.firstName = static_cast<int32_t>(FRandom.Below(static_cast<uint32_t>(FFirstNames.size())));
    r.secondName = static_cast<int32_t>(FRandom.Below(static_cast<uint32_t>(FSecondNames.size())));
    r.commonName = kind.player && FRandom.Percent(5)
                       ? static_cast<int32_t>(FRandom.Below(static_cast<uint32_t>(FCommonNames.size())))
                       : NoRecord;
    r.dateOfBirth = {static_cast<uint16_t>(FRandom.Between(0, 364)), static_cast<uint16_t>(GameYear - p.age)};
    r.nation = p.nation;
    r.caps = p.caps;
    r.internationalGoals = p.goals;
    if (FRandom.Percent(20) && p.age > 18) {
        r.otherTeam = static_cast<int32_t>(FRandom.Below(static_cast<uint32_t>(FTeams.size())));
        r.otherTeamValue = static_cast<uint8_t>(FRandom.Below(4));
        r.otherTeamDate = PastDate(1, 5);
    } else {
        r.otherTeamDate = NoDate;
    }
    r.team = p.team;
    r.teamValue = static_cast<uint8_t>(FRandom.Below(4));
    r.dateJoinedClub =
        p.club != NoRecord || p.team != NoRecord ? PastDate(0, std::clamp(p.age - 16, 0, 8)) : NoDate;
    r.personData = personData;
    r.skippedArrayCount = static_cast<uint8_t>(FRandom.Below(3));
    r.skippedWordArrayCount = static_cast<uint16_t>(FRandom.Below(3));
    r.labels.clear();
    if (FRandom.Percent(3)) r.labels.push_back(QStringLiteral("Scouted"));
    if (FRandom.Percent(7)) {
        r.otherNationsFlag = 1;
        r.otherNations.push_back({2, 9, RandomNation(p.nation)});
        if (FRandom.Percent(30))
            r.otherNations.push_back({static_cast<uint8_t>(FRandom.Percent(50) ? 1 : 2), 3, 0});
    } else if (FRandom.Percent(2)) {
        r.otherNationsFlag = 1;
    }

    const int32_t value = kind.player ? Value(p) : 0;
    FillContracts(r, p, value);
    if (kind.player) r.playerPart = PlayerPart(p, playingData, value);
    if (kind.staff) r.staffPart = StaffPart(p, nonPlayingData);
    if (p.role == Role::HumanManager)
        r.humanManager = SavedFilters(FFirstNames[static_cast<size_t>(r.firstName)] + ' ' +
                                      FSecondNames[static_cast<size_t>(r.secondName)]);
    return r;
}

void WorldBuilder::WritePeopleTables(fmwriter::GameTables& tables) {
    int32_t personDataCount = 0, playingDataCount = 0, nonPlayingDataCount = 0;
    for (const PersonPlan& p : FPeople) {
        personDataCount += KindOf(p.role).personPart;
        playingDataCount += KindOf(p.role).player;
        nonPlayingDataCount += KindOf(p.role).staff;
    }
    ByteWriter people, personData, playingData, nonPlayingData;
    people.Reserve(int64_t{480} * static_cast<int64_t>(FPeople.size()) + 4096);
    personData.Reserve(int64_t{17} * personDataCount + 4);
    playingData.Reserve(int64_t{89} * playingDataCount + 4);
    nonPlayingData.Reserve(int64_t{43} * nonPlayingDataCount + 4);
    people.S32(static_cast<int32_t>(FPeople.size()));
    personData.S32(personDataCount);
    playingData.S32(playingDataCount);
    nonPlayingData.S32(nonPlayingDataCount);

    int32_t nextPersonData = 0, nextPlayingData = 0, nextNonPlayingData = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(FPeople.size()); ++i) {
        const PersonPlan& plan = FPeople[static_cast<size_t>(i)];
        const RoleKind& kind = KindOf(plan.role);
        const int32_t personDataIndex = kind.personPart ? nextPersonData++ : NoRecord;
        const int32_t playingDataIndex = kind.player ? nextPlayingData++ : NoRecord;
        const int32_t nonPlayingDataIndex = kind.staff ? nextNonPlayingData++ : NoRecord;

        const fmwriter::PersonRecord record =
            Person(i, personDataIndex, playingDataIndex, nonPlayingDataIndex);
        people.U8(record.recordType);
        fmwriter::WritePerson(people, record, FVersion);

        if (kind.personPart) {
            fmwriter::PersonDataRecord data;
            for (int8_t& value : data.Attributes)
                value = static_cast<int8_t>(std::clamp(FRandom.Bell(11, 3), 1, 20));
            data.RowID = personDataIndex;
            data.UniqueID = PersonDataIds + personDataIndex;
            personData.U8(0);
            fmwriter::WritePersonData(personData, data);
        }
        if (kind.player) {
            playingData.U8(0);
            fmwriter::WritePlayingData(playingData, PlayingData(plan, playingDataIndex));
        }
        if (kind.staff) {
            fmwriter::NonPlayingDataRecord data;
            for (uint8_t& value : data.Values) value = static_cast<uint8_t>(FRandom.Between(1, 20));
            data.RowID = nonPlayingDataIndex;
            data.UniqueID = NonPlayingDataIds + nonPlayingDataIndex;
            nonPlayingData.U8(0);
            fmwriter::WriteNonPlayingData(nonPlayingData, data);
        }
    }
    tables.people = people.Data();
    tables.personData = personData.Data();
    tables.playingData = playingData.Data();
    tables.nonPlayingData = nonPlayingData.Data();
}

GeneratedWorld WorldBuilder::Build() {
    const int32_t n = FOptions.people;
    FGameDay = static_cast<uint16_t>(FRandom.Between(200, 240));
    const int32_t gameId = static_cast<int32_t>(FRandom.Next() & 0x7FFFFFFF);

    // Small worlds keep at least 30 people a nation.
    const int32_t nations = std::min(std::clamp(n / 2000 + 4, 4, 60), n / 30);
    const int32_t officials = std::max(1, n / 100);
    const int32_t retired = std::max(1, n / 200);
    const int32_t virtualStaff = std::max(1, n / 250);
    const int32_t virtualPlayers = std::max(1, n / 200);
    const int32_t youth = std::max(1, n / 60);
    const int32_t freeAgents = std::max(2, n * 3 / 100);
    const int32_t nationalStaff = 2 * nations;
    const int32_t clubPeople =
        n - officials - retired - virtualStaff - virtualPlayers - youth - freeAgents - nationalStaff;
    // About 48 people a club and at least two clubs in every nation.
    const int32_t clubs = std::max(clubPeople / 48, 2 * nations);

    PlanNations(nations);
    PlanClubsAndCompetitions(clubs, clubPeople);
    PlanTeams();
    PlanClubPeople();
    PlanNationalStaff();
    PlanUnattached(freeAgents, youth, officials, retired, virtualStaff, virtualPlayers);
    PlanNationalSquads();
    PlanLeaders();

    const int32_t firstNames = std::clamp(n / 20, 40, 4000);
    const int32_t secondNames = std::clamp(n / 6, 80, 30000);
    const int32_t commonNames = std::clamp(n / 150, 10, 1000);
    for (int32_t i = 0; i < firstNames; ++i) FFirstNames.push_back(FNames.FirstName());
    for (int32_t i = 0; i < secondNames; ++i) FSecondNames.push_back(FNames.SecondName());
    for (int32_t i = 0; i < commonNames; ++i) FCommonNames.push_back(FNames.CommonName());

    fmwriter::GameTables tables;
    tables.clubs = ClubTable();
    tables.competitions = CompetitionTable();
    tables.nations = NationTable();
    tables.firstNames = NameTable(FFirstNames, NameIds);
    tables.secondNames = NameTable(FSecondNames, NameIds + firstNames);
    tables.commonNames = NameTable(FCommonNames, NameIds + firstNames + secondNames);
    tables.teams = TeamTable();
    WritePeopleTables(tables);

    fmwriter::GameDatabaseOptions options;
    options.version = FVersion;
    options.gameDay = FGameDay;
    options.gameYear = GameYear;
    options.skippedRecords = std::clamp(n / 2000, 2, 40);
    QByteArray database = fmwriter::GameDatabase(tables, options);
    tables = {};

    ByteWriter setup;
    setup.Filler(300);
    fmwriter::SaveGameWriter game;
    game.Reserve(database.size() + 4096);
    game.AddKind0Entry()
        .AddFile(QStringLiteral("game_setup"), QStringLiteral(".cfg"), setup.Data())
        .AddKind1Entry()
        .AddGameInfo(fmwriter::GameInfo(gameId))
        .AddGameDatabase(database)
        .AddFile(QStringLiteral("manager_log"), QStringLiteral(".dat"), setup.Data());

    GeneratedWorld world;
    world.SaveGame = game.Data();
    WorldSummary& s = world.Summary;
    s.DatabaseVersion = FVersion;
    s.GameDay = FGameDay;
    s.GameYear = GameYear;
    s.GameID = gameId;
    s.Clubs = static_cast<int32_t>(FClubs.size());
    s.Competitions = static_cast<int32_t>(FCompetitions.size());
    s.Nations = static_cast<int32_t>(FNations.size());
    s.FirstNames = firstNames;
    s.SecondNames = secondNames;
    s.CommonNames = commonNames;
    s.Teams = static_cast<int32_t>(FTeams.size());
    s.People = static_cast<int32_t>(FPeople.size());
    for (const PersonPlan& p : FPeople) {
        s.PersonData += KindOf(p.role).personPart;
        s.PlayingData += KindOf(p.role).player;
        s.NonPlayingData += KindOf(p.role).staff;
        s.Players += KindOf(p.role).player;
    }
    return world;
}

}  // namespace

GeneratedWorld GenerateWorld(const WorldOptions& options) {
    if (options.people < MinimumPeople || options.people > MaximumPeople)
        throw std::invalid_argument(QStringLiteral("the number of people must lie between %1 and %2")
                                        .arg(MinimumPeople)
                                        .arg(MaximumPeople)
                                        .toStdString());
    if (options.version < OldestVersion || options.version > NewestVersion)
        throw std::invalid_argument(QStringLiteral("the database version must lie between %1 and %2")
                                        .arg(OldestVersion)
                                        .arg(NewestVersion)
                                        .toStdString());
    return WorldBuilder(options).Build();
}

QString SummaryText(const WorldSummary& s) {
    const QDate date = QDate(s.GameYear, 1, 1).addDays(s.GameDay);
    struct Line {
        const char* name;
        int64_t value;
    };
    const Line counts[] = {
        {"Clubs", s.Clubs},
        {"Competitions", s.Competitions},
        {"Nations", s.Nations},
        {"FirstNames", s.FirstNames},
        {"SecondNames", s.SecondNames},
        {"CommonNames", s.CommonNames},
        {"Teams", s.Teams},
        {"People", s.People},
        {"PersonData", s.PersonData},
        {"PlayingData", s.PlayingData},
        {"NonPlayingData", s.NonPlayingData},
        {"Players", s.Players},
    };
    QString text = QStringLiteral("DatabaseVersion: %1\nGameDate: %2\nGameID: %3\n")
                       .arg(s.DatabaseVersion)
                       .arg(date.toString(QStringLiteral("dd.MM.yyyy")))
                       .arg(s.GameID);
    for (const Line& line : counts)
        text += QStringLiteral("%1: %2\n").arg(QLatin1String(line.name)).arg(line.value);
    return text;
}

}  // namespace mkgame
