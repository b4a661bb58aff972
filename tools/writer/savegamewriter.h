#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "bytewriter.h"

namespace fmwriter {

// The container of a saved game: the 9-byte file header, then entries back to back. Entries of kind 0
// carry a 514-byte body, kind 1 nothing, kind 2 a stored file (name field, extension, size, data).
class SaveGameWriter {
public:
    static constexpr int32_t entryMagic = 123456789;

    SaveGameWriter();

    SaveGameWriter& addKind0Entry();
    SaveGameWriter& addKind1Entry();
    // Any kind byte, followed by nothing (a damaged or foreign entry).
    SaveGameWriter& addRawEntry(uint8_t kind);
    SaveGameWriter& addFile(const QString& name, const QString& extension, const QByteArray& data);
    // A stored file whose size field says something other than the data's length.
    SaveGameWriter& addFileWithSize(const QString& name, const QString& extension, int32_t size,
                                    const QByteArray& data);
    SaveGameWriter& addGameDatabase(const QByteArray& data) { return addFile("game_db", ".dat", data); }
    SaveGameWriter& addGameInfo(const QByteArray& data) { return addFile("game_info", ".dat", data); }
    SaveGameWriter& appendBytes(const QByteArray& bytes);
    // Makes room for that many more bytes (a large game is written without regrowing).
    SaveGameWriter& reserve(int64_t bytes) {
        m_out.reserve(bytes);
        return *this;
    }

    const QByteArray& data() const { return m_out.data(); }
    // Writes the saved game to a file; returns false when the file cannot be written.
    bool writeTo(const QString& fileName) const;

private:
    ByteWriter m_out;
};

// The 9-byte header shared by the saved game, the game database and the game information.
void writeFileHeader(ByteWriter& out, const char* signature, uint16_t word);

// The game database header (orders 1 to 11): signature "tad.", the version, skipped bytes, the game
// date, and the extra byte of version 225 and above.
void writeGameDatabaseHeader(ByteWriter& out, int16_t version, uint16_t gameDay, uint16_t gameYear);

// The game information: 31 bytes carrying the game id.
QByteArray gameInfo(int32_t gameId);

// The data of the stored file named wanted (without extension) in a saved game, found by walking its
// entries; empty when there is none. Tests and the fuzz corpus take a generated game apart with it.
QByteArray storedFile(const QByteArray& game, const QString& wanted);

}  // namespace fmwriter
