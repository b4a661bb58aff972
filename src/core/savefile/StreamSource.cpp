/*
 * Both sources answer a read with the number of bytes copied and report a failed one as 0 instead
 * of raising, while a file that cannot be opened raises at construction.
 */
#include "savefile/StreamSource.h"

#include <algorithm>
#include <cstring>

#include "savefile/LoadErrors.h"

namespace varrow {

TFileSource::TFileSource(const QString& fileName) : FFile(fileName) {
    if (!FFile.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw EFileStreamError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, FFile.errorString()));
    FSize = FFile.size();
}

int64_t TFileSource::ReadAt(int64_t position, char* destination, int64_t count) {
    ++FReadCount;
    if (!FFile.seek(position)) return 0;
    const qint64 got = FFile.read(destination, count);
    return got < 0 ? 0 : got;
}

int64_t TMemorySource::ReadAt(int64_t position, char* destination, int64_t count) {
    ++FReadCount;
    if (position < 0 || position >= FBytes.size()) return 0;
    // Near the end the copy is cut short: 4 bytes asked for at position 8 of 10 give 2.
    const int64_t n = std::min<int64_t>(count, FBytes.size() - position);
    std::memcpy(destination, FBytes.constData() + position, static_cast<size_t>(n));
    return n;
}

}  // namespace varrow
