#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varrow {

// Integer-keyed table of integer values (a table's record positions by unique id) with open
// addressing: the keys sit in one array, and a key that finds its slot taken tries the next. The
// table keeps a third of its slots free, growing when a put would fill more, so a lookup touches one
// or two neighbouring slots.
//
// The keys come from files anybody can craft. Slots taken straight from the key's remainder let ids
// that are all multiples of the slot count fall into one run and turn a load quadratic, so the key is
// mixed with a seed drawn once per run before the slot is taken.
class Hashtable {
public:
    static constexpr int32_t NoValue = -1;

    // Room for expectedCount keys without growing.
    explicit Hashtable(int32_t expectedCount = 0);

    // The slot a key tries first, from 0 to slotCount() - 1.
    int32_t homeSlot(int32_t key) const;
    // The value of the key, or NoValue.
    int32_t get(int32_t key) const;
    // Returns the value the key held before, or NoValue when the key is new.
    int32_t put(int32_t key, int32_t value);
    // Puts keys[i] with the value firstValue + i, in order, as one put after another would: a repeated
    // key keeps the later value. Fetches the slots of later keys ahead, so that a table of a quarter of
    // a million records is indexed at the speed of memory rather than its latency.
    void putAll(const std::vector<int32_t>& keys, int32_t firstValue);
    // Drops every entry and keeps the slots.
    void clear();
    // Drops every entry and makes room for expectedCount keys; the slots of a larger table are given back.
    void reset(int32_t expectedCount);

    int32_t slotCount() const { return static_cast<int32_t>(m_slots.size()); }
    int32_t count() const { return m_count; }

private:
    struct Slot {
        int32_t key;
        int32_t value;  // NoValue in an empty slot
    };

    static std::size_t slotsFor(int64_t count);
    std::size_t firstSlot(int32_t key) const;
    // The slot holding the key, or the empty slot where it would go.
    std::size_t find(int32_t key) const;
    // Moves every entry into slotCount slots.
    void rehash(std::size_t slotCount);

    uint32_t m_seed;
    int32_t m_count = 0;
    std::vector<Slot> m_slots;
};

}  // namespace varrow
