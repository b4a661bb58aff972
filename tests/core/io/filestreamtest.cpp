/*
 * Exercises FileStream's reads, seeks, counted skips and error reports, mostly over bytes held in
 * memory. Buffers as small as 8 or 16 bytes force refills in the middle of a read, and the
 * source's read count shows when the stream went back to it. Failures are checked by message and
 * often by cause, and successes by value and position. Two tests bring their own StreamSource, one
 * that shrinks and one that claims 6 GiB, and the last opens a file by path.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <memory>

#include "core/base/errors.h"
#include "core/io/filestream.h"
#include "core/io/streamsource.h"
#include "writer/bytewriter.h"

using namespace varrow;

namespace {

// Each byte is 7 more than the one before, cut to 8 bits: 3, 10, 17 and so on, with 255 at index
// 36 followed by 6. As 7 is odd, a value returns only after 256 bytes, so data served from a
// nearby wrong offset shows as a mismatch.
QByteArray counting(int n) {
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

struct Fixture {
    explicit Fixture(QByteArray bytes, int32_t bufferSize = BufferedFileStream::defaultBufferSize) {
        auto src = std::make_unique<MemorySource>(std::move(bytes));
        // The pointer is taken before the move, which leaves src empty. The stream owns the source
        // from then on, so this pointer is good only as long as the stream lives.
        source = src.get();
        stream = std::make_unique<FileStream>(std::move(src), bufferSize);
    }
    MemorySource* source;
    std::unique_ptr<FileStream> stream;
};

// This text says "bytes" even for a count of 1, whereas the cause line uses "1 byte".
QString shortReadText(int wanted, int got) {
    return QStringLiteral("Data file seems to be corrupt. Wanted to read %1 bytes, could only read %2 bytes.")
        .arg(wanted)
        .arg(got);
}

}  // namespace

TEST(FileStream, PrimitivesAreLittleEndianAndSigned) {
    fmwriter::ByteWriter w;
    // Values with the top bit set tell signed reads from unsigned ones: 0xBEEF read as signed
    // would give -16657. The reads below must keep this order; together they use all 14 bytes.
    w.U8(0xFF).S8(-2).U16(0xBEEF).S16(-300).U32(0xDEADBEEF).S32(-123456789);
    Fixture f(w.data());
    EXPECT_EQ(f.stream->readU8(), 0xFF);
    EXPECT_EQ(f.stream->readS8(), -2);
    EXPECT_EQ(f.stream->readU16(), 0xBEEF);
    EXPECT_EQ(f.stream->readS16(), -300);
    EXPECT_EQ(f.stream->readU32(), 0xDEADBEEFu);
    EXPECT_EQ(f.stream->readS32(), -123456789);
    EXPECT_EQ(f.stream->position(), f.stream->size());
}

TEST(FileStream, ShortReadsRaiseWithWantedAndReadCounts) {
    // The count read is what lies between the position and the end: 20 - 14 = 6 in the last case.
    // In the second, the skip of 100 stops at the end, so the cause names byte 7 and not byte 100.
    struct Case {
        const char* name;
        int size;
        int skip;
        int wanted;
        int got;
        const char* cause;
    } cases[] = {
        {"4 of 3 left", 7, 4, 4, 3, "The file ends at byte 7, expected 4 bytes from byte 4."},
        {"1 after skipping past the end", 7, 100, 1, 0,
         "The file ends at byte 7, expected 1 byte from byte 7."},
        {"across a buffer refill", 20, 14, 8, 6, "The file ends at byte 20, expected 8 bytes from byte 14."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(counting(c.size), 8);
        f.stream->skip(c.skip);
        char out[16];
        try {
            f.stream->read(out, c.wanted);
            FAIL() << "no error";
        } catch (const FileCorruptError& e) {
            EXPECT_EQ(e.message(), shortReadText(c.wanted, c.got));
            EXPECT_EQ(e.cause(), QString::fromLatin1(c.cause));
            EXPECT_EQ(fileCauseLine(e), e.cause());  // bytes in memory: no file to name
        }
    }
}

TEST(FileStream, ReadEndingExactlyAtTheEndAndEmptyReadSucceed) {
    Fixture f(counting(6));
    char out[6];
    EXPECT_EQ(f.stream->read(out, 6), 6);
    EXPECT_EQ(QByteArray(out, 6), counting(6));
    // The position is already at the end here, so asking for nothing must not count as a short
    // read.
    EXPECT_EQ(f.stream->read(out, 0), 0);
}

TEST(FileStream, SmallReadsAcrossBufferBoundariesSeeEveryByte) {
    const QByteArray bytes = counting(1000);
    Fixture f(bytes, 16);
    // 1-, 2- and 4-byte reads mixed so they straddle the 16-byte window at every offset.
    int pos = 0;
    // The widths add up to 18, two more than the buffer, so each round of seven starts two bytes
    // further along in the window. The loop stops when fewer than 4 bytes are left, as the next
    // read may need that many.
    const int widths[] = {1, 2, 4, 4, 2, 1, 4};
    for (int i = 0; pos + 4 <= bytes.size(); ++i) {
        const int width = widths[i % 7];
        uint32_t expected = 0;
        // Puts the value together with the lowest byte first. The cast to uint8_t keeps bytes from
        // 0x80 up from being sign-extended over the higher bits.
        for (int b = 0; b < width; ++b) expected |= uint32_t(uint8_t(bytes[pos + b])) << (8 * b);
        uint32_t got = width == 1   ? f.stream->readU8()
                       : width == 2 ? f.stream->readU16()
                                    : f.stream->readU32();
        ASSERT_EQ(got, expected) << "at " << pos;
        pos += width;
    }
}

TEST(FileStream, LargeReadIsServedChunkByChunk) {
    const QByteArray bytes = counting(100);
    Fixture f(bytes, 16);
    f.stream->skip(2);
    QByteArray out(56, '\0');  // three and a half buffers
    EXPECT_EQ(f.stream->read(out.data(), out.size()), 56);
    EXPECT_EQ(out, bytes.mid(2, 56));
    // 56 bytes through a 16-byte buffer take four source reads; one that went straight to the
    // destination would count as one.
    EXPECT_EQ(f.source->readCount(), 4);
}

TEST(FileStream, RereadInsideTheWindowDoesNotTouchTheSource) {
    Fixture f(counting(64));
    const uint32_t first = f.stream->readU32();
    // Taken after the first read has filled the buffer, so only reads caused by going back would
    // raise it. The two skips lead from position 4 to 0.
    const int64_t reads = f.source->readCount();
    f.stream->skip(-2);
    f.stream->skip(-2);
    EXPECT_EQ(f.stream->readU32(), first);
    EXPECT_EQ(f.source->readCount(), reads);
}

TEST(FileStream, SeeksClampAtBothEnds) {
    // The offset is added to the origin and the result held between 0 and the size of 20: 5 - 10
    // becomes 0, 20 + 10 becomes 20, and 20 - 4 stays 16.
    struct Case {
        const char* name;
        int64_t start;
        int64_t offset;
        SeekOrigin origin;
        int64_t expected;
    } cases[] = {
        {"-10 from the beginning", 0, -10, SeekOrigin::Begin, 0},
        {"past the end from the beginning", 0, 50, SeekOrigin::Begin, 20},
        {"-10 from position 5", 5, -10, SeekOrigin::Current, 0},
        {"+3 from position 5", 5, 3, SeekOrigin::Current, 8},
        {"+10 from the end", 0, 10, SeekOrigin::End, 20},
        {"-4 from the end", 0, -4, SeekOrigin::End, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(counting(20));
        f.stream->seek(c.start, SeekOrigin::Begin);
        EXPECT_EQ(f.stream->seek(c.offset, c.origin), c.expected);
        EXPECT_EQ(f.stream->position(), c.expected);
    }
}

TEST(FileStream, MisuseRaisesStreamErrors) {
    Fixture f(counting(4));
    try {
        // The cast forces in a value that stands for no origin, which is the way to reach this
        // error.
        f.stream->seek(0, static_cast<SeekOrigin>(3));
        FAIL();
    } catch (const StreamError& e) {
        EXPECT_EQ(e.message(), "Unknown Seek Origin");
    }
    try {
        f.stream->write("x", 1);
        FAIL();
    } catch (const StreamError& e) {
        EXPECT_EQ(e.message(), "Read Only Stream, You can't write to it");
    }
}

TEST(FileStream, WideStrings) {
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
        // No real string has a negative length, so for 0 and -1 the count is written alone. Both
        // must give an empty string and use up just the 4 bytes of the count.
        if (c.count > 0)
            w.wStr(c.expected);
        else
            w.wStrCount(c.count);
        // A marker behind the string: if the read stopped too early or too late, other bytes would
        // come back.
        w.U32(0xA5A5A5A5);
        Fixture f(w.data());
        EXPECT_EQ(f.stream->readWideString(), c.expected);
        EXPECT_EQ(f.stream->position(), c.consumed);
        EXPECT_EQ(f.stream->readU32(), 0xA5A5A5A5u);
    }
}

TEST(FileStream, WideStringLongerThanTheDataIsCorruptNotAnAllocation) {
    fmwriter::ByteWriter w;
    // The count is in 2-byte characters, so 2147483647 of them make the 4294967294 bytes in the
    // message. That is too large for a signed 32-bit number, so the length must not be worked out
    // in one.
    w.wStrCount(0x7FFFFFFF).U16('a').U16('b');
    Fixture f(w.data());
    try {
        f.stream->readWideString();
        FAIL();
    } catch (const FileCorruptError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Data file seems to be corrupt. Wanted to read 4294967294 bytes, "
                                 "could only read 4 bytes."));
    }
    // Where a strict read of the missing bytes would have left it, so the load error's file position
    // is the same as for any other short read.
    EXPECT_EQ(f.stream->position(), f.stream->size());
}

TEST(FMFileStream, NegativeIntCountedSkipIsCorruptNotABackwardSeek) {
    fmwriter::ByteWriter w;
    // The numbers are chosen so that a plain multiplication would go unnoticed: -3 elements of 8
    // bytes are -24, which from position 24, just after the count, leads exactly to the start of
    // the file. The position must stay at 24.
    w.filler(20).S32(-3);
    Fixture f(w.data());
    f.stream->skip(20);
    try {
        f.stream->skipIntCountedArray(8);
        FAIL();
    } catch (const FileCorruptError& e) {
        EXPECT_EQ(e.message(), "Data file seems to be corrupt. Found a negative count: -3.");
    }
    EXPECT_EQ(f.stream->position(), 24);
}

// The file shrinks while it is read (the game saves over it): a buffer fill that brings fewer bytes
// than the size taken at opening is a short read, never stale bytes of the previous fill.
TEST(FMFileStream, ShortBufferFillIsCorruptData) {
    // size() goes on reporting 100 while readAt stops at cutAt, which gives the stream a size that
    // no longer holds.
    struct ShrinkingSource : StreamSource {
        QByteArray bytes = counting(100);
        // Far beyond the 100 bytes, so nothing is cut until the test lowers it.
        int64_t cutAt = 1 << 30;
        int64_t size() const override { return bytes.size(); }
        int64_t readAt(int64_t position, char* destination, int64_t count) override {
            const int64_t end = std::min<int64_t>({position + count, bytes.size(), cutAt});
            // With the cut before the position, the end lies behind it; the difference would be
            // negative and turn into a huge size for memcpy.
            if (end <= position) return 0;
            std::memcpy(destination, bytes.constData() + position, static_cast<size_t>(end - position));
            return end - position;
        }
    };
    // The wanted count is that of the buffer fill, not of the 4-byte read: 32, or the 30 left up
    // to the recorded size when filling from 70. With the cut at 50, a fill from 40 brings 10
    // bytes. That would cover the 4 asked for, but the fill still fails.
    struct Case {
        const char* name;
        int64_t cutAt;
        int64_t readAt;
        QString message;
        const char* cause;
    } cases[] = {
        {"the second window comes back empty", 32, 40, shortReadText(32, 0),
         "The file ends at byte 40, expected 32 bytes from byte 40."},
        {"the second window comes back short", 50, 40, shortReadText(32, 10),
         "The file ends at byte 50, expected 32 bytes from byte 40."},
        {"the last window is short of the file's end", 90, 70, shortReadText(30, 20),
         "The file ends at byte 90, expected 30 bytes from byte 70."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = std::make_unique<ShrinkingSource>();
        ShrinkingSource* raw = source.get();
        FileStream stream(std::move(source), 32);
        // Fills the first window, bytes 0 to 31, while the source is whole. The positions read
        // later lie beyond it, so they need a new fill after the cut.
        EXPECT_EQ(stream.readU8(), static_cast<uint8_t>(3));
        raw->cutAt = c.cutAt;
        stream.seek(c.readAt, SeekOrigin::Begin);
        try {
            stream.readU32();
            ADD_FAILURE() << "no error";
        } catch (const FileCorruptError& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.cause(), QString::fromLatin1(c.cause));
        }
        // A second attempt fills again rather than serving what the failed fill left.
        EXPECT_THROW(stream.readU32(), FileCorruptError);
    }
}

TEST(FileStream, CountedSkips) {
    fmwriter::ByteWriter w;
    // Each filler is the count times the element size passed to the skip below: 2 x 3 = 6, 3 x 5 =
    // 15 and 2 x 4 = 8. The final 0x42 is found only if all four skips end in the right place.
    w.U8(2).filler(6).U16(3).filler(15).S32(2).filler(8).wStr("ab").U8(0x42);
    Fixture f(w.data());
    f.stream->skipByteCountedArray(3);
    f.stream->skipWordCountedArray(5);
    f.stream->skipIntCountedArray(4);
    f.stream->skipWideString();
    EXPECT_EQ(f.stream->readU8(), 0x42);
}

TEST(FileStream, PositionsBeyondFourGigabytesAreNotTruncated) {
    // A source that claims 6 GiB: seeking and skipping must keep 64-bit positions.
    struct HugeSource : StreamSource {
        // The braces make the shifted value 64 bits wide; shifting a plain int this far would
        // overflow.
        int64_t size() const override { return int64_t{6} << 30; }
        int64_t readAt(int64_t, char* d, int64_t n) override {
            std::memset(d, 0x11, static_cast<size_t>(n));
            return n;
        }
    };
    FileStream s(std::make_unique<HugeSource>(), 16);
    s.seek(int64_t{5} << 30, SeekOrigin::Begin);
    // 5 GiB plus 1 GiB is exactly the size, so the end itself is a valid position. Cut to 32 bits
    // it would come out as 2 GiB.
    s.skip(int64_t{1} << 30);
    EXPECT_EQ(s.position(), int64_t{6} << 30);
    s.seek(-4, SeekOrigin::End);
    EXPECT_EQ(s.readU32(), 0x11111111u);
}

TEST(FileStream, MissingFileRaisesTheOpenErrorWithItsCause) {
    const QString missing = QStringLiteral("/nonexistent/varrow/file.fm");
    try {
        FileStream stream(missing);
        ADD_FAILURE() << "no error";
    } catch (const FileStreamError& e) {
        // With a real file the cause line starts with its absolute path in the platform's
        // separators, so the expected text is built the same way instead of being written out.
        EXPECT_EQ(fileCauseLine(e), QDir::toNativeSeparators(QFileInfo(missing).absoluteFilePath()) +
                                        QStringLiteral(": The file does not exist."));
    }
}
