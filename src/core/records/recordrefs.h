#pragma once

#include <cstdint>
#include <vector>

namespace varrow {

class DatabaseRecord;
class DatabaseTable;
class FileStream;

// A list of references to records of another table. While a load runs the items are stored record
// positions; convertIndexes turns them into references (nullptr where a position is outside the table).
class RecordRefs {
public:
    int32_t count() const { return static_cast<int32_t>(m_items.size()); }
    // The referenced record, or nullptr when the position is out of range or not linked yet.
    DatabaseRecord* item(int32_t position) const;
    // The stored record index of an item that has not been linked yet.
    int32_t storedIndex(int32_t position) const;

    void loadByteCounted(FileStream& stream);
    void loadWordCounted(FileStream& stream);
    void loadIndexes(FileStream& stream, int32_t count);
    void convertIndexes(const DatabaseTable& table);

    void add(DatabaseRecord* record);
    void clear();

private:
    union Item {
        int32_t index;
        DatabaseRecord* record;
    };
    std::vector<Item> m_items;
    bool m_linked = false;
};

// A list whose records are all of one class (or nullptr).
template <class T>
class TypedRecordRefs : public RecordRefs {
public:
    T* get(int32_t position) const { return dynamic_cast<T*>(item(position)); }
};

}  // namespace varrow
