#pragma once

#include <cstdint>

#include "bytewriter.h"

namespace fmwriter {

// Counted arrays the reader passes over: the count, then count elements of filler. Callers give each
// array of a record its own count, so a reader that takes one element size for another drifts.
inline void skippedArray8(ByteWriter& out, int32_t elementSize, uint8_t count) {
    out.U8(count).filler(int64_t{count} * elementSize);
}

inline void skippedArray16(ByteWriter& out, int32_t elementSize, uint16_t count) {
    out.U16(count).filler(int64_t{count} * elementSize);
}

}  // namespace fmwriter
