#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/io/filestream.h"
#include "core/io/gamedate.h"
#include "core/records/hashtable.h"
#include "writer/bytewriter.h"

using namespace varrow;

// Ids a crafted file makes all multiples of the slot count (or of a power of two) must not share
// one run of slots: the index of a 65,536-record table would turn quadratic.
TEST(Hashtable, IdsThatShareARemainderStillSpreadOverTheSlots) {
    constexpr int32_t keys = 65536;
    struct Case {
        const char* name;
        int64_t step;
        int64_t first;
    } cases[] = {
        {"multiples of the key count", keys, 0},
        {"multiples of a power of two above the key count", 1 << 17, 0},
        {"negative multiples", -keys, -keys},
        {"multiples of a power of two", 1 << 12, 7},
        {"sequential", 1, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hashtable table(keys);
        std::vector<int32_t> sharing(static_cast<size_t>(table.slotCount()), 0);
        int32_t most = 0;
        for (int64_t i = 0; i < keys; ++i) {
            const int32_t key = static_cast<int32_t>(c.first + i * c.step);
            const int32_t slot = table.homeSlot(key);
            ASSERT_GE(slot, 0);
            ASSERT_LT(slot, table.slotCount());
            most = std::max(most, ++sharing[static_cast<size_t>(slot)]);
        }
        // Three slots for two keys: a good spread leaves a handful of keys on any one slot.
        EXPECT_LE(most, 16);
    }
}

TEST(Hashtable, PutGetReplaceGrowAndReset) {
    Hashtable table(0);
    EXPECT_EQ(table.put(10, 1), Hashtable::NoValue);
    EXPECT_EQ(table.put(11, 2), Hashtable::NoValue);
    EXPECT_EQ(table.put(10, 3), 1);
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(table.get(10), 3);
    EXPECT_EQ(table.get(11), 2);
    EXPECT_EQ(table.get(12), Hashtable::NoValue);
    // Far more keys than it was made for: it grows and keeps every one.
    for (int32_t key = 0; key < 1000; ++key) table.put(key * 4096, key);
    for (int32_t key = 0; key < 1000; ++key) ASSERT_EQ(table.get(key * 4096), key);
    EXPECT_EQ(table.get(11), 2);
    EXPECT_LT(table.count(), table.slotCount());
    table.put(-3, 7);
    table.clear();
    EXPECT_EQ(table.get(-3), Hashtable::NoValue);
    EXPECT_EQ(table.count(), 0);
    table.reset(7);
    EXPECT_EQ(table.get(10), Hashtable::NoValue);
}

// putAll gives what one put after another gives: a repeated key keeps its later value, and the keys
// put before stay.
TEST(Hashtable, PutAllAsPutsInOrder) {
    const std::vector<int32_t> keys = {5, -1, 5, 1 << 20, 0, -1, 5};
    Hashtable bulk(2);
    Hashtable single(2);
    bulk.put(99, 0);
    single.put(99, 0);
    bulk.putAll(keys, 10);
    for (size_t i = 0; i < keys.size(); ++i) single.put(keys[i], 10 + static_cast<int32_t>(i));
    EXPECT_EQ(bulk.count(), single.count());
    for (int32_t key : {99, 5, -1, 1 << 20, 0, 42}) EXPECT_EQ(bulk.get(key), single.get(key)) << key;
    EXPECT_EQ(bulk.get(5), 16);
    EXPECT_EQ(bulk.get(-1), 15);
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
