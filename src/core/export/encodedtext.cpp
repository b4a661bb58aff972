#include "core/export/encodedtext.h"

#include <algorithm>
#include <cstring>

namespace varrow {

char* EncodedText::reserve(size_t bytes) {
    if (m_size + bytes > m_bytes.size()) m_bytes.resize(std::max(m_bytes.size() * 2, m_size + bytes));
    return m_bytes.data() + m_size;
}

void EncodedText::text(QStringView text) {
    char* out = reserve(static_cast<size_t>(m_encoder.requiredSpace(text.size())));
    m_size = static_cast<size_t>(m_encoder.appendToBuffer(out, text) - m_bytes.data());
}

void EncodedText::utf8(QByteArrayView bytes) {
    const auto size = static_cast<size_t>(bytes.size());
    char* out = reserve(size);
    // Most pieces are a cell's few digits or a quote: a plain loop costs less than a call.
    if (size <= 16)
        for (size_t i = 0; i < size; ++i) out[i] = bytes.data()[i];
    else
        std::memcpy(out, bytes.data(), size);
    m_size += size;
}

void EncodedText::line(QStringView text) {
    this->text(text);
    utf8("\r\n");
}

}  // namespace varrow
