/*
 * Saves a list of player IDs to a small binary file and reads it back. Saving builds the whole
 * image in memory and hands it to OutputFile in a single write, and any WriteError becomes an
 * AccessDeniedError with the general message first and the detail on a second line. Loading checks
 * the magic bytes, steps over the stored game ID and name, and keeps only the IDs.
 */
#include "core/io/shortlistfile.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "core/base/errors.h"
#include "core/base/fileextension.h"
#include "core/io/filestream.h"
#include "core/io/outputfile.h"

namespace varrow {

namespace {

const QString WriteFailed = QStringLiteral(
    "Couldn't write to Shortlist File, make sure no other program is reading or writing to it.");
const QString ReadFailed = QStringLiteral("Couldn't read from Shortlist File, make sure the file exists.");
const QString NotAShortlist = QStringLiteral("The file doesn't seem to be a valid Shortlist file.");

// The file's name without folder, less as many characters as its extension (with the dot) has:
// ".slf" gives an empty name, "a.b.slf" gives "a.b".
QString listName(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    return name.left(name.size() - fileExtension(fileName).size());
}

// Lowest byte first whatever the host's byte order: 0x1234 in 2 bytes becomes 34 12. bytes must
// not exceed 4, the width of value.
void appendLE(QByteArray& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void ShortlistFile::saveToFile(const QString& fileName) const {
    const QString name = listName(fileName);
    QByteArray bytes;
    bytes.append(reinterpret_cast<const char*>(shortlistMagic.data()),
                 static_cast<qsizetype>(shortlistMagic.size()));
    appendLE(bytes, 1, 1);
    appendLE(bytes, static_cast<uint32_t>(gameID), 4);
    appendLE(bytes, static_cast<uint32_t>(name.size()), 4);
    // The length counts UTF-16 units without the terminator, and an empty name has no terminator
    // at all. For "ab" that is a length of 2, then 4 bytes of text and 2 zero bytes.
    if (!name.isEmpty()) {
        for (QChar c : name) appendLE(bytes, c.unicode(), 2);
        appendLE(bytes, 0, 2);
    }
    appendLE(bytes, static_cast<uint32_t>(m_items.size()), 4);
    for (int32_t id : m_items) appendLE(bytes, static_cast<uint32_t>(id), 4);
    appendLE(bytes, 0, 1);

    // The reason goes on a line of its own, after the file it concerns.
    OutputFile file(fileName);
    try {
        file.open();
    } catch (const WriteError& e) {
        throw AccessDeniedError(WriteFailed + QStringLiteral("\r\n") + e.message());
    }
    // Cleared so that an error number left by an earlier call is not reported as the reason for
    // this write. A short write counts as a failure too.
    errno = 0;
    if (file.device().write(bytes) != bytes.size())
        throw AccessDeniedError(WriteFailed + QStringLiteral("\r\n") +
                                writeFailedMessage(fileName, failureReason(file.device(), errno)));
    // commit flushes what write kept in memory: a full disk shows here.
    try {
        file.commit();
    } catch (const WriteError& e) {
        throw AccessDeniedError(WriteFailed + QStringLiteral("\r\n") + e.message());
    }
}

void ShortlistFile::loadFromFile(const QString& fileName) {
    // Emptied before opening, so that a failed open does not leave the previous list in place.
    m_items.clear();
    std::unique_ptr<FileStream> stream;
    try {
        stream = std::make_unique<FileStream>(fileName);
    } catch (const FileStreamError& e) {
        throw AccessDeniedError(ReadFailed, e.fileName(), e.cause());
    }
    loadFromStream(*stream);
}

void ShortlistFile::loadFromStream(FileStream& stream) {
    m_items.clear();
    std::array<uint8_t, shortlistMagic.size()> magic;
    stream.read(magic.data(), static_cast<int64_t>(magic.size()));
    if (magic != shortlistMagic) throw FileCorruptError(NotAShortlist);
    // The version byte and the 4-byte game ID.
    stream.skip(5);
    stream.skipWideString();
    const int32_t count = stream.readS32();
    std::vector<int32_t> items;
    // The count comes from the file, so the reservation is capped by the IDs the remaining bytes
    // can hold: with 40 bytes left, at most 10. A negative count reserves nothing and gives an
    // empty list.
    items.reserve(static_cast<size_t>(std::clamp<int64_t>(count, 0, stream.bytesLeft() / 4)));
    for (int32_t i = 0; i < count; ++i) items.push_back(stream.readS32());
    // Handed over only after every read succeeded; an exception in the loop leaves m_items empty.
    m_items = std::move(items);
}

}  // namespace varrow
