#include <gtest/gtest.h>

#include <memory>

#include "ByteWriter.h"
#include "database/CorruptData.h"
#include "database/FMDatabaseContainer.h"
#include "database/FMList.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

using namespace varrow;

namespace {

// A record with one int16 of its own before the base pair.
struct SmallRecord : TFMDatabaseEntity {
    int16_t Value = 0;
    void LoadFromStream(TFMFileStream& s, int16_t version) override {
        Value = s.ReadS16();
        TFMDatabaseEntity::LoadFromStream(s, version);
    }
};

struct SmallTable : TFMTable<SmallRecord> {
    SmallTable() : TFMTable("Club", "TSmallContainer") {}
    std::unique_ptr<TFMDatabaseEntity> CreateEntity(uint8_t type) override {
        if (type != 0) RaiseUnknownRecordType(KindWord(), type);
        return std::make_unique<SmallRecord>();
    }
    void Convert() {
        ConvertEach("Small", [](TFMDatabaseEntity& r) { static_cast<SmallRecord&>(r).Value += 1; });
    }
};

fmwriter::ByteWriter& Record(fmwriter::ByteWriter& w, int16_t value, int32_t unique) {
    return w.U8(0).S16(value).S32(value * 10).S32(unique);
}

TFMFileStream StreamOf(const QByteArray& bytes) { return TFMFileStream(std::make_unique<TMemorySource>(bytes)); }

}  // namespace

TEST(FMDatabaseContainer, LoadsRecordsInOrderWithProgressAndIndex) {
    fmwriter::ByteWriter w;
    w.S32(3);
    Record(w, 5, 100);
    Record(w, 6, 200);
    Record(w, 7, 100);
    TFMFileStream s = StreamOf(w.Data());
    SmallTable table;
    std::vector<int> progress;
    table.OnProgress = [&](int p) { progress.push_back(p); };
    table.LoadFromStream(s, 230);

    ASSERT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Get(0)->Value, 5);
    EXPECT_EQ(table.Get(2)->RowID, 70);
    EXPECT_EQ(table.GetByIndex(3), nullptr);
    EXPECT_EQ(table.GetByIndex(-1), nullptr);
    EXPECT_EQ(progress, (std::vector<int>{33, 66, 100}));
    // The later of two records with the same unique id wins the index; both stay in the list.
    EXPECT_EQ(table.FindByUniqueID(100), table.Get(2));
    EXPECT_EQ(table.FindByUniqueID(200), table.Get(1));
    EXPECT_EQ(table.FindByUniqueID(300), nullptr);
}

TEST(FMDatabaseContainer, EmptyTableReadsOnlyItsCount) {
    fmwriter::ByteWriter w;
    w.S32(0).U8(0x42);
    TFMFileStream s = StreamOf(w.Data());
    SmallTable table;
    int calls = 0;
    table.OnProgress = [&](int) { ++calls; };
    table.LoadFromStream(s, 230);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(s.ReadU8(), 0x42);
}

