#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace varrow {

class Person;
class PersonData;
class PlayerData;
enum class Attribute : uint8_t;

// The playing attributes and the personal attributes, as many as the records hold (checked where
// the snapshot is made); this header stays small for the windows that include it.
constexpr int SnapshotAttributeCount = 54;
constexpr int SnapshotPersonalCount = 8;

// What the changes of a player since an earlier save read of him, as a load leaves his records:
// abilities, reputations and value, the best scout rating, and the rescaled attributes. Small, so
// that an earlier save of hundreds of thousands of players costs a few dozen bytes for each.
struct PlayerSnapshot {
    int32_t uniqueID = 0;
    int16_t currentAbility = 0;
    int16_t potentialAbility = 0;
    int16_t homeReputation = 0;
    int16_t currentReputation = 0;
    int16_t worldReputation = 0;
    bool goalkeeper = false;  // his Goalkeeping group takes the Technical group's place
    int32_t value = 0;
    double bestRating = 0;
    // 0 for a player without playing data or person data, as the list reads him.
    std::array<int8_t, SnapshotAttributeCount> attributes{};
    std::array<int8_t, SnapshotPersonalCount> personal{};

    int8_t attribute(Attribute a) const { return attributes[static_cast<size_t>(a)]; }
};

// The snapshot of a player from his parts; bestRating is his scout rating's.
PlayerSnapshot snapshotOf(int32_t uniqueID, const PlayerData& player, const PersonData* personData,
                          double bestRating);
// The snapshot of a linked player of the loaded game; a person without a player view gives his id alone.
PlayerSnapshot snapshotOf(Person& person);

// The attributes of a player's first page: Technical (a goalkeeper's Goalkeeping instead), Mental
// and Physical, the numbers a scout follows from save to save.
std::span<const Attribute> attributeSet(bool goalkeeper);

// The sum of the changes of the attributes of the player's set (his set now) from earlier to now.
int32_t attributesChange(const PlayerSnapshot& now, const PlayerSnapshot& earlier);

}  // namespace varrow
