#pragma once

#include <cstdint>

namespace varrow {

class RecordArena;
class DatabaseRecord;
class DatabaseTable;
class FileStream;

// A list of references to records of another table. While a load runs the items are stored record
// positions; convertIndexes turns them into references (nullptr where a position is outside the table).
//
// A list that starts growing while a table loads takes its items from that table's arena, so a record
// holding lists keeps nothing on the heap and needs no destructor; any other list uses the heap.
class RecordRefs {
public:
    static constexpr bool releasedWithArena = true;

    RecordRefs() = default;
    ~RecordRefs();
    RecordRefs(const RecordRefs&) = delete;
    RecordRefs& operator=(const RecordRefs&) = delete;

    int32_t count() const { return m_count; }
    // The referenced record, or nullptr when the position is out of range or not linked yet.
    DatabaseRecord* item(int32_t position) const;
    // The stored record index of an item that has not been linked yet.
    int32_t storedIndex(int32_t position) const;

    void loadByteCounted(FileStream& stream);
    void loadWordCounted(FileStream& stream);
    void loadIndexes(FileStream& stream, int32_t count);
    void convertIndexes(const DatabaseTable& table);

    void add(DatabaseRecord* record);
    // Room for at least `wanted` items, keeping those there are.
    void reserve(int32_t wanted);
    void clear();

private:
    union Item {
        int32_t index;
        DatabaseRecord* record;
    };
    void append(Item item) {
        if (m_count == m_capacity) reserve(m_count + 1);
        m_items[m_count++] = item;
    }
    void freeHeapItems();

    Item* m_items = nullptr;
    int32_t m_count = 0;
    int32_t m_capacity = 0;
    // Where m_items lives: an arena (nothing to free) or, when nullptr, the heap.
    RecordArena* m_arena = nullptr;
    bool m_linked = false;
};

// A list whose records are all of one class (or nullptr).
template <class T>
class TypedRecordRefs : public RecordRefs {
public:
    T* get(int32_t position) const { return dynamic_cast<T*>(item(position)); }
};

}  // namespace varrow
