#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/largepages.h"
#include "core/records/recordarena.h"
#include "core/records/recordrefs.h"

using namespace varrow;

namespace {

// Records its end in a shared log, to see which objects the arena destroys and in what order.
struct Logged {
    Logged(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    ~Logged() { m_log.push_back(m_name); }
    std::vector<std::string>& m_log;
    std::string m_name;
};

struct Wholesale {
    static constexpr bool releasedWithArena = true;
    ~Wholesale() { ++destroyed; }
    static inline int destroyed = 0;
};

}  // namespace

TEST(RecordArena, CarvesAlignedMemoryOfAnySize) {
    RecordArena arena;
    struct Case {
        size_t bytes;
        size_t alignment;
    };
    // Small pieces in between force padding; the large ones need blocks of their own.
    const Case cases[] = {{1, 1}, {3, 8}, {24, 16}, {1, 64}, {5 * 1024 * 1024, 64}, {7, 4}, {300000, 8}};
    std::vector<std::pair<unsigned char*, size_t>> pieces;
    for (const Case& c : cases) {
        auto* p = static_cast<unsigned char*>(arena.allocate(c.bytes, c.alignment));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % c.alignment, 0u) << c.bytes;
        for (size_t i = 0; i < c.bytes; ++i) p[i] = static_cast<unsigned char>(c.bytes);
        pieces.emplace_back(p, c.bytes);
    }
    // No piece overlaps another: each still holds its own fill.
    for (const auto& [p, bytes] : pieces)
        for (size_t i = 0; i < bytes; i += 4093) ASSERT_EQ(p[i], static_cast<unsigned char>(bytes));
    EXPECT_GE(arena.bytesUsed(), 5u * 1024 * 1024 + 300000);

    arena.release();
    EXPECT_EQ(arena.bytesUsed(), 0u);
    EXPECT_EQ(arena.blockCount(), 0u);
    // Usable again after a release.
    EXPECT_NE(arena.allocate(16), nullptr);
}

TEST(RecordArena, DestroysOnlyWhatOwnsMemoryNewestFirst) {
    std::vector<std::string> log;
    Wholesale::destroyed = 0;
    {
        RecordArena arena;
        arena.create<Logged>(log, "first");
        arena.create<Wholesale>();
        QString* name = arena.create<QString>(QStringLiteral("a name long enough to own memory"));
        EXPECT_EQ(name->size(), 32);
        arena.create<Logged>(log, "second");
        EXPECT_TRUE(log.empty());
        arena.release();
        EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
        // Released again by the destructor: nothing runs twice.
    }
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(Wholesale::destroyed, 0);
}

TEST(RecordArena, ListsTakeTheCurrentArenaAndTheHeapOtherwise) {
    RecordArena arena;
    EXPECT_EQ(RecordArena::current(), nullptr);
    RecordRefs onHeap;
    {
        const CurrentArenaScope scope(arena);
        EXPECT_EQ(RecordArena::current(), &arena);
        {
            RecordArena inner;
            const CurrentArenaScope innerScope(inner);
            EXPECT_EQ(RecordArena::current(), &inner);
        }
        EXPECT_EQ(RecordArena::current(), &arena);

        auto* inArena = arena.create<RecordRefs>();
        const size_t before = arena.bytesUsed();
        for (int i = 0; i < 100; ++i) inArena->add(nullptr);
        EXPECT_EQ(inArena->count(), 100);
        EXPECT_GT(arena.bytesUsed(), before);
    }
    EXPECT_EQ(RecordArena::current(), nullptr);
    // Grown outside any load: the heap, freed by the list itself.
    const size_t before = arena.bytesUsed();
    for (int i = 0; i < 100; ++i) onHeap.add(nullptr);
    EXPECT_EQ(onHeap.count(), 100);
    EXPECT_EQ(arena.bytesUsed(), before);
}

