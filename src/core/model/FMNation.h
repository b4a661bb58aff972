#pragma once

#include <QString>
#include <cstdint>

#include "database/FMDatabaseContainer.h"
#include "database/FMList.h"
#include "model/FMTeamCont.h"

namespace varrow {

class TFMNation : public TFMTeamCont {
public:
    static constexpr uint8_t MaxGroupMembership = 2;

    void LoadFromStream(TFMFileStream& stream, int16_t version) override;

    // 2 marks an EU member.
    uint8_t GroupMembership = 0;
    // Empty in the saved game; only the language database fills it.
    QString NationalityName;
};

using TFMNationList = TFMTypedList<TFMNation>;

class TFMNationContainer : public TFMTable<TFMNation> {
public:
    TFMNationContainer();
    void ConvertIndexes(const TFMTeamContainer& teams);

protected:
    std::unique_ptr<TFMDatabaseEntity> CreateEntity(uint8_t recordType) override;
};

}  // namespace varrow
