#pragma once

#include <QString>
#include <vector>

#include "core/base/largepages.h"
#include "core/model/person.h"
#include "core/model/personlist.h"
#include "core/records/databasetable.h"

namespace varrow {

// The people table. Besides every person record it keeps playerList: the people that have a player
// view, in table order, which every search starts from.
class PersonContainer : public DatabaseTable {
public:
    PersonContainer();

    // The record at the index when it is a person, else nullptr.
    Person* person(int32_t index) const;
    void clear() override;
    // Links every person, builds playerList and rates each player right after linking him, so his
    // rating sees his own rescaled attributes.
    void convertIndexes(const PersonLinkTables& tables);
    // Links every person's names ahead of the linking pass, once the people are read; the pass then
    // leaves them as they are.
    void linkNames(const NameContainer& firstNames, const NameContainer& secondNames,
                   const NameContainer& commonNames);
    // Every person the linking pass will put in playerList, in that order. Reads nothing that the
    // rest of a load writes, so it may run beside it.
    LargeArray<const Person*> playerListPeople() const;
    // The positions of the human managers' records (record type 9), in table order: the one or two
    // of them are then found without a walk over every person.
    const std::vector<int32_t>& humanManagerPositions() const { return m_humanManagerPositions; }

    PersonList playerList;

private:
    bool m_namesLinked = false;
    std::vector<int32_t> m_humanManagerPositions;
    // The records read that will be players, for the player list's room.
    int32_t m_playerRecords = 0;
    // Whether each record read is a person, noted as it is made: a walk over hundreds of thousands
    // of records then needs no type check at run time for each.
    std::vector<bool> m_isPerson;

protected:
    DatabaseRecord* createEntity(uint8_t recordType, RecordArena& arena) override;
};

}  // namespace varrow
