/*
 * Checks four small helpers on their own: a hash table from integer keys to pointers, a text
 * joiner, a running maximum and a date stored as day and year. The date tests cover reading from a
 * stream, conversion to a calendar date, display and the difference in years.
 */
#include <gtest/gtest.h>

#include "ByteWriter.h"
#include "savefile/FMComparer.h"
#include "savefile/FMDate.h"
#include "savefile/FMFileStream.h"
#include "savefile/FMTokenizer.h"
#include "savefile/Hashtable.h"

using namespace varrow;

// In C++ -7 % 5 is -2, so the sign is dropped after the remainder. Taking the absolute value first
// would overflow for INT32_MIN, whose positive counterpart does not fit; here its remainder -3
// gives bucket 3.
TEST(Hashtable, HashTakesTheAbsoluteRemainder) {
    THashtable table(5);
    EXPECT_EQ(table.Hash(-7), 2);
    EXPECT_EQ(table.Hash(7), 2);
    EXPECT_EQ(table.Hash(0), 0);
    EXPECT_EQ(table.Hash(INT32_MIN), std::abs(INT32_MIN % 5));
}

// A requested size of 0 becomes one bucket, which keeps the remainder defined. Put returns the
// pointer it displaced, or null for a new key. Changing the bucket count drops all entries,
// whereas Clear drops them but keeps the count.
TEST(Hashtable, PutGetReplaceAndReset) {
    int a = 1, b = 2, c = 3;
    THashtable table(0);
    EXPECT_EQ(table.BucketCount(), 1);
    EXPECT_EQ(table.Put(10, &a), nullptr);
    EXPECT_EQ(table.Put(11, &b), nullptr);
    EXPECT_EQ(table.Put(10, &c), &a);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Get(10), &c);
    EXPECT_EQ(table.Get(11), &b);
    EXPECT_EQ(table.Get(12), nullptr);
    table.SetBucketCount(7);
    EXPECT_EQ(table.Get(10), nullptr);
    EXPECT_EQ(table.Count(), 0);
    table.Put(-3, &a);
    table.Clear();
    EXPECT_EQ(table.Get(-3), nullptr);
    EXPECT_EQ(table.BucketCount(), 7);
}

TEST(FMTokenizer, Join) {
    TFMTokenizer t;
    EXPECT_EQ(t.Join(", "), "");
    t << "a";
    EXPECT_EQ(t.Join(", "), "a");
    t << "b" << "c";
    EXPECT_EQ(t.Join(", "), "a, b, c");
    EXPECT_EQ(t.Join(""), "abc");
}

// {-5, -3} must give -3, so the maximum cannot simply start from 0, although 0 is the answer when
// nothing was added.
TEST(FMComparer, MaximumOfSignedValues) {
    struct Case {
        std::vector<int8_t> values;
        int8_t expected;
    } cases[] = {{{-5, -3}, -3}, {{}, 0}, {{127, -128}, 127}, {{-128}, -128}};
    for (const Case& c : cases) {
        TFMComparer comparer;
        for (int8_t v : c.values) comparer.Add(v);
        EXPECT_EQ(comparer.GetMax(), c.expected);
    }
}

namespace {
TFMDate MakeDate(uint16_t day, uint16_t year) {
    TFMDate d;
    d.Day = day;
    d.Year = year;
    return d;
}
}  // namespace

// Days count from 0: 59 is the 60th day, 29 February in 2004. One year later keeps the day number
// and raises the year, hence 1 March 2005.
TEST(FMDate, ReadsDayThenYear) {
    fmwriter::ByteWriter w;
    w.Date(59, 2004);
    TFMFileStream s(std::make_unique<TMemorySource>(w.Data()));
    TFMDate d;
    d.LoadFromStream(s);
    EXPECT_EQ(d.Day, 59);
    EXPECT_EQ(d.Year, 2004);
    EXPECT_EQ(d.AsDateTime(), QDate(2004, 2, 29));
    EXPECT_EQ(d.OneYearLater(), QDate(2005, 3, 1));
}

TEST(FMDate, CalendarDatesAndDisplay) {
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
        const TFMDate d = MakeDate(c.day, c.year);
        EXPECT_EQ(FormatDate(d.AsDateTime()), c.shown);
        EXPECT_EQ(FormatDate(d.OneYearLater()), c.oneYearLater);
    }
    // Year 0 yields no valid date, which is shown as empty text.
    EXPECT_EQ(FormatDate(MakeDate(3, 0).AsDateTime()), "");
}

// The year difference drops by one if the second day number is lower: 2005 - 1980 is 25, but day
// 99 against day 100 makes it 24.
TEST(FMDate, UnsetAndYearsBetween) {
    EXPECT_TRUE(MakeDate(1, 1900).IsUnset());
    EXPECT_FALSE(TFMDate().IsUnset());
    EXPECT_FALSE(MakeDate(1, 1901).IsUnset());
    EXPECT_EQ(TFMDate::YearsBetween(MakeDate(100, 1980), MakeDate(99, 2005)), 24);
    EXPECT_EQ(TFMDate::YearsBetween(MakeDate(100, 1980), MakeDate(100, 2005)), 25);
    EXPECT_EQ(TFMDate::YearsBetween(MakeDate(0, 2010), MakeDate(5, 2005)), -5);
}
