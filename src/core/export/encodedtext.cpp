#include "core/export/encodedtext.h"

#include <algorithm>

namespace varrow {

char* EncodedText::grow(size_t bytes) {
    m_bytes.resize(std::max(m_bytes.size() * 2, m_size + bytes));
    return m_bytes.data() + m_size;
}

void EncodedText::text(QStringView text) {
    char* out = reserve(static_cast<size_t>(m_encoder.requiredSpace(text.size())));
    m_size = static_cast<size_t>(m_encoder.appendToBuffer(out, text) - m_bytes.data());
}

void EncodedText::line(QStringView text) {
    this->text(text);
    utf8("\r\n");
}

}  // namespace varrow
