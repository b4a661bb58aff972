/*
 * Builds small byte streams in memory, loads them through a minimal record type and table, and
 * checks what the table holds or which error it raises. The stream layout is a 32-bit count, then
 * for each record a type byte, the record's own field and the base pair, so expected file
 * positions can be worked out by hand. The record, table and stream helpers are shared by the
 * tests, while each test builds its own table and bytes. The last test loads a table first and
 * then resolves separately read index lists against it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "core/base/errors.h"
#include "core/io/filestream.h"
#include "core/records/corruptdata.h"
#include "core/records/databasetable.h"
#include "core/records/recordrefs.h"
#include "writer/bytewriter.h"

using namespace varrow;

namespace {

// A record with one int16 of its own before the base pair.
struct SmallRecord : DatabaseRecord {
    int16_t value = 0;
    // The type byte is already consumed when this runs, since the table needs it to choose the
    // record class. The own field must be read before the base call, matching the order in which
    // record() writes them.
    void loadFromStream(FileStream& s, int16_t version) override {
        value = s.readS16();
        DatabaseRecord::loadFromStream(s, version);
    }
};

struct SmallTable : TypedTable<SmallRecord> {
    // The first word turns up in corrupt-data messages ("Club data seems to be corrupt"), the
    // second in the out-of-memory message.
    SmallTable() : TypedTable("Club", "TSmallContainer") {}
    DatabaseRecord* createEntity(uint8_t type, RecordArena& arena) override {
        if (type != 0) raiseUnknownRecordType(kindWord(), type);
        return arena.create<SmallRecord>();
    }
    void convert() {
        // The downcast holds because createEntity makes nothing but SmallRecord. Adding 1 leaves a
        // visible trace that the pass reached a record.
        convertEach("Small", [](DatabaseRecord& r) { static_cast<SmallRecord&>(r).value += 1; });
    }
};

// Writes 11 bytes: type 0 (1), value (2), row id (4) and unique id (4). The row id is ten times
// the value, so a test can tell from it which record was read.
fmwriter::ByteWriter& record(fmwriter::ByteWriter& w, int16_t value, int32_t unique) {
    return w.U8(0).S16(value).S32(value * 10).S32(unique);
}

FileStream streamOf(const QByteArray& bytes) {
    return FileStream(std::make_unique<MemorySource>(bytes));
}

}  // namespace

TEST(DatabaseTable, LoadsRecordsInOrderWithProgressAndIndex) {
    fmwriter::ByteWriter w;
    w.S32(3);
    record(w, 5, 100);
    record(w, 6, 200);
    record(w, 7, 100);
    FileStream s = streamOf(w.data());
    SmallTable table;
    std::vector<int> progress;
    table.onProgress = [&](int p) { progress.push_back(p); };
    table.loadFromStream(s, 230);

    ASSERT_EQ(table.count(), 3);
    EXPECT_EQ(table.get(0)->value, 5);
    EXPECT_EQ(table.get(2)->rowID, 70);
    EXPECT_EQ(table.byIndex(3), nullptr);
    EXPECT_EQ(table.byIndex(-1), nullptr);
    // Percentages are of records done, rounded down: 1 of 3 gives 33, 2 of 3 gives 66.
    EXPECT_EQ(progress, (std::vector<int>{33, 66, 100}));
    // The later of two records with the same unique id wins the index; both stay in the list.
    EXPECT_EQ(table.findByUniqueID(100), table.get(2));
    EXPECT_EQ(table.findByUniqueID(200), table.get(1));
    EXPECT_EQ(table.findByUniqueID(300), nullptr);
}

// The index by unique id is built when first asked for; it follows records read after a lookup,
// forgets them when the table is cleared, and two threads asking first at once both find.
TEST(DatabaseTable, IndexFollowsLaterLoadsAndClearing) {
    SmallTable table;
    fmwriter::ByteWriter first;
    record(first.S32(2), 1, 100);
    record(first, 2, 200);
    FileStream s1 = streamOf(first.data());
    table.loadFromStream(s1, 230);
    EXPECT_EQ(table.findByUniqueID(200), table.get(1));
    EXPECT_EQ(table.findByUniqueID(300), nullptr);

    fmwriter::ByteWriter second;
    // A second load appends, so these become items 2 and 3. Unique id 100 now occurs at items 0
    // and 3, and the later one must win.
    record(second.S32(2), 3, 300);
    record(second, 4, 100);
    FileStream s2 = streamOf(second.data());
    table.loadFromStream(s2, 230);
    DatabaseRecord* found[2] = {};
    {
        // The inner block ends by joining the thread, so both results are written before they are
        // compared. Each thread writes its own array element.
        std::jthread other([&] { found[1] = table.findByUniqueID(300); });
        found[0] = table.findByUniqueID(100);
    }
    EXPECT_EQ(found[0], table.get(3));
    EXPECT_EQ(found[1], table.get(2));
    EXPECT_EQ(table.findByUniqueID(200), table.get(1));

    table.clear();
    EXPECT_EQ(table.findByUniqueID(100), nullptr);
}

TEST(DatabaseTable, EmptyTableReadsOnlyItsCount) {
    fmwriter::ByteWriter w;
    // The extra byte is a marker: reading it back afterwards proves the load stopped right after
    // the count.
    w.S32(0).U8(0x42);
    FileStream s = streamOf(w.data());
    SmallTable table;
    int calls = 0;
    table.onProgress = [&](int) { ++calls; };
    table.loadFromStream(s, 230);
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(s.readU8(), 0x42);
}

TEST(DatabaseTable, RecordFailuresAreWrappedWithNumberPositionAndVersion) {
    struct Case {
        const char* name;
        std::function<void(fmwriter::ByteWriter&)> third;
        int64_t position;
        QString inner;
    } cases[] = {
        {"truncated record", [](fmwriter::ByteWriter& w) { w.U8(0).S16(1).S32(2); }, 33,
         "Data file seems to be corrupt. Wanted to read 4 bytes, could only read 0 bytes."},
        {"unknown record type", [](fmwriter::ByteWriter& w) { w.U8(99).filler(20); }, 27,
         "Club data seems to be corrupt, make sure the saved game can be loaded by FM!\r\nRecord Type: 99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fmwriter::ByteWriter w;
        w.S32(3);
        record(w, 1, 1);
        record(w, 2, 2);
        c.third(w);
        FileStream s = streamOf(w.data());
        SmallTable table;
        try {
            table.loadFromStream(s, 231);
            FAIL();
        } catch (const LoadError& e) {
            EXPECT_EQ(e.position, c.position);
            EXPECT_EQ(e.message(), QStringLiteral("Error Loading Entity Number: 2\r\nFile Position: %1\r\n"
                                                  "Database Version: 231\r\n")
                                           .arg(c.position) +
                                       c.inner);
        }
        // The failed record, number 2 counting from zero, is not kept, but the two before it stay
        // in the table.
        EXPECT_EQ(table.count(), 2);
    }
}

TEST(DatabaseTable, OutOfMemoryNamesTheRecordAndTable) {
    struct HungryTable : SmallTable {
        DatabaseRecord* createEntity(uint8_t, RecordArena&) override { throw std::bad_alloc(); }
    };
    fmwriter::ByteWriter w;
    // The 4-byte count and the type byte put the stream at 5 when creation throws.
    w.S32(1).U8(0);
    FileStream s = streamOf(w.data());
    HungryTable table;
    try {
        table.loadFromStream(s, 230);
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_EQ(e.message(), "Out of memory while loading Entity Number: 0 from: TSmallContainer");
        EXPECT_EQ(e.position, 5);
    }
}

TEST(DatabaseTable, NegativeOrHugeCountsDoNotAllocate) {
    {
        fmwriter::ByteWriter w;
        w.S32(-4);
        FileStream s = streamOf(w.data());
        SmallTable table;
        try {
            table.loadFromStream(s, 230);
            FAIL();
        } catch (const FileCorruptError& e) {
            EXPECT_EQ(e.message(), corruptDataMessage("Club", "Record Count: ", -4));
        }
    }
    {
        fmwriter::ByteWriter w;
        // The count is positive, so loading starts; the data runs out at the second record,
        // leaving one in the table.
        w.S32(0x7FFFFFFF);
        record(w, 1, 1);
        FileStream s = streamOf(w.data());
        SmallTable table;
        EXPECT_THROW(table.loadFromStream(s, 230), LoadError);
        EXPECT_EQ(table.count(), 1);
    }
}

TEST(DatabaseTable, ConversionPassReportsStatusAndProgress) {
    fmwriter::ByteWriter w;
    w.S32(2);
    record(w, 1, 1);
    record(w, 2, 2);
    FileStream s = streamOf(w.data());
    SmallTable table;
    table.loadFromStream(s, 230);
    QStringList status;
    std::vector<int> progress;
    table.onStatus = [&](const QString& t) { status << t; };
    table.onProgress = [&](int p) { progress.push_back(p); };
    table.convert();
    EXPECT_EQ(status, QStringList{"Converting Small Indexes"});
    EXPECT_EQ(progress, (std::vector<int>{50, 100}));
    // The second record was loaded with value 2, and the conversion added 1.
    EXPECT_EQ(table.get(1)->value, 3);
    table.clear();
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.findByUniqueID(1), nullptr);
}

TEST(RecordRefs, StoredIndexesBecomeReferencesOrNil) {
    fmwriter::ByteWriter tableBytes;
    tableBytes.S32(3);
    for (int i = 0; i < 3; ++i) record(tableBytes, static_cast<int16_t>(i), i);
    FileStream ts = streamOf(tableBytes.data());
    SmallTable table;
    table.loadFromStream(ts, 230);

    fmwriter::ByteWriter w;
    // Three forms in a row: a list with a byte count, one with a word count, and a bare 32-bit
    // index whose count the caller supplies.
    w.refList8({0, 5, -1}).refList16({2}).S32(1);
    FileStream s = streamOf(w.data());
    TypedRecordRefs<SmallRecord> a, b;
    a.loadByteCounted(s);
    b.loadWordCounted(s);
    // Appends to what the word-counted list left, so b holds indexes 2 and 1.
    b.loadIndexes(s, 1);
    EXPECT_EQ(a.storedIndex(1), 5);
    // Until conversion an entry has only its stored index, and asking for the record gives null.
    EXPECT_EQ(a.item(0), nullptr);
    a.convertIndexes(table);
    b.convertIndexes(table);
    ASSERT_EQ(a.count(), 3);
    EXPECT_EQ(a.get(0), table.get(0));
    // Index 5 lies past the three records and -1 below them; both become null yet keep their
    // places, so the count stays 3.
    EXPECT_EQ(a.get(1), nullptr);
    EXPECT_EQ(a.get(2), nullptr);
    EXPECT_EQ(a.item(3), nullptr);
    ASSERT_EQ(b.count(), 2);
    EXPECT_EQ(b.get(0), table.get(2));
    EXPECT_EQ(b.get(1), table.get(1));
}
