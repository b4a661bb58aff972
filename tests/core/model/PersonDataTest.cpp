/*
 * Writes small record tables into memory with the fmwriter helpers, loads them back through the
 * matching containers and compares the values. The bytes go from a ByteWriter to a memory-backed
 * stream and on to LoadFromStream, which also takes the database version. In the three reading
 * tests a known integer follows the table, so a wrong record length shows even when the fields
 * look right. The last test feeds the same containers a refused record type and checks the error
 * text and what the table still holds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "PersonDataRecords.h"
#include "model/FMNonPlayingData.h"
#include "model/FMPersonData.h"
#include "model/FMPlayingData.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

using namespace varrow;

namespace {

// A loader that stops a byte early reads a shifted number here, and one that runs a byte too far
// finds too few bytes left.
constexpr int32_t Sentinel = 0x5EA1ED00;

// The stream takes ownership of the memory source.
TFMFileStream StreamOver(const QByteArray& bytes) {
    return TFMFileStream(std::make_unique<TMemorySource>(bytes));
}

}  // namespace

TEST(PersonDataTable, ReadsEightSignedValuesThenTheBasePair) {
    fmwriter::PersonDataRecord first;
    first.Attributes = {1, 2, 3, 4, 5, 6, 7, 20};
    first.RowID = 7;
    first.UniqueID = 1001;
    fmwriter::PersonDataRecord second;
    // The limits of a signed byte: read as unsigned, -1 would come back as 255 and -128 as 128.
    second.Attributes = {-1, 127, -128, 0, 9, 10, 11, 12};
    second.RowID = 8;
    second.UniqueID = 1002;
    fmwriter::ByteWriter out;
    fmwriter::WritePlainTable(out, {first, second}, &fmwriter::WritePersonData);
    out.S32(Sentinel);

    TFMFileStream stream = StreamOver(out.Data());
    TFMPersonDataContainer table;
    table.LoadFromStream(stream, 230);

    ASSERT_EQ(table.Count(), 2);
    const TFMPersonData* a = table.Get(0);
    EXPECT_EQ(a->Attribute(TFMPersonAttribute::Adaptability), 1);
    EXPECT_EQ(a->Attribute(TFMPersonAttribute::Temperament), 7);
    EXPECT_EQ(a->Attribute(TFMPersonAttribute::Controversy), 20);
    EXPECT_EQ(a->RowID, 7);
    EXPECT_EQ(a->UniqueID, 1001);
    const TFMPersonData* b = table.FindByUniqueID(1002);
    // Compares addresses: the lookup must give the record stored in the table, not an equal one.
    ASSERT_EQ(b, table.Get(1));
    EXPECT_EQ(b->Attribute(TFMPersonAttribute::Adaptability), -1);
    EXPECT_EQ(b->Attribute(TFMPersonAttribute::Ambition), 127);
    EXPECT_EQ(b->Attribute(TFMPersonAttribute::Loyality), -128);
    EXPECT_EQ(stream.ReadS32(), Sentinel);
}

TEST(PlayingDataTable, ReadsSeventyNineValuesSkipsOneByteThenTheBasePair) {
    fmwriter::PlayingDataRecord record;
    // Runs from -40 to 38, so no two slots share a value and both signs occur.
    for (int i = 0; i < 79; ++i) record.Values[i] = static_cast<int8_t>(i - 40);
    record.RowID = 3;
    record.UniqueID = 77;
    fmwriter::ByteWriter out;
    fmwriter::WritePlainTable(out, {record, fmwriter::PlayingDataRecord{}}, &fmwriter::WritePlayingData);
    out.S32(Sentinel);

    TFMFileStream stream = StreamOver(out.Data());
    TFMPlayingDataContainer table;
    table.LoadFromStream(stream, 244);

    ASSERT_EQ(table.Count(), 2);
    const TFMPlayingData* data = table.Get(0);
    for (int i = 0; i < 79; ++i) EXPECT_EQ(data->Values[i], i - 40) << "byte " << i;
    EXPECT_EQ(data->Rating(TFMPosition::Goalkeeper), -40);
    EXPECT_EQ(data->Rating(TFMPosition::WingBackRight), 24 - 40);
    // The 25 position ratings come first in Values, so Crossing is slot 25 and expects 25 - 40 =
    // -15.
    EXPECT_EQ(data->Attribute(TFMAttribute::Crossing), 25 - 40);
    EXPECT_EQ(data->Attribute(TFMAttribute::Penalties), 33 - 40);
    EXPECT_EQ(data->Attribute(TFMAttribute::Concentration), 78 - 40);
    EXPECT_EQ(data->RowID, 3);
    EXPECT_EQ(data->UniqueID, 77);
    EXPECT_EQ(stream.ReadS32(), Sentinel);
}

TEST(NonPlayingDataTable, KeepsTheTwentySevenBytesAroundTheSkippedSeven) {
    fmwriter::NonPlayingDataRecord record;
    // 200 to 226 lie above 127, so a signed read would turn them negative.
    for (int i = 0; i < 27; ++i) record.Values[i] = static_cast<uint8_t>(200 + i);
    record.RowID = 4;
    record.UniqueID = 99;
    fmwriter::ByteWriter out;
    fmwriter::WritePlainTable(out, {record}, &fmwriter::WriteNonPlayingData);
    out.S32(Sentinel);

    TFMFileStream stream = StreamOver(out.Data());
    TFMNonPlayingDataContainer table;
    table.LoadFromStream(stream, 203);

    ASSERT_EQ(table.Count(), 1);
    for (int i = 0; i < 27; ++i) EXPECT_EQ(table.Get(0)->Values[i], 200 + i) << "byte " << i;
    EXPECT_EQ(table.Get(0)->RowID, 4);
    EXPECT_EQ(table.Get(0)->UniqueID, 99);
    EXPECT_EQ(stream.ReadS32(), Sentinel);
}

TEST(DataTables, RefuseEveryRecordTypeButZero) {
    // The tables are handled through their common base, so one loop covers them. The case with
    // type 255 also shows that the message prints the byte unsigned.
    struct Case {
        const char* kind;
        std::function<std::unique_ptr<TFMDatabaseContainer>()> makeTable;
        std::function<void(fmwriter::ByteWriter&)> writeGoodRecord;
        uint8_t type;
        const char* message;
    };
    const Case cases[] = {
        {"person data", [] { return std::make_unique<TFMPersonDataContainer>(); },
         [](fmwriter::ByteWriter& out) { fmwriter::WritePersonData(out, {}); }, 1,
         "Person Data data seems to be corrupt, make sure the saved game can be loaded by FM!\r\nRecord "
         "Type: 1"},
        {"playing data", [] { return std::make_unique<TFMPlayingDataContainer>(); },
         [](fmwriter::ByteWriter& out) { fmwriter::WritePlayingData(out, {}); }, 1,
         "Playing Data data seems to be corrupt, make sure the saved game can be loaded by FM!\r\nRecord "
         "Type: 1"},
        {"non-playing data", [] { return std::make_unique<TFMNonPlayingDataContainer>(); },
         [](fmwriter::ByteWriter& out) { fmwriter::WriteNonPlayingData(out, {}); }, 255,
         "Non Playing Data data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n"
         "Record Type: 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // One good record first, so the error names the second entity and the position after its type.
        fmwriter::ByteWriter out;
        // Builds the table by hand: a 32-bit count of 2, then type 0 for the record that must
        // load.
        out.S32(2).U8(0);
        c.writeGoodRecord(out);
        // The count and the first type take 5 bytes, so after a good record of n bytes the bad
        // type ends at position 6 + n.
        const int64_t afterType = out.Size() + 1;
        // The spare bytes make sure that the type, and not the end of the data, raises the error.
        out.U8(c.type).Filler(100);

        auto table = c.makeTable();
        TFMFileStream stream = StreamOver(out.Data());
        try {
            table->LoadFromStream(stream, 230);
            ADD_FAILURE() << "no error";
        } catch (const EFMLoadError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Error Loading Entity Number: 1\r\nFile Position: %1\r\n"
                                                  "Database Version: 230\r\n")
                                           .arg(afterType) +
                                       QString::fromLatin1(c.message));
        }
        // The record read before the failure stays in the table; the refused one is not added.
        EXPECT_EQ(table->Count(), 1);
    }
}
