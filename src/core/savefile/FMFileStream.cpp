/*
 * Makes short reads raise, so callers of Read need not compare counts, and loads strings stored as
 * a character count followed by two-byte characters.
 */
#include "savefile/FMFileStream.h"

#include "savefile/LoadErrors.h"

namespace varrow {

void TFMFileStream::RaiseShortRead(int64_t wanted, int64_t got) {
    throw EFileCorruptError(QStringLiteral("Data file seems to be corrupt. Wanted to read %1 bytes, could only read %2 bytes.")
                                .arg(wanted)
                                .arg(got));
}

int64_t TFMFileStream::Read(void* destination, int64_t count) {
    const int64_t got = TBufferedStreamReader::Read(destination, count);
    if (got < count) RaiseShortRead(count, got);
    return got;
}

QString TFMFileStream::ReadWideString() {
    const int32_t n = ReadS32();
    if (n <= 0) return {};
    // A count the remaining bytes cannot hold is damage, not a reason to allocate gigabytes.
    const int64_t bytes = 2 * int64_t{n};
    if (bytes > BytesLeft()) RaiseShortRead(bytes, BytesLeft());
    QString value(n, Qt::Uninitialized);
    Read(value.data(), bytes);
    // The count leaves out two bytes behind the text: a count of 3 takes 4 + 6 + 2 bytes in all.
    Skip(2);
    return value;
}

}  // namespace varrow
