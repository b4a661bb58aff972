#include "core/model/transferinfos.h"

#include <cstdint>

#include "core/io/filestream.h"
#include "core/records/corruptdata.h"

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

const TransferInfoPayload* findPayload(uint8_t type) {
    for (const TransferInfoPayload& payload : TransferInfoPayloads)
        if (payload.type == type) return &payload;
    return nullptr;
}

}  // namespace

void TransferInfos::loadFromStream(FileStream& stream) {
    const uint16_t count = stream.readU16();
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t type = stream.readU8();
        const TransferInfoPayload* payload = findPayload(type);
        if (!payload) raiseCorruptData(QStringLiteral("Club"), QStringLiteral("Transfer Info Type: "), type);
        if (payload->flaggedArray && stream.readU8() != 0) stream.skipByteCountedArray(4);
        stream.skip(payload->fixedBytes);
        for (int32_t s = 0; s < payload->wideStrings; ++s) stream.skipWideString();
    }
}

}  // namespace varrow
