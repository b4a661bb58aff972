#pragma once

#include "core/records/corruptdata.h"
#include "core/records/databasetable.h"

namespace varrow {

// A table of one record class stored under record type 0, the only type these tables know.
template <class T>
class PlainTable : public TypedTable<T> {
public:
    using TypedTable<T>::TypedTable;

protected:
    DatabaseRecord* createEntity(uint8_t recordType, RecordArena& arena) override {
        if (recordType != 0) raiseUnknownRecordType(this->kindWord(), recordType);
        return arena.create<T>();
    }
};

}  // namespace varrow
