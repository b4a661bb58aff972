#pragma once

#include <QString>

#include "core/records/databasetable.h"

namespace varrow {

// A first, second or common name; which one depends on the table that holds it.
class PersonName : public DatabaseRecord {
public:
    void loadFromStream(FileStream& stream, int16_t version) override;

    QString name;
};

class NameContainer : public TypedTable<PersonName> {
public:
    NameContainer();

protected:
    DatabaseRecord* createEntity(uint8_t recordType, RecordArena& arena) override;
};

}  // namespace varrow
