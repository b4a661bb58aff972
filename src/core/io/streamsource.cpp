/*
 * Supplies bytes by absolute position from either a disk file or a byte array, so a reader above
 * can do its own buffering. Both sources count each request, including those that return nothing.
 */
#include "core/io/streamsource.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "core/base/errors.h"

namespace varrow {

namespace {

// Why a file could not be opened, in plain words.
QString openFailureCause(const QString& fileName, const QString& systemReason) {
    const QFileInfo info(fileName);
    // Existence is tested first because a missing file is not readable either and would otherwise
    // be reported as a permission problem.
    if (!info.exists()) return QStringLiteral("The file does not exist.");
    if (info.isDir()) return QStringLiteral("This is a folder, not a file.");
    if (!info.isReadable()) return QStringLiteral("Permission denied.");
    return systemReason.endsWith(QLatin1Char('.')) ? systemReason : systemReason + QLatin1Char('.');
}

}  // namespace

FileSource::FileSource(const QString& fileName) : m_file(fileName) {
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileStreamError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, m_file.errorString()), fileName,
            openFailureCause(fileName, m_file.errorString()));
    m_size = m_file.size();
}

int64_t FileSource::readAt(int64_t position, char* destination, int64_t count) {
    ++m_readCount;
    // A failed seek or read looks the same to the caller as the end of the file: 0 bytes.
    if (!m_file.seek(position)) return 0;
    const qint64 got = m_file.read(destination, count);
    return got < 0 ? 0 : got;
}

int64_t MemorySource::readAt(int64_t position, char* destination, int64_t count) {
    ++m_readCount;
    if (position < 0 || position >= m_bytes.size()) return 0;
    // Cut at the end: 4 bytes asked for at position 8 of 10 give 2.
    const int64_t n = std::min<int64_t>(count, m_bytes.size() - position);
    std::memcpy(destination, m_bytes.constData() + position, static_cast<size_t>(n));
    return n;
}

}  // namespace varrow
