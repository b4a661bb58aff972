#pragma once

#include <QString>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/io/bufferedfilestream.h"

namespace varrow {

static_assert(std::endian::native == std::endian::little, "the saved game's integers are read in place");

// The stream every loader reads through. A read that cannot deliver every byte asked for is corrupt
// data. The typed readers below are the hot path of a load: they take the bytes straight from the
// buffer when they are there and fall back to the strict read only at a buffer boundary.
class FileStream : public BufferedFileStream {
public:
    using BufferedFileStream::BufferedFileStream;

    // The strict read: raises FileCorruptError when fewer than count bytes are left.
    int64_t read(void* destination, int64_t count) override;

    uint8_t readU8() { return readLE<uint8_t>(); }
    int8_t readS8() { return readLE<int8_t>(); }
    uint16_t readU16() { return readLE<uint16_t>(); }
    int16_t readS16() { return readLE<int16_t>(); }
    uint32_t readU32() { return readLE<uint32_t>(); }
    int32_t readS32() { return readLE<int32_t>(); }

    QString readWideString();
    void readWideString(QString& value) { value = readWideString(); }

    void skip(int64_t count) {
        const int64_t target = m_position + count;
        m_position = target < 0 ? 0 : (target > m_size ? m_size : target);
    }
    void skipByteCountedArray(int32_t elementSize) { skip(int64_t{readU8()} * elementSize); }
    void skipWordCountedArray(int32_t elementSize) { skip(int64_t{readU16()} * elementSize); }
    // A negative count is damage: skipping it would move the stream backwards.
    void skipIntCountedArray(int32_t elementSize) {
        const int32_t count = readS32();
        if (count < 0) raiseNegativeCount(count);
        skip(int64_t{count} * elementSize);
    }
    void skipWideString() {
        const int32_t n = readS32();
        if (n > 0) skip(2 * int64_t{n} + 2);
    }

    // "Data file seems to be corrupt. Found a negative count: N."
    [[noreturn]] static void raiseNegativeCount(int64_t count);

private:
    template <class T>
    T readLE() {
        T value;
        if (inWindow(sizeof(T))) {
            std::memcpy(&value, windowData(), sizeof(T));
            m_position += sizeof(T);
        } else {
            read(&value, sizeof(T));
        }
        return value;
    }
};

}  // namespace varrow
