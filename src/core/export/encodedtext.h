#pragma once

#include <QByteArrayView>
#include <QStringEncoder>
#include <QStringView>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace varrow {

// Text of an export encoded as UTF-8 into memory, where it waits to be written out. Each core that
// writes rows has one of its own; the exporter then writes them out in order.
class EncodedText {
public:
    // Encodes the text straight into the buffer: an export of every player writes millions of cells.
    void text(QStringView text);
    // UTF-8 bytes as they are.
    void utf8(QByteArrayView bytes) {
        const auto size = static_cast<size_t>(bytes.size());
        char* out = reserve(size);
        // Most pieces are a cell's few digits or a quote: a plain loop costs less than a call.
        if (size <= 16)
            for (size_t i = 0; i < size; ++i) out[i] = bytes.data()[i];
        else
            std::memcpy(out, bytes.data(), size);
        m_size += size;
    }
    // The text and a CR LF line end.
    void line(QStringView text = {});
    // Writes the text when every character of it is printable ASCII other than the one excluded, and
    // says whether it did; writes nothing otherwise. One look at each character both checks and copies
    // it, where most cells of an export are such plain texts.
    bool printableAscii(QStringView text, char16_t excluded);

    const char* data() const { return m_bytes.data(); }
    size_t size() const { return m_size; }
    // Forgets the text and keeps the memory for the next.
    void clear() { m_size = 0; }
    // Takes back the last bytes written.
    void unwrite(size_t bytes) { m_size -= std::min(bytes, m_size); }

private:
    // Room for at least so many more bytes.
    char* reserve(size_t bytes) {
        return m_size + bytes <= m_bytes.size() ? m_bytes.data() + m_size : grow(bytes);
    }
    char* grow(size_t bytes);

    std::vector<char> m_bytes = std::vector<char>(64 * 1024);
    size_t m_size = 0;
    // Stateless: each text is whole, so a lone surrogate at its end is replaced there and then, not
    // held back for a text that may never go through the encoder.
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
};

}  // namespace varrow
