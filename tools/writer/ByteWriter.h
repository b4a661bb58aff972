#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace fmwriter {

// Appends the saved game's primitive encodings: little-endian integers, wide strings (int32 count,
// UTF-16LE code units, 2-byte terminator when the count is above 0), dates (day of year, year),
// record references and counted lists.
class ByteWriter {
public:
    ByteWriter& U8(uint8_t v) { return Int(v, 1); }
    ByteWriter& S8(int8_t v) { return Int(static_cast<uint8_t>(v), 1); }
    ByteWriter& U16(uint16_t v) { return Int(v, 2); }
    ByteWriter& S16(int16_t v) { return Int(static_cast<uint16_t>(v), 2); }
    ByteWriter& U32(uint32_t v) { return Int(v, 4); }
    ByteWriter& S32(int32_t v) { return Int(static_cast<uint32_t>(v), 4); }
    ByteWriter& Bytes(const QByteArray& bytes);
    ByteWriter& Ascii(const char* text);

    // A wide string of the text's UTF-16 code units.
    ByteWriter& WStr(const QString& text);
    // A wide string header with a count that need not match what follows (damaged files).
    ByteWriter& WStrCount(int32_t count) { return S32(count); }
    ByteWriter& Date(uint16_t dayOfYear, uint16_t year) { return U16(dayOfYear).U16(year); }
    ByteWriter& Ref(int32_t storedIndex) { return S32(storedIndex); }
    ByteWriter& RefList8(const std::vector<int32_t>& indexes);
    ByteWriter& RefList16(const std::vector<int32_t>& indexes);

    // Bytes the reader is meant to pass over. They are varied and never zero, so a reader that takes
    // them for a field it should not read gets nonsense rather than a lucky zero.
    ByteWriter& Filler(int64_t count);

    // Makes room for that many more bytes, so that a large file is written without regrowing.
    ByteWriter& Reserve(int64_t bytes) {
        FData.reserve(FData.size() + bytes);
        return *this;
    }

    const QByteArray& Data() const { return FData; }
    int64_t Size() const { return FData.size(); }

private:
    ByteWriter& Int(uint64_t value, int bytes);
    // Appends count bytes and returns where they start, for the caller to fill.
    char* Grow(int64_t count);
    QByteArray FData;
    uint32_t FFillerState = 0x9E3779B9u;
};

}  // namespace fmwriter
