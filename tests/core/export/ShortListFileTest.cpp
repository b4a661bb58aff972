/*
 * Saves and loads shortlist files and checks both the bytes on disk and the ids that come back.
 * Saved files are compared with bytes built by ShortlistBytes, while most load tests feed such
 * bytes, some of them altered, through a stream in memory. Two kinds of failure are kept apart: a
 * path that can't be read or written gives EAccessDeniedError, and content that can't be used
 * gives EFileCorruptError.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "ShortlistWriter.h"
#include "export/FMShortListFile.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

using fmwriter::ShortlistBytes;
using fmwriter::ShortlistRecord;
using varrow::EAccessDeniedError;
using varrow::EFileCorruptError;
using varrow::TFMShortListFile;

namespace {

// A file that can't be opened gives an empty array, the same as an empty file, so a comparison
// with expected content fails instead of stopping the test.
QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void WriteAll(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    // ASSERT_TRUE returns from this helper only, which is why it has to be void; the calling test
    // carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Copies the ids in index order, so comparing the vectors also checks order and duplicates.
std::vector<int32_t> Items(const TFMShortListFile& list) {
    std::vector<int32_t> items;
    for (int32_t i = 0; i < list.Count(); ++i) items.push_back(list.GetItem(i));
    return items;
}

const QString NotAShortlist = "The file doesn't seem to be a valid Shortlist file.";
const QString ShortRead = "Data file seems to be corrupt.";

}  // namespace

TEST(ShortListFile, SaveWritesTheLayout) {
    struct Case {
        const char* fileName;
        int32_t gameId;
        std::vector<int32_t> ids;
        QString name;
        int64_t size;
    };
    // The stored name is the file name without its last extension, so a.b.slf gives a.b and .slf
    // gives an empty name. The size is 23 bytes, plus two per character of the name, plus two more
    // if there is a name, plus four per id: Strikers with three ids takes 23 + 16 + 2 + 12 = 53.
    const Case cases[] = {
        {"x.slf", 0, {}, "x", 27},
        {".slf", 7, {5, -1}, "", 23 + 8},
        {"Strikers.slf", 0x12345678, {1, 99999, 1}, "Strikers", 23 + 16 + 2 + 12},
        {"a.b.slf", -3, {42}, "a.b", 23 + 6 + 2 + 4},
        {"no extension", 1, {}, "no extension", 23 + 24 + 2},
        {"Åsa Öberg.SLF", 2, {3}, "Åsa Öberg", 23 + 18 + 2 + 4},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        TFMShortListFile list;
        list.GameID = c.gameId;
        for (int32_t id : c.ids) list.Add(id);
        const QString path = dir.filePath(QString::fromUtf8(c.fileName));
        list.SaveToFile(path);
        const QByteArray bytes = ReadAll(path);
        // The size comes from the table and not from ShortlistBytes, so it checks the layout
        // independently of that helper.
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(bytes, ShortlistBytes({.gameId = c.gameId, .name = c.name, .uniqueIds = c.ids}));

        TFMShortListFile loaded;
        loaded.LoadFromFile(path);
        EXPECT_EQ(Items(loaded), c.ids);
    }
}

TEST(ShortListFile, SaveReplacesAnExistingFileAndLeavesNothingElse) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Keepers.slf");
    // The old content is far longer than the new, so bytes left over from it would show in the
    // comparison.
    WriteAll(path, QByteArray(4096, 'z'));
    TFMShortListFile list;
    list.Add(12);
    list.SaveToFile(path);
    EXPECT_EQ(ReadAll(path), ShortlistBytes({.name = "Keepers", .uniqueIds = {12}}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Keepers.slf"});
}

TEST(ShortListFile, SaveFailureIsAccessDeniedAndTouchesNothing) {
    QTemporaryDir dir;
    // A folder that already has the target's name makes the second path impossible to write.
    QDir(dir.path()).mkdir("taken.slf");
    for (const QString& path : {dir.filePath("missing/folder/x.slf"), dir.filePath("taken.slf")}) {
        SCOPED_TRACE(path.toStdString());
        TFMShortListFile list;
        list.Add(1);
        try {
            list.SaveToFile(path);
            ADD_FAILURE() << "no error";
        } catch (const EAccessDeniedError& e) {
            EXPECT_EQ(
                e.Message(),
                "Couldn't write to Shortlist File, make sure no other program is reading or writing to it.");
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"taken.slf"});
}

TEST(ShortListFile, LoadReadsIdsAndIgnoresWhatItDoesNotNeed) {
    struct Case {
        const char* name;
        ShortlistRecord layout;
        std::vector<int32_t> ids;
    };
    // A negative count loads as an empty list, and neither the byte at offset 9 nor a missing
    // closing byte stops the load.
    const Case cases[] = {
        {"another game's list", {.gameId = 777, .name = "Wingers", .uniqueIds = {4, 4, 9}}, {4, 4, 9}},
        {"unnamed list", {.name = "", .uniqueIds = {1, 2}}, {1, 2}},
        {"byte at offset 9 is not 01", {.name = "x", .uniqueIds = {3}, .markerByte = 0xEE}, {3}},
        {"no closing byte", {.name = "x", .uniqueIds = {8}, .closingByte = false}, {8}},
        {"negative count", {.name = "x", .uniqueIds = {}, .storedCount = -5}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varrow::TFMFileStream stream(std::make_unique<varrow::TMemorySource>(ShortlistBytes(c.layout)));
        TFMShortListFile list;
        // An id from before the load must be gone afterwards, because loading replaces the items
        // instead of adding to them.
        list.Add(1000);
        list.LoadFromStream(stream);
        EXPECT_EQ(Items(list), c.ids);
        // The game id in the stream isn't taken over, not even the 777 of the first case.
        EXPECT_EQ(list.GameID, 0);
    }
}

TEST(ShortListFile, DamagedFilesFailAndLeaveNoItems) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString messageStart;
    };
    QByteArray wrongVersion = ShortlistBytes({.name = "x"});
    wrongVersion[6] = 2;
    // The explicit length of 9 keeps the zero bytes, at which a plain C string would end. Five
    // bytes are too few for this start, so that case reports a short read and not a wrong kind of
    // file.
    const Case cases[] = {
        {"first byte 03",
         ShortlistBytes({.name = "x", .magic = QByteArray("\x03\x01\x66\x6C\x73\x2E\x01\x00\x00", 9)}),
         NotAShortlist},
        {"another version", wrongVersion, NotAShortlist},
        {"shorter than the magic", ShortlistBytes({}).left(5), ShortRead},
        {"more ids counted than present",
         ShortlistBytes({.name = "x", .uniqueIds = {1, 2}, .storedCount = 3}), ShortRead},
        {"a hostile count", ShortlistBytes({.name = "x", .uniqueIds = {1}, .storedCount = 0x7FFFFFFF}),
         ShortRead},
        {"name longer than the file", ShortlistBytes({.name = "x"}).left(16), ShortRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varrow::TFMFileStream stream(std::make_unique<varrow::TMemorySource>(c.bytes));
        TFMShortListFile list;
        list.Add(1000);
        try {
            list.LoadFromStream(stream);
            ADD_FAILURE() << "no error";
        } catch (const EFileCorruptError& e) {
            EXPECT_TRUE(e.Message().startsWith(c.messageStart)) << e.what();
        }
        // Neither the earlier id 1000 nor ids read before the failure may remain.
        EXPECT_EQ(list.Count(), 0);
    }
}

TEST(ShortListFile, MissingFileIsAccessDenied) {
    QTemporaryDir dir;
    TFMShortListFile list;
    try {
        list.LoadFromFile(dir.filePath("nothing.slf"));
        ADD_FAILURE() << "no error";
    } catch (const EAccessDeniedError& e) {
        EXPECT_EQ(e.Message(), "Couldn't read from Shortlist File, make sure the file exists.");
    }

    const QString bad = dir.filePath("bad.slf");
    WriteAll(bad, "\x03\x01\x66");
    // The file exists but holds three bytes, so the error is about its content and not about
    // access.
    EXPECT_THROW(list.LoadFromFile(bad), EFileCorruptError);
}
