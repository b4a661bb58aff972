#include "model/FMTransferInfos.h"

#include <cstdint>

#include "database/CorruptData.h"
#include "savefile/FMFileStream.h"

namespace varrow {

namespace {

// Payload of each entry type that has one: an optional flagged array (a flag byte, and when it is not
// 0 a byte-counted array of 4-byte elements), then fixed bytes, then wide strings. Types 2 and 15 up
// have no payload the game writes, so meeting one means the block is damaged.
struct TransferInfoPayload {
    uint8_t type;
    bool flaggedArray;
    int32_t fixedBytes;
    int32_t wideStrings;
};

// clang-format off
constexpr TransferInfoPayload TransferInfoPayloads[] = {
    {0,  false, 5,  0},
    {1,  false, 1,  0},
    {3,  true,  5,  0},
    {4,  false, 16, 0},
    {5,  false, 10, 0},
    {6,  false, 15, 0},
    {7,  false, 12, 0},
    {8,  false, 1,  0},
    {9,  false, 12, 4},
    {10, false, 13, 0},
    {11, false, 1,  0},
    {12, false, 12, 0},
    {13, false, 5,  0},
    {14, false, 5,  0},
};
// clang-format on

const TransferInfoPayload* FindPayload(uint8_t type) {
    for (const TransferInfoPayload& payload : TransferInfoPayloads)
        if (payload.type == type) return &payload;
    return nullptr;
}

}  // namespace

void TFMTransferInfos::LoadFromStream(TFMFileStream& stream) {
    const uint16_t count = stream.ReadU16();
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t type = stream.ReadU8();
        const TransferInfoPayload* payload = FindPayload(type);
        if (!payload) RaiseCorruptData(QStringLiteral("Club"), QStringLiteral("Transfer Info Type: "), type);
        if (payload->flaggedArray && stream.ReadU8() != 0) stream.SkipByteCountedArray(4);
        stream.Skip(payload->fixedBytes);
        for (int32_t s = 0; s < payload->wideStrings; ++s) stream.SkipWideString();
    }
}

}  // namespace varrow
