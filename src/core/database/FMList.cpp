/*
 * Holds raw 32-bit record positions while a load runs and swaps them in place for record pointers
 * once the target table is complete. FLinked tells which member of the union is live for the whole
 * list, so both getters test it before they read an item.
 */
#include "database/FMList.h"

#include <algorithm>

#include "database/FMDatabaseContainer.h"
#include "savefile/FMFileStream.h"

namespace varrow {

TFMDatabaseEntity* TFMList::GetItem(int32_t position) const {
    if (!FLinked || position < 0 || position >= Count()) return nullptr;
    return FItems[static_cast<size_t>(position)].record;
}

int32_t TFMList::StoredIndex(int32_t position) const {
    if (FLinked || position < 0 || position >= Count()) return -1;
    return FItems[static_cast<size_t>(position)].index;
}

void TFMList::LoadByteCounted(TFMFileStream& stream) { LoadIndexes(stream, stream.ReadU8()); }

void TFMList::LoadWordCounted(TFMFileStream& stream) { LoadIndexes(stream, stream.ReadU16()); }

void TFMList::LoadIndexes(TFMFileStream& stream, int32_t count) {
    // The reserve is capped by what the stream can still hold: with 40 bytes left, a count of
    // 65535 reserves room for 10 more.
    FItems.reserve(FItems.size() + static_cast<size_t>(std::clamp<int64_t>(stream.BytesLeft() / 4, 0, count)));
    for (int32_t i = 0; i < count; ++i) {
        Item item;
        item.index = stream.ReadS32();
        FItems.push_back(item);
    }
}

void TFMList::ConvertIndexes(const TFMDatabaseContainer& table) {
    // A second pass would read pointers as positions.
    if (FLinked) return;
    for (Item& item : FItems) {
        TFMDatabaseEntity* record = table.GetByIndex(item.index);
        item.record = record;
    }
    FLinked = true;
}

void TFMList::Add(TFMDatabaseEntity* record) {
    if (!FLinked && FItems.empty()) FLinked = true;
    Item item;
    item.record = record;
    FItems.push_back(item);
}

void TFMList::Clear() {
    FItems.clear();
    FLinked = false;
}

}  // namespace varrow
