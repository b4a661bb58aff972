/*
 * Reads a player's position ratings and attributes and brings the attributes to a 1 to 20 scale.
 * LoadFromStream fills Values straight from the file, then ConvertAttributes rewrites attribute
 * bytes in place, picking a formula from each attribute's Scale and from whether the player
 * qualifies as a goalkeeper. The position ratings stay as read, so GroupMax gives the same answer
 * before and after the conversion.
 */
#include "model/FMPlayingData.h"

#include "savefile/FMComparer.h"
#include "savefile/FMFileStream.h"

namespace varrow {

namespace {

// The cast cuts off the fraction, so callers that want rounding add 0.5 first. The limits are
// tested before it because converting a double outside the range of int8_t is undefined.
int8_t ClampToScale(double value) {
    if (value < 1) return 1;
    if (value > 20) return 20;
    return static_cast<int8_t>(value);
}

struct GroupMembers {
    TFMPositionGroup Group;
    // Unused slots of Members are zero-filled, and zero is Goalkeeper, so reading past Count would
    // let that rating into the group.
    int Count;
    std::array<TFMPosition, 6> Members;
};

using enum TFMPosition;

// clang-format off
constexpr std::array<GroupMembers, PositionGroupCount> Groups{{
    {TFMPositionGroup::Defender,            4, {Defender, DefenderLeft, DefenderCentral, DefenderRight}},
    {TFMPositionGroup::DefensiveMidfielder, 2, {DefensiveMidfielder, DefMidfielderCentral}},
    {TFMPositionGroup::Midfielder,          4, {Midfielder, MidfielderLeft, MidfielderCentral, MidfielderRight}},
    {TFMPositionGroup::AttackingMidfielder, 4, {AttackingMidfielder, AttMidfielderLeft, AttMidfielderCentral,
                                                AttMidfielderRight}},
    {TFMPositionGroup::Attacker,            2, {Attacker, AttackerCentral}},
    {TFMPositionGroup::WingBack,            3, {WingBack, WingBackLeft, WingBackRight}},
    {TFMPositionGroup::LeftSide,            5, {LeftSide, DefenderLeft, MidfielderLeft, AttMidfielderLeft,
                                                WingBackLeft}},
    {TFMPositionGroup::RightSide,           5, {RightSide, DefenderRight, MidfielderRight, AttMidfielderRight,
                                                WingBackRight}},
    {TFMPositionGroup::Central,             6, {Central, DefenderCentral, DefMidfielderCentral, MidfielderCentral,
                                                AttMidfielderCentral, AttackerCentral}},
}};
// clang-format on

static_assert([] {
    // GroupMax indexes Groups by the enum's value, so a row out of order must stop the build.
    for (size_t i = 0; i < Groups.size(); ++i)
        if (static_cast<size_t>(Groups[i].Group) != i) return false;
    return true;
}());

}  // namespace

// Blends two lines by ability: at 0 only b counts, at 200 only a. Stored 50 with ability 100 gives
// x = 20, a = 16.67, b = 17.14 and w = 0.5, so v is 17.40 and the result 17.
int8_t ScaleAttribute(int8_t stored, int16_t ability) {
    const int base = 2 * stored + ability;
    const double x = base / 10.0;
    const double a = (x + 5) / 1.5;
    const double b = (x + 10) / 1.75;
    const double w = ability / 200.0;
    const double v = a * w + (1 - w) * b + 0.5;
    return ClampToScale(v);
}

// Stored 50 with ability 100 gives y = 15.5 and z = 13.675, so 13, where ScaleAttribute gives 17.
int8_t ScaleOffRoleAttribute(int8_t stored, int16_t ability) {
    const double y = (ability * 0.1 + 2 * stored) * 0.05 + 10;
    const double z = (y * y * 0.1 + y) * (1.0 / 3.0) + 0.5;
    return ClampToScale(z);
}

int8_t ScalePenalties(int8_t stored, int16_t ability) {
    // Integer division drops the remainder: ability 107 and stored 25 give 157 / 10 = 15.
    const int value = (ability + 2 * stored) / 10;
    return static_cast<int8_t>(value < 1 ? 1 : (value > 20 ? 20 : value));
}

void TFMPlayingData::LoadFromStream(TFMFileStream& stream, int16_t version) {
    stream.Read(Values.data(), PlayingValueCount);
    stream.Skip(1);
    // The base class's part follows these values in the record, so it is read last.
    TFMDatabaseEntity::LoadFromStream(stream, version);
}

void TFMPlayingData::ConvertAttributes(int16_t currentAbility, int16_t databaseVersion) {
    const bool goalkeeper = Qualifies(Rating(TFMPosition::Goalkeeper));
    for (const TFMAttributeInfo& info : Attributes) {
        int8_t& value = Values[AttributeByte(info.Attribute)];
        switch (info.Scale) {
            case TFMAttributeScale::Outfield:
                value = goalkeeper ? ScaleOffRoleAttribute(value, currentAbility)
                                   : ScaleAttribute(value, currentAbility);
                break;
            case TFMAttributeScale::Goalkeeping:
                value = goalkeeper ? ScaleAttribute(value, currentAbility)
                                   : ScaleOffRoleAttribute(value, currentAbility);
                break;
            case TFMAttributeScale::A:
                value = ScaleAttribute(value, currentAbility);
                break;
            case TFMAttributeScale::Penalties:
                if (databaseVersion < 235) value = ScalePenalties(value, currentAbility);
                break;
            case TFMAttributeScale::AsStored:
                break;
        }
    }
}

int8_t TFMPlayingData::GroupMax(TFMPositionGroup group) const {
    const GroupMembers& members = Groups[static_cast<size_t>(group)];
    TFMComparer comparer;
    for (int i = 0; i < members.Count; ++i) comparer.Add(Rating(members.Members[static_cast<size_t>(i)]));
    return comparer.GetMax();
}

}  // namespace varrow
