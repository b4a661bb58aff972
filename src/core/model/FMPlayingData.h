#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "database/FMDatabaseEntity.h"
#include "model/FMPlainTable.h"

namespace varrow {

// The 25 position ratings, bytes 0 to 24 of a playing-data record. They are 1 to 20 as stored.
enum class TFMPosition : uint8_t {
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

// The 54 playing attributes, bytes 25 to 78 of a playing-data record (AttributeByte gives the byte).
enum class TFMAttribute : uint8_t {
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

constexpr int AttributeByte(TFMAttribute attribute) {
    return PositionCount + static_cast<int>(attribute);
}

// How ConvertAttributes brings a stored attribute to the 1 to 20 scale.
enum class TFMAttributeScale : uint8_t {
    Outfield,     // formula A for an outfield player, B for a goalkeeper
    Goalkeeping,  // formula A for a goalkeeper, B for an outfield player
    A,            // formula A for everyone
    Penalties,    // the older games' own rule, as stored from version 235 on
    AsStored,
};

struct TFMPositionInfo {
    TFMPosition Position;
    const char* Name;
};

struct TFMAttributeInfo {
    TFMAttribute Attribute;
    const char* Name;
    TFMAttributeScale Scale;
};

// clang-format off
inline constexpr std::array<TFMPositionInfo, PositionCount> Positions{{
    {TFMPosition::Goalkeeper,           "Goalkeeper"},
    {TFMPosition::Sweeper,              "Sweeper"},
    {TFMPosition::Defender,             "Defender"},
    {TFMPosition::DefensiveMidfielder,  "Defensive Midfielder"},
    {TFMPosition::Midfielder,           "Midfielder"},
    {TFMPosition::AttackingMidfielder,  "Attacking Midfielder"},
    {TFMPosition::Attacker,             "Attacker"},
    {TFMPosition::WingBack,             "Wing Back"},
    {TFMPosition::FreeRole,             "Free Role"},
    {TFMPosition::RightSide,            "Right Side"},
    {TFMPosition::LeftSide,             "Left Side"},
    {TFMPosition::Central,              "Central"},
    {TFMPosition::DefenderLeft,         "Defender Left"},
    {TFMPosition::DefenderCentral,      "Defender Central"},
    {TFMPosition::DefenderRight,        "Defender Right"},
    {TFMPosition::DefMidfielderCentral, "Def. Midfielder Central"},
    {TFMPosition::MidfielderLeft,       "Midfielder Left"},
    {TFMPosition::MidfielderCentral,    "Midfielder Central"},
    {TFMPosition::MidfielderRight,      "Midfielder Right"},
    {TFMPosition::AttMidfielderLeft,    "Att. Midfielder Left"},
    {TFMPosition::AttMidfielderCentral, "Att. Midfielder Central"},
    {TFMPosition::AttMidfielderRight,   "Att. Midfielder Right"},
    {TFMPosition::AttackerCentral,      "Attacker Central"},
    {TFMPosition::WingBackLeft,         "Wing Back Left"},
    {TFMPosition::WingBackRight,        "Wing Back Right"},
}};
// clang-format on

// clang-format off
inline constexpr std::array<TFMAttributeInfo, AttributeCount> Attributes{{
    {TFMAttribute::Crossing,         "Crossing",          TFMAttributeScale::Outfield},
    {TFMAttribute::Dribbling,        "Dribbling",         TFMAttributeScale::Outfield},
    {TFMAttribute::Finishing,        "Finishing",         TFMAttributeScale::Outfield},
    {TFMAttribute::Heading,          "Heading",           TFMAttributeScale::Outfield},
    {TFMAttribute::LongShots,        "Long Shots",        TFMAttributeScale::Outfield},
    {TFMAttribute::Marking,          "Marking",           TFMAttributeScale::Outfield},
    {TFMAttribute::OffTheBall,       "Off The Ball",      TFMAttributeScale::Outfield},
    {TFMAttribute::Passing,          "Passing",           TFMAttributeScale::Outfield},
    {TFMAttribute::Penalties,        "Penalties",         TFMAttributeScale::Penalties},
    {TFMAttribute::Tackling,         "Tackling",          TFMAttributeScale::Outfield},
    {TFMAttribute::Creativity,       "Creativity",        TFMAttributeScale::Outfield},
    {TFMAttribute::Handling,         "Handling",          TFMAttributeScale::Goalkeeping},
    {TFMAttribute::AerialAbility,    "Aerial Ability",    TFMAttributeScale::Goalkeeping},
    {TFMAttribute::CommandOfArea,    "Command Of Area",   TFMAttributeScale::Goalkeeping},
    {TFMAttribute::Communication,    "Communication",     TFMAttributeScale::Goalkeeping},
    {TFMAttribute::Kicking,          "Kicking",           TFMAttributeScale::Goalkeeping},
    {TFMAttribute::Throwing,         "Throwing",          TFMAttributeScale::Goalkeeping},
    {TFMAttribute::Anticipation,     "Anticipation",      TFMAttributeScale::A},
    {TFMAttribute::Decisions,        "Decisions",         TFMAttributeScale::A},
    {TFMAttribute::OneOnOnes,        "One On Ones",       TFMAttributeScale::A},
    {TFMAttribute::Positioning,      "Positioning",       TFMAttributeScale::A},
    {TFMAttribute::Reflexes,         "Reflexes",          TFMAttributeScale::A},
    {TFMAttribute::FirstTouch,       "First Touch",       TFMAttributeScale::A},
    {TFMAttribute::Technique,        "Technique",         TFMAttributeScale::A},
    {TFMAttribute::LeftFoot,         "Left Foot",         TFMAttributeScale::AsStored},
    {TFMAttribute::RightFoot,        "Right Foot",        TFMAttributeScale::AsStored},
    {TFMAttribute::Flair,            "Flair",             TFMAttributeScale::AsStored},
    {TFMAttribute::Corners,          "Corners",           TFMAttributeScale::AsStored},
    {TFMAttribute::Teamwork,         "Teamwork",          TFMAttributeScale::AsStored},
    {TFMAttribute::WorkRate,         "Work Rate",         TFMAttributeScale::AsStored},
    {TFMAttribute::LongThrows,       "Long Throws",       TFMAttributeScale::AsStored},
    {TFMAttribute::Eccentricity,     "Eccentricity",      TFMAttributeScale::AsStored},
    {TFMAttribute::RushingOut,       "Rushing Out",       TFMAttributeScale::AsStored},
    {TFMAttribute::TendencyToPunch,  "Tendency To Punch", TFMAttributeScale::AsStored},
    {TFMAttribute::Acceleration,     "Acceleration",      TFMAttributeScale::AsStored},
    {TFMAttribute::FreeKicks,        "Free Kicks",        TFMAttributeScale::AsStored},
    {TFMAttribute::Strength,         "Strength",          TFMAttributeScale::AsStored},
    {TFMAttribute::Stamina,          "Stamina",           TFMAttributeScale::AsStored},
    {TFMAttribute::Pace,             "Pace",              TFMAttributeScale::AsStored},
    {TFMAttribute::Jumping,          "Jumping",           TFMAttributeScale::AsStored},
    {TFMAttribute::Influence,        "Influence",         TFMAttributeScale::AsStored},
    {TFMAttribute::Dirtiness,        "Dirtiness",         TFMAttributeScale::AsStored},
    {TFMAttribute::Balance,          "Balance",           TFMAttributeScale::AsStored},
    {TFMAttribute::Bravery,          "Bravery",           TFMAttributeScale::AsStored},
    {TFMAttribute::Consistency,      "Consistency",       TFMAttributeScale::AsStored},
    {TFMAttribute::Aggression,       "Aggression",        TFMAttributeScale::AsStored},
    {TFMAttribute::Agility,          "Agility",           TFMAttributeScale::AsStored},
    {TFMAttribute::ImportantMatches, "Important Matches", TFMAttributeScale::AsStored},
    {TFMAttribute::InjuryProneness,  "Injury Proneness",  TFMAttributeScale::AsStored},
    {TFMAttribute::Versatility,      "Versatility",       TFMAttributeScale::AsStored},
    {TFMAttribute::NaturalFitness,   "Natural Fitness",   TFMAttributeScale::AsStored},
    {TFMAttribute::Determination,    "Determination",     TFMAttributeScale::AsStored},
    {TFMAttribute::Composure,        "Composure",         TFMAttributeScale::A},
    {TFMAttribute::Concentration,    "Concentration",     TFMAttributeScale::A},
}};
// clang-format on

static_assert([] {
    for (size_t i = 0; i < Positions.size(); ++i)
        if (static_cast<size_t>(Positions[i].Position) != i) return false;
    for (size_t i = 0; i < Attributes.size(); ++i)
        if (static_cast<size_t>(Attributes[i].Attribute) != i) return false;
    return true;
}());

// The position groups whose largest rating stands for the group (Goalkeeper, Sweeper and Free Role
// are single ratings and have none).
enum class TFMPositionGroup : uint8_t {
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
constexpr bool Qualifies(int8_t rating) {
    return rating >= QualifyingRating;
}

// The rescaling formulas, for an attribute stored relative to the player's ability.
// Formula A, for attributes of the player's own role.
int8_t ScaleAttribute(int8_t stored, int16_t ability);
// Formula B, for attributes of the other role (a goalkeeper's crossing, a striker's handling).
int8_t ScaleOffRoleAttribute(int8_t stored, int16_t ability);
// Penalties of games before version 235.
int8_t ScalePenalties(int8_t stored, int16_t ability);

// A player's position ratings and playing attributes: the 79 values in file order.
class TFMPlayingData : public TFMDatabaseEntity {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;

