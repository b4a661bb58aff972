#include "core/records/recordarena.h"

#include <algorithm>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace varrow {

namespace {

// A small table lives in one small block; a large one climbs to blocks of HugeBlock bytes quickly.
constexpr std::size_t FirstBlock = 64 * 1024;
constexpr std::size_t LargestBlock = 8 * 1024 * 1024;
// Blocks of this size and more are aligned to it and offered to the kernel for huge pages: one
// page fault then maps 2 MiB instead of 4 KiB.
constexpr std::size_t HugePage = 2 * 1024 * 1024;

thread_local RecordArena* currentArena = nullptr;

std::size_t roundUp(std::size_t value, std::size_t multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

std::byte* mapBlock(std::size_t size) {
#if defined(__linux__)
    if (size >= HugePage) {
        // Map one huge page more than asked and trim both ends, so that the block starts on a huge
        // page boundary.
        const std::size_t mapped = size + HugePage;
        void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) throw std::bad_alloc();
        auto* start = static_cast<std::byte*>(raw);
        const auto address = reinterpret_cast<std::uintptr_t>(start);
        auto* aligned = start + (roundUp(address, HugePage) - address);
        if (aligned > start) munmap(start, static_cast<std::size_t>(aligned - start));
        std::byte* tail = aligned + size;
        if (tail < start + mapped) munmap(tail, static_cast<std::size_t>(start + mapped - tail));
#if defined(MADV_HUGEPAGE)
        madvise(aligned, size, MADV_HUGEPAGE);  // a hint; nothing depends on it
#endif
        return aligned;
    }
    void* raw = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    return static_cast<std::byte*>(raw);
#else
    return static_cast<std::byte*>(::operator new (size, std::align_val_t{alignof(std::max_align_t)}));
#endif
}

// Faults every page of a fresh block in, as the first write to each would.
bool populateBlock(std::byte* memory, std::size_t size) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    return madvise(memory, size, MADV_POPULATE_WRITE) == 0;
#else
    (void)memory;
    (void)size;
    return false;
#endif
}

void unmapBlock(std::byte* memory, std::size_t size) {
#if defined(__linux__)
    munmap(memory, size);
#else
    (void)size;
    ::operator delete (memory, std::align_val_t{alignof(std::max_align_t)});
#endif
}

}  // namespace

RecordArena::~RecordArena() {
    release();
}

void* RecordArena::allocate(std::size_t bytes, std::size_t alignment) {
    if (bytes == 0) bytes = 1;
    auto address = reinterpret_cast<std::uintptr_t>(m_next);
    std::size_t padding = roundUp(address, alignment) - address;
    if (!m_next || padding + bytes > static_cast<std::size_t>(m_end - m_next)) {
        addBlock(bytes + alignment);
        address = reinterpret_cast<std::uintptr_t>(m_next);
        padding = roundUp(address, alignment) - address;
    }
    std::byte* result = m_next + padding;
    m_next = result + bytes;
    m_bytesUsed += padding + bytes;
    return result;
}

void RecordArena::addBlock(std::size_t minimum) {
    std::size_t size = m_blocks.empty() ? FirstBlock : std::min(m_blocks.back().size * 2, LargestBlock);
    if (size < minimum) size = roundUp(minimum, FirstBlock);
    m_blocks.reserve(m_blocks.size() + 1);
    Block block{nullptr, 0};
    if (m_ahead.valid()) {
        const Block ahead = m_ahead.get();
        if (ahead.size == size)
            block = ahead;
        else
            unmapBlock(ahead.memory, ahead.size);
    }
    if (!block.memory) block = {mapBlock(size), size};
    m_blocks.push_back(block);
    m_next = block.memory;
    m_end = block.memory + size;
    // Only what the expected bytes will reach beyond this block is faulted in: a table's last block is
    // seldom full.
    const std::size_t beyond = m_bytesUsed + size;
    if (size >= HugePage && m_expectedBytes > beyond) {
        const std::size_t nextSize = std::min(size * 2, LargestBlock);
        const std::size_t populated = std::min(nextSize, roundUp(m_expectedBytes - beyond, HugePage));
        m_ahead = std::async(std::launch::async, [nextSize, populated] {
            const Block next{mapBlock(nextSize), nextSize};
            populateBlock(next.memory, populated);
            return next;
        });
    }
}

void RecordArena::prepareAhead(std::size_t expectedBytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    m_expectedBytes = expectedBytes;
#else
    (void)expectedBytes;  // nothing to fault in ahead where the pages are not the arena's own mapping
#endif
    if (expectedBytes == 0) dropAhead();
}

void RecordArena::dropAhead() {
    if (!m_ahead.valid()) return;
    try {
        const Block ahead = m_ahead.get();
        unmapBlock(ahead.memory, ahead.size);
    } catch (const std::bad_alloc&) {
        // The system refused the block no one has asked for yet.
    }
}

void RecordArena::release() {
    dropAhead();
    for (auto it = m_destructors.rbegin(); it != m_destructors.rend(); ++it) it->destroy(it->object);
    m_destructors.clear();
    m_destructors.shrink_to_fit();
    for (const Block& block : m_blocks) unmapBlock(block.memory, block.size);
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_next = m_end = nullptr;
    m_bytesUsed = 0;
}

void RecordArena::rewind() {
    if (m_blocks.empty()) return;
    for (auto it = m_destructors.rbegin(); it != m_destructors.rend(); ++it) it->destroy(it->object);
    m_destructors.clear();
    const Block kept = m_blocks.back();
    m_blocks.pop_back();
    for (const Block& block : m_blocks) unmapBlock(block.memory, block.size);
    m_blocks.assign(1, kept);
    m_next = kept.memory;
    m_end = kept.memory + kept.size;
    m_bytesUsed = 0;
}

RecordArena* RecordArena::current() {
    return currentArena;
}

CurrentArenaScope::CurrentArenaScope(RecordArena& arena) : m_previous(currentArena) {
    currentArena = &arena;
}

CurrentArenaScope::~CurrentArenaScope() {
    currentArena = m_previous;
}

}  // namespace varrow
