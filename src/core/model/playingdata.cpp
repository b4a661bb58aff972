/*
 * Reads a player's position ratings and attributes as raw bytes and rescales the attributes in
 * place to the 1 to 20 scale. The formula depends on the attribute's kind, on the player's current
 * ability and on whether he is a goalkeeper. Loading has to come first and the conversion may run
 * once only, as it overwrites its own input. Separately, groupMax gives the best rating within a
 * group of related positions.
 */
#include "core/model/playingdata.h"

#include <algorithm>

#include "core/io/filestream.h"

namespace varrow {

namespace {

// The cast cuts off the fraction, so callers add 0.5 beforehand to round to the nearest whole
// number.
int8_t clampToScale(double value) {
    if (value < 1) return 1;
    if (value > 20) return 20;
    return static_cast<int8_t>(value);
}

// Only the first count members are meant. The remaining slots are zero-filled and must not be read
// as positions.
struct GroupMembers {
    PositionGroup group;
    int count;
    std::array<PitchPosition, 6> members;
};

using enum PitchPosition;

// clang-format off
constexpr std::array<GroupMembers, PositionGroupCount> Groups{{
    {PositionGroup::Defender,            4, {Defender, DefenderLeft, DefenderCentral, DefenderRight}},
    {PositionGroup::DefensiveMidfielder, 2, {DefensiveMidfielder, DefMidfielderCentral}},
    {PositionGroup::Midfielder,          4, {Midfielder, MidfielderLeft, MidfielderCentral, MidfielderRight}},
    {PositionGroup::AttackingMidfielder, 4, {AttackingMidfielder, AttMidfielderLeft, AttMidfielderCentral,
                                                AttMidfielderRight}},
    {PositionGroup::Attacker,            2, {Attacker, AttackerCentral}},
    {PositionGroup::WingBack,            3, {WingBack, WingBackLeft, WingBackRight}},
    {PositionGroup::LeftSide,            5, {LeftSide, DefenderLeft, MidfielderLeft, AttMidfielderLeft,
                                                WingBackLeft}},
    {PositionGroup::RightSide,           5, {RightSide, DefenderRight, MidfielderRight, AttMidfielderRight,
                                                WingBackRight}},
    {PositionGroup::Central,             6, {Central, DefenderCentral, DefMidfielderCentral, MidfielderCentral,
                                                AttMidfielderCentral, AttackerCentral}},
}};
// clang-format on

static_assert([] {
    // groupMax uses the enum value as the index, so a row out of place would return the maximum of
    // another group.
    for (size_t i = 0; i < Groups.size(); ++i)
        if (static_cast<size_t>(Groups[i].group) != i) return false;
    return true;
}());

}  // namespace

// Blends two lines, leaning towards the steeper one as ability rises. Stored 50 at ability 100:
// base 200, x 20, a 16.67, b 17.14, and with w 0.5 v is 17.40, giving 17.
int8_t scaleAttribute(int8_t stored, int16_t ability) {
    const int base = 2 * stored + ability;
    const double x = base / 10.0;
    const double a = (x + 5) / 1.5;
    const double b = (x + 10) / 1.75;
    const double w = ability / 200.0;
    const double v = a * w + (1 - w) * b + 0.5;
    return clampToScale(v);
}

int8_t scaleOffRoleAttribute(int8_t stored, int16_t ability) {
    const double y = (ability * 0.1 + 2 * stored) * 0.05 + 10;
    const double z = (y * y * 0.1 + y) * (1.0 / 3.0) + 0.5;
    return clampToScale(z);
}

// Whole-number division drops the remainder without rounding: stored 33 at ability 100 is 166 /
// 10, so 16.
int8_t scalePenalties(int8_t stored, int16_t ability) {
    const int value = (ability + 2 * stored) / 10;
    return static_cast<int8_t>(value < 1 ? 1 : (value > 20 ? 20 : value));
}

void PlayingData::loadFromStream(FileStream& stream, int16_t version) {
    stream.read(values.data(), PlayingValueCount);
    // The byte after the values is not kept, but it has to be passed over for the base record to
    // start reading at the right place.
    stream.skip(1);
    DatabaseRecord::loadFromStream(stream, version);
}

void PlayingData::convertAttributes(int16_t currentAbility, int16_t databaseVersion) {
    // Rescaling twice would spoil the values: a stored 50 at ability 100 becomes 17, and a second
    // pass would turn that into 13.
    if (claimConversion()) rescaleAttributes(currentAbility, databaseVersion);
}

void PlayingData::rescaleAttributes(int16_t currentAbility, int16_t databaseVersion) {
    const bool goalkeeper = qualifies(rating(PitchPosition::Goalkeeper));
    for (const AttributeInfo& info : attributes) {
        // A reference into the raw bytes, so each result replaces the stored value it was worked
        // out from.
        int8_t& value = values[attributeByte(info.attribute)];
        switch (info.scale) {
            case AttributeScale::Outfield:
                value = goalkeeper ? scaleOffRoleAttribute(value, currentAbility)
                                   : scaleAttribute(value, currentAbility);
                break;
            case AttributeScale::Goalkeeping:
                value = goalkeeper ? scaleAttribute(value, currentAbility)
                                   : scaleOffRoleAttribute(value, currentAbility);
                break;
            case AttributeScale::A:
                value = scaleAttribute(value, currentAbility);
                break;
            case AttributeScale::Penalties:
                // From database version 235 on the stored number is kept as it is.
                if (databaseVersion < 235) value = scalePenalties(value, currentAbility);
                break;
            case AttributeScale::AsStored:
                break;
        }
    }
}

int8_t PlayingData::groupMax(PositionGroup group) const {
    const GroupMembers& members = Groups[static_cast<size_t>(group)];
    if (members.count == 0) return 0;
    // Starting from the first member and not from 0 keeps the result right even if all ratings are
    // negative.
    int8_t best = rating(members.members[0]);
    for (int i = 1; i < members.count; ++i)
        best = std::max(best, rating(members.members[static_cast<size_t>(i)]));
    return best;
}

}  // namespace varrow
