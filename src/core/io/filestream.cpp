#include "core/io/filestream.h"

#include "core/base/errors.h"

namespace varrow {

void FileStream::raiseShortRead(int64_t wanted, int64_t got) {
    throw FileCorruptError(QStringLiteral("Data file seems to be corrupt. Wanted to read %1 bytes, could only read %2 bytes.")
                                .arg(wanted)
                                .arg(got));
}

int64_t FileStream::read(void* destination, int64_t count) {
    const int64_t got = BufferedStreamReader::read(destination, count);
    if (got < count) raiseShortRead(count, got);
    return got;
}

QString FileStream::readWideString() {
    const int32_t n = readS32();
    if (n <= 0) return {};
    // A count the remaining bytes cannot hold is damage, not a reason to allocate gigabytes.
    const int64_t bytes = 2 * int64_t{n};
    if (bytes > bytesLeft()) raiseShortRead(bytes, bytesLeft());
    QString value(n, Qt::Uninitialized);
    read(value.data(), bytes);
    skip(2);
    return value;
}

}  // namespace varrow
