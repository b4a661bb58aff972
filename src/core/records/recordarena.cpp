#include "core/records/recordarena.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "core/base/largepages.h"

namespace varrow {

namespace {

// A small table lives in one small block; a large one climbs to blocks of LargestBlock bytes quickly.
// Blocks of a huge page and more are mapped in huge pages.
constexpr std::size_t FirstBlock = 64 * 1024;
constexpr std::size_t LargestBlock = 8 * 1024 * 1024;

thread_local RecordArena* currentArena = nullptr;

std::size_t roundUp(std::size_t value, std::size_t multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

}  // namespace

struct RecordArena::PreparedBlock {
    // The other thread may still be at the block's pages: it has to be done before the block goes.
    ~PreparedBlock() {
        untaken = 0;
        if (faulting.valid()) faulting.wait();
    }

    Block block{nullptr, 0};
    // The huge pages of the block to be faulted in, and those at its start no one has taken yet: the
    // other thread takes them one by one from the end, the reading all that are left when it comes
    // for the block.
    std::size_t pages = 0;
    std::atomic<std::size_t> untaken{0};
    // The other thread, faulting pages in; it starts once the one of the block before is done.
    std::shared_future<void> faulting;
};

RecordArena::RecordArena() = default;

RecordArena::~RecordArena() {
    release();
}

void* RecordArena::allocate(std::size_t bytes, std::size_t alignment) {
    if (bytes == 0) bytes = 1;
    auto address = reinterpret_cast<std::uintptr_t>(m_next);
    std::size_t padding = roundUp(address, alignment) - address;
    if (!m_next || padding + bytes > static_cast<std::size_t>(m_end - m_next)) {
        if (!takeRestOfBlock() || padding + bytes > static_cast<std::size_t>(m_end - m_next))
            addBlock(bytes + alignment);
        address = reinterpret_cast<std::uintptr_t>(m_next);
        padding = roundUp(address, alignment) - address;
    }
    std::byte* result = m_next + padding;
    m_next = result + bytes;
    m_bytesUsed += padding + bytes;
    return result;
}

bool RecordArena::takeRestOfBlock() {
    if (m_end == m_blockEnd) return false;
    // Only the pages of this block matter here, not those of the next one being faulted in already.
    if (m_carving && m_carving->faulting.valid()) m_carving->faulting.wait();
    m_end = m_blockEnd;
    return true;
}

void RecordArena::addBlock(std::size_t minimum) {
    std::size_t size = m_blocks.empty() ? FirstBlock : std::min(m_blocks.back().size * 2, LargestBlock);
    // A table expected to fill a good part of a huge page goes straight to huge pages: its records would
    // otherwise fault in the small blocks page by page, the dearest way there is to map memory.
    if (size < HugePageBytes && m_expectedBytes >= m_bytesUsed + HugePagesFrom) size = HugePageBytes;
    if (size < minimum) size = roundUp(minimum, FirstBlock);
    m_blocks.reserve(m_blocks.size() + 1);
    m_carving.reset();
    Block block{nullptr, 0};
    std::size_t ownBytes = size;
    if (m_ahead && m_ahead->block.size == size) {
        // Taken at once, even while its pages are still being faulted in: the pages the other thread
        // has not taken are the reading's to fault in, the others become usable when it is done.
        m_carving = std::move(m_ahead);
        block = m_carving->block;
        const std::size_t left = m_carving->untaken.exchange(0);
        if (left < m_carving->pages) ownBytes = left * HugePageBytes;
    }
    dropAhead();
    if (!block.memory) block = {mapPages(size), size};
    m_blocks.push_back(block);
    m_next = block.memory;
    m_end = block.memory + ownBytes;
    m_blockEnd = block.memory + size;
    // Where the other thread took nearly all pages, the piece asked for waits for them.
    if (ownBytes < minimum) takeRestOfBlock();
    if (size >= HugePageBytes && m_expectedBytes > m_bytesUsed + size) prepareNextBlock(size);
}

void RecordArena::prepareNextBlock(std::size_t size) {
    const std::size_t nextSize = std::min(size * 2, LargestBlock);
    // Only what the expected bytes will reach is faulted in: a table's last block is seldom full.
    const std::size_t beyond = m_bytesUsed + size;
    const std::size_t faulted = std::min(nextSize, roundUp(m_expectedBytes - beyond, HugePageBytes));
    try {
        auto next = std::make_unique<PreparedBlock>();
        next->block = {mapPages(nextSize), nextSize};
        m_ahead = std::move(next);
        m_ahead->pages = (faulted + HugePageBytes - 1) / HugePageBytes;
        m_ahead->untaken = m_ahead->pages;
        std::shared_future<void> before = m_carving ? m_carving->faulting : std::shared_future<void>();
        m_ahead->faulting =
            std::async(std::launch::async, [before, next = m_ahead.get()] {
                if (before.valid()) before.wait();
                // The pages are written to, not read: a read would map the shared page of zeros.
                for (std::size_t page = next->untaken.load(); page > 0; page = next->untaken.load()) {
                    if (!next->untaken.compare_exchange_weak(page, page - 1)) continue;
                    const std::size_t start = (page - 1) * HugePageBytes;
                    const std::size_t end = std::min(next->block.size, start + HugePageBytes);
                    auto* memory = reinterpret_cast<volatile char*>(next->block.memory);
                    for (std::size_t at = start; at < end; at += SmallPageBytes) memory[at] = 0;
                }
            }).share();
    } catch (const std::exception&) {
        // No memory or no thread for it now: the block is mapped when it is needed, or its pages are
        // faulted in as it is written.
    }
}

void RecordArena::prepareAhead(std::size_t expectedBytes) {
    m_expectedBytes = expectedBytes;
    if (expectedBytes == 0) dropAhead();
}

void RecordArena::dropAhead() {
    if (!m_ahead) return;
    const Block ahead = m_ahead->block;
    // Waits for the other thread: no page may be written to once given back, when the addresses may
    // be another's.
    m_ahead.reset();
    unmapPages(ahead.memory, ahead.size);
}

void RecordArena::release() {
    // Both wait for the other thread to be done with their pages.
    dropAhead();
    m_carving.reset();
    for (auto it = m_destructors.rbegin(); it != m_destructors.rend(); ++it) it->destroy(it->object);
    m_destructors.clear();
    m_destructors.shrink_to_fit();
    for (const Block& block : m_blocks) unmapPages(block.memory, block.size);
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_next = m_end = m_blockEnd = nullptr;
    m_bytesUsed = 0;
}

void RecordArena::rewind() {
    if (m_blocks.empty()) return;
    // Both wait for the other thread to be done with their pages.
    dropAhead();
    m_carving.reset();
    for (auto it = m_destructors.rbegin(); it != m_destructors.rend(); ++it) it->destroy(it->object);
    m_destructors.clear();
    const Block kept = m_blocks.back();
    m_blocks.pop_back();
    for (const Block& block : m_blocks) unmapPages(block.memory, block.size);
    m_blocks.assign(1, kept);
    m_next = kept.memory;
    m_end = m_blockEnd = kept.memory + kept.size;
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
