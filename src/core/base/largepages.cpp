/*
 * Maps and releases memory straight from the system on Linux and uses aligned operator new
 * elsewhere. No size is recorded, so unmapPages must get the same byte count that mapPages was
 * given.
 */
#include "core/base/largepages.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace varrow {

std::byte* mapPages(std::size_t bytes) {
#if defined(__linux__)
    if (bytes >= HugePageBytes) {
        // Map one huge page more than asked and trim both ends, so that the memory starts on a huge
        // page boundary.
        const std::size_t mapped = bytes + HugePageBytes;
        void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) throw std::bad_alloc();
        auto* start = static_cast<std::byte*>(raw);
        const auto address = reinterpret_cast<std::uintptr_t>(start);
        // The distance to the next boundary: an address at 3 MiB gives 1 MiB. The outer remainder
        // turns a full huge page into 0 for an address already aligned.
        const std::size_t lead = (HugePageBytes - address % HugePageBytes) % HugePageBytes;
        std::byte* aligned = start + lead;
        if (lead > 0) munmap(start, lead);
        // The lead is less than a huge page, so the block fits within the mapping. The byte count
        // must be a multiple of the page size, since munmap needs a page-aligned address.
        std::byte* tail = aligned + bytes;
        if (tail < start + mapped) munmap(tail, static_cast<std::size_t>(start + mapped - tail));
#if defined(MADV_HUGEPAGE)
        madvise(aligned, bytes, MADV_HUGEPAGE);  // a hint; nothing depends on it
#endif
        return aligned;
    }
    void* raw = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    return static_cast<std::byte*>(raw);
#else
    return static_cast<std::byte*>(::operator new (bytes, std::align_val_t{alignof(std::max_align_t)}));
#endif
}

void unmapPages(std::byte* memory, std::size_t bytes) {
#if defined(__linux__)
    munmap(memory, bytes);
#else
    (void)bytes;
    ::operator delete (memory, std::align_val_t{alignof(std::max_align_t)});
#endif
}

}  // namespace varrow