TEST(FMDatabaseContainer, RecordFailuresAreWrappedWithNumberPositionAndVersion) {
    struct Case {
        const char* name;
        std::function<void(fmwriter::ByteWriter&)> third;
        int64_t position;
        QString inner;
    } cases[] = {
        {"truncated record", [](fmwriter::ByteWriter& w) { w.U8(0).S16(1).S32(2); }, 33,
         "Data file seems to be corrupt. Wanted to read 4 bytes, could only read 0 bytes."},
        {"unknown record type", [](fmwriter::ByteWriter& w) { w.U8(99).Filler(20); }, 27,
         "Club data seems to be corrupt, make sure the saved game can be loaded by FM!\r\nRecord Type: 99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fmwriter::ByteWriter w;
        w.S32(3);
        Record(w, 1, 1);
        Record(w, 2, 2);
        c.third(w);
        TFMFileStream s = StreamOf(w.Data());
        SmallTable table;
        try {
            table.LoadFromStream(s, 231);
            FAIL();
        } catch (const EFMLoadError& e) {
            EXPECT_EQ(e.Position, c.position);
            EXPECT_EQ(e.Message(), QStringLiteral("Error Loading Entity Number: 2\r\nFile Position: %1\r\n"
                                                  "Database Version: 231\r\n")
                                           .arg(c.position) +
                                       c.inner);
        }
        EXPECT_EQ(table.Count(), 2);
    }
}

TEST(FMDatabaseContainer, OutOfMemoryNamesTheRecordAndTable) {
    struct HungryTable : SmallTable {
        std::unique_ptr<TFMDatabaseEntity> CreateEntity(uint8_t) override { throw std::bad_alloc(); }
    };
    fmwriter::ByteWriter w;
    w.S32(1).U8(0);
    TFMFileStream s = StreamOf(w.Data());
    HungryTable table;
    try {
        table.LoadFromStream(s, 230);
        FAIL();
    } catch (const EFMLoadError& e) {
        EXPECT_EQ(e.Message(), "Out of memory while loading Entity Number: 0 from: TSmallContainer");
        EXPECT_EQ(e.Position, 5);
    }
}

TEST(FMDatabaseContainer, NegativeOrHugeCountsDoNotAllocate) {
    {
        fmwriter::ByteWriter w;
        w.S32(-4);
        TFMFileStream s = StreamOf(w.Data());
        SmallTable table;
        try {
            table.LoadFromStream(s, 230);
            FAIL();
        } catch (const EFileCorruptError& e) {
            EXPECT_EQ(e.Message(), CorruptDataMessage("Club", "Record Count: ", -4));
        }
    }
    {
        fmwriter::ByteWriter w;
        w.S32(0x7FFFFFFF);
        Record(w, 1, 1);
        TFMFileStream s = StreamOf(w.Data());
        SmallTable table;
        EXPECT_THROW(table.LoadFromStream(s, 230), EFMLoadError);
        EXPECT_EQ(table.Count(), 1);
    }
}

TEST(FMDatabaseContainer, ConversionPassReportsStatusAndProgress) {
    fmwriter::ByteWriter w;
    w.S32(2);
    Record(w, 1, 1);
    Record(w, 2, 2);
    TFMFileStream s = StreamOf(w.Data());
    SmallTable table;
    table.LoadFromStream(s, 230);
    QStringList status;
    std::vector<int> progress;
    table.OnStatus = [&](const QString& t) { status << t; };
    table.OnProgress = [&](int p) { progress.push_back(p); };
    table.Convert();
    EXPECT_EQ(status, QStringList{"Converting Small Indexes"});
    EXPECT_EQ(progress, (std::vector<int>{50, 100}));
    EXPECT_EQ(table.Get(1)->Value, 3);
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.FindByUniqueID(1), nullptr);
}

TEST(FMList, StoredIndexesBecomeReferencesOrNil) {
    fmwriter::ByteWriter tableBytes;
    tableBytes.S32(3);
    for (int i = 0; i < 3; ++i) Record(tableBytes, static_cast<int16_t>(i), i);
    TFMFileStream ts = StreamOf(tableBytes.Data());
    SmallTable table;
    table.LoadFromStream(ts, 230);

    fmwriter::ByteWriter w;
    w.RefList8({0, 5, -1}).RefList16({2}).S32(1);
    TFMFileStream s = StreamOf(w.Data());
    TFMTypedList<SmallRecord> a, b;
    a.LoadByteCounted(s);
    b.LoadWordCounted(s);
    b.LoadIndexes(s, 1);
    EXPECT_EQ(a.StoredIndex(1), 5);
    EXPECT_EQ(a.GetItem(0), nullptr);
    a.ConvertIndexes(table);
    b.ConvertIndexes(table);
    ASSERT_EQ(a.Count(), 3);
    EXPECT_EQ(a.Get(0), table.Get(0));
    EXPECT_EQ(a.Get(1), nullptr);
    EXPECT_EQ(a.Get(2), nullptr);
    EXPECT_EQ(a.GetItem(3), nullptr);
    ASSERT_EQ(b.Count(), 2);
    EXPECT_EQ(b.Get(0), table.Get(2));
    EXPECT_EQ(b.Get(1), table.Get(1));
}
