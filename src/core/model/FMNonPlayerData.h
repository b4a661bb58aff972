#pragma once

#include <array>
#include <cstdint>

namespace varrow {

class TFMFileStream;
class TFMNonPlayingData;
class TFMNonPlayingDataContainer;

// The staff part of a staff member's person record, owned by the person. Nothing reads its five
// values and its byte; they are kept as read.
class TFMNonPlayerData {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version);
    // Links NonPlayingData; a stored position outside the table leaves it null.
    void ResolveReferences(const TFMNonPlayingDataContainer& nonPlayingData);

    std::array<int16_t, 5> Values{};
    uint8_t ByteValue = 0;
    TFMNonPlayingData* NonPlayingData = nullptr;

private:
    int32_t FNonPlayingDataIndex = -1;
};

}  // namespace varrow
