/*
 * Collects UTF-8 in a growing byte vector of which the first m_size bytes are in use. A write
 * reserves room first, puts its bytes behind the used part and only then moves m_size on.
 */
#include "core/export/encodedtext.h"

#include <algorithm>

namespace varrow {

// Doubling keeps repeated growth cheap, and the sum covers a piece larger than that. The resize
// can move the buffer, so pointers from an earlier reserve must not be used afterwards.
char* EncodedText::grow(size_t bytes) {
    m_bytes.resize(std::max(m_bytes.size() * 2, m_size + bytes));
    return m_bytes.data() + m_size;
}

void EncodedText::text(QStringView text) {
    // Most texts are plain ASCII, which is its own UTF-8: copied over until the first other character,
    // and only the rest goes through the encoder.
    const auto size = static_cast<size_t>(text.size());
    const char16_t* characters = text.utf16();
    char* out = reserve(size);
    size_t ascii = 0;
    while (ascii < size && characters[ascii] < 0x80) {
        out[ascii] = static_cast<char>(characters[ascii]);
        ++ascii;
    }
    m_size += ascii;
    if (ascii == size) return;
    const QStringView rest = text.sliced(static_cast<qsizetype>(ascii));
    // The rest may need several bytes per character, more than the first reserve allowed for.
    out = reserve(static_cast<size_t>(m_encoder.requiredSpace(rest.size())));
    m_size = static_cast<size_t>(m_encoder.appendToBuffer(out, rest) - m_bytes.data());
}

bool EncodedText::printableAscii(QStringView text, char16_t excluded) {
    const auto size = static_cast<size_t>(text.size());
    const char16_t* characters = text.utf16();
    char* out = reserve(size);
    for (size_t i = 0; i < size; ++i) {
        const char16_t c = characters[i];
        // m_size has not moved, so the characters already copied don't count and the next write
        // replaces them.
        if (c < 0x20 || c > 0x7E || c == excluded) return false;
        out[i] = static_cast<char>(c);
    }
    m_size += size;
    return true;
}

void EncodedText::line(QStringView text) {
    this->text(text);
    utf8("\r\n");
}

}  // namespace varrow
