#pragma once

#include <memory>

#include "database/CorruptData.h"
#include "database/FMDatabaseContainer.h"

namespace varrow {

// A table of one record class stored under record type 0, the only type these tables know.
template <class T>
class TFMPlainTable : public TFMTable<T> {
public:
    using TFMTable<T>::TFMTable;

protected:
    std::unique_ptr<TFMDatabaseEntity> CreateEntity(uint8_t recordType) override {
        if (recordType != 0) RaiseUnknownRecordType(this->KindWord(), recordType);
        return std::make_unique<T>();
    }
};

}  // namespace varrow
