#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "core/base/largepages.h"
#include "core/base/loadevents.h"
#include "core/io/gamedate.h"

namespace varrow {

class FileStream;
class DatabaseTable;
class ClubContainer;
class CompetitionContainer;
class NationContainer;
class NameContainer;
class TeamContainer;
class Person;
class PersonContainer;
class PersonDataContainer;
class PlayingDataContainer;
class NonPlayingDataContainer;

// The loaded saved game. It opens the file read-only, walks the stored files, reads the game database
// and the game information, and owns the tables of the game world.
class SaveGameDatabase : public LoadEvents {
public:
    SaveGameDatabase();
    ~SaveGameDatabase();
    SaveGameDatabase(const SaveGameDatabase&) = delete;
    SaveGameDatabase& operator=(const SaveGameDatabase&) = delete;

    // Loads the saved game named by fileName; raises on failure, after which the data must be
    // treated as empty until the next successful load (a saved game that fails to read leaves every
    // table empty).
    void load();
    // The walk over an already opened saved game (Load without opening and clearing).
    void loadFromStream(FileStream& stream);

    // Empties every table; what a previous load left is gone.
    void clearAll();
    // Changes whenever the tables are emptied or read again: what was worked out from the game before
    // is stale once it differs.
    uint64_t generation() const { return m_generation; }

    void setOnStatus(StatusEvent handler);
    void setOnProgress(ProgressEvent handler);

    // The rank of each player's list name (the players in playerList order, their names linked) in
    // the order of a locale's collation, as the lists sort by it; this layer knows no collation, so
    // whoever opens the game hands it in.
    using TextRanking = std::function<std::vector<uint32_t>(const LargeArray<const Person*>& players)>;
    // Every later load ranks the players' names with the ranking on another thread, starting as soon
    // as the people are read, so that the first list sorted by Name finds the work done. Only worth
    // asking for when a list will be sorted: nothing waits for it but playerNameRanks().
    void setNameRanking(const QLocale& locale, TextRanking ranking);
    // The rank of every player's list name (by playerIndex) in the locale given, waiting for the
    // ranking when it is still running; nullptr when the last load ranked nothing in that locale or
    // the ranking failed.
    const std::vector<uint32_t>* playerNameRanks(const QLocale& locale) const;

    QString fileName;
    QString langDBFileName;
    bool loadLangDB = false;
    int32_t languageID = 0;
    int16_t databaseVersion = 0;
    int32_t gameID = 0;
    GameDate gameDate;

    // The tables of the game world, owned; records refer to each other only after a load has linked them.
    const std::unique_ptr<ClubContainer> clubs;
    const std::unique_ptr<CompetitionContainer> competitions;
    const std::unique_ptr<NationContainer> nations;
    const std::unique_ptr<NameContainer> firstNames;
    const std::unique_ptr<NameContainer> secondNames;
    const std::unique_ptr<NameContainer> commonNames;
    const std::unique_ptr<TeamContainer> teams;
    const std::unique_ptr<PersonContainer> people;
    const std::unique_ptr<PersonDataContainer> personData;
    const std::unique_ptr<PlayingDataContainer> playingData;
    const std::unique_ptr<NonPlayingDataContainer> nonPlayingData;

private:
    uint64_t m_generation = 0;
    QLocale m_nameLocale;
    TextRanking m_nameRanking;
    // Every table, in the order of the fields above.
    std::array<DatabaseTable*, 11> allTables() const;
    // Opens the saved game and reads it, without the clearing around it and the language database.
    void loadGame();
    void loadTables(FileStream& stream);
    void convertAllIndexes();

    void loadGameDatabase(FileStream& stream);
    void loadGameInfo(FileStream& stream);
    // Starts ranking the players' names beside the rest of the load, once the people are read.
    void startNameRanks();
    // Waits for a ranking still running and forgets its result.
    void dropNameRanks();

    // Declared after the tables, so that a ranking still reading them ends before they go.
    mutable std::future<std::vector<uint32_t>> m_nameRanksRunning;
    mutable std::optional<std::vector<uint32_t>> m_nameRanks;
};

}  // namespace varrow
