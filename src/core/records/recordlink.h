#pragma once

#include <cstdint>

namespace varrow {

// A record's reference to one record of another table, in the room of a pointer. A load stores the
// record's position in the other table; linking turns it into the reference, nullptr where the
// position lies outside the table. Until then the link refers to nothing, so a record is never read
// through a position by mistake, and the position needs no field of its own once linked.
//
// Records are aligned to at least two bytes, so the lowest bit tells a stored position (1) from a
// reference (0).
template <class T>
class RecordLink {
public:
    RecordLink() = default;
    RecordLink(T* record) : m_bits(reinterpret_cast<uintptr_t>(record)) {}  // NOLINT: a link is a pointer
    RecordLink& operator=(T* record) {
        m_bits = reinterpret_cast<uintptr_t>(record);
        return *this;
    }

    T* get() const { return (m_bits & StoredBit) ? nullptr : reinterpret_cast<T*>(m_bits); }
    operator T*() const { return get(); }  // NOLINT: read as the pointer it stands for
    T* operator->() const { return get(); }

    // Keeps a stored record position until link().
    void setStored(int32_t position) {
        m_bits = (static_cast<uint64_t>(static_cast<uint32_t>(position)) << 1) | StoredBit;
    }
    bool isStored() const { return (m_bits & StoredBit) != 0; }
    // The stored position; -1 once linked or when none was stored.
    int32_t stored() const {
        return isStored() ? static_cast<int32_t>(static_cast<uint32_t>(m_bits >> 1)) : -1;
    }
    // Turns the stored position into the record at that position of the table (anything with a
    // get(int32_t) that answers nullptr outside its range). A link that holds no position is left as
    // it is, so linking twice changes nothing.
    template <class Table>
    void link(const Table& table) {
        if (isStored()) *this = table.get(stored());
    }

private:
    static constexpr uint64_t StoredBit = 1;
    uint64_t m_bits = 0;
};

}  // namespace varrow
