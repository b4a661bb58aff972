/*
 * Saves and loads a list of 32-bit IDs as a small little-endian binary file. Saving builds all the
 * bytes in memory and hands them to QSaveFile in one write; loading checks the magic bytes, steps
 * over the fields it has no use for and reads the counted IDs. Both sides depend on the same field
 * order.
 */
#include "export/FMShortListFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <memory>

#include "export/FileExtension.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

namespace varrow {

namespace {

const QString WriteFailed = QStringLiteral(
    "Couldn't write to Shortlist File, make sure no other program is reading or writing to it.");
const QString ReadFailed = QStringLiteral("Couldn't read from Shortlist File, make sure the file exists.");
const QString NotAShortlist = QStringLiteral("The file doesn't seem to be a valid Shortlist file.");

// The file's name without folder, less as many characters as its extension (with the dot) has:
// ".slf" gives an empty name, "a.b.slf" gives "a.b".
QString ListName(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    return name.left(name.size() - FileExtension(fileName).size());
}

// Puts the lowest byte first whatever the machine's own order: 0x1234 in 2 bytes gives 34 12.
void AppendLE(QByteArray& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void TFMShortListFile::SaveToFile(const QString& fileName) const {
    const QString name = ListName(fileName);
    QByteArray bytes;
    bytes.append(reinterpret_cast<const char*>(ShortlistMagic.data()),
                 static_cast<qsizetype>(ShortlistMagic.size()));
    AppendLE(bytes, 1, 1);
    AppendLE(bytes, static_cast<uint32_t>(GameID), 4);
    // The length counts UTF-16 units without the closing zero: "abc" gives 3, then 6 bytes of text
    // and 2 of zero. An empty name is the zero length alone, with no closing zero.
    AppendLE(bytes, static_cast<uint32_t>(name.size()), 4);
    if (!name.isEmpty()) {
        for (QChar c : name) AppendLE(bytes, c.unicode(), 2);
        AppendLE(bytes, 0, 2);
    }
    AppendLE(bytes, static_cast<uint32_t>(FItems.size()), 4);
    for (int32_t id : FItems) AppendLE(bytes, static_cast<uint32_t>(id), 4);
    AppendLE(bytes, 0, 1);

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) throw EAccessDeniedError(WriteFailed);
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EAccessDeniedError(WriteFailed + QStringLiteral("\r\n") + file.errorString());
}

void TFMShortListFile::LoadFromFile(const QString& fileName) {
    // A failed open never reaches LoadFromStream, so the items must be cleared here too.
    FItems.clear();
    std::unique_ptr<TFMFileStream> stream;
    try {
        stream = std::make_unique<TFMFileStream>(fileName);
    } catch (const EFileStreamError&) {
        throw EAccessDeniedError(ReadFailed);
    }
    LoadFromStream(*stream);
}

void TFMShortListFile::LoadFromStream(TFMFileStream& stream) {
    FItems.clear();
    std::array<uint8_t, ShortlistMagic.size()> magic;
    stream.Read(magic.data(), static_cast<int64_t>(magic.size()));
    if (magic != ShortlistMagic) throw EFileCorruptError(NotAShortlist);
    // These are the single byte 1 and the four bytes of GameID that SaveToFile puts after the
    // magic.
    stream.Skip(5);
    stream.SkipWideString();
    const int32_t count = stream.ReadS32();
    std::vector<int32_t> items;
    // The count comes from the file, so the remaining bytes limit the reservation: a count of 1000
    // with 40 bytes left reserves 10. A negative count reserves nothing and skips the loop.
    items.reserve(static_cast<size_t>(std::clamp<int64_t>(count, 0, stream.BytesLeft() / 4)));
    for (int32_t i = 0; i < count; ++i) items.push_back(stream.ReadS32());
    FItems = std::move(items);
}

}  // namespace varrow
