#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "random.h"

namespace mkgame {

// What a generated world holds and how its records refer to each other, decided before a byte is
// written, because records refer forwards (a club to its people) as well as backwards. Positions in
// the vectors are the records' stored positions in their tables.

constexpr uint16_t gameYear = 2005;
constexpr int32_t NoRecord = -1;

// Playing-data bytes: 0 to 24 position ratings, 25 to 78 attributes.
constexpr int RatingCount = 25;
constexpr int FirstAttribute = 25;
constexpr int LastAttribute = 78;
constexpr int Penalties = 33;
constexpr int LeftFoot = 49;
constexpr int RightFoot = 50;

// Attributes the game stores relative to the player's ability; the others are stored on the 1 to 20
// scale. Penalties is relative only before version 235.
constexpr bool storedRelative(int byte, int16_t version) {
    if (byte == Penalties) return version < 235;
    return (byte >= 25 && byte <= 48) || byte == 77 || byte == 78;
}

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
inline constexpr RoleKind RoleKinds[] = {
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

inline const RoleKind& kindOf(Role role) {
    return RoleKinds[static_cast<size_t>(role)];
}

// A playing position: how common it is in a squad, the rating bytes it fills (the first one is the
// position itself, the others the groups and sides it belongs to), and the attributes it is good at.
struct PositionShape {
    int weight;
    std::vector<int> ratings;
    std::vector<int> strengths;
};

// The playing positions by number, and one picked by how common it is.
const PositionShape& positionAt(uint8_t position);
constexpr uint8_t GoalkeeperPosition = 0;
uint8_t pickPosition(Random& random);

enum class Squad : uint8_t { None, First, Reserves, Youth };

struct NationPlan {
    QString name;
    uint8_t groupMembership = 0;
    int32_t strength = 5;  // 1 to 10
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

// The mean ability of a club's first team follows its reputation.
inline int32_t clubAbility(const ClubPlan& club) {
    return 40 + club.reputation * 120 / 10000;
}

struct WorldPlan {
    uint16_t gameDay = 0;  // day of the year, from 0
    int32_t gameId = 0;
    std::vector<NationPlan> nations;
    std::vector<CompetitionPlan> competitions;
    // The clubs with squads come first (realClubs of them), then one league body per nation.
    std::vector<ClubPlan> clubs;
    int32_t realClubs = 0;
    std::vector<TeamPlan> teams;
    std::vector<PersonPlan> people;
    std::vector<QString> firstNames;
    std::vector<QString> secondNames;
    std::vector<QString> commonNames;
};

// A world of exactly people people (at least 30), drawn from random.
WorldPlan planWorld(int32_t people, Random& random);

// A club with a squad other than except, and a nation other than except (NoRecord excepts none).
int32_t randomClub(const WorldPlan& plan, Random& random, int32_t except);
int32_t randomNation(const WorldPlan& plan, Random& random, int32_t except = NoRecord);

}  // namespace mkgame
