#pragma once

#include <QString>
#include <cstdint>

#include "database/FMDatabaseContainer.h"

namespace varrow {

class TFMNation;
class TFMNationContainer;

// A competition; a team's competition is its people's division.
class TFMCompetition : public TFMDatabaseEntity {
public:
    // Only competitions of this type carry their names in the saved game.
    static constexpr uint8_t NamedCompetitionType = 4;

    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
    void ResolveReferences(const TFMNationContainer& nations);

    TFMNation* Nation = nullptr;
    uint8_t CompetitionType = 0;
    // Shown as a person's division.
    QString Name;
    // Offered in the search window's division list; not offered when empty.
    QString ChoiceName;

    // Stored position of Nation, meaningful between loading and linking.
    int32_t NationIndex = -1;
};

class TFMCompetitionContainer : public TFMTable<TFMCompetition> {
public:
    TFMCompetitionContainer();
    void ConvertIndexes(const TFMNationContainer& nations);

protected:
    std::unique_ptr<TFMDatabaseEntity> CreateEntity(uint8_t recordType) override;
};

}  // namespace varrow
