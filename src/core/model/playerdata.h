#pragma once

#include <cstdint>

#include "core/records/recordlink.h"

namespace varrow {

class FileStream;
class PlayingData;
class PlayingDataContainer;

// The player part of a player's person record, owned by the person: reputations, abilities, value
// and the link to the position ratings and attributes.
class PlayerData {
public:
    void loadFromStream(FileStream& stream, int16_t version);

    // Links playingData and rescales its attributes with currentAbility for the game being loaded
    // (gameVersion; 0 when no game was read, then the version this part was read with). A stored
    // position outside the table leaves playingData null and converts nothing. Runs once per load.
    void resolveReferences(const PlayingDataContainer& table, int16_t gameVersion);
    // resolveReferences in two steps, for a pass that rescales many parts side by side: links
    // playingData and, when this part is the first to claim it, leaves its rescaling pending...
    void linkPlayingData(const PlayingDataContainer& table);
    // ...which this then does (nothing when none is pending).
    void rescalePending(int16_t gameVersion);
    bool hasRescalePending() const { return m_rescalePending; }

    // The stored position of the playing data, before resolveReferences links it.
    int32_t storedPlayingDataIndex() const { return playingData.stored(); }

    int16_t homeReputation = 0;
    int16_t currentReputation = 0;
    int16_t worldReputation = 0;
    int16_t currentAbility = 0;
    int16_t potentialAbility = 0;

private:
    // The version this part was read with, and whether it has its playing data to rescale; here,
    // where they fill the room before the link.
    int16_t m_version = 0;
    bool m_rescalePending = false;

public:
    RecordLink<PlayingData> playingData;
    int32_t value = 0;
    int32_t saleValue = 0;
};

}  // namespace varrow
