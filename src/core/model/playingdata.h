#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <utility>

#include "core/model/plaintable.h"
#include "core/records/databaserecord.h"

namespace varrow {

// The 25 position ratings, bytes 0 to 24 of a playing-data record. They are 1 to 20 as stored.
enum class PitchPosition : uint8_t {
    Goalkeeper,
    Sweeper,
    Defender,
    DefensiveMidfielder,
    Midfielder,
    AttackingMidfielder,
    Attacker,
    WingBack,
    FreeRole,
    RightSide,
    LeftSide,
    Central,
    DefenderLeft,
    DefenderCentral,
    DefenderRight,
    DefMidfielderCentral,
    MidfielderLeft,
    MidfielderCentral,
    MidfielderRight,
    AttMidfielderLeft,
    AttMidfielderCentral,
    AttMidfielderRight,
    AttackerCentral,
    WingBackLeft,
    WingBackRight,
};
constexpr int PositionCount = 25;

// The 54 playing attributes, bytes 25 to 78 of a playing-data record (attributeByte gives the byte).
enum class Attribute : uint8_t {
    Crossing,
    Dribbling,
    Finishing,
    Heading,
    LongShots,
    Marking,
    OffTheBall,
    Passing,
    Penalties,
    Tackling,
    Creativity,
    Handling,
    AerialAbility,
    CommandOfArea,
    Communication,
    Kicking,
    Throwing,
    Anticipation,
    Decisions,
    OneOnOnes,
    Positioning,
    Reflexes,
    FirstTouch,
    Technique,
    LeftFoot,
    RightFoot,
    Flair,
    Corners,
    Teamwork,
    WorkRate,
    LongThrows,
    Eccentricity,
    RushingOut,
    TendencyToPunch,
    Acceleration,
    FreeKicks,
    Strength,
    Stamina,
    Pace,
    Jumping,
    Influence,
    Dirtiness,
    Balance,
    Bravery,
    Consistency,
    Aggression,
    Agility,
    ImportantMatches,
    InjuryProneness,
    Versatility,
    NaturalFitness,
    Determination,
    Composure,
    Concentration,
};
constexpr int AttributeCount = 54;
constexpr int PlayingValueCount = PositionCount + AttributeCount;

constexpr int attributeByte(Attribute attribute) {
    return PositionCount + static_cast<int>(attribute);
}

// How convertAttributes brings a stored attribute to the 1 to 20 scale.
enum class AttributeScale : uint8_t {
    Outfield,     // formula A for an outfield player, B for a goalkeeper
    Goalkeeping,  // formula A for a goalkeeper, B for an outfield player
    A,            // formula A for everyone
    Penalties,    // the older games' own rule, as stored from version 235 on
    AsStored,
};

struct PositionInfo {
    PitchPosition position;
    const char* name;
};

struct AttributeInfo {
    Attribute attribute;
    const char* name;
    AttributeScale scale;
};

// clang-format off
inline constexpr std::array<PositionInfo, PositionCount> positions{{
    {PitchPosition::Goalkeeper,           "Goalkeeper"},
    {PitchPosition::Sweeper,              "Sweeper"},
    {PitchPosition::Defender,             "Defender"},
    {PitchPosition::DefensiveMidfielder,  "Defensive Midfielder"},
    {PitchPosition::Midfielder,           "Midfielder"},
    {PitchPosition::AttackingMidfielder,  "Attacking Midfielder"},
    {PitchPosition::Attacker,             "Attacker"},
    {PitchPosition::WingBack,             "Wing Back"},
    {PitchPosition::FreeRole,             "Free Role"},
    {PitchPosition::RightSide,            "Right Side"},
    {PitchPosition::LeftSide,             "Left Side"},
    {PitchPosition::Central,              "Central"},
    {PitchPosition::DefenderLeft,         "Defender Left"},
    {PitchPosition::DefenderCentral,      "Defender Central"},
    {PitchPosition::DefenderRight,        "Defender Right"},
    {PitchPosition::DefMidfielderCentral, "Def. Midfielder Central"},
    {PitchPosition::MidfielderLeft,       "Midfielder Left"},
    {PitchPosition::MidfielderCentral,    "Midfielder Central"},
    {PitchPosition::MidfielderRight,      "Midfielder Right"},
    {PitchPosition::AttMidfielderLeft,    "Att. Midfielder Left"},
    {PitchPosition::AttMidfielderCentral, "Att. Midfielder Central"},
    {PitchPosition::AttMidfielderRight,   "Att. Midfielder Right"},
    {PitchPosition::AttackerCentral,      "Attacker Central"},
    {PitchPosition::WingBackLeft,         "Wing Back Left"},
    {PitchPosition::WingBackRight,        "Wing Back Right"},
}};
// clang-format on

// clang-format off
inline constexpr std::array<AttributeInfo, AttributeCount> attributes{{
    {Attribute::Crossing,         "Crossing",          AttributeScale::Outfield},
    {Attribute::Dribbling,        "Dribbling",         AttributeScale::Outfield},
    {Attribute::Finishing,        "Finishing",         AttributeScale::Outfield},
    {Attribute::Heading,          "Heading",           AttributeScale::Outfield},
    {Attribute::LongShots,        "Long Shots",        AttributeScale::Outfield},
    {Attribute::Marking,          "Marking",           AttributeScale::Outfield},
    {Attribute::OffTheBall,       "Off The Ball",      AttributeScale::Outfield},
    {Attribute::Passing,          "Passing",           AttributeScale::Outfield},
    {Attribute::Penalties,        "Penalties",         AttributeScale::Penalties},
    {Attribute::Tackling,         "Tackling",          AttributeScale::Outfield},
    {Attribute::Creativity,       "Creativity",        AttributeScale::Outfield},
    {Attribute::Handling,         "Handling",          AttributeScale::Goalkeeping},
    {Attribute::AerialAbility,    "Aerial Ability",    AttributeScale::Goalkeeping},
    {Attribute::CommandOfArea,    "Command Of Area",   AttributeScale::Goalkeeping},
    {Attribute::Communication,    "Communication",     AttributeScale::Goalkeeping},
    {Attribute::Kicking,          "Kicking",           AttributeScale::Goalkeeping},
    {Attribute::Throwing,         "Throwing",          AttributeScale::Goalkeeping},
    {Attribute::Anticipation,     "Anticipation",      AttributeScale::A},
    {Attribute::Decisions,        "Decisions",         AttributeScale::A},
    {Attribute::OneOnOnes,        "One On Ones",       AttributeScale::A},
    {Attribute::Positioning,      "Positioning",       AttributeScale::A},
    {Attribute::Reflexes,         "Reflexes",          AttributeScale::A},
    {Attribute::FirstTouch,       "First Touch",       AttributeScale::A},
    {Attribute::Technique,        "Technique",         AttributeScale::A},
    {Attribute::LeftFoot,         "Left Foot",         AttributeScale::AsStored},
    {Attribute::RightFoot,        "Right Foot",        AttributeScale::AsStored},
    {Attribute::Flair,            "Flair",             AttributeScale::AsStored},
    {Attribute::Corners,          "Corners",           AttributeScale::AsStored},
    {Attribute::Teamwork,         "Teamwork",          AttributeScale::AsStored},
    {Attribute::WorkRate,         "Work Rate",         AttributeScale::AsStored},
    {Attribute::LongThrows,       "Long Throws",       AttributeScale::AsStored},
    {Attribute::Eccentricity,     "Eccentricity",      AttributeScale::AsStored},
    {Attribute::RushingOut,       "Rushing Out",       AttributeScale::AsStored},
    {Attribute::TendencyToPunch,  "Tendency To Punch", AttributeScale::AsStored},
    {Attribute::Acceleration,     "Acceleration",      AttributeScale::AsStored},
    {Attribute::FreeKicks,        "Free Kicks",        AttributeScale::AsStored},
    {Attribute::Strength,         "Strength",          AttributeScale::AsStored},
    {Attribute::Stamina,          "Stamina",           AttributeScale::AsStored},
    {Attribute::Pace,             "Pace",              AttributeScale::AsStored},
    {Attribute::Jumping,          "Jumping",           AttributeScale::AsStored},
    {Attribute::Influence,        "Influence",         AttributeScale::AsStored},
    {Attribute::Dirtiness,        "Dirtiness",         AttributeScale::AsStored},
    {Attribute::Balance,          "Balance",           AttributeScale::AsStored},
    {Attribute::Bravery,          "Bravery",           AttributeScale::AsStored},
    {Attribute::Consistency,      "Consistency",       AttributeScale::AsStored},
    {Attribute::Aggression,       "Aggression",        AttributeScale::AsStored},
    {Attribute::Agility,          "Agility",           AttributeScale::AsStored},
    {Attribute::ImportantMatches, "Important Matches", AttributeScale::AsStored},
    {Attribute::InjuryProneness,  "Injury Proneness",  AttributeScale::AsStored},
    {Attribute::Versatility,      "Versatility",       AttributeScale::AsStored},
    {Attribute::NaturalFitness,   "Natural Fitness",   AttributeScale::AsStored},
    {Attribute::Determination,    "Determination",     AttributeScale::AsStored},
    {Attribute::Composure,        "Composure",         AttributeScale::A},
    {Attribute::Concentration,    "Concentration",     AttributeScale::A},
}};
// clang-format on

static_assert([] {
    for (size_t i = 0; i < positions.size(); ++i)
        if (static_cast<size_t>(positions[i].position) != i) return false;
    for (size_t i = 0; i < attributes.size(); ++i)
        if (static_cast<size_t>(attributes[i].attribute) != i) return false;
    return true;
}());

// The position groups whose largest rating stands for the group (Goalkeeper, Sweeper and Free Role
// are single ratings and have none).
enum class PositionGroup : uint8_t {
    Defender,
    DefensiveMidfielder,
    Midfielder,
    AttackingMidfielder,
    Attacker,
    WingBack,
    LeftSide,
    RightSide,
    Central,
};
constexpr int PositionGroupCount = 9;

// A player plays a position when its rating, or its group's maximum, reaches 15. The filter, the
// position texts, the scout rating and the player window all draw the line here.
constexpr int8_t QualifyingRating = 15;
constexpr bool qualifies(int8_t rating) {
    return rating >= QualifyingRating;
}

// The rescaling formulas, for an attribute stored relative to the player's ability.
// Formula A, for attributes of the player's own role.
int8_t scaleAttribute(int8_t stored, int16_t ability);
// Formula B, for attributes of the other role (a goalkeeper's crossing, a striker's handling).
int8_t scaleOffRoleAttribute(int8_t stored, int16_t ability);
// Penalties of games before version 235.
int8_t scalePenalties(int8_t stored, int16_t ability);

// A player's position ratings and playing attributes: the 79 values in file order.
class PlayingData : public DatabaseRecord {
public:
    static constexpr bool releasedWithArena = true;

