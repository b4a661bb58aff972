/*
 * Drives the read-only, buffered file stream over in-memory bytes and checks values, positions,
 * source reads and error texts. Most tests build their input with a byte writer or a counting
 * pattern, wrap it in the fixture, then read, skip or seek. A small buffer size is passed where
 * refills matter, so that a few dozen bytes already cross window borders. Bad data must surface as
 * EFileCorruptError, misuse as EStreamError and a file that cannot be opened as EFileStreamError.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>

#include "ByteWriter.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"
#include "savefile/StreamSource.h"

using namespace varrow;

namespace {

// Byte i holds (i * 7 + 3) mod 256, so the data starts 3, 10, 17. As 7 is odd, the pattern repeats
// only after 256 bytes, and a read from a slightly wrong offset gives different bytes.
QByteArray Counting(int n) {
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

// The stream takes ownership of the source; the raw pointer stays behind so that tests can ask for
// its read count. It is valid only as long as the stream lives.
struct Fixture {
    explicit Fixture(QByteArray bytes, int32_t bufferSize = TBufferedFileStream::DefaultBufferSize) {
        auto src = std::make_unique<TMemorySource>(std::move(bytes));
        // Must run before the move below, which leaves src null.
        source = src.get();
        stream = std::make_unique<TFMFileStream>(std::move(src), bufferSize);
    }
    TMemorySource* source;
    std::unique_ptr<TFMFileStream> stream;
};

QString ShortReadText(int wanted, int got) {
    return QStringLiteral("Data file seems to be corrupt. Wanted to read %1 bytes, could only read %2 bytes.")
        .arg(wanted)
        .arg(got);
}

}  // namespace

// The values have their top bit set or are negative, so a wrong sign extension or byte order
// changes the result. The widths add up to 14 bytes, which the final position check confirms.
TEST(FMFileStream, PrimitivesAreLittleEndianAndSigned) {
    fmwriter::ByteWriter w;
    w.U8(0xFF).S8(-2).U16(0xBEEF).S16(-300).U32(0xDEADBEEF).S32(-123456789);
    Fixture f(w.Data());
    EXPECT_EQ(f.stream->ReadU8(), 0xFF);
    EXPECT_EQ(f.stream->ReadS8(), -2);
    EXPECT_EQ(f.stream->ReadU16(), 0xBEEF);
    EXPECT_EQ(f.stream->ReadS16(), -300);
    EXPECT_EQ(f.stream->ReadU32(), 0xDEADBEEFu);
    EXPECT_EQ(f.stream->ReadS32(), -123456789);
    EXPECT_EQ(f.stream->Position(), f.stream->Size());
}

// With an 8-byte buffer, the last row skips to 14 of 20 and asks for 8, so 6 bytes remain and the
// read has to span a refill. In the second row the skip stops at the end, position 7, which leaves
// 0 bytes to read.
TEST(FMFileStream, ShortReadsRaiseWithWantedAndReadCounts) {
    struct Case {
        const char* name;
        int size;
        int skip;
        int wanted;
        int got;
    } cases[] = {
        {"4 of 3 left", 7, 4, 4, 3},
        {"1 after skipping past the end", 7, 100, 1, 0},
        {"across a buffer refill", 20, 14, 8, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(Counting(c.size), 8);
        f.stream->Skip(c.skip);
        char out[16];
        try {
            f.stream->Read(out, c.wanted);
            FAIL() << "no error";
        } catch (const EFileCorruptError& e) {
            EXPECT_EQ(e.Message(), ShortReadText(c.wanted, c.got));
        }
    }
}

// A read is short only when fewer bytes are left than wanted: 6 of 6 passes, and so does 0 at the
// very end.
TEST(FMFileStream, ReadEndingExactlyAtTheEndAndEmptyReadSucceed) {
    Fixture f(Counting(6));
    char out[6];
    EXPECT_EQ(f.stream->Read(out, 6), 6);
    EXPECT_EQ(QByteArray(out, 6), Counting(6));
    EXPECT_EQ(f.stream->Read(out, 0), 0);
}

TEST(FMFileStream, SmallReadsAcrossBufferBoundariesSeeEveryByte) {
    const QByteArray bytes = Counting(1000);
    Fixture f(bytes, 16);
    // 1-, 2- and 4-byte reads mixed so they straddle the 16-byte window at every offset.
    int pos = 0;
    const int widths[] = {1, 2, 4, 4, 2, 1, 4};
    // Stops once the widest read might no longer fit, so no read here can run short. Seven reads
    // take 18 bytes.
    for (int i = 0; pos + 4 <= bytes.size(); ++i) {
        const int width = widths[i % 7];
        uint32_t expected = 0;
        // Builds the little-endian value by hand: bytes 3 and 10 give 0x0A03. The uint8_t cast
        // keeps bytes from 0x80 up from being sign-extended over the higher bits.
        for (int b = 0; b < width; ++b) expected |= uint32_t(uint8_t(bytes[pos + b])) << (8 * b);
        uint32_t got = width == 1 ? f.stream->ReadU8() : width == 2 ? f.stream->ReadU16() : f.stream->ReadU32();
        ASSERT_EQ(got, expected) << "at " << pos;
        pos += width;
    }
}

TEST(FMFileStream, LargeReadIsServedChunkByChunk) {
    const QByteArray bytes = Counting(100);
    Fixture f(bytes, 16);
    f.stream->Skip(2);
    QByteArray out(56, '\0');  // three and a half buffers
    EXPECT_EQ(f.stream->Read(out.data(), out.size()), 56);
    EXPECT_EQ(out, bytes.mid(2, 56));
    // 56 bytes through a 16-byte buffer take 3.5 fills, so the source is asked four times.
    EXPECT_EQ(f.source->ReadCount(), 4);
}

// The first read fills the window; two steps of -2 return to position 0, which the window still
// covers. An unchanged read count proves that moving back did not discard it.
TEST(FMFileStream, RereadInsideTheWindowDoesNotTouchTheSource) {
    Fixture f(Counting(64));
    const uint32_t first = f.stream->ReadU32();
    const int64_t reads = f.source->ReadCount();
    f.stream->Skip(-2);
    f.stream->Skip(-2);
    EXPECT_EQ(f.stream->ReadU32(), first);
    EXPECT_EQ(f.source->ReadCount(), reads);
}

// Positions stay within 0 and the size, here 20: -10 from position 5 would be -5 and becomes 0.
// For soEnd the offset is added to the size, so -4 gives 16. Seek returns the clamped position,
// not the requested one.
TEST(FMFileStream, SeeksClampAtBothEnds) {
    struct Case {
        const char* name;
        int64_t start;
        int64_t offset;
        uint16_t origin;
        int64_t expected;
    } cases[] = {
        {"-10 from the beginning", 0, -10, soBeginning, 0},
        {"past the end from the beginning", 0, 50, soBeginning, 20},
        {"-10 from position 5", 5, -10, soCurrent, 0},
        {"+3 from position 5", 5, 3, soCurrent, 8},
        {"+10 from the end", 0, 10, soEnd, 20},
        {"-4 from the end", 0, -4, soEnd, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(Counting(20));
        f.stream->Seek(c.start, soBeginning);
        EXPECT_EQ(f.stream->Seek(c.offset, c.origin), c.expected);
        EXPECT_EQ(f.stream->Position(), c.expected);
    }
}

TEST(FMFileStream, MisuseRaisesStreamErrors) {
    Fixture f(Counting(4));
    try {
        f.stream->Seek(0, 3);
        FAIL();
    } catch (const EStreamError& e) {
        EXPECT_EQ(e.Message(), "Unknown Seek Origin");
    }
    try {
        f.stream->Write("x", 1);
        FAIL();
    } catch (const EStreamError& e) {
        EXPECT_EQ(e.Message(), "Read Only Stream, You can't write to it");
    }
}

// A string is a signed 32-bit count, the UTF-16 units and 2 further bytes: 4 + 3 * 2 + 2 = 12. A
// count of 0 or less ends after the count itself. The trailing 0xA5A5A5A5 is read correctly only
// if neither too much nor too little was consumed.
TEST(FMFileStream, WideStrings) {
    struct Case {
        const char* name;
        int32_t count;
        QString expected;
        int64_t consumed;
    } cases[] = {
        {"count 0", 0, "", 4},
        {"count -1", -1, "", 4},
        {"count 3", 3, QString::fromUtf16(u"Łód"), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fmwriter::ByteWriter w;
        if (c.count > 0)
            w.WStr(c.expected);
        else
            w.WStrCount(c.count);
        w.U32(0xA5A5A5A5);
        Fixture f(w.Data());
        EXPECT_EQ(f.stream->ReadWideString(), c.expected);
        EXPECT_EQ(f.stream->Position(), c.consumed);
        EXPECT_EQ(f.stream->ReadU32(), 0xA5A5A5A5u);
    }
}

// The count asks for 2 * 0x7FFFFFFF = 4294967294 bytes, more than a signed 32-bit integer holds,
// while only the two units, 4 bytes, follow. An allocation failure would not be caught here and
// would fail the test.
TEST(FMFileStream, WideStringLongerThanTheDataIsCorruptNotAnAllocation) {
    fmwriter::ByteWriter w;
    w.WStrCount(0x7FFFFFFF).U16('a').U16('b');
    Fixture f(w.Data());
    try {
        f.stream->ReadWideString();
        FAIL();
    } catch (const EFileCorruptError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Data file seems to be corrupt. Wanted to read 4294967294 bytes, "
                                              "could only read 4 bytes."));
    }
}

// The argument is the item size, and the stored count is 1, 2 or 4 bytes wide: 2 * 3 = 6, 3 * 5 =
// 15 and 2 * 4 = 8 bytes of filler. The marker 0x42 is reached only if all four skips are exact.
TEST(FMFileStream, CountedSkips) {
    fmwriter::ByteWriter w;
    w.U8(2).Filler(6).U16(3).Filler(15).S32(2).Filler(8).WStr("ab").U8(0x42);
    Fixture f(w.Data());
    f.stream->SkipByteCountedArray(3);
    f.stream->SkipWordCountedArray(5);
    f.stream->SkipIntCountedArray(4);
    f.stream->SkipWideString();
    EXPECT_EQ(f.stream->ReadU8(), 0x42);
}

TEST(FMFileStream, PositionsBeyondFourGigabytesAreNotTruncated) {
    // A source that claims 6 GiB: seeking and skipping must keep 64-bit positions.
    struct HugeSource : TStreamSource {
        int64_t Size() const override { return int64_t{6} << 30; }
        // Fills every request with the same byte, so a read gives 0x11111111 at whichever offset
        // it lands.
        int64_t ReadAt(int64_t, char* d, int64_t n) override {
            std::memset(d, 0x11, static_cast<size_t>(n));
            return n;
        }
    };
    TFMFileStream s(std::make_unique<HugeSource>(), 16);
    s.Seek(int64_t{5} << 30, soBeginning);
    s.Skip(int64_t{1} << 30);
    // 5 GiB + 1 GiB is exactly the size, so nothing is clamped. Cut to 32 bits, the position would
    // be 2 GiB.
    EXPECT_EQ(s.Position(), int64_t{6} << 30);
    s.Seek(-4, soEnd);
    EXPECT_EQ(s.ReadU32(), 0x11111111u);
}

// The constructor that takes a path opens the file at once, so the error comes before any read.
TEST(FMFileStream, MissingFileRaisesTheOpenError) {
    EXPECT_THROW(TFMFileStream("/nonexistent/varrow/file.fm"), EFileStreamError);
}
