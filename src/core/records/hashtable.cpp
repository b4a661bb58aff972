#include "core/records/hashtable.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cassert>

#include "core/base/platform.h"

namespace varrow {

namespace {

uint32_t runSeed() {
    static const uint32_t seed = QRandomGenerator::system()->generate();
    return seed;
}

// The finaliser of MurmurHash3: every bit of the key reaches every bit of the result.
uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// How many keys ahead putAll fetches the slot of: enough to cover a trip to memory.
constexpr size_t FetchAhead = 16;

}  // namespace

Hashtable::Hashtable(int32_t expectedCount) : m_seed(runSeed()) {
    reset(expectedCount);
}

// Three slots for every two keys: runs of taken slots stay short, and the index of a quarter of a
// million records takes 3 MB.
size_t Hashtable::slotsFor(int64_t count) {
    return static_cast<size_t>(std::max<int64_t>(8, count + count / 2 + 1));
}

size_t Hashtable::firstSlot(int32_t key) const {
    // Multiply-shift maps the mixed key onto the slots without a division.
    return static_cast<size_t>((uint64_t{mix(static_cast<uint32_t>(key) ^ m_seed)} * m_slots.size()) >> 32);
}

int32_t Hashtable::homeSlot(int32_t key) const {
    return static_cast<int32_t>(firstSlot(key));
}

size_t Hashtable::find(int32_t key) const {
    size_t slot = firstSlot(key);
    while (m_slots[slot].value != NoValue && m_slots[slot].key != key)
        if (++slot == m_slots.size()) slot = 0;
    return slot;
}

int32_t Hashtable::get(int32_t key) const {
    return m_slots[find(key)].value;
}

int32_t Hashtable::put(int32_t key, int32_t value) {
    assert(value != NoValue);
    if (slotsFor(int64_t{m_count} + 1) > m_slots.size()) rehash(slotsFor(2 * (int64_t{m_count} + 1)));
    Slot& slot = m_slots[find(key)];
    const int32_t previous = slot.value;
    if (previous == NoValue) ++m_count;
    slot = {key, value};
    return previous;
}

void Hashtable::putAll(const std::vector<int32_t>& keys, int32_t firstValue) {
    const int64_t most = int64_t{m_count} + static_cast<int64_t>(keys.size());
    if (slotsFor(most) > m_slots.size()) rehash(slotsFor(most));
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i + FetchAhead < keys.size()) platform::prefetch(&m_slots[firstSlot(keys[i + FetchAhead])]);
        Slot& slot = m_slots[find(keys[i])];
        if (slot.value == NoValue) ++m_count;
        slot = {keys[i], firstValue + static_cast<int32_t>(i)};
    }
}

void Hashtable::clear() {
    std::fill(m_slots.begin(), m_slots.end(), Slot{0, NoValue});
    m_count = 0;
}

void Hashtable::reset(int32_t expectedCount) {
    std::vector<Slot>(slotsFor(expectedCount), Slot{0, NoValue}).swap(m_slots);
    m_count = 0;
}

void Hashtable::rehash(std::size_t slotCount) {
    std::vector<Slot> old(slotCount, Slot{0, NoValue});
    old.swap(m_slots);
    for (const Slot& slot : old)
        if (slot.value != NoValue) m_slots[find(slot.key)] = slot;
}

}  // namespace varrow