    // Brings the attributes stored relative to the ability to the 1 to 20 scale, in place. It must
    // run once per record: a second run would rescale values already rescaled.
    void ConvertAttributes(int16_t currentAbility, int16_t databaseVersion);

    int8_t Rating(TFMPosition position) const { return Values[static_cast<size_t>(position)]; }
    int8_t Attribute(TFMAttribute attribute) const { return Values[AttributeByte(attribute)]; }

    // The largest rating of the group, compared as signed values; always one of its ratings.
    int8_t GroupMax(TFMPositionGroup group) const;
    int8_t MaxDefender() const { return GroupMax(TFMPositionGroup::Defender); }
    int8_t MaxDefensiveMidfielder() const { return GroupMax(TFMPositionGroup::DefensiveMidfielder); }
    int8_t MaxMidfielder() const { return GroupMax(TFMPositionGroup::Midfielder); }
    int8_t MaxAttackingMidfielder() const { return GroupMax(TFMPositionGroup::AttackingMidfielder); }
    int8_t MaxAttacker() const { return GroupMax(TFMPositionGroup::Attacker); }
    int8_t MaxWingBack() const { return GroupMax(TFMPositionGroup::WingBack); }
    int8_t MaxLeftSide() const { return GroupMax(TFMPositionGroup::LeftSide); }
    int8_t MaxRightSide() const { return GroupMax(TFMPositionGroup::RightSide); }
    int8_t MaxCentral() const { return GroupMax(TFMPositionGroup::Central); }

    // "Defender/Defensive Midfielder (Right)" and "D/DM R": worked out on the first request and kept,
    // since the ratings never change after loading.
    const QString& GetPositionText() const;
    const QString& GetShortPositionText() const;

    std::array<int8_t, PlayingValueCount> Values{};

private:
    mutable QString FPositionText;
    mutable QString FShortPositionText;
};

class TFMPlayingDataContainer : public TFMPlainTable<TFMPlayingData> {
public:
    TFMPlayingDataContainer() : TFMPlainTable("Playing Data", "TFMPlayingDataContainer") {}
};

}  // namespace varrow
