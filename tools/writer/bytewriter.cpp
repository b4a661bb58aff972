/*
 * Implements the primitive encodings on one growing byte array. Numbers and filler reserve their
 * space through grow and fill it in place, while strings and lists are built from the integer
 * writers.
 */
#include "bytewriter.h"

namespace fmwriter {

char* ByteWriter::grow(int64_t count) {
    // The returned pointer holds until the array next changes size, so callers fill it at once.
    const qsizetype at = m_data.size();
    m_data.resize(at + count);
    return m_data.data() + at;
}

ByteWriter& ByteWriter::integer(uint64_t value, int bytes) {
    char* out = grow(bytes);
    // Lowest byte first: 0x0102 in two bytes becomes 02 01.
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return *this;
}

ByteWriter& ByteWriter::bytes(const QByteArray& bytes) {
    m_data.append(bytes);
    return *this;
}

ByteWriter& ByteWriter::ascii(const char* text) {
    m_data.append(text);
    return *this;
}

ByteWriter& ByteWriter::wStr(const QString& text) {
    S32(static_cast<int32_t>(text.size()));
    // Empty text is just its zero count, with no terminator; "AB" takes 4 + 4 + 2 = 10 bytes.
    if (text.isEmpty()) return *this;
    for (QChar c : text) U16(c.unicode());
    return U16(0);
}

ByteWriter& ByteWriter::refList8(const std::vector<int32_t>& indexes) {
    U8(static_cast<uint8_t>(indexes.size()));
    for (int32_t i : indexes) S32(i);
    return *this;
}

ByteWriter& ByteWriter::refList16(const std::vector<int32_t>& indexes) {
    U16(static_cast<uint16_t>(indexes.size()));
    for (int32_t i : indexes) S32(i);
    return *this;
}

ByteWriter& ByteWriter::filler(int64_t count) {
    if (count <= 0) return *this;
    char* out = grow(count);
    for (int64_t i = 0; i < count; ++i) {
        // The state carries over from call to call and starts from a constant, so the same
        // sequence of calls yields the same bytes.
        m_fillerState = m_fillerState * 1664525u + 1013904223u;
        const uint8_t b = static_cast<uint8_t>(m_fillerState >> 24);
        out[i] = static_cast<char>(b == 0 ? 0xA5 : b);
    }
    return *this;
}

}  // namespace fmwriter
