#pragma once

#include "database/FMDatabaseContainer.h"
#include "model/FMPerson.h"
#include "model/FMPersonList.h"

namespace varrow {

// The people table. Besides every person record it keeps PlayerList: the people that have a player
// view, in table order, which every search starts from.
class TFMPersonContainer : public TFMDatabaseContainer {
public:
    TFMPersonContainer();

    TFMPerson* GetPerson(int32_t index) const { return GetAs<TFMPerson>(index); }
    void Clear() override;
    // Links every person, builds PlayerList and rates each player right after linking him, so his
    // rating sees his own rescaled attributes.
    void ConvertIndexes(const TFMPersonLinkTables& tables);

    TFMPersonList PlayerList;

protected:
    std::unique_ptr<TFMDatabaseEntity> CreateEntity(uint8_t recordType) override;
};

}  // namespace varrow
