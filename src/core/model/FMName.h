#pragma once

#include <QString>

#include "database/FMDatabaseContainer.h"

namespace varrow {

// A first, second or common name; which one depends on the table that holds it.
class TFMName : public TFMDatabaseEntity {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;

    QString Name;
};

class TFMNameContainer : public TFMTable<TFMName> {
public:
    TFMNameContainer();

protected:
    std::unique_ptr<TFMDatabaseEntity> CreateEntity(uint8_t recordType) override;
};

}  // namespace varrow
