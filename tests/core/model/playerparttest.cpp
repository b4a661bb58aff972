/*
 * Checks how the player and staff parts of a person record are read from a byte stream. A writer
 * fills a buffer for a given file version, a reader loads it, and the tests compare the values and
 * the place where reading stopped. Loading leaves the links to other tables null, and a separate
 * resolveReferences call afterwards turns the stored index into a pointer. Damaged or shortened
 * input has to end in a FileCorruptError.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/base/errors.h"
#include "core/io/filestream.h"
#include "core/model/nonplayerdata.h"
#include "core/model/nonplayingdata.h"
#include "core/model/playerdata.h"
#include "core/model/playingdata.h"
#include "writer/persondatarecords.h"

using namespace varrow;

namespace {

// Written directly after a part. Reading it back whole proves that the reader stopped exactly at
// the end, since one byte too many or too few would give another number.
constexpr int32_t Sentinel = 0x5EA1ED00;

FileStream streamOver(const QByteArray& bytes) {
    return FileStream(std::make_unique<MemorySource>(bytes));
}

// Every optional block present, with flags that are "not 0" without being 1.
fmwriter::PlayerPartRecord fullPart() {
    // The lists have several entries of unlike content, and one entry of the last list is empty,
    // so a reader that assumes a fixed length loses its place.
    fmwriter::PlayerPartRecord part;
    part.homeReputation = 1234;
    part.currentReputation = -2;
    part.worldReputation = 5678;
    part.currentAbility = 163;
    part.potentialAbility = 190;
    part.playingData = 42;
    part.value = 12345678;
    part.saleValue = -1;
    part.block13Flag = 0x80;
    part.block14Flag = 2;
    part.block14Bits = {0x0F, 0x05, 0xF0, 0x00};
    part.block14EntryFlags = {0, 1, 0x40};
    part.block14TailFlag = 3;
    part.bookingTypes = {0, 1, 2, 3, 4, 4, 0};
    part.block16Flag = 9;
    part.block16Entries = {{0, 1}, {}, {0x20, 0x20, 0}};
    part.oldElements = 3;
    return part;
}

}  // namespace

// The fixed part is 88 bytes, four flag or count bytes follow; the version decides the rest.
TEST(PlayerPart, MinimalPartSizeFollowsTheVersion) {
    struct Case {
        int16_t version;
        int64_t size;
    };
    // The versions come in pairs, the first and last tested with each layout: 93 bytes up to 206,
    // 100 from 207, 104 from 228 and 108 from 242. A version check that is off by one fails at one
    // of these edges.
    const Case cases[] = {
        {203, 88 + 4 + 1},     {206, 88 + 4 + 1},     {207, 88 + 8 + 4},     {227, 88 + 8 + 4},
        {228, 88 + 8 + 4 + 4}, {241, 88 + 8 + 4 + 4}, {242, 88 + 8 + 4 + 8}, {244, 88 + 8 + 4 + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        fmwriter::ByteWriter out;
        fmwriter::writePlayerPart(out, {}, c.version);
        // The writer's size is checked first, and before the sentinel adds four bytes, so a
        // mistake in the writer is not taken for one in the reader.
        ASSERT_EQ(out.size(), c.size) << "the writer disagrees with the layout";
        out.S32(Sentinel);

        FileStream stream = streamOver(out.data());
        PlayerData part;
        part.loadFromStream(stream, c.version);
        EXPECT_EQ(stream.position(), c.size);
        EXPECT_EQ(stream.readS32(), Sentinel);
    }
}

TEST(PlayerPart, ReadsKeptValuesAndWalksEveryBlockAtEachVersionBoundary) {
    for (int16_t version : {203, 206, 207, 227, 228, 241, 242, 243, 244}) {
        SCOPED_TRACE(version);
        fmwriter::ByteWriter out;
        fmwriter::writePlayerPart(out, fullPart(), version);
        out.S32(Sentinel);

        FileStream stream = streamOver(out.data());
        PlayerData part;
        part.loadFromStream(stream, version);
        EXPECT_EQ(part.homeReputation, 1234);
        EXPECT_EQ(part.currentReputation, -2);
        EXPECT_EQ(part.worldReputation, 5678);
        EXPECT_EQ(part.currentAbility, 163);
        EXPECT_EQ(part.potentialAbility, 190);
        EXPECT_EQ(part.value, 12345678);
        EXPECT_EQ(part.saleValue, -1);
        // Still null although the record holds index 42, because loading does not link anything.
        EXPECT_EQ(part.playingData, nullptr);
        EXPECT_EQ(stream.readS32(), Sentinel);
        // Together with the sentinel this shows that the whole buffer was used up.
        EXPECT_EQ(stream.bytesLeft(), 0);
    }
}

// Types 0 to 4 are accepted, as in the full part above, and 5 is the first one refused. The
// message shows the byte as a signed number: 0xFF appears as -1 and 0x80 as -128.
TEST(PlayerPart, BookingCountOfUnknownTypeIsCorruptData) {
    struct Case {
        uint8_t type;
        const char* value;
    };
    for (const Case& c : {Case{5, "5"}, Case{0xFF, "-1"}, Case{0x80, "-128"}}) {
        SCOPED_TRACE(c.value);
        fmwriter::PlayerPartRecord record;
        record.bookingTypes = {0, 3, c.type};
        fmwriter::ByteWriter out;
        fmwriter::writePlayerPart(out, record, 240);
        // Extra bytes keep the reader from running out of input. A short read throws the same kind
        // of error, so the test could otherwise meet the wrong failure.
        out.filler(64);

        FileStream stream = streamOver(out.data());
        PlayerData part;
        try {
            part.loadFromStream(stream, 240);
            ADD_FAILURE() << "no error";
        } catch (const FileCorruptError& e) {
            // The message is compared because the type of the error does not tell an unknown
            // booking type from a short read.
            EXPECT_EQ(e.message(),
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
    fmwriter::writePlayerPart(out, fullPart(), 244);
    const QByteArray full = out.data();
    // Tries each length from an empty stream up to nine bytes short of the full part, so a cut
    // falls once inside every counted or flagged block.
    for (qsizetype length = 0; length < full.size() - 8; ++length) {
        FileStream stream = streamOver(full.left(length));
        PlayerData part;
        EXPECT_THROW(part.loadFromStream(stream, 244), FileCorruptError) << "length " << length;
    }
}

TEST(PlayerPart, ResolveLinksThePlayingDataAndLeavesAnOutOfRangePositionNil) {
    fmwriter::ByteWriter tableBytes;
    fmwriter::writePlainTable(tableBytes, {fmwriter::PlayingDataRecord{}, fmwriter::PlayingDataRecord{}},
                              &fmwriter::writePlayingData);
    FileStream tableStream = streamOver(tableBytes.data());
    PlayingDataContainer table;
    table.loadFromStream(tableStream, 240);

    // The table has two entries, at 0 and 1. Index 2 lies just past the end and -1 before the
    // start, and both must give null instead of an error.
    for (int32_t index : {1, 2, -1}) {
        SCOPED_TRACE(index);
        fmwriter::PlayerPartRecord record;
        record.playingData = index;
        fmwriter::ByteWriter out;
        fmwriter::writePlayerPart(out, record, 240);
        FileStream stream = streamOver(out.data());
        PlayerData part;
        part.loadFromStream(stream, 240);
        part.resolveReferences(table, 0);
        EXPECT_EQ(part.playingData, index == 1 ? table.get(1) : nullptr);
    }
}

TEST(StaffPart, ReadsEighteenBytesAndLinksTheNonPlayingData) {
    fmwriter::ByteWriter tableBytes;
    fmwriter::writePlainTable(tableBytes,
                              {fmwriter::NonPlayingDataRecord{}, fmwriter::NonPlayingDataRecord{}},
                              &fmwriter::writeNonPlayingData);
    FileStream tableStream = streamOver(tableBytes.data());
    NonPlayingDataContainer table;
    table.loadFromStream(tableStream, 240);

    for (int32_t index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        fmwriter::StaffPartRecord record;
        // The values include both ends of the 16-bit range, so a wrong width or sign changes at
        // least one of them.
        record.values = {1, -2, 300, -32768, 32767};
        // The byte must stay unsigned: read as signed, 0xAB would be -85 and not 171.
        record.byteValue = 0xAB;
        record.nonPlayingData = index;
        fmwriter::ByteWriter out;
        fmwriter::writeStaffPart(out, record);
        out.S32(Sentinel);

        FileStream stream = streamOver(out.data());
        NonPlayerData part;
        part.loadFromStream(stream, 240);
        EXPECT_EQ(stream.position(), 18);
        EXPECT_EQ(stream.readS32(), Sentinel);
        EXPECT_EQ(part.values, (std::array<int16_t, 5>{1, -2, 300, -32768, 32767}));
        EXPECT_EQ(part.byteValue, 0xAB);
        EXPECT_EQ(part.nonPlayingData, nullptr);
        part.resolveReferences(table);
        // The entry at 0 counts as a valid link, so 0 must not be taken to mean "none". Only index
        // 2, just past the two entries, gives null.
        EXPECT_EQ(part.nonPlayingData, index < 2 ? table.get(index) : nullptr);
    }
}
