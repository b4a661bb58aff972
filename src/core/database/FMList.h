#pragma once

#include <cstdint>
#include <vector>

namespace varrow {

class TFMDatabaseEntity;
class TFMDatabaseContainer;
class TFMFileStream;

// A list of references to records of another table. While a load runs the items are stored record
// positions; ConvertIndexes turns them into references (nullptr where a position is outside the table).
class TFMList {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // The referenced record, or nullptr when the position is out of range or not linked yet.
    TFMDatabaseEntity* GetItem(int32_t position) const;
    // The stored record index of an item that has not been linked yet.
    int32_t StoredIndex(int32_t position) const;

    void LoadByteCounted(TFMFileStream& stream);
    void LoadWordCounted(TFMFileStream& stream);
    void LoadIndexes(TFMFileStream& stream, int32_t count);
    void ConvertIndexes(const TFMDatabaseContainer& table);

    void Add(TFMDatabaseEntity* record);
    void Clear();

private:
    union Item {
        int32_t index;
        TFMDatabaseEntity* record;
    };
    std::vector<Item> FItems;
    bool FLinked = false;
};

// A list whose records are all of one class (or nullptr).
template <class T>
class TFMTypedList : public TFMList {
public:
    T* Get(int32_t position) const { return dynamic_cast<T*>(GetItem(position)); }
};

}  // namespace varrow
