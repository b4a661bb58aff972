/*
 * Copies the figures of a player that are compared between saves into a small value that holds no
 * pointers to his records. One overload takes the separate parts, the other gets them from a
 * Person and passes them on. attributesChange then compares two such copies over the attribute set
 * that attributeSet chooses for outfield players or goalkeepers.
 */
#include "core/model/playersnapshot.h"

#include "core/model/person.h"
#include "core/model/persondata.h"
#include "core/model/playerdata.h"
#include "core/model/playerscoutrating.h"
#include "core/model/playingdata.h"

namespace varrow {

namespace {

// The header repeats the two sizes as plain numbers. Were the record to hold more attributes than
// the snapshot, the copy loop in snapshotOf would write past the end of its array.
static_assert(SnapshotAttributeCount == AttributeCount && SnapshotPersonalCount == PersonAttributeCount);

using A = Attribute;

// clang-format off
constexpr Attribute OutfieldSet[] = {
    // Technical
    A::Corners, A::Crossing, A::Dribbling, A::Finishing, A::FirstTouch, A::FreeKicks, A::Heading,
    A::LongShots, A::LongThrows, A::Marking, A::Passing, A::Penalties, A::Tackling, A::Technique,
    // Mental
    A::Aggression, A::Anticipation, A::Bravery, A::Composure, A::Concentration, A::Creativity,
    A::Decisions, A::Determination, A::Flair, A::Influence, A::OffTheBall, A::Positioning,
    A::Teamwork, A::WorkRate,
    // Physical
    A::Acceleration, A::Agility, A::Balance, A::Jumping, A::NaturalFitness, A::Pace, A::Stamina,
    A::Strength,
};

// The Mental and Physical parts repeat those of OutfieldSet, so a change to either part belongs in
// both lists.
constexpr Attribute GoalkeeperSet[] = {
    // Goalkeeping
    A::AerialAbility, A::CommandOfArea, A::Communication, A::Eccentricity, A::Handling, A::Kicking,
    A::OneOnOnes, A::Reflexes, A::RushingOut, A::TendencyToPunch, A::Throwing,
    // Mental
    A::Aggression, A::Anticipation, A::Bravery, A::Composure, A::Concentration, A::Creativity,
    A::Decisions, A::Determination, A::Flair, A::Influence, A::OffTheBall, A::Positioning,
    A::Teamwork, A::WorkRate,
    // Physical
    A::Acceleration, A::Agility, A::Balance, A::Jumping, A::NaturalFitness, A::Pace, A::Stamina,
    A::Strength,
};
// clang-format on

}  // namespace

PlayerSnapshot snapshotOf(int32_t uniqueID, const PlayerData& player, const PersonData* personData,
                          double bestRating) {
    PlayerSnapshot s;
    s.uniqueID = uniqueID;
    s.currentAbility = player.currentAbility;
    s.potentialAbility = player.potentialAbility;
    s.homeReputation = player.homeReputation;
    s.currentReputation = player.currentReputation;
    s.worldReputation = player.worldReputation;
    s.value = player.value;
    s.bestRating = bestRating;
    // Without playing data the snapshot keeps its defaults: not a goalkeeper, and 0 for every
    // attribute.
    if (const PlayingData* playing = player.playingData) {
        s.goalkeeper = qualifies(playing->rating(PitchPosition::Goalkeeper));
        for (int i = 0; i < AttributeCount; ++i)
            s.attributes[static_cast<size_t>(i)] = playing->attribute(static_cast<Attribute>(i));
    }
    if (personData) s.personal = personData->values;
    return s;
}

PlayerSnapshot snapshotOf(Person& person) {
    const PlayerView* player = person.asPlayer();
    // Only the id is set here; the other fields keep the defaults of the struct, so such a
    // snapshot reads as all zeros.
    if (!player || !player->playerData()) return PlayerSnapshot{person.uniqueID};
    return snapshotOf(person.uniqueID, *player->playerData(), person.personData,
                      player->scoutRating()->bestRating);
}

// The span points into constant arrays that live as long as the program, so callers may keep it.
std::span<const Attribute> attributeSet(bool goalkeeper) {
    if (goalkeeper) return GoalkeeperSet;
    return OutfieldSet;
}

int32_t attributesChange(const PlayerSnapshot& now, const PlayerSnapshot& earlier) {
    int32_t sum = 0;
    // The set of the present snapshot is used for both sides, even if he was no goalkeeper
    // earlier. Gains and losses cancel: Pace from 12 to 14 and Stamina from 15 to 14 give +1. An
    // earlier snapshot without playing data holds zeros, so the sum is then his full present
    // total.
    for (Attribute a : attributeSet(now.goalkeeper)) sum += now.attribute(a) - earlier.attribute(a);
    return sum;
}

}  // namespace varrow