// Blocks prepared on another thread are the blocks the arena would have mapped itself: pieces of
// every size still land apart, a piece too large for the prepared block gets one of its own, and a
// block in preparation is given back by a release or when the caller expects no more.
TEST(RecordArena, BlocksPreparedAheadHoldTheirPiecesApart) {
    constexpr size_t MiB = 1024 * 1024;
    struct Case {
        const char* name;
        size_t expected;  // what the caller tells the arena it will use
        std::vector<size_t> pieces;
        bool stopFirst;  // prepareAhead(0) before the release
    };
    const Case cases[] = {
        {"many small pieces", 40 * MiB, std::vector<size_t>(9000, 4000), true},
        {"a piece larger than the prepared block",
         64 * MiB,
         {3 * MiB, 3 * MiB, 20 * MiB, 5 * MiB, 100},
         true},
        {"released with a block in preparation", 64 * MiB, {3 * MiB, 3 * MiB}, false},
        {"less expected than used", 1 * MiB, {3 * MiB, 3 * MiB, 3 * MiB}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordArena arena;
        arena.prepareAhead(c.expected);
        std::vector<std::pair<unsigned char*, size_t>> pieces;
        size_t total = 0;
        for (size_t bytes : c.pieces) {
            auto* p = static_cast<unsigned char*>(arena.allocate(bytes, 16));
            std::fill(p, p + bytes, static_cast<unsigned char>(pieces.size()));
            pieces.emplace_back(p, bytes);
            total += bytes;
        }
        for (size_t n = 0; n < pieces.size(); ++n)
            for (size_t i = 0; i < pieces[n].second; i += 4093)
                ASSERT_EQ(pieces[n].first[i], static_cast<unsigned char>(n)) << n;
        EXPECT_GE(arena.bytesUsed(), total);
        if (c.stopFirst) arena.prepareAhead(0);
        arena.release();
        EXPECT_EQ(arena.blockCount(), 0u);
        EXPECT_NE(arena.allocate(16), nullptr);
    }
}

// A large table's records land in huge pages from the start: told what the table will take, the
// arena leaves its small blocks after the first, which would each be mapped a small page at a time.
TEST(RecordArena, ALargeTableLeavesTheSmallBlocksAtOnce) {
#if defined(__linux__)
    constexpr size_t MiB = 1024 * 1024;
    RecordArena arena;
    arena.prepareAhead(6 * MiB);
    for (size_t used = 0; used < 6 * MiB; used += 400) arena.allocate(400, 8);
    arena.prepareAhead(0);
    // 64 KiB, then 2 and 4 MiB, and what the last piece overflows into; doubling from 64 KiB would
    // have taken seven blocks to get there.
    EXPECT_LE(arena.blockCount(), 4u);
#else
    GTEST_SKIP() << "blocks are faulted in ahead on Linux only";
#endif
}

// Arrays as long as a large table grow from the heap into pages of their own and back again without
// losing an item, and those of their own start on a huge page, which is what lets the kernel map them
// in huge pages.
TEST(LargeArray, KeepsItsItemsFromTheHeapToItsOwnPages) {
#if defined(__linux__)
    constexpr bool HugePagesMapped = true;
#else
    constexpr bool HugePagesMapped = false;  // the heap stands in
#endif
    LargeArray<uint32_t> numbers;
    for (uint32_t i = 0; i < 700000; ++i) {
        numbers.push_back(i * 7);
        if ((i & (i + 1)) == 0) {  // at each doubling of the size
            ASSERT_EQ(numbers[i / 2], i / 2 * 7) << i;
            if (HugePagesMapped && numbers.capacity() * sizeof(uint32_t) >= HugePageBytes / 4) {
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(numbers.data()) % HugePageBytes, 0u) << i;
            }
        }
    }
    for (uint32_t i = 0; i < numbers.size(); i += 997) ASSERT_EQ(numbers[i], i * 7);
    numbers.resize(10);
    numbers.shrink_to_fit();
    EXPECT_EQ(numbers[9], 63u);

    // A list grown outside any load takes the same way.
    RecordRefs list;
    for (int i = 0; i < 300000; ++i) list.add(nullptr);
    EXPECT_EQ(list.count(), 300000);
    list.clear();
    EXPECT_EQ(list.count(), 0);
}
