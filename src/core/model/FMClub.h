#pragma once

#include <QString>
#include <cstdint>

#include "database/FMDatabaseContainer.h"
#include "model/FMPersonList.h"
#include "model/FMTeamCont.h"

namespace varrow {

class TFMNation;
class TFMNationContainer;
class TFMCompetitionContainer;

// A club (record type 0).
class TFMClub : public TFMTeamCont {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
    using TFMTeamCont::ResolveReferences;
    // The competitions table is part of the pass's signature but nothing in a club refers to it.
    void ResolveReferences(const TFMNationContainer& nations, const TFMDatabaseContainer& people,
                           const TFMCompetitionContainer& competitions, const TFMTeamContainer& teams);

    // Where the club is based.
    TFMNation* Nation = nullptr;
    // Kept for the language database, which replaces them.
    QString ExtraName1;
    QString ExtraName2;
    TFMDatabaseEntity* LinkedPerson = nullptr;
    TFMPersonList PersonListA;
    TFMPersonList PersonListB;

    // Stored positions, meaningful between loading and linking.
    int32_t NationIndex = -1;
    int32_t LinkedPersonIndex = -1;
};

// A club of record type 12: more bytes in the file, a club in every other respect.
class TFMLeagueBodyClub : public TFMClub {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
};

class TFMClubContainer : public TFMTable<TFMClub> {
public:
    TFMClubContainer();
    void ConvertIndexes(const TFMNationContainer& nations, const TFMDatabaseContainer& people,
                        const TFMCompetitionContainer& competitions, const TFMTeamContainer& teams);

protected:
    std::unique_ptr<TFMDatabaseEntity> CreateEntity(uint8_t recordType) override;
};

}  // namespace varrow
