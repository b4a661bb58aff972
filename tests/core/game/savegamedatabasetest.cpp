/*
 * Builds saved games in memory, writes each to its own temporary file and checks what
 * SaveGameDatabase makes of it. A test assembles the container with SaveGameWriter, usually around
 * a table-less database from gameDb, and passes the bytes to the fixture's load, which turns a
 * thrown error into its message. The fixture's db is kept across the loads of one test, so
 * leftovers of an earlier load would show, while each test starts with a new one.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/base/errors.h"
#include "core/game/savegamedatabase.h"
#include "support/errormessage.h"
#include "writer/bytewriter.h"
#include "writer/gamedatabasewriter.h"
#include "writer/savegamewriter.h"

using namespace varrow;
using fmwriter::ByteWriter;
using fmwriter::SaveGameWriter;

namespace {

const QString Invalid = "The file doesn't seem to be a valid FM saved game.";

// A game database with empty tables.
QByteArray gameDb(int16_t version, uint16_t day = 214, uint16_t year = 2005) {
    fmwriter::GameDatabaseOptions options;
    options.version = version;
    options.gameDay = day;
    options.gameYear = year;
    return fmwriter::gameDatabase({}, options);
}

class SaveGameTest : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes) {
        // The counter rises before it is used, so the first file is game1.fm and a later write in
        // the same test never replaces an earlier file.
        const QString path = dir.filePath(QStringLiteral("game%1.fm").arg(++files));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Loads the bytes; returns the error message, or an empty string on success.
    QString load(const QByteArray& bytes) {
        db.fileName = write(bytes);
        return test::errorMessage([&] { db.load(); }, QString());
    }
    // Declared before db, so it is destroyed after it: the directory and its files are removed
    // once the database is gone.
    QTemporaryDir dir;
    int files = 0;
    SaveGameDatabase db;
};

}  // namespace

TEST_F(SaveGameTest, ReadsVersionDateAndGameId) {
    SaveGameWriter game;
    // The kind 0 and kind 1 entries stand before the database, so the walk has to step over both
    // to find it, and then go on to reach the game info.
    game.addKind0Entry()
        .addKind1Entry()
        .addGameDatabase(gameDb(230, 59, 2004))
        .addGameInfo(fmwriter::gameInfo(-77));
    QStringList status;
    // Must be set before load, which sends the messages. Only the first two are compared below, so
    // later steps can change their texts without breaking this test.
    db.setOnStatus([&](const QString& s) { status << s; });
    EXPECT_EQ(load(game.data()), "");
    EXPECT_EQ(db.databaseVersion, 230);
    EXPECT_EQ(db.gameDate.day, 59);
    EXPECT_EQ(db.gameDate.year, 2004);
    EXPECT_EQ(db.gameID, -77);
    EXPECT_EQ(status.mid(0, 2), (QStringList{"Clearing Memory", "Finding game_db.dat"}));
}

TEST_F(SaveGameTest, HeaderAndEntryFaults) {
    // Damages one byte of a game that is otherwise complete, so the changed byte alone accounts
    // for the error.
    auto withHeaderByte = [](int offset, char value) {
        SaveGameWriter game;
        game.addGameDatabase(gameDb(230));
        QByteArray bytes = game.data();
        bytes[offset] = value;
        return bytes;
    };
    SaveGameWriter kind3;
    kind3.addKind1Entry().addRawEntry(3).appendBytes(QByteArray(100, 'x'));
    SaveGameWriter badMagic;
    badMagic.appendBytes(QByteArray(80, '\x01'));
    SaveGameWriter negativeSize;
    // The walk goes on after the stored size, so a size of -600 taken at face value would send it
    // backwards.
    negativeSize.addFileWithSize("other", ".dat", -600, QByteArray(100, 'x'));

    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"shorter than the header", QByteArray("\x02\x01 mf", 5),
         "Data file seems to be corrupt. Wanted to read 4 bytes, could only read 3 bytes."},
        {"3 at offset 6", withHeaderByte(6, 3), Invalid},
        {"wrong signature", withHeaderByte(3, 'M'), Invalid},
        {"entry kind 3", kind3.data(), Invalid},
        {"entry magic", badMagic.data(), Invalid},
        {"negative stored size", negativeSize.data(), Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(load(c.bytes), c.message);
    }
}

TEST_F(SaveGameTest, DatabaseVersionRange) {
    // 203 and 244 are the ends of the accepted range, 202 and 245 their refused neighbours. The -3
    // also shows that the version is read as signed: as an unsigned 16-bit number the message
    // would say 65533.
    struct Case {
        int16_t version;
        QString message;
    } cases[] = {{202, "Unknown database version: 202"},
                 {203, ""},
                 {244, ""},
                 {245, "Unknown database version: 245"},
                 {-3, "Unknown database version: -3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        SaveGameWriter game;
        game.addGameDatabase(gameDb(c.version));
        EXPECT_EQ(load(game.data()), c.message);
    }
}

TEST_F(SaveGameTest, TheExtraHeaderByteStartsAtVersion225) {
    // The database header is followed by a byte that would be read as the date if the extra byte
    // were ignored; the date lands right only when the header is the right length.
    for (int16_t version : {224, 225}) {
        // 224 is the last version without the extra byte and 225 the first with it, so a limit
        // that is off by one fails for one of the two.
        SCOPED_TRACE(version);
        SaveGameWriter game;
        game.addGameDatabase(gameDb(version, 200, 2006)).addGameInfo(fmwriter::gameInfo(5));
        EXPECT_EQ(load(game.data()), "");
        EXPECT_EQ(db.gameDate.day, 200);
        EXPECT_EQ(db.gameID, 5);
    }
}

TEST_F(SaveGameTest, GameInfoBeforeDatabaseAndTrailingBytesInStoredFiles) {
    QByteArray info = fmwriter::gameInfo(4242);
    info.append(QByteArray(40, '\x7F'));  // the walk resumes after the stored size, not after 31 bytes
    QByteArray database = gameDb(240);
    database.append(QByteArray(500, '\x7F'));
    SaveGameWriter game;
    // Names are matched by exact case. These two hold complete databases of version 203 and come
    // first, so a match that ignored case would not end with version 240.
    game.addFile("GAME_DB", ".dat", gameDb(203, 1, 1999))
        .addFile("game_db", ".DAT", gameDb(203, 1, 1999))
        .addGameInfo(info)
        .addGameDatabase(database)
        .appendBytes(QByteArray(200, '\xEE'));  // never reached: both files found
    EXPECT_EQ(load(game.data()), "");
    EXPECT_EQ(db.gameID, 4242);
    EXPECT_EQ(db.databaseVersion, 240);
}

TEST_F(SaveGameTest, GameInfoHeaderFault) {
    QByteArray info = fmwriter::gameInfo(1);
    // Spoils the header inside the game info, not that of the saved game. The error keeps its
    // usual text and gains a second line that tells which stored file failed.
    info[6] = 3;
    SaveGameWriter game;
    game.addGameInfo(info);
    EXPECT_EQ(load(game.data()), Invalid + "\r\nCouldn't load game info.");
}

// A file in which the walk never meets the game database is no saved game: taking it for an empty
// one would let a shortlist saved from it replace a real one with an empty list and game id 0.
TEST_F(SaveGameTest, NoGameDatabaseIsRefused) {
    SaveGameWriter headerOnly;
    SaveGameWriter otherFiles;
    // A valid game info is not enough: without a game database the load is still refused.
    otherFiles.addFile("other", ".bin", QByteArray(10, 'z'))
        .addKind1Entry()
        .addGameInfo(fmwriter::gameInfo(9));
    // The game database's entry is cut short: fewer bytes are left than an entry needs.
    SaveGameWriter cut;
    // The header's 9 bytes and the 1,900 stored here take 1,909 of the 2,004 kept, which leaves 95
    // for this file's own entry and the start of the next.
    cut.addFile("big", ".bin", QByteArray(1900, 'b')).addGameDatabase(gameDb(230));
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"the 9-byte header alone", headerOnly.data()},
        {"other stored files only", otherFiles.data()},
        {"cut after 2,004 bytes", cut.data().left(2004)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(load(c.bytes), Invalid);
    }
}

// Nothing of the previous game survives a load that fails or reads less.
TEST_F(SaveGameTest, EachLoadStartsFromNothing) {
    SaveGameWriter full;
    full.addGameDatabase(gameDb(230, 59, 2004)).addGameInfo(fmwriter::gameInfo(-77));
    SaveGameWriter noInfo;
    noInfo.addGameDatabase(gameDb(240, 100, 2007));
    SaveGameWriter badVersion;
    badVersion.addGameInfo(fmwriter::gameInfo(12)).addGameDatabase(gameDb(250));

    ASSERT_EQ(load(full.data()), "");
    // This game has no game info, so the id has to drop from -77 to 0 instead of staying.
    EXPECT_EQ(load(noInfo.data()), "");
    EXPECT_EQ(db.databaseVersion, 240);
    EXPECT_EQ(db.gameDate.year, 2007);
    EXPECT_EQ(db.gameID, 0);

    // Fills the database again, so that the failing load that follows has values to clear. ASSERT
    // stops the test if this fails, as the zeros below would then prove nothing.
    ASSERT_EQ(load(full.data()), "");
    EXPECT_EQ(load(SaveGameWriter().data()), Invalid);
    EXPECT_EQ(db.databaseVersion, 0);
    EXPECT_EQ(db.gameID, 0);
    EXPECT_EQ(db.gameDate.day, 0);
    EXPECT_EQ(db.gameDate.year, 1900);
}

TEST_F(SaveGameTest, MissingFileIsAccessDenied) {
    // filePath only builds the name; no file is created.
    db.fileName = dir.filePath("missing.fm");
    try {
        db.load();
        FAIL();
    } catch (const AccessDeniedError& e) {
        EXPECT_EQ(e.message(),
                  "Couldn't access the file, make sure no other program is writing to the file.");
    }
}

TEST_F(SaveGameTest, TheSavedGameIsNeverWritten) {
    SaveGameWriter game;
    game.addGameDatabase(gameDb(230));
    const QString path = write(game.data());
    // Without write permission, opening the file for writing fails for an ordinary user, so a load
    // that asked for it would throw.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
    const QDateTime before = QFileInfo(path).lastModified();
    db.fileName = path;
    EXPECT_NO_THROW(db.load());
    // A new QFileInfo is made because an existing one may return the time it has cached. The
    // comparison of the bytes below also catches a write too quick to change the time.
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), game.data());
}
