#pragma once

#include <QString>

#include <bit>
#include <cstdint>
#include <cstring>

#include "savefile/BufferedFileStream.h"

namespace varrow {

static_assert(std::endian::native == std::endian::little, "the saved game's integers are read in place");

// The stream every loader reads through. A read that cannot deliver every byte asked for is corrupt
// data. The typed readers below are the hot path of a load: they take the bytes straight from the
// buffer when they are there and fall back to the strict read only at a buffer boundary.
class TFMFileStream : public TBufferedFileStream {
public:
    using TBufferedFileStream::TBufferedFileStream;

    // The strict read: raises EFileCorruptError when fewer than count bytes are left.
    int64_t Read(void* destination, int64_t count) override;

    uint8_t ReadU8() { return ReadLE<uint8_t>(); }
    int8_t ReadS8() { return ReadLE<int8_t>(); }
    uint16_t ReadU16() { return ReadLE<uint16_t>(); }
    int16_t ReadS16() { return ReadLE<int16_t>(); }
    uint32_t ReadU32() { return ReadLE<uint32_t>(); }
    int32_t ReadS32() { return ReadLE<int32_t>(); }

    QString ReadWideString();
    void ReadWideString(QString& value) { value = ReadWideString(); }

    void Skip(int64_t count) {
        const int64_t target = FPosition + count;
        FPosition = target < 0 ? 0 : (target > FSize ? FSize : target);
    }
    void SkipByteCountedArray(int32_t elementSize) { Skip(int64_t{ReadU8()} * elementSize); }
    void SkipWordCountedArray(int32_t elementSize) { Skip(int64_t{ReadU16()} * elementSize); }
    void SkipIntCountedArray(int32_t elementSize) { Skip(int64_t{ReadS32()} * elementSize); }
    void SkipWideString() {
        const int32_t n = ReadS32();
        if (n > 0) Skip(2 * int64_t{n} + 2);
    }

    // "Data file seems to be corrupt. Wanted to read N bytes, could only read M bytes."
    [[noreturn]] static void RaiseShortRead(int64_t wanted, int64_t got);

private:
    template <class T>
    T ReadLE() {
        T value;
        if (InWindow(sizeof(T))) {
            std::memcpy(&value, WindowData(), sizeof(T));
            FPosition += sizeof(T);
        } else {
            Read(&value, sizeof(T));
        }
        return value;
    }
};

}  // namespace varrow
