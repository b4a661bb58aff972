/*
 * Builds a saved game in memory and takes one apart again. The constructor puts the file header
 * into the shared buffer and each add call appends to its end, so call order is entry order. Once
 * complete, the bytes are read through data() or saved by writeTo. The free functions build the
 * headers and contents of stored files, and storedFile walks a finished game with the same field
 * widths.
 */
#include "savegamewriter.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace fmwriter {

namespace {
constexpr int NameFieldUnits = 257;
}

// The signature must have four characters for the header to come to 9 bytes, the offset where
// storedFile starts.
void writeFileHeader(ByteWriter& out, const char* signature, uint16_t word) {
    out.U8(2).U8(1).ascii(signature).U16(word).U8(0);
}

SaveGameWriter::SaveGameWriter() {
    writeFileHeader(m_out, " mf.", 2);
}

SaveGameWriter& SaveGameWriter::addKind0Entry() {
    m_out.S32(entryMagic).U8(0).filler(514);
    return *this;
}

SaveGameWriter& SaveGameWriter::addKind1Entry() {
    m_out.S32(entryMagic).U8(1);
    return *this;
}

SaveGameWriter& SaveGameWriter::addRawEntry(uint8_t kind) {
    m_out.S32(entryMagic).U8(kind);
    return *this;
}

SaveGameWriter& SaveGameWriter::addFile(const QString& name, const QString& extension,
                                        const QByteArray& data) {
    return addFileWithSize(name, extension, static_cast<int32_t>(data.size()), data);
}

SaveGameWriter& SaveGameWriter::addFileWithSize(const QString& name, const QString& extension, int32_t size,
                                                const QByteArray& data) {
    m_out.S32(entryMagic).U8(2);
    // The name field: the name's code units, a NUL, then junk that the reader must not look at.
    const QString field = name.left(NameFieldUnits);
    for (QChar c : field) m_out.U16(c.unicode());
    // "game_db" takes 14 bytes, the NUL 2 and the junk 498, 514 in all. A name of 257 units or
    // more fills the field and gets no NUL.
    if (field.size() < NameFieldUnits) {
        m_out.U16(0);
        m_out.filler(2 * (NameFieldUnits - field.size() - 1));
    }
    m_out.wStr(extension).S32(size).bytes(data);
    return *this;
}

SaveGameWriter& SaveGameWriter::appendBytes(const QByteArray& bytes) {
    m_out.bytes(bytes);
    return *this;
}

bool SaveGameWriter::writeTo(const QString& fileName) const {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write counts as failure, and flushing brings out errors that buffering would hide.
    return file.write(data()) == data().size() && file.flush();
}

void writeGameDatabaseHeader(ByteWriter& out, int16_t version, uint16_t gameDay, uint16_t gameYear) {
    writeFileHeader(out, "tad.", static_cast<uint16_t>(version));
    out.filler(4).filler(1).date(gameDay, gameYear).filler(6).filler(10);
    if (version >= 225) out.filler(1);
}

QByteArray gameInfo(int32_t gameId) {
    ByteWriter out;
    writeFileHeader(out, "tad.", 2);
    out.filler(8).S32(gameId).filler(10);
    return out.data();
}

QByteArray storedFile(const QByteArray& game, const QString& wanted) {
    qsizetype at = 9;
    const auto s32 = [&](qsizetype offset) {
        int32_t v;
        std::memcpy(&v, game.constData() + offset, 4);
        return v;
    };
    while (at + 69 <= game.size()) {
        const uint8_t kind = static_cast<uint8_t>(game[at + 4]);
        at += 5;
        if (kind == 0) at += 514;
        if (kind != 2) continue;
        char16_t field[257];
        std::memcpy(field, game.constData() + at, sizeof field);
        // Without a NUL the search ends at 257, so a full-width name is still read whole.
        const QString name = QString::fromUtf16(field, std::find(field, field + 257, u'\0') - field);
        at += 514;
        const int32_t extension = s32(at);
        // A positive length is followed by that many code units and a NUL: ".dat" takes 4 + 8 + 2
        // bytes.
        at += 4 + (extension > 0 ? 2 * extension + 2 : 0);
        const int32_t size = s32(at);
        at += 4;
        if (name == wanted) return game.mid(at, size);
        at += size;
    }
    return {};
}

}  // namespace fmwriter
