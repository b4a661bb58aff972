#pragma once

#include "core/model/person.h"
#include "core/model/personlist.h"
#include "core/records/databasetable.h"

namespace varrow {

// The people table. Besides every person record it keeps playerList: the people that have a player
// view, in table order, which every search starts from.
class PersonContainer : public DatabaseTable {
public:
    PersonContainer();

    Person* person(int32_t index) const { return as<Person>(index); }
    void clear() override;
    // Links every person, builds playerList and rates each player right after linking him, so his
    // rating sees his own rescaled attributes.
    void convertIndexes(const PersonLinkTables& tables);

    PersonList playerList;

protected:
    DatabaseRecord* createEntity(uint8_t recordType, RecordArena& arena) override;
};

}  // namespace varrow
