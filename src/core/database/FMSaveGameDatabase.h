#pragma once

#include <QString>

#include <cstdint>
#include <array>
#include <memory>

#include "database/LoadEvents.h"
#include "savefile/FMDate.h"

namespace varrow {

class TFMFileStream;
class TFMDatabaseContainer;
class TFMClubContainer;
class TFMCompetitionContainer;
class TFMNationContainer;
class TFMNameContainer;
class TFMTeamContainer;
class TFMPersonContainer;
class TFMPersonDataContainer;
class TFMPlayingDataContainer;
class TFMNonPlayingDataContainer;

// The loaded saved game. It opens the file read-only, walks the stored files, reads the game database
// and the game information, and owns the tables of the game world.
class TFMSaveGameDatabase : public TLoadEvents {
public:
    TFMSaveGameDatabase();
    ~TFMSaveGameDatabase();
    TFMSaveGameDatabase(const TFMSaveGameDatabase&) = delete;
    TFMSaveGameDatabase& operator=(const TFMSaveGameDatabase&) = delete;

    // Loads the saved game named by FileName; raises on failure, after which the data must be
    // treated as empty until the next successful load.
    void Load();
    // The walk over an already opened saved game (Load without opening and clearing).
    void LoadFromStream(TFMFileStream& stream);

    // Empties every table; what a previous load left is gone.
    void ClearAll();

    void SetOnStatus(TStatusEvent handler);
    void SetOnProgress(TProgressEvent handler);

    QString FileName;
    QString LangDBFileName;
    bool LoadLangDB = false;
    int32_t LanguageID = 0;
    int16_t DatabaseVersion = 0;
    int32_t GameID = 0;
    TFMDate GameDate;

    // The tables of the game world, owned; records refer to each other only after a load has linked them.
    const std::unique_ptr<TFMClubContainer> Clubs;
    const std::unique_ptr<TFMCompetitionContainer> Competitions;
    const std::unique_ptr<TFMNationContainer> Nations;
    const std::unique_ptr<TFMNameContainer> FirstNames;
    const std::unique_ptr<TFMNameContainer> SecondNames;
    const std::unique_ptr<TFMNameContainer> CommonNames;
    const std::unique_ptr<TFMTeamContainer> Teams;
    const std::unique_ptr<TFMPersonContainer> People;
    const std::unique_ptr<TFMPersonDataContainer> PersonData;
    const std::unique_ptr<TFMPlayingDataContainer> PlayingData;
    const std::unique_ptr<TFMNonPlayingDataContainer> NonPlayingData;

private:
    // Every table, in the order of the fields above.
    std::array<TFMDatabaseContainer*, 11> AllTables() const;
    void LoadTables(TFMFileStream& stream);
    void ConvertAllIndexes();

    void LoadGameDatabase(TFMFileStream& stream);
    void LoadGameInfo(TFMFileStream& stream);
};

// The database the record code reads the version from; set by the database's constructor.
extern TFMSaveGameDatabase* CurrentDatabase;

}  // namespace varrow
