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
    ByteWriter& U8(uint8_t v) { return integer(v, 1); }
    ByteWriter& S8(int8_t v) { return integer(static_cast<uint8_t>(v), 1); }
    ByteWriter& U16(uint16_t v) { return integer(v, 2); }
    ByteWriter& S16(int16_t v) { return integer(static_cast<uint16_t>(v), 2); }
    ByteWriter& U32(uint32_t v) { return integer(v, 4); }
    ByteWriter& S32(int32_t v) { return integer(static_cast<uint32_t>(v), 4); }
    ByteWriter& bytes(const QByteArray& bytes);
    ByteWriter& ascii(const char* text);

    // A wide string of the text's UTF-16 code units.
    ByteWriter& wStr(const QString& text);
    // A wide string header with a count that need not match what follows (damaged files).
    ByteWriter& wStrCount(int32_t count) { return S32(count); }
    ByteWriter& date(uint16_t dayOfYear, uint16_t year) { return U16(dayOfYear).U16(year); }
    ByteWriter& ref(int32_t storedIndex) { return S32(storedIndex); }
    ByteWriter& refList8(const std::vector<int32_t>& indexes);
    ByteWriter& refList16(const std::vector<int32_t>& indexes);

    // Bytes the reader is meant to pass over. They are varied and never zero, so a reader that takes
    // them for a field it should not read gets nonsense rather than a lucky zero.
    ByteWriter& filler(int64_t count);

    // Makes room for that many more bytes, so that a large file is written without regrowing.
    ByteWriter& reserve(int64_t bytes) {
        m_data.reserve(m_data.size() + bytes);
        return *this;
    }

    const QByteArray& data() const { return m_data; }
    int64_t size() const { return m_data.size(); }

private:
    ByteWriter& integer(uint64_t value, int bytes);
    // Appends count bytes and returns where they start, for the caller to fill.
    char* grow(int64_t count);
    QByteArray m_data;
    uint32_t m_fillerState = 0x9E3779B9u;
};

}  // namespace fmwriter
