#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/base/loadevents.h"
#include "core/io/gamedate.h"
#include "core/model/playersnapshot.h"

namespace varrow {

class SaveGameDatabase;

// An earlier save of the loaded game, kept as the few values of each player that his changes since
// then need, not as a second world. Its players are found by unique id.
class EarlierSave {
public:
    // Reads the players of the saved game fileName in one pass over the file, keeping no record
    // beyond the one being read. Raises what loading the game would raise.
    static EarlierSave read(const QString& fileName, const StatusEvent& onStatus = {},
                            const ProgressEvent& onProgress = {});

    // Refuses, naming both files and both game ids, unless this is a save of the same game as the
    // loaded one (the game id a shortlist stores).
    void checkSameGame(const SaveGameDatabase& game) const;

    const QString& fileName() const { return m_fileName; }
    int32_t gameID() const { return m_gameID; }
    const GameDate& gameDate() const { return m_gameDate; }
    // "since 14.08.2005": what names the changes.
    QString sinceText() const;

    // The player with that unique id in the earlier save; nullptr for a player who is new since.
    const PlayerSnapshot* find(int32_t uniqueID) const;
    int32_t count() const { return static_cast<int32_t>(m_players.size()); }
    // The memory the kept players take.
    size_t bytes() const { return m_players.capacity() * sizeof(PlayerSnapshot); }

private:
    QString m_fileName;
    int32_t m_gameID = 0;
    GameDate m_gameDate;
    // Sorted by unique id, each id once.
    std::vector<PlayerSnapshot> m_players;
};

}  // namespace varrow
