#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "writer/bytewriter.h"
#include "core/io/gamedate.h"
#include "core/io/filestream.h"
#include "core/records/hashtable.h"

using namespace varrow;

// Ids a crafted file makes all multiples of the bucket count (or of a power of two) must not share
// one chain: the index of a 65,536-record table would turn quadratic.
TEST(Hashtable, IdsThatShareARemainderStillSpreadOverTheBuckets) {
    constexpr int32_t buckets = 65536;
    struct Case {
        const char* name;
        int64_t step;
        int64_t first;
    } cases[] = {
        {"multiples of the bucket count", buckets, 0},
        {"negative multiples", -buckets, -buckets},
        {"multiples of a power of two", 1 << 12, 7},
        {"sequential", 1, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hashtable table(buckets);
        std::vector<int32_t> chain(buckets, 0);
        int32_t longest = 0;
        for (int64_t i = 0; i < buckets; ++i) {
            const int32_t key = static_cast<int32_t>(c.first + i * c.step);
            const int32_t bucket = table.hash(key);
            ASSERT_GE(bucket, 0);
            ASSERT_LT(bucket, buckets);
            longest = std::max(longest, ++chain[static_cast<size_t>(bucket)]);
        }
        // One bucket per key: a good spread leaves chains of a handful of keys.
        EXPECT_LE(longest, 16);
    }
    Hashtable one(0);
    EXPECT_EQ(one.hash(INT32_MIN), 0);
    EXPECT_EQ(one.hash(12345), 0);
}

TEST(Hashtable, PutGetReplaceAndReset) {
    int a = 1, b = 2, c = 3;
    Hashtable table(0);
    EXPECT_EQ(table.bucketCount(), 1);
    EXPECT_EQ(table.put(10, &a), nullptr);
    EXPECT_EQ(table.put(11, &b), nullptr);
    EXPECT_EQ(table.put(10, &c), &a);
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(table.get(10), &c);
    EXPECT_EQ(table.get(11), &b);
    EXPECT_EQ(table.get(12), nullptr);
    table.setBucketCount(7);
    EXPECT_EQ(table.get(10), nullptr);
    EXPECT_EQ(table.count(), 0);
    table.put(-3, &a);
    table.clear();
    EXPECT_EQ(table.get(-3), nullptr);
    EXPECT_EQ(table.bucketCount(), 7);
}

namespace {
GameDate makeDate(uint16_t day, uint16_t year) {
    GameDate d;
    d.day = day;
    d.year = year;
    return d;
}
}  // namespace

TEST(GameDate, ReadsDayThenYear) {
    fmwriter::ByteWriter w;
    w.date(59, 2004);
    FileStream s(std::make_unique<MemorySource>(w.data()));
    GameDate d;
    d.loadFromStream(s);
    EXPECT_EQ(d.day, 59);
    EXPECT_EQ(d.year, 2004);
    EXPECT_EQ(d.asDateTime(), QDate(2004, 2, 29));
    EXPECT_EQ(d.oneYearLater(), QDate(2005, 3, 1));
}

TEST(GameDate, CalendarDatesAndDisplay) {
    struct Case {
        const char* name;
        uint16_t day, year;
        QString shown, oneYearLater;
    } cases[] = {
        {"new date", 0, 1900, "01.01.1900", "01.01.1901"},
        {"unset marker", 1, 1900, "02.01.1900", "02.01.1901"},
        {"day 59 in a leap year", 59, 2004, "29.02.2004", "01.03.2005"},
        {"day 364 of 2003", 364, 2003, "31.12.2003", "30.12.2004"},
        {"day beyond the year", 366, 2005, "02.01.2006", "02.01.2007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameDate d = makeDate(c.day, c.year);
        EXPECT_EQ(formatDate(d.asDateTime()), c.shown);
        EXPECT_EQ(formatDate(d.oneYearLater()), c.oneYearLater);
    }
    EXPECT_EQ(formatDate(makeDate(3, 0).asDateTime()), "");
}

TEST(GameDate, UnsetAndYearsBetween) {
    EXPECT_TRUE(makeDate(1, 1900).isUnset());
    EXPECT_FALSE(GameDate().isUnset());
    EXPECT_FALSE(makeDate(1, 1901).isUnset());
    EXPECT_EQ(GameDate::yearsBetween(makeDate(100, 1980), makeDate(99, 2005)), 24);
    EXPECT_EQ(GameDate::yearsBetween(makeDate(100, 1980), makeDate(100, 2005)), 25);
    EXPECT_EQ(GameDate::yearsBetween(makeDate(0, 2010), makeDate(5, 2005)), -5);
}
