/*
 * Assembles a saved game in memory and can store it to disk. The constructor writes the file
 * header, and each Add method then appends an entry that opens with the magic number and a kind
 * byte, so entries stand in the order of the calls. The free functions below write the shared file
 * header and the starts of the files that such a game carries.
 */
#include "SaveGameWriter.h"

#include <QFile>

namespace fmwriter {

namespace {
// Length of the name field in UTF-16 units, which makes 514 bytes.
constexpr int NameFieldUnits = 257;
}

// The signature must have four characters for the header to come to 9 bytes, since no length is
// stored with it.
void WriteFileHeader(ByteWriter& out, const char* signature, uint16_t word) {
    out.U8(2).U8(1).Ascii(signature).U16(word).U8(0);
}

SaveGameWriter::SaveGameWriter() { WriteFileHeader(FOut, " mf.", 2); }

SaveGameWriter& SaveGameWriter::AddKind0Entry() {
    FOut.S32(EntryMagic).U8(0).Filler(514);
    return *this;
}

SaveGameWriter& SaveGameWriter::AddKind1Entry() {
    FOut.S32(EntryMagic).U8(1);
    return *this;
}

SaveGameWriter& SaveGameWriter::AddRawEntry(uint8_t kind) {
    FOut.S32(EntryMagic).U8(kind);
    return *this;
}

SaveGameWriter& SaveGameWriter::AddFile(const QString& name, const QString& extension, const QByteArray& data) {
    return AddFileWithSize(name, extension, static_cast<int32_t>(data.size()), data);
}

SaveGameWriter& SaveGameWriter::AddFileWithSize(const QString& name, const QString& extension, int32_t size,
                                                const QByteArray& data) {
    FOut.S32(EntryMagic).U8(2);
    // The name field: the name's code units, a NUL, then junk that the reader must not look at.
    const QString field = name.left(NameFieldUnits);
    for (QChar c : field) FOut.U16(c.unicode());
    // The name "game_db" takes 14 bytes, the NUL 2 and the junk 2 * (257 - 7 - 1) = 498, 514 in
    // all. A name of 257 units or more is cut to fill the field and gets no NUL.
    if (field.size() < NameFieldUnits) {
        FOut.U16(0);
        FOut.Filler(2 * (NameFieldUnits - field.size() - 1));
    }
    FOut.WStr(extension).S32(size).Bytes(data);
    return *this;
}

SaveGameWriter& SaveGameWriter::AppendBytes(const QByteArray& bytes) {
    FOut.Bytes(bytes);
    return *this;
}

bool SaveGameWriter::WriteTo(const QString& fileName) const {
    QFile file(fileName);
    // Opening empties an existing file, so its old content is gone even if the write then fails.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(Data()) == Data().size() && file.flush();
}

void WriteGameDatabaseHeader(ByteWriter& out, int16_t version, uint16_t gameDay, uint16_t gameYear) {
    WriteFileHeader(out, "tad.", static_cast<uint16_t>(version));
    out.Filler(4).Filler(1).Date(gameDay, gameYear).Filler(6).Filler(10);
    if (version >= 225) out.Filler(1);
}

QByteArray GameInfo(int32_t gameId) {
    ByteWriter out;
    WriteFileHeader(out, "tad.", 2);
    // The id lands at byte 17, after the 9-byte header and 8 skipped bytes.
    out.Filler(8).S32(gameId).Filler(10);
    return out.Data();
}

}  // namespace fmwriter
