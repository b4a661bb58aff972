#pragma once

#include <QString>
#include <cstdint>

#include "core/records/databasetable.h"

namespace varrow {

class Nation;
class NationContainer;

// A competition; a team's competition is its people's division.
class Competition : public DatabaseRecord {
public:
    // Only competitions of this type carry their names in the saved game.
    static constexpr uint8_t namedCompetitionType = 4;

    void loadFromStream(FileStream& stream, int16_t version) override;
    void resolveReferences(const NationContainer& nations);

    Nation* nation = nullptr;
    uint8_t competitionType = 0;
    // Shown as a person's division.
    QString name;
    // Offered in the search window's division list; not offered when empty.
    QString choiceName;

    // Stored position of Nation, meaningful between loading and linking.
    int32_t nationIndex = -1;
};

class CompetitionContainer : public TypedTable<Competition> {
public:
    CompetitionContainer();
    void convertIndexes(const NationContainer& nations);

protected:
    DatabaseRecord* createEntity(uint8_t recordType, RecordArena& arena) override;
};

}  // namespace varrow
