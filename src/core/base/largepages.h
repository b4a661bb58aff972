#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace varrow {

// Memory for the large pieces of a loaded game, straight from the system. A piece of a huge page or
// more is aligned to huge pages and offered to the kernel for them: one page fault then maps 2 MiB
// instead of 4 KiB. Mapping pages one small page at a time is what a load of hundreds of thousands of
// records pays most for after reading the file. Where the system has no such mapping, the heap stands in.
constexpr std::size_t HugePageBytes = 2 * 1024 * 1024;

// Memory of this size and more is worth huge pages of its own: one fault instead of 128 and more, for at
// most 1.5 MiB mapped beyond what is used.
constexpr std::size_t HugePagesFrom = HugePageBytes / 4;

// The smallest page there is: writing a byte every so many faults every page of a piece in.
constexpr std::size_t SmallPageBytes = 4096;

// Raises std::bad_alloc when the system refuses.
std::byte* mapPages(std::size_t bytes);
void unmapPages(std::byte* memory, std::size_t bytes);

// An allocator for the arrays as long as a large table (its list of records, the player list): one
// of HugePagesFrom bytes or more is given whole huge pages of its own, a smaller one comes from the
// heap.
template <class T>
struct LargeArrayAllocator {
    using value_type = T;

    LargeArrayAllocator() = default;
    template <class U>
    LargeArrayAllocator(const LargeArrayAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > (SIZE_MAX - HugePageBytes) / sizeof(T)) throw std::bad_alloc();
        const std::size_t bytes = count * sizeof(T);
        if (bytes < HugePagesFrom) return std::allocator<T>().allocate(count);
        return reinterpret_cast<T*>(mapPages(wholeHugePages(bytes)));
    }
    void deallocate(T* items, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < HugePagesFrom)
            std::allocator<T>().deallocate(items, count);
        else
            unmapPages(reinterpret_cast<std::byte*>(items), wholeHugePages(bytes));
    }

    friend bool operator==(const LargeArrayAllocator&, const LargeArrayAllocator&) { return true; }

private:
    static std::size_t wholeHugePages(std::size_t bytes) {
        return (bytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
    }
};

// A vector as long as a large table, in huge pages where it is large enough.
template <class T>
using LargeArray = std::vector<T, LargeArrayAllocator<T>>;

}  // namespace varrow
