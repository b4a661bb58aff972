#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "core/base/largepages.h"
#include "core/base/loadevents.h"
#include "core/records/databaserecord.h"
#include "core/records/hashtable.h"
#include "core/records/recordarena.h"

namespace varrow {

class FileStream;

// One table of the game database: the records in file order (a record's position is its stored
// index), an index by unique id, record-type dispatch and the per-record error wrapping.
class DatabaseTable : public LoadEvents {
public:
    // kindWord names the records in corrupt-data messages ("Club", "Person Data"); className names the
    // table in the out-of-memory message.
    DatabaseTable(QString kindWord, QString className);
    virtual ~DatabaseTable();
    DatabaseTable(const DatabaseTable&) = delete;
    DatabaseTable& operator=(const DatabaseTable&) = delete;

    int32_t count() const { return static_cast<int32_t>(m_records.size()); }
    DatabaseRecord* byIndex(int32_t index) const {
        return index >= 0 && index < count() ? m_records[static_cast<size_t>(index)] : nullptr;
    }
    // The record at a stored position when it is of the wanted class, otherwise nullptr.
    template <class T>
    T* as(int32_t index) const {
        return dynamic_cast<T*>(byIndex(index));
    }
    // The record with the unique id; of two with the same id, the later one. The index is built on
    // the first call after a load: most tables are never asked, and a load need not pay for theirs.
    // Safe to call from several threads at once.
    DatabaseRecord* findByUniqueID(int32_t id) const {
        if (!m_indexed.load(std::memory_order_acquire)) buildIndex();
        const int32_t position = m_index.get(id);
        return position == Hashtable::NoValue ? nullptr : m_records[static_cast<size_t>(position)];
    }

    void loadFromStream(FileStream& stream, int16_t version);
    virtual void clear();

    // While set, a load hands each record to it right after reading it and keeps none of them: the
    // table stays empty, and a reader that needs a few values of a large table reads it in the memory
    // of a few records.
    std::function<void(DatabaseRecord&)> passThrough;

    const QString& kindWord() const { return m_kindWord; }
    const QString& className() const { return m_className; }

protected:
    // A new record of the type, carved from the table's arena (arena.create<Kind>()). Raises
    // FileCorruptError (raiseUnknownRecordType) for a type the table does not know.
    virtual DatabaseRecord* createEntity(uint8_t recordType, RecordArena& arena) = 0;

    // The frame of every index-conversion pass: "Converting <kind> Indexes", then each record in list
    // order followed by its progress.
    void convertEach(const QString& kind, const std::function<void(DatabaseRecord&)>& resolve);

private:
    QString m_kindWord;
    QString m_className;
    // The records live in m_arena, in load order; Clear gives it back as a whole.
    LargeArray<DatabaseRecord*> m_records;
    // Record positions by unique id; a repeated id finds the later record. Built by the first
    // findByUniqueID after the records change, under m_indexing.
    void buildIndex() const;
    mutable Hashtable m_index;
    mutable std::atomic<bool> m_indexed{true};
    mutable std::mutex m_indexing;
    RecordArena m_arena;
};

// A table whose records all derive from one class.
template <class T>
class TypedTable : public DatabaseTable {
public:
    using DatabaseTable::DatabaseTable;
    T* get(int32_t index) const { return static_cast<T*>(byIndex(index)); }
    T* findByUniqueID(int32_t id) const { return static_cast<T*>(DatabaseTable::findByUniqueID(id)); }
};

}  // namespace varrow
