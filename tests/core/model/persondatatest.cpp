/*
 * Writes the plain tables of person data, playing data and non-playing data to memory, loads them
 * back and checks values, IDs and errors. Three tests append Sentinel to the bytes, load the table
 * and then read on from the same stream: Sentinel comes out only if the records took exactly their
 * own bytes, so the load has to come first. The last test puts a record of a refused type behind a
 * good one and compares the whole message of the LoadError.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/base/errors.h"
#include "core/io/filestream.h"
#include "core/model/nonplayingdata.h"
#include "core/model/persondata.h"
#include "core/model/playingdata.h"
#include "writer/persondatarecords.h"

using namespace varrow;

namespace {

constexpr int32_t Sentinel = 0x5EA1ED00;

// The stream owns its source and goes to the test by value, so the test can read on from it after
// the table is loaded.
FileStream streamOver(const QByteArray& bytes) {
    return FileStream(std::make_unique<MemorySource>(bytes));
}

}  // namespace

TEST(PersonDataTable, ReadsEightSignedValuesThenTheBasePair) {
    fmwriter::PersonDataRecord first;
    first.attributes = {1, 2, 3, 4, 5, 6, 7, 20};
    first.rowID = 7;
    first.uniqueID = 1001;
    fmwriter::PersonDataRecord second;
    // 127 and -128 are the ends of a signed byte; read as unsigned, -1 would come out as 255 and
    // -128 as 128.
    second.attributes = {-1, 127, -128, 0, 9, 10, 11, 12};
    second.rowID = 8;
    second.uniqueID = 1002;
    fmwriter::ByteWriter out;
    fmwriter::writePlainTable(out, {first, second}, &fmwriter::writePersonData);
    out.S32(Sentinel);

    FileStream stream = streamOver(out.data());
    PersonDataContainer table;
    table.loadFromStream(stream, 230);

    ASSERT_EQ(table.count(), 2);
    const PersonData* a = table.get(0);
    EXPECT_EQ(a->attribute(PersonAttribute::Adaptability), 1);
    EXPECT_EQ(a->attribute(PersonAttribute::Temperament), 7);
    EXPECT_EQ(a->attribute(PersonAttribute::Controversy), 20);
    EXPECT_EQ(a->rowID, 7);
    EXPECT_EQ(a->uniqueID, 1001);
    const PersonData* b = table.findByUniqueID(1002);
    ASSERT_EQ(b, table.get(1));
    EXPECT_EQ(b->attribute(PersonAttribute::Adaptability), -1);
    EXPECT_EQ(b->attribute(PersonAttribute::Ambition), 127);
    EXPECT_EQ(b->attribute(PersonAttribute::Loyality), -128);
    EXPECT_EQ(stream.readS32(), Sentinel);
}

TEST(PlayingDataTable, ReadsSeventyNineValuesSkipsOneByteThenTheBasePair) {
    fmwriter::PlayingDataRecord record;
    // 79 different values from -40 to 38, so a read that is shifted or repeats a byte shows at the
    // first wrong index.
    for (int i = 0; i < 79; ++i) record.values[i] = static_cast<int8_t>(i - 40);
    record.rowID = 3;
    record.uniqueID = 77;
    fmwriter::ByteWriter out;
    fmwriter::writePlainTable(out, {record, fmwriter::PlayingDataRecord{}}, &fmwriter::writePlayingData);
    out.S32(Sentinel);

    FileStream stream = streamOver(out.data());
    PlayingDataContainer table;
    table.loadFromStream(stream, 244);

    ASSERT_EQ(table.count(), 2);
    const PlayingData* data = table.get(0);
    for (int i = 0; i < 79; ++i) EXPECT_EQ(data->values[i], i - 40) << "byte " << i;
    EXPECT_EQ(data->rating(PitchPosition::Goalkeeper), -40);
    // Byte 24 is a rating and byte 25 the first attribute checked, so -16 and -15 pin down the
    // border between the two groups.
    EXPECT_EQ(data->rating(PitchPosition::WingBackRight), 24 - 40);
    EXPECT_EQ(data->attribute(Attribute::Crossing), 25 - 40);
    EXPECT_EQ(data->attribute(Attribute::Penalties), 33 - 40);
    EXPECT_EQ(data->attribute(Attribute::Concentration), 78 - 40);
    EXPECT_EQ(data->rowID, 3);
    EXPECT_EQ(data->uniqueID, 77);
    EXPECT_EQ(stream.readS32(), Sentinel);
}

TEST(NonPlayingDataTable, KeepsTheTwentySevenBytesAroundTheSkippedSeven) {
    fmwriter::NonPlayingDataRecord record;
    // The values, 200 to 226, are all above 127, so a signed read would show: 200 would become
    // -56. The index counts stored bytes only; the seven skipped ones have no place in it.
    for (int i = 0; i < 27; ++i) record.values[i] = static_cast<uint8_t>(200 + i);
    record.rowID = 4;
    record.uniqueID = 99;
    fmwriter::ByteWriter out;
    fmwriter::writePlainTable(out, {record}, &fmwriter::writeNonPlayingData);
    out.S32(Sentinel);

    FileStream stream = streamOver(out.data());
    NonPlayingDataContainer table;
    table.loadFromStream(stream, 203);

    ASSERT_EQ(table.count(), 1);
    for (int i = 0; i < 27; ++i) EXPECT_EQ(table.get(0)->values[i], 200 + i) << "byte " << i;
    EXPECT_EQ(table.get(0)->rowID, 4);
    EXPECT_EQ(table.get(0)->uniqueID, 99);
    EXPECT_EQ(stream.readS32(), Sentinel);
}

TEST(DataTables, RefuseEveryRecordTypeButZero) {
    struct Case {
        const char* kind;
        std::function<std::unique_ptr<DatabaseTable>()> makeTable;
        // Writes the record without its type byte, which the test puts in front by itself.
        std::function<void(fmwriter::ByteWriter&)> writeGoodRecord;
        uint8_t type;
        const char* message;
    };
    const Case cases[] = {
        {"person data", [] { return std::make_unique<PersonDataContainer>(); },
         [](fmwriter::ByteWriter& out) { fmwriter::writePersonData(out, {}); }, 1,
         "Person Data data seems to be corrupt, make sure the saved game can be loaded by FM!\r\nRecord "
         "Type: 1"},
        {"playing data", [] { return std::make_unique<PlayingDataContainer>(); },
         [](fmwriter::ByteWriter& out) { fmwriter::writePlayingData(out, {}); }, 1,
         "Playing Data data seems to be corrupt, make sure the saved game can be loaded by FM!\r\nRecord "
         "Type: 1"},
        {"non-playing data", [] { return std::make_unique<NonPlayingDataContainer>(); },
         [](fmwriter::ByteWriter& out) { fmwriter::writeNonPlayingData(out, {}); }, 255,
         "Non Playing Data data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n"
         "Record Type: 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // One good record first, so the error names the second entity and the position after its type.
        fmwriter::ByteWriter out;
        out.S32(2).U8(0);
        c.writeGoodRecord(out);
        // The count, the first type, the first record and the refused type byte: 4 + 1 + the
        // record + 1.
        const int64_t afterType = out.size() + 1;
        // The bytes behind the refused type keep the load from failing for lack of data instead.
        out.U8(c.type).filler(100);

        auto table = c.makeTable();
        FileStream stream = streamOver(out.data());
        try {
            table->loadFromStream(stream, 230);
            ADD_FAILURE() << "no error";
        } catch (const LoadError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Error Loading Entity Number: 1\r\nFile Position: %1\r\n"
                                                  "Database Version: 230\r\n")
                                           .arg(afterType) +
                                       QString::fromLatin1(c.message));
        }
        // The good record stays in the table after the error; the refused one isn't counted.
        EXPECT_EQ(table->count(), 1);
    }
}
