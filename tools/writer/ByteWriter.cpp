/*
 * Builds the byte buffer that the record writers append to. The integer calls go through Int,
 * which stores the low byte first, and strings and reference lists are composed from those calls.
 * The append calls return the writer, so fields can be chained in file order.
 */
#include "ByteWriter.h"

namespace fmwriter {

// The pointer holds only until the next append, which may move the buffer.
char* ByteWriter::Grow(int64_t count) {
    const qsizetype at = FData.size();
    FData.resize(at + count);
    return FData.data() + at;
}

ByteWriter& ByteWriter::Int(uint64_t value, int bytes) {
    char* out = Grow(bytes);
    // 0x1234 in two bytes goes out as 34 12.
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return *this;
}

ByteWriter& ByteWriter::Bytes(const QByteArray& bytes) {
    FData.append(bytes);
    return *this;
}

ByteWriter& ByteWriter::Ascii(const char* text) {
    FData.append(text);
    return *this;
}

ByteWriter& ByteWriter::WStr(const QString& text) {
    S32(static_cast<int32_t>(text.size()));
    // An empty text is the count 0 alone, while "an" takes 4 + 4 + 2 = 10 bytes.
    if (text.isEmpty()) return *this;
    for (QChar c : text) U16(c.unicode());
    return U16(0);
}

ByteWriter& ByteWriter::RefList8(const std::vector<int32_t>& indexes) {
    U8(static_cast<uint8_t>(indexes.size()));
    for (int32_t i : indexes) S32(i);
    return *this;
}

ByteWriter& ByteWriter::RefList16(const std::vector<int32_t>& indexes) {
    U16(static_cast<uint16_t>(indexes.size()));
    for (int32_t i : indexes) S32(i);
    return *this;
}

ByteWriter& ByteWriter::Filler(int64_t count) {
    if (count <= 0) return *this;
    char* out = Grow(count);
    for (int64_t i = 0; i < count; ++i) {
        // The state carries over between calls, so the same sequence of calls gives the same bytes
        // in every run.
        FFillerState = FFillerState * 1664525u + 1013904223u;
        const uint8_t b = static_cast<uint8_t>(FFillerState >> 24);
        out[i] = static_cast<char>(b == 0 ? 0xA5 : b);
    }
    return *this;
}

}  // namespace fmwriter
