#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace varrow {

// A record, or a part of one, whose whole memory lies in its arena: dropping the arena's blocks is
// all its end takes, so the arena never runs its destructor. Such a class declares
// `static constexpr bool releasedWithArena = true;` and keeps nothing on the heap.
template <class T>
concept ReleasedWithArena = requires {
    requires T::releasedWithArena;
};

// The memory of one loaded table: records, their parts and their fixed-size arrays are carved from
// large blocks in load order and given back all at once by release(). A game of hundreds of thousands
// of people then costs a few dozen block requests instead of a heap allocation per record, keeps the
// values a search reads close together, and is cleared without a destructor per record.
//
// Objects that do own heap memory (a record with a name) may be carved too; the arena remembers them
// and runs their destructors on release, newest first.
class RecordArena {
public:
    RecordArena();
    ~RecordArena();
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;

    // Uninitialised memory that lives until release(). Raises std::bad_alloc when the system refuses.
    void* allocate(std::size_t bytes, std::size_t alignment = alignof(std::max_align_t));

    template <class T, class... Args>
    T* create(Args&&... args) {
        if constexpr (ReleasedWithArena<T> || std::is_trivially_destructible_v<T>) {
            return new (allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
        } else {
            // Room for the destructor first, so that a constructed object is never left unrecorded.
            if (m_destructors.size() == m_destructors.capacity())
                m_destructors.reserve(std::max<std::size_t>(64, 2 * m_destructors.capacity()));
            T* object = new (allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
            m_destructors.push_back({object, [](void* p) { static_cast<T*>(p)->~T(); }});
            return object;
        }
    }

    // count default-initialised elements of a type that needs no destructor.
    template <class T>
    T* allocateArray(std::size_t count) {
        static_assert(std::is_trivially_destructible_v<T>);
        if (count > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
        T* items = static_cast<T*>(allocate(count * sizeof(T), alignof(T)));
        std::uninitialized_default_construct_n(items, count);
        return items;
    }

    // Runs the recorded destructors and gives every block back. Everything carved before is gone.
    void release();
    // Runs the recorded destructors and starts carving again at the start of the largest block,
    // giving the others back: a reader that drops its records as it goes reuses memory already
    // mapped instead of mapping fresh pages for each batch.
    void rewind();

    // The caller expects bytesUsed() to reach about expectedBytes: each large block the arena starts
    // then has its successor mapped, and as many of its pages as the expected bytes need faulted in on
    // another thread, so that the kernel clears the pages of a large table beside its reading rather
    // than in the middle of it. Where the reading catches up with that thread, the two share the
    // block: the thread faults huge pages in from the end, the reading takes those left at the start
    // and faults them in as it writes, and neither waits for the other. 0 stops it and gives back a
    // successor not taken.
    void prepareAhead(std::size_t expectedBytes);

    // Bytes carved so far and blocks held, for the benchmarks and tests.
    std::size_t bytesUsed() const { return m_bytesUsed; }
    std::size_t blockCount() const { return m_blocks.size(); }

    // The arena of the table being read or linked: lists and parts that grow while a record loads
    // take their memory from it. nullptr outside a load.
    static RecordArena* current();

private:
    struct Block {
        std::byte* memory;
        std::size_t size;
    };
    struct Destructor {
        void* object;
        void (*destroy)(void*);
    };

    struct PreparedBlock;

    void addBlock(std::size_t minimum);
    // Makes the rest of the current block usable once the other thread is done with its pages there;
    // false when the block is whole already.
    bool takeRestOfBlock();
    // Maps the block after one of the size and has its pages faulted in on another thread.
    void prepareNextBlock(std::size_t size);
    // Gives back the next block if one is mapped.
    void dropAhead();

    std::vector<Block> m_blocks;
    std::size_t m_expectedBytes = 0;
    // The next block, mapped ahead; nullptr when none is.
    std::unique_ptr<PreparedBlock> m_ahead;
    // The block being carved, while it came prepared and its pages may still be faulted in.
    std::unique_ptr<PreparedBlock> m_carving;
    std::vector<Destructor> m_destructors;
    std::byte* m_next = nullptr;
    // The end of what may be carved from the current block now, and the end of the block: short of it
    // while the other thread is still faulting in pages at the end.
    std::byte* m_end = nullptr;
    std::byte* m_blockEnd = nullptr;
    std::size_t m_bytesUsed = 0;

    friend class CurrentArenaScope;
};

// Makes an arena current for the duration of a table's load or linking pass, and restores the one
// before when it ends (also by an exception).
class CurrentArenaScope {
public:
    explicit CurrentArenaScope(RecordArena& arena);
    ~CurrentArenaScope();
    CurrentArenaScope(const CurrentArenaScope&) = delete;
    CurrentArenaScope& operator=(const CurrentArenaScope&) = delete;

private:
    RecordArena* m_previous;
};

}  // namespace varrow
