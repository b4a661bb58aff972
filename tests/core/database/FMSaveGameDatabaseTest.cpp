#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ByteWriter.h"
#include "GameDatabaseWriter.h"
#include "SaveGameWriter.h"
#include "database/FMSaveGameDatabase.h"
#include "savefile/LoadErrors.h"

using namespace varrow;
using fmwriter::ByteWriter;
using fmwriter::SaveGameWriter;

namespace {

const QString Invalid = "The file doesn't seem to be a valid FM saved game.";

// A game database with empty tables.
QByteArray GameDb(int16_t version, uint16_t day = 214, uint16_t year = 2005) {
    fmwriter::GameDatabaseOptions options;
    options.version = version;
    options.gameDay = day;
    options.gameYear = year;
    return fmwriter::GameDatabase({}, options);
}

class SaveGameTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes) {
        const QString path = dir.filePath(QStringLiteral("game%1.fm").arg(++files));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Loads the bytes; returns the error message, or an empty string on success.
    QString Load(const QByteArray& bytes) {
        db.FileName = Write(bytes);
        try {
            db.Load();
        } catch (const EVarrowError& e) {
            return e.Message();
        }
        return {};
    }
    QTemporaryDir dir;
    int files = 0;
    TFMSaveGameDatabase db;
};

}  // namespace

TEST_F(SaveGameTest, ReadsVersionDateAndGameId) {
    SaveGameWriter game;
    game.AddKind0Entry().AddKind1Entry().AddGameDatabase(GameDb(230, 59, 2004)).AddGameInfo(fmwriter::GameInfo(-77));
    QStringList status;
    db.SetOnStatus([&](const QString& s) { status << s; });
    EXPECT_EQ(Load(game.Data()), "");
    EXPECT_EQ(db.DatabaseVersion, 230);
    EXPECT_EQ(db.GameDate.Day, 59);
    EXPECT_EQ(db.GameDate.Year, 2004);
    EXPECT_EQ(db.GameID, -77);
    EXPECT_EQ(status.mid(0, 2), (QStringList{"Clearing Memory", "Finding game_db.dat"}));
    EXPECT_EQ(CurrentDatabase, &db);
}

TEST_F(SaveGameTest, HeaderAndEntryFaults) {
    auto withHeaderByte = [](int offset, char value) {
        SaveGameWriter game;
        game.AddGameDatabase(GameDb(230));
        QByteArray bytes = game.Data();
        bytes[offset] = value;
        return bytes;
    };
    SaveGameWriter kind3;
    kind3.AddKind1Entry().AddRawEntry(3).AppendBytes(QByteArray(100, 'x'));
    SaveGameWriter badMagic;
    badMagic.AppendBytes(QByteArray(80, '\x01'));
    SaveGameWriter negativeSize;
    negativeSize.AddFileWithSize("other", ".dat", -600, QByteArray(100, 'x'));

    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"shorter than the header", QByteArray("\x02\x01 mf", 5),
         "Data file seems to be corrupt. Wanted to read 4 bytes, could only read 3 bytes."},
        {"3 at offset 6", withHeaderByte(6, 3), Invalid},
        {"wrong signature", withHeaderByte(3, 'M'), Invalid},
        {"entry kind 3", kind3.Data(), Invalid},
        {"entry magic", badMagic.Data(), Invalid},
        {"negative stored size", negativeSize.Data(), Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Load(c.bytes), c.message);
    }
}

TEST_F(SaveGameTest, DatabaseVersionRange) {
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
        game.AddGameDatabase(GameDb(c.version));
        EXPECT_EQ(Load(game.Data()), c.message);
    }
}

TEST_F(SaveGameTest, TheExtraHeaderByteStartsAtVersion225) {
    // The database header is followed by a byte that would be read as the date if the extra byte
    // were ignored; the date lands right only when the header is the right length.
    for (int16_t version : {224, 225}) {
        SCOPED_TRACE(version);
        SaveGameWriter game;
        game.AddGameDatabase(GameDb(version, 200, 2006)).AddGameInfo(fmwriter::GameInfo(5));
        EXPECT_EQ(Load(game.Data()), "");
        EXPECT_EQ(db.GameDate.Day, 200);
        EXPECT_EQ(db.GameID, 5);
    }
}

TEST_F(SaveGameTest, GameInfoBeforeDatabaseAndTrailingBytesInStoredFiles) {
    QByteArray info = fmwriter::GameInfo(4242);
    info.append(QByteArray(40, '\x7F'));  // the walk resumes after the stored size, not after 31 bytes
    QByteArray database = GameDb(240);
    database.append(QByteArray(500, '\x7F'));
    SaveGameWriter game;
    game.AddFile("GAME_DB", ".dat", GameDb(203, 1, 1999))
        .AddFile("game_db", ".DAT", GameDb(203, 1, 1999))
        .AddGameInfo(info)
        .AddGameDatabase(database)
        .AppendBytes(QByteArray(200, '\xEE'));  // never reached: both files found
    EXPECT_EQ(Load(game.Data()), "");
    EXPECT_EQ(db.GameID, 4242);
    EXPECT_EQ(db.DatabaseVersion, 240);
}

TEST_F(SaveGameTest, GameInfoHeaderFault) {
    QByteArray info = fmwriter::GameInfo(1);
    info[6] = 3;
    SaveGameWriter game;
    game.AddGameInfo(info);
    EXPECT_EQ(Load(game.Data()), Invalid + "\r\nCouldn't load game info.");
}

TEST_F(SaveGameTest, MissingDatabaseLoadsNothingWithoutError) {
    SaveGameWriter game;
    game.AddFile("other", ".bin", QByteArray(10, 'z')).AddKind1Entry();
    EXPECT_EQ(Load(game.Data()), "");
    EXPECT_EQ(db.DatabaseVersion, 0);
}

TEST_F(SaveGameTest, MissingFileIsAccessDenied) {
    db.FileName = dir.filePath("missing.fm");
    try {
        db.Load();
        FAIL();
    } catch (const EAccessDeniedError& e) {
        EXPECT_EQ(e.Message(), "Couldn't access the file, make sure no other program is writing to the file.");
    }
}

TEST_F(SaveGameTest, TheSavedGameIsNeverWritten) {
    SaveGameWriter game;
    game.AddGameDatabase(GameDb(230));
    const QString path = Write(game.Data());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
    const QDateTime before = QFileInfo(path).lastModified();
    db.FileName = path;
    EXPECT_NO_THROW(db.Load());
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), game.Data());
}
