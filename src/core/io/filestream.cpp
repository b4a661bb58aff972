#include "core/io/filestream.h"

#include "core/base/errors.h"

namespace varrow {

void FileStream::raiseNegativeCount(int64_t count) {
    throw FileCorruptError(
        QStringLiteral("Data file seems to be corrupt. Found a negative count: %1.").arg(count));
}

int64_t FileStream::read(void* destination, int64_t count) {
    const int64_t got = BufferedStreamReader::read(destination, count);
    if (got < count) raiseShortRead(m_position - got, count, got, m_size);
    return got;
}

QString FileStream::readWideString() {
    const int32_t n = readS32();
    if (n <= 0) return {};
    // A count the remaining bytes cannot hold is damage, not a reason to allocate gigabytes.
    const int64_t bytes = 2 * int64_t{n};
    // The stream ends where a strict read of those bytes would have left it: at the end of the data.
    if (bytes > bytesLeft()) {
        const int64_t start = m_position;
        const int64_t left = bytesLeft();
        m_position = m_size;
        raiseShortRead(start, bytes, left, m_size);
    }
    QString value(n, Qt::Uninitialized);
    read(value.data(), bytes);
    skip(2);
    return value;
}

}  // namespace varrow
