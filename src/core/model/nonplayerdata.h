#pragma once

#include <array>
#include <cstdint>

#include "core/records/recordlink.h"

namespace varrow {

class FileStream;
class NonPlayingData;
class NonPlayingDataContainer;

// The staff part of a staff member's person record, owned by the person. Nothing reads its five
// values and its byte; they are kept as read.
class NonPlayerData {
public:
    void loadFromStream(FileStream& stream, int16_t version);
    // Links nonPlayingData; a stored position outside the table leaves it null.
    void resolveReferences(const NonPlayingDataContainer& table);

    std::array<int16_t, 5> values{};
    uint8_t byteValue = 0;
    RecordLink<NonPlayingData> nonPlayingData;
};

}  // namespace varrow
