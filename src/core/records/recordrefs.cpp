#include "core/records/recordrefs.h"

#include <algorithm>

#include "core/records/databasetable.h"
#include "core/io/filestream.h"

namespace varrow {

DatabaseRecord* RecordRefs::item(int32_t position) const {
    if (!m_linked || position < 0 || position >= count()) return nullptr;
    return m_items[static_cast<size_t>(position)].record;
}

int32_t RecordRefs::storedIndex(int32_t position) const {
    if (m_linked || position < 0 || position >= count()) return -1;
    return m_items[static_cast<size_t>(position)].index;
}

void RecordRefs::loadByteCounted(FileStream& stream) { loadIndexes(stream, stream.readU8()); }

void RecordRefs::loadWordCounted(FileStream& stream) { loadIndexes(stream, stream.readU16()); }

void RecordRefs::loadIndexes(FileStream& stream, int32_t count) {
    m_items.reserve(m_items.size() + static_cast<size_t>(std::min<int64_t>(stream.bytesLeft() / 4, std::max(count, 0))));
    for (int32_t i = 0; i < count; ++i) {
        Item item;
        item.index = stream.readS32();
        m_items.push_back(item);
    }
}

void RecordRefs::convertIndexes(const DatabaseTable& table) {
    if (m_linked) return;
    for (Item& item : m_items) {
        DatabaseRecord* record = table.byIndex(item.index);
        item.record = record;
    }
    m_linked = true;
}

void RecordRefs::add(DatabaseRecord* record) {
    if (!m_linked && m_items.empty()) m_linked = true;
    Item item;
    item.record = record;
    m_items.push_back(item);
}

void RecordRefs::clear() {
    m_items.clear();
    m_linked = false;
}

}  // namespace varrow
