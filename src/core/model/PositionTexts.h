#pragma once

#include <QString>

namespace varrow {

class TFMPlayingData;

// The positions a player plays, in words ("Defender/Defensive Midfielder (Right)") and in letters
// ("D/DM R"), from the ratings that reach the qualifying line.
QString LongPositionText(const TFMPlayingData& data);
QString ShortPositionText(const TFMPlayingData& data);

}  // namespace varrow
