#pragma once

#include <QString>
#include <cstdint>

#include "core/model/teamowner.h"
#include "core/records/databasetable.h"
#include "core/records/recordrefs.h"

namespace varrow {

class Nation : public TeamOwner {
public:
    static constexpr uint8_t maxGroupMembership = 2;

    void loadFromStream(FileStream& stream, int16_t version) override;

    // 2 marks an EU member.
    uint8_t groupMembership = 0;
    // Empty in the saved game; only the language database fills it.
    QString nationalityName;
};

using NationList = TypedRecordRefs<Nation>;

class NationContainer : public TypedTable<Nation> {
public:
    NationContainer();
    void convertIndexes(const TeamContainer& teams);

protected:
    DatabaseRecord* createEntity(uint8_t recordType, RecordArena& arena) override;
};

}  // namespace varrow
