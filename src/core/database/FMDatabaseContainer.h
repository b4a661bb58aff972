#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "database/FMDatabaseEntity.h"
#include "database/LoadEvents.h"
#include "savefile/Hashtable.h"

namespace varrow {

class TFMFileStream;

// One table of the game database: the records in file order (a record's position is its stored
// index), an index by unique id, record-type dispatch and the per-record error wrapping.
class TFMDatabaseContainer : public TLoadEvents {
public:
    // kindWord names the records in corrupt-data messages ("Club", "Person Data"); className names the
    // table in the out-of-memory message.
    TFMDatabaseContainer(QString kindWord, QString className);
    virtual ~TFMDatabaseContainer();
    TFMDatabaseContainer(const TFMDatabaseContainer&) = delete;
    TFMDatabaseContainer& operator=(const TFMDatabaseContainer&) = delete;

    int32_t Count() const { return static_cast<int32_t>(FRecords.size()); }
    TFMDatabaseEntity* GetByIndex(int32_t index) const {
        return index >= 0 && index < Count() ? FRecords[static_cast<size_t>(index)].get() : nullptr;
    }
    // The record at a stored position when it is of the wanted class, otherwise nullptr.
    template <class T>
    T* GetAs(int32_t index) const {
        return dynamic_cast<T*>(GetByIndex(index));
    }
    TFMDatabaseEntity* FindByUniqueID(int32_t id) const {
        return static_cast<TFMDatabaseEntity*>(FIndex.Get(id));
    }

    void LoadFromStream(TFMFileStream& stream, int16_t version);
    virtual void Clear();

    const QString& KindWord() const { return FKindWord; }
    const QString& ClassName() const { return FClassName; }

protected:
    // Raises EFileCorruptError (RaiseUnknownRecordType) for a type the table does not know.
    virtual std::unique_ptr<TFMDatabaseEntity> CreateEntity(uint8_t recordType) = 0;

    // The frame of every index-conversion pass: "Converting <kind> Indexes", then each record in list
    // order followed by its progress.
    void ConvertEach(const QString& kind, const std::function<void(TFMDatabaseEntity&)>& resolve);

private:
    QString FKindWord;
    QString FClassName;
    std::vector<std::unique_ptr<TFMDatabaseEntity>> FRecords;
    THashtable FIndex;
};

// A table whose records all derive from one class.
template <class T>
class TFMTable : public TFMDatabaseContainer {
public:
    using TFMDatabaseContainer::TFMDatabaseContainer;
    T* Get(int32_t index) const { return static_cast<T*>(GetByIndex(index)); }
    T* FindByUniqueID(int32_t id) const { return static_cast<T*>(TFMDatabaseContainer::FindByUniqueID(id)); }
};

}  // namespace varrow
