#pragma once

#include <cstdint>

namespace varrow {

class TFMFileStream;
class TFMPlayingData;
class TFMPlayingDataContainer;

// The player part of a player's person record, owned by the person: reputations, abilities, value
// and the link to the position ratings and attributes.
class TFMPlayerData {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version);

    // Links PlayingData and rescales its attributes with CurrentAbility for the game being loaded
    // (CurrentDatabase's version; without a loaded game, the version this part was read with). A stored
    // position outside the table leaves PlayingData null and converts nothing. Runs once per load.
    void ResolveReferences(const TFMPlayingDataContainer& playingData);

    int16_t HomeReputation = 0;
    int16_t CurrentReputation = 0;
    int16_t WorldReputation = 0;
    int16_t CurrentAbility = 0;
    int16_t PotentialAbility = 0;
    TFMPlayingData* PlayingData = nullptr;
    int32_t Value = 0;
    int32_t SaleValue = 0;

private:
    int32_t FPlayingDataIndex = -1;
    int16_t FVersion = 0;
};

}  // namespace varrow