    void loadFromStream(FileStream& stream, int16_t version) override;

    // Brings the attributes stored relative to the ability to the 1 to 20 scale, in place. Runs once
    // per record: when two people refer to the same playing data, the first one linked rescales it and
    // later calls change nothing, as a second rescale would scale values already scaled.
    void convertAttributes(int16_t currentAbility, int16_t databaseVersion);
    bool attributesConverted() const { return m_attributesConverted; }
    // convertAttributes in two steps, for a linking pass that rescales many records side by side:
    // claimConversion marks the record converted and tells whether the caller was the first to ask
    // (only he may rescale it); rescaleAttributes then does the rescaling itself, once.
    bool claimConversion() { return !std::exchange(m_attributesConverted, true); }
    void rescaleAttributes(int16_t currentAbility, int16_t databaseVersion);

    int8_t rating(PitchPosition position) const { return values[static_cast<size_t>(position)]; }
    int8_t attribute(Attribute attribute) const { return values[attributeByte(attribute)]; }

    // The largest rating of the group, compared as signed values; always one of its ratings.
    int8_t groupMax(PositionGroup group) const;
    int8_t maxDefender() const { return groupMax(PositionGroup::Defender); }
    int8_t maxDefensiveMidfielder() const { return groupMax(PositionGroup::DefensiveMidfielder); }
    int8_t maxMidfielder() const { return groupMax(PositionGroup::Midfielder); }
    int8_t maxAttackingMidfielder() const { return groupMax(PositionGroup::AttackingMidfielder); }
    int8_t maxAttacker() const { return groupMax(PositionGroup::Attacker); }
    int8_t maxWingBack() const { return groupMax(PositionGroup::WingBack); }
    int8_t maxLeftSide() const { return groupMax(PositionGroup::LeftSide); }
    int8_t maxRightSide() const { return groupMax(PositionGroup::RightSide); }
    int8_t maxCentral() const { return groupMax(PositionGroup::Central); }

    // "Defender/Defensive Midfielder (Right)" and "D/DM R". Both follow from which positions and
    // groups qualify, so each text is worked out once for every player who plays the same positions
    // and shared by all of them.
    const QString& positionText() const;
    const QString& shortPositionText() const;

    std::array<int8_t, PlayingValueCount> values{};

private:
    bool m_attributesConverted = false;
};

class PlayingDataContainer : public PlainTable<PlayingData> {
public:
    PlayingDataContainer() : PlainTable("Playing Data", "TFMPlayingDataContainer") {}
};

}  // namespace varrow
