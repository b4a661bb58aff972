#pragma once

#include <QString>

namespace varrow {

class PlayingData;

// The positions a player plays, in words ("Defender/Defensive Midfielder (Right)") and in letters
// ("D/DM R"), from the ratings that reach the qualifying line.
QString longPositionText(const PlayingData& data);
QString shortPositionTextOf(const PlayingData& data);

}  // namespace varrow
