/*
 * Checks how the player part and the staff part of a person are read from bytes, and how the table
 * positions they store become pointers. These are two steps: LoadFromStream leaves the data
 * pointer null, and ResolveReferences sets it from a table that must be loaded by then. The player
 * part changes length with the database version, so its tests run on both sides of each layout
 * change and check where the stream stands afterwards. Unknown booking types and cut-off data must
 * end in EFileCorruptError.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PersonDataRecords.h"
#include "model/FMNonPlayerData.h"
#include "model/FMNonPlayingData.h"
#include "model/FMPlayerData.h"
#include "model/FMPlayingData.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

using namespace varrow;

namespace {

constexpr int32_t Sentinel = 0x5EA1ED00;

TFMFileStream StreamOver(const QByteArray& bytes) {
    return TFMFileStream(std::make_unique<TMemorySource>(bytes));
}

// Every optional block present, with flags that are "not 0" without being 1.
fmwriter::PlayerPartRecord FullPart() {
    fmwriter::PlayerPartRecord part;
    part.HomeReputation = 1234;
    part.CurrentReputation = -2;
    part.WorldReputation = 5678;
    part.CurrentAbility = 163;
    part.PotentialAbility = 190;
    // A position in the playing data table, not a pointer; the tests that only load this part
    // expect PlayingData to stay null.
    part.PlayingData = 42;
    part.Value = 12345678;
    part.SaleValue = -1;
    // The top bit alone: a reader testing for 1, or for a positive signed byte, would skip the
    // block and misread what follows.
    part.Block13Flag = 0x80;
    part.Block14Flag = 2;
    part.Block14Bits = {0x0F, 0x05, 0xF0, 0x00};
    part.Block14EntryFlags = {0, 1, 0x40};
    part.Block14TailFlag = 3;
    // Covers the accepted types 0 to 4, with repeats; 5 is the first one refused.
    part.BookingTypes = {0, 1, 2, 3, 4, 4, 0};
    part.Block16Flag = 9;
    // The empty entry in the middle checks that a list of length zero does not upset the walk to
    // the next one.
    part.Block16Entries = {{0, 1}, {}, {0x20, 0x20, 0}};
    part.OldElements = 3;
    return part;
}

}  // namespace

// The fixed part is 88 bytes, four flag or count bytes follow; the version decides the rest.
TEST(PlayerPart, MinimalPartSizeFollowsTheVersion) {
    struct Case {
        int16_t version;
        int64_t size;
    };
    // The totals are 93 bytes up to version 206, 100 from 207, 104 from 228 and 108 from 242. Each
    // size is tried at two versions, so a boundary moved by one shows up.
    const Case cases[] = {
        {203, 88 + 4 + 1},     {206, 88 + 4 + 1},     {207, 88 + 8 + 4},     {227, 88 + 8 + 4},
        {228, 88 + 8 + 4 + 4}, {241, 88 + 8 + 4 + 4}, {242, 88 + 8 + 4 + 8}, {244, 88 + 8 + 4 + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        fmwriter::ByteWriter out;
        fmwriter::WritePlayerPart(out, {}, c.version);
        // Checks the test's own writer first, so that its mistakes are not blamed on the reader. A
        // failed ASSERT ends the whole test, later versions included.
        ASSERT_EQ(out.Size(), c.size) << "the writer disagrees with the layout";
        out.S32(Sentinel);

        TFMFileStream stream = StreamOver(out.Data());
        TFMPlayerData part;
        part.LoadFromStream(stream, c.version);
        EXPECT_EQ(stream.Position(), c.size);
        EXPECT_EQ(stream.ReadS32(), Sentinel);
    }
}

TEST(PlayerPart, ReadsKeptValuesAndWalksEveryBlockAtEachVersionBoundary) {
    for (int16_t version : {203, 206, 207, 227, 228, 241, 242, 243, 244}) {
        SCOPED_TRACE(version);
        fmwriter::ByteWriter out;
        fmwriter::WritePlayerPart(out, FullPart(), version);
        out.S32(Sentinel);

        TFMFileStream stream = StreamOver(out.Data());
        TFMPlayerData part;
        part.LoadFromStream(stream, version);
        EXPECT_EQ(part.HomeReputation, 1234);
        EXPECT_EQ(part.CurrentReputation, -2);
        EXPECT_EQ(part.WorldReputation, 5678);
        EXPECT_EQ(part.CurrentAbility, 163);
        EXPECT_EQ(part.PotentialAbility, 190);
        EXPECT_EQ(part.Value, 12345678);
        EXPECT_EQ(part.SaleValue, -1);
        EXPECT_EQ(part.PlayingData, nullptr);
        EXPECT_EQ(stream.ReadS32(), Sentinel);
        // Together with the sentinel this shows that the part was consumed exactly, at this
        // version's length.
        EXPECT_EQ(stream.BytesLeft(), 0);
    }
}

TEST(PlayerPart, BookingCountOfUnknownTypeIsCorruptData) {
    struct Case {
        uint8_t type;
        const char* value;
    };
    // The message prints the type as a signed byte: 0xFF becomes -1, and 0x80 becomes 128 - 256 =
    // -128.
    for (const Case& c : {Case{5, "5"}, Case{0xFF, "-1"}, Case{0x80, "-128"}}) {
        SCOPED_TRACE(c.value);
        fmwriter::PlayerPartRecord record;
        // Two valid types come first, so the check has to work inside the list and not just on its
        // first entry.
        record.BookingTypes = {0, 3, c.type};
        fmwriter::ByteWriter out;
        fmwriter::WritePlayerPart(out, record, 240);
        // Running out of data raises the same exception class, so spare bytes keep that from
        // happening first.
        out.Filler(64);

        TFMFileStream stream = StreamOver(out.Data());
        TFMPlayerData part;
        try {
            part.LoadFromStream(stream, 240);
            ADD_FAILURE() << "no error";
        } catch (const EFileCorruptError& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Booking Count data seems to be corrupt, make sure the saved game "
                                     "can be loaded by FM!\r\nBooking Count Type: ") +
                          QLatin1String(c.value));
        }
    }
}

// A part cut short anywhere, inside the counted and flagged blocks too, fails as a short read. Only a
// cut in its closing 8 skipped bytes passes unnoticed here; the person part's next read then fails.
TEST(PlayerPart, TruncatedPartIsCorruptDataWherever) {
    fmwriter::ByteWriter out;
    fmwriter::WritePlayerPart(out, FullPart(), 244);
    const QByteArray full = out.Data();
    // Starts with an empty stream and stops before full.size() - 8, the first length at which only
    // skipped bytes are lost.
    for (qsizetype length = 0; length < full.size() - 8; ++length) {
        TFMFileStream stream = StreamOver(full.left(length));
        TFMPlayerData part;
        EXPECT_THROW(part.LoadFromStream(stream, 244), EFileCorruptError) << "length " << length;
    }
}

TEST(PlayerPart, ResolveLinksThePlayingDataAndLeavesAnOutOfRangePositionNil) {
    fmwriter::ByteWriter tableBytes;
    fmwriter::WritePlainTable(tableBytes, {fmwriter::PlayingDataRecord{}, fmwriter::PlayingDataRecord{}},
                              &fmwriter::WritePlayingData);
    TFMFileStream tableStream = StreamOver(tableBytes.Data());
    TFMPlayingDataContainer table;
    table.LoadFromStream(tableStream, 240);

    // The table holds two records, so 1 is the last valid position, 2 is one past the end and -1
    // lies below the range.
    for (int32_t index : {1, 2, -1}) {
        SCOPED_TRACE(index);
        fmwriter::PlayerPartRecord record;
        record.PlayingData = index;
        fmwriter::ByteWriter out;
        fmwriter::WritePlayerPart(out, record, 240);
        TFMFileStream stream = StreamOver(out.Data());
        TFMPlayerData part;
        part.LoadFromStream(stream, 240);
        part.ResolveReferences(table);
        EXPECT_EQ(part.PlayingData, index == 1 ? table.Get(1) : nullptr);
    }
}

TEST(StaffPart, ReadsEighteenBytesAndLinksTheNonPlayingData) {
    fmwriter::ByteWriter tableBytes;
    fmwriter::WritePlainTable(tableBytes,
                              {fmwriter::NonPlayingDataRecord{}, fmwriter::NonPlayingDataRecord{}},
                              &fmwriter::WriteNonPlayingData);
    TFMFileStream tableStream = StreamOver(tableBytes.Data());
    TFMNonPlayingDataContainer table;
    table.LoadFromStream(tableStream, 240);

    for (int32_t index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        fmwriter::StaffPartRecord record;
        // Includes both limits of a signed 16-bit value, so a narrower or unsigned read would
        // change them.
        record.Values = {1, -2, 300, -32768, 32767};
        record.ByteValue = 0xAB;
        record.NonPlayingData = index;
        fmwriter::ByteWriter out;
        fmwriter::WriteStaffPart(out, record);
        out.S32(Sentinel);

        TFMFileStream stream = StreamOver(out.Data());
        TFMNonPlayerData part;
        part.LoadFromStream(stream, 240);
        EXPECT_EQ(stream.Position(), 18);
        EXPECT_EQ(stream.ReadS32(), Sentinel);
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ(part.Values, (std::array<int16_t, 5>{1, -2, 300, -32768, 32767}));
        EXPECT_EQ(part.ByteValue, 0xAB);
        EXPECT_EQ(part.NonPlayingData, nullptr);
        part.ResolveReferences(table);
        // With two records in the table, 0 and 1 link to them and 2 leaves the pointer null.
        EXPECT_EQ(part.NonPlayingData, index < 2 ? table.Get(index) : nullptr);
    }
}
