#pragma once

#include <QString>
#include <cstdint>

#include "core/model/personlist.h"
#include "core/model/teamowner.h"
#include "core/records/databasetable.h"

namespace varrow {

class Nation;
class NationContainer;
class CompetitionContainer;

// A club (record type 0).
class Club : public TeamOwner {
public:
    void loadFromStream(FileStream& stream, int16_t version) override;
    using TeamOwner::resolveReferences;
    // The competitions table is part of the pass's signature but nothing in a club refers to it.
    void resolveReferences(const NationContainer& nations, const DatabaseTable& people,
                           const CompetitionContainer& competitions, const TeamContainer& teams);

    // Where the club is based.
    Nation* nation = nullptr;
    // Kept for the language database, which replaces them.
    QString extraName1;
    QString extraName2;
    DatabaseRecord* linkedPerson = nullptr;
    PersonList personListA;
    PersonList personListB;

    // Stored positions, meaningful between loading and linking.
    int32_t nationIndex = -1;
    int32_t linkedPersonIndex = -1;
};

// A club of record type 12: more bytes in the file, a club in every other respect.
class LeagueBodyClub : public Club {
public:
    void loadFromStream(FileStream& stream, int16_t version) override;
};

class ClubContainer : public TypedTable<Club> {
public:
    ClubContainer();
    void convertIndexes(const NationContainer& nations, const DatabaseTable& people,
                        const CompetitionContainer& competitions, const TeamContainer& teams);

protected:
    DatabaseRecord* createEntity(uint8_t recordType, RecordArena& arena) override;
};

}  // namespace varrow
