/*
 * Holds one array whose slots first carry stored positions and later record pointers, with a
 * single flag telling which for the whole list. A load appends positions, convertIndexes rewrites
 * the slots in place and sets the flag, and from then on item answers where storedIndex did
 * before.
 */
#include "core/records/recordrefs.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/base/largepages.h"
#include "core/io/filestream.h"
#include "core/records/databasetable.h"
#include "core/records/recordarena.h"

namespace varrow {

RecordRefs::~RecordRefs() {
    freeHeapItems();
}

void RecordRefs::freeHeapItems() {
    // The heap needs the capacity the array was allocated with, so this must run before m_items,
    // m_capacity or m_arena changes.
    if (!m_arena && m_items) LargeArrayAllocator<Item>().deallocate(m_items, static_cast<size_t>(m_capacity));
}

DatabaseRecord* RecordRefs::item(int32_t position) const {
    if (!m_linked || position < 0 || position >= count()) return nullptr;
    return m_items[position].record;
}

int32_t RecordRefs::storedIndex(int32_t position) const {
    if (m_linked || position < 0 || position >= count()) return -1;
    return m_items[position].index;
}

void RecordRefs::reserve(int32_t wanted) {
    if (wanted <= m_capacity) return;
    // Doubling keeps repeated appends cheap: with 4 full slots an append asks for 5 and gets 8,
    // while an empty list starts with 4.
    const int32_t capacity = std::max({wanted, m_capacity * 2, 4});
    // The first growth decides where the items live; a list carved from an arena stays there.
    RecordArena* arena = m_items ? m_arena : RecordArena::current();
    Item* items = arena ? arena->allocateArray<Item>(static_cast<size_t>(capacity))
                        : LargeArrayAllocator<Item>().allocate(static_cast<size_t>(capacity));
    if (m_count > 0) std::memcpy(items, m_items, sizeof(Item) * static_cast<size_t>(m_count));
    freeHeapItems();
    m_items = items;
    m_capacity = capacity;
    m_arena = arena;
}

void RecordRefs::loadByteCounted(FileStream& stream) {
    loadIndexes(stream, stream.readU8());
}

void RecordRefs::loadWordCounted(FileStream& stream) {
    loadIndexes(stream, stream.readU16());
}

void RecordRefs::loadIndexes(FileStream& stream, int32_t count) {
    // Never more room than the bytes left can fill: a damaged count must not size an allocation.
    const int64_t plausible = std::min<int64_t>(stream.bytesLeft() / 4, std::max<int64_t>(count, 0));
    if (plausible > 0) reserve(m_count + static_cast<int32_t>(plausible));
    for (int32_t i = 0; i < count; ++i) {
        Item item;
        item.index = stream.readS32();
        append(item);
    }
}

void RecordRefs::convertIndexes(const DatabaseTable& table) {
    // A second pass would read the pointers as positions.
    if (m_linked) return;
    for (int32_t i = 0; i < m_count; ++i) {
        // Both members share the slot's storage, so the index must be read before the record
        // overwrites it.
        DatabaseRecord* record = table.byIndex(m_items[i].index);
        m_items[i].record = record;
    }
    m_linked = true;
}

void RecordRefs::add(DatabaseRecord* record) {
    // An empty list that is given a record directly counts as linked, so item can answer without
    // convertIndexes.
    if (!m_linked && m_count == 0) m_linked = true;
    Item item;
    item.record = record;
    append(item);
}

void RecordRefs::clear() {
    freeHeapItems();
    m_items = nullptr;
    m_count = m_capacity = 0;
    m_arena = nullptr;
    m_linked = false;
}

}  // namespace varrow
