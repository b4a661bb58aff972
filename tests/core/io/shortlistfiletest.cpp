/*
 * Checks ShortlistFile in both directions against bytes built separately by shortlistBytes. Saving
 * is compared byte for byte and by size, then loaded again; loading is fed variations and damage
 * through a FileStream over memory. Failures must fall into two classes: AccessDeniedError when
 * the file cannot be opened or created, FileCorruptError when its content is wrong. The loading
 * tests start from a list that already holds an item, so leftovers would show.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "core/base/errors.h"
#include "core/io/filestream.h"
#include "core/io/shortlistfile.h"
#include "writer/shortlistwriter.h"

using fmwriter::shortlistBytes;
using fmwriter::ShortlistRecord;
using varrow::AccessDeniedError;
using varrow::FileCorruptError;
using varrow::ShortlistFile;

namespace {

QByteArray readAll(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The assertion ends only this helper, not the calling test, so after a failed open the test runs
// on without the file.
void writeAll(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

std::vector<int32_t> items(const ShortlistFile& list) {
    std::vector<int32_t> items;
    for (int32_t i = 0; i < list.count(); ++i) items.push_back(list.item(i));
    return items;
}

const QString NotAShortlist = "The file doesn't seem to be a valid Shortlist file.";
const QString ShortRead = "Data file seems to be corrupt.";

}  // namespace

TEST(ShortlistFile, SaveWritesTheLayout) {
    struct Case {
        const char* fileName;
        int32_t gameId;
        std::vector<int32_t> ids;
        QString name;
        int64_t size;
    };
    // A file takes 23 bytes, plus 4 per id, plus 2 per character of the name and 2 more when the
    // name is not empty. "Strikers" with three ids gives 23 + 16 + 2 + 12 = 53. The stored name is
    // the file name without its last extension: "a.b.slf" gives "a.b", and ".slf" gives an empty
    // name.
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
        ShortlistFile list;
        list.gameID = c.gameId;
        for (int32_t id : c.ids) list.add(id);
        const QString path = dir.filePath(QString::fromUtf8(c.fileName));
        list.saveToFile(path);
        const QByteArray bytes = readAll(path);
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(bytes, shortlistBytes({.gameId = c.gameId, .name = c.name, .uniqueIds = c.ids}));

        ShortlistFile loaded;
        loaded.loadFromFile(path);
        // Order and duplicates survive the round trip: {1, 99999, 1} comes back as three items.
        EXPECT_EQ(items(loaded), c.ids);
    }
}

TEST(ShortlistFile, SaveReplacesAnExistingFileAndLeavesNothingElse) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Keepers.slf");
    // The old file is far longer than the new one, so bytes left behind its end would fail the
    // comparison.
    writeAll(path, QByteArray(4096, 'z'));
    ShortlistFile list;
    list.add(12);
    list.saveToFile(path);
    EXPECT_EQ(readAll(path), shortlistBytes({.name = "Keepers", .uniqueIds = {12}}));
    // A temporary file left in the folder by the save would appear in this listing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Keepers.slf"});
}

TEST(ShortlistFile, SaveFailureIsAccessDeniedAndTouchesNothing) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("taken.slf");
    // Two ways to fail: the parent folder does not exist, or a folder already has the file's name.
    for (const QString& path : {dir.filePath("missing/folder/x.slf"), dir.filePath("taken.slf")}) {
        SCOPED_TRACE(path.toStdString());
        ShortlistFile list;
        list.add(1);
        try {
            list.saveToFile(path);
            ADD_FAILURE() << "no error";
        } catch (const AccessDeniedError& e) {
            // The program's text, then the file and the system's reason on a line of their own.
            EXPECT_TRUE(
                e.message().startsWith("Couldn't write to Shortlist File, make sure no other program is "
                                       "reading or writing to it.\r\n"
                                       "Cannot create file \"" +
                                       path + "\". "))
                << e.message().toStdString();
            EXPECT_FALSE(e.message().endsWith("Unknown error"));
        }
    }
    // Folders are listed as well, so the failed saves may neither create the missing folder nor
    // remove the one in the way.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"taken.slf"});
}

TEST(ShortlistFile, LoadReadsIdsAndIgnoresWhatItDoesNotNeed) {
    struct Case {
        const char* name;
        ShortlistRecord layout;
        std::vector<int32_t> ids;
    };
    // None of these oddities is an error. A negative count in particular reads as an empty list
    // instead of being rejected.
    const Case cases[] = {
        {"another game's list", {.gameId = 777, .name = "Wingers", .uniqueIds = {4, 4, 9}}, {4, 4, 9}},
        {"unnamed list", {.name = "", .uniqueIds = {1, 2}}, {1, 2}},
        {"byte at offset 9 is not 01", {.name = "x", .uniqueIds = {3}, .markerByte = 0xEE}, {3}},
        {"no closing byte", {.name = "x", .uniqueIds = {8}, .closingByte = false}, {8}},
        {"negative count", {.name = "x", .uniqueIds = {}, .storedCount = -5}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varrow::FileStream stream(std::make_unique<varrow::MemorySource>(shortlistBytes(c.layout)));
        ShortlistFile list;
        // This item must be gone afterwards, as loading replaces the list and does not append to
        // it.
        list.add(1000);
        list.loadFromStream(stream);
        EXPECT_EQ(items(list), c.ids);
        // The id stored in the file, 777 in the first case, is not taken over by the load.
        EXPECT_EQ(list.gameID, 0);
    }
}

TEST(ShortlistFile, DamagedFilesFailAndLeaveNoItems) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString messageStart;
    };
    QByteArray wrongVersion = shortlistBytes({.name = "x"});
    // Offset 6 lies inside the nine-byte magic, so the change is reported as a wrong kind of file
    // and not as a short read.
    wrongVersion[6] = 2;
    // A complete but different magic gives NotAShortlist; running out of bytes at any point gives
    // ShortRead, even within the magic. A stored count is not believed: 3 with two ids present and
    // 0x7FFFFFFF with one id both end as short reads.
    const Case cases[] = {
        {"first byte 03",
         shortlistBytes({.name = "x", .magic = QByteArray("\x03\x01\x66\x6C\x73\x2E\x01\x00\x00", 9)}),
         NotAShortlist},
        {"another version", wrongVersion, NotAShortlist},
        {"shorter than the magic", shortlistBytes({}).left(5), ShortRead},
        {"more ids counted than present",
         shortlistBytes({.name = "x", .uniqueIds = {1, 2}, .storedCount = 3}), ShortRead},
        {"a hostile count", shortlistBytes({.name = "x", .uniqueIds = {1}, .storedCount = 0x7FFFFFFF}),
         ShortRead},
        {"name longer than the file", shortlistBytes({.name = "x"}).left(16), ShortRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varrow::FileStream stream(std::make_unique<varrow::MemorySource>(c.bytes));
        ShortlistFile list;
        list.add(1000);
        try {
            list.loadFromStream(stream);
            ADD_FAILURE() << "no error";
        } catch (const FileCorruptError& e) {
            // Only the start is compared, which leaves room for details after the fixed text.
            EXPECT_TRUE(e.message().startsWith(c.messageStart)) << e.what();
        }
        // A failed load must drop the earlier item as well as any ids read before the damage, such
        // as the two present when three are counted.
        EXPECT_EQ(list.count(), 0);
    }
}

TEST(ShortlistFile, MissingFileIsAccessDenied) {
    QTemporaryDir dir;
    ShortlistFile list;
    try {
        list.loadFromFile(dir.filePath("nothing.slf"));
        ADD_FAILURE() << "no error";
    } catch (const AccessDeniedError& e) {
        EXPECT_EQ(e.message(), "Couldn't read from Shortlist File, make sure the file exists.");
    }

    // This file exists and opens, so the same call now has to report corruption instead of denied
    // access.
    const QString bad = dir.filePath("bad.slf");
    writeAll(bad, "\x03\x01\x66");
    EXPECT_THROW(list.loadFromFile(bad), FileCorruptError);
}
