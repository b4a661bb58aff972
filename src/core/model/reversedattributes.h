#pragma once

#include <algorithm>
#include <iterator>

#include "core/model/persondata.h"
#include "core/model/playingdata.h"

namespace varrow {

// The attributes where a high value is bad for the player's club: a controversial player talks to the
// press about his club, a dirty one collects cards and suspensions, an injury-prone one misses matches.
// Everything that judges a value (the colour bands, the best of a comparison, a value that went up or
// down) reads these the other way round. A goalkeeper's Eccentricity and Tendency To Punch are a way of
// playing rather than a fault, so they read as usual; the scout rating keeps its own weights for them.
inline constexpr Attribute ReversedAttributes[] = {Attribute::Dirtiness, Attribute::InjuryProneness};
inline constexpr PersonAttribute ReversedPersonAttributes[] = {PersonAttribute::Controversy};

constexpr bool isReversed(Attribute attribute) {
    return std::find(std::begin(ReversedAttributes), std::end(ReversedAttributes), attribute) !=
           std::end(ReversedAttributes);
}

constexpr bool isReversed(PersonAttribute attribute) {
    return std::find(std::begin(ReversedPersonAttributes), std::end(ReversedPersonAttributes), attribute) !=
           std::end(ReversedPersonAttributes);
}

// A value on the 1 to 20 scale as an ordinary attribute would read it: 18 in a reversed attribute is
// as bad as 3 in any other.
constexpr int favourableValue(int value, bool reversed) {
    return reversed ? 21 - value : value;
}

}  // namespace varrow
