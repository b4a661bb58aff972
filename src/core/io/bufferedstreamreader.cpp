/*
 * Serves reads of any length from one fixed buffer over a source. read copies what the buffer
 * holds and has fillBuffer load the next stretch at the current position, while seek only moves
 * that position. The data size is taken once, at construction, and bounds both reads and seeks. A
 * fill that falls short of it raises through raiseShortRead.
 */
#include "core/io/bufferedstreamreader.h"

#include <algorithm>
#include <cstring>

#include "core/base/errors.h"
#include "core/io/streamsource.h"

namespace varrow {

BufferedStreamReader::BufferedStreamReader(StreamSource& source, int32_t bufferSize)
    : m_source(source),
      m_size(source.size()),
      m_bufferSize(std::max<int32_t>(bufferSize, 1)),
      m_buffer(new char[static_cast<size_t>(m_bufferSize)]) {}

BufferedStreamReader::~BufferedStreamReader() = default;

void BufferedStreamReader::fillBuffer() {
    // Size was taken when the file was opened. A fill that brings fewer bytes than that promises (the
    // file shrank, or the game saved over it while it was read) must not hand out what the buffer
    // held before: it is a short read like any other.
    m_windowEnd = std::min<int64_t>(m_bufferStart + m_bufferSize, m_size);
    const int64_t wanted = std::max<int64_t>(m_windowEnd - m_bufferStart, 0);
    // Asks for a full buffer even near the end; only falling short of wanted is an error. With 20
    // bytes of data and a buffer of 8, a fill at 16 wants 4.
    const int64_t got = m_source.readAt(m_bufferStart, m_buffer.get(), m_bufferSize);
    if (got < wanted) {
        // Nothing of this fill may be served later either: the next read fills again.
        m_windowEnd = m_bufferStart;
        // The range test in read goes by the buffer size, not m_windowEnd, so only this flag
        // forces the refill.
        m_bufferLoaded = false;
        const int64_t delivered = std::max<int64_t>(got, 0);
        raiseShortRead(m_bufferStart, wanted, delivered, m_bufferStart + delivered);
    }
}

int64_t BufferedStreamReader::read(void* destination, int64_t count) {
    if (!m_bufferLoaded) {
        m_bufferStart = m_position;
        fillBuffer();
        m_bufferLoaded = true;
    }
    if (m_position < m_bufferStart || m_position >= m_bufferStart + m_bufferSize) {
        m_bufferStart = m_position;
        fillBuffer();
    }
    int64_t n = count;
    // Cuts the request at the end of the data; at the end itself the result is 0, not an error.
    if (m_position + n > m_size) n = m_size - m_position;
    if (n <= 0) return 0;

    char* out = static_cast<char*>(destination);
    const int64_t offset = m_position - m_bufferStart;
    const int64_t available = m_bufferSize - offset;
    if (n <= available) {
        std::memcpy(out, m_buffer.get() + offset, static_cast<size_t>(n));
        m_position += n;
        return n;
    }
    // The request outruns the buffer: take its tail, then refill. With a buffer of 8 starting at
    // 0, reading 10 bytes from position 6 copies 2, refills at 8 and copies 8.
    std::memcpy(out, m_buffer.get() + offset, static_cast<size_t>(available));
    m_position += available;
    int64_t done = available;
    while (done < n) {
        m_bufferStart = m_position;
        fillBuffer();
        const int64_t chunk = std::min<int64_t>(n - done, m_bufferSize);
        std::memcpy(out + done, m_buffer.get(), static_cast<size_t>(chunk));
        m_position += chunk;
        done += chunk;
    }
    return n;
}

int64_t BufferedStreamReader::seek(int64_t offset, SeekOrigin origin) {
    int64_t target = 0;
    switch (origin) {
        case SeekOrigin::Begin:
            target = offset;
            break;
        case SeekOrigin::Current:
            target = m_position + offset;
            break;
        case SeekOrigin::End:
            target = m_size + offset;
            break;
        default:
            throw StreamError(QStringLiteral("Unknown Seek Origin"));
    }
    // A target outside the data is clamped to its nearest end, so callers must look at the
    // returned position.
    m_position = std::clamp<int64_t>(target, 0, m_size);
    return m_position;
}

void BufferedStreamReader::raiseShortRead(int64_t start, int64_t wanted, int64_t got, int64_t end) const {
    throw FileCorruptError(
        QStringLiteral("Data file seems to be corrupt. Wanted to read %1 bytes, could only read %2 bytes.")
            .arg(wanted)
            .arg(got),
        m_source.fileName(),
        QStringLiteral("The file ends at byte %1, expected %2 %3 from byte %4.")
            .arg(end)
            .arg(wanted)
            .arg(wanted == 1 ? QStringLiteral("byte") : QStringLiteral("bytes"))
            .arg(start));
}

int64_t BufferedStreamReader::write(const void*, int64_t) {
    throw StreamError(QStringLiteral("Read Only Stream, You can't write to it"));
}

}  // namespace varrow
