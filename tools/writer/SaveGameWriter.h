#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

#include "ByteWriter.h"

namespace fmwriter {

// The container of a saved game: the 9-byte file header, then entries back to back. Entries of kind 0
// carry a 514-byte body, kind 1 nothing, kind 2 a stored file (name field, extension, size, data).
class SaveGameWriter {
public:
    static constexpr int32_t EntryMagic = 123456789;

    SaveGameWriter();

    SaveGameWriter& AddKind0Entry();
    SaveGameWriter& AddKind1Entry();
    // Any kind byte, followed by nothing (a damaged or foreign entry).
    SaveGameWriter& AddRawEntry(uint8_t kind);
    SaveGameWriter& AddFile(const QString& name, const QString& extension, const QByteArray& data);
    // A stored file whose size field says something other than the data's length.
    SaveGameWriter& AddFileWithSize(const QString& name, const QString& extension, int32_t size,
                                    const QByteArray& data);
    SaveGameWriter& AddGameDatabase(const QByteArray& data) { return AddFile("game_db", ".dat", data); }
    SaveGameWriter& AddGameInfo(const QByteArray& data) { return AddFile("game_info", ".dat", data); }
    SaveGameWriter& AppendBytes(const QByteArray& bytes);
    // Makes room for that many more bytes (a large game is written without regrowing).
    SaveGameWriter& Reserve(int64_t bytes) {
        FOut.Reserve(bytes);
        return *this;
    }

    const QByteArray& Data() const { return FOut.Data(); }
    // Writes the saved game to a file; returns false when the file cannot be written.
    bool WriteTo(const QString& fileName) const;

private:
    ByteWriter FOut;
};

// The 9-byte header shared by the saved game, the game database and the game information.
void WriteFileHeader(ByteWriter& out, const char* signature, uint16_t word);

// The game database header (orders 1 to 11): signature "tad.", the version, skipped bytes, the game
// date, and the extra byte of version 225 and above.
void WriteGameDatabaseHeader(ByteWriter& out, int16_t version, uint16_t gameDay, uint16_t gameYear);

// The game information: 31 bytes carrying the game id.
QByteArray GameInfo(int32_t gameId);

}  // namespace fmwriter
