#include "core/game/earliersave.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/base/errors.h"
#include "core/game/savegamedatabase.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/nation.h"
#include "core/model/nonplayingdata.h"
#include "core/model/personcontainer.h"
#include "core/model/persondata.h"
#include "core/model/personname.h"
#include "core/model/playerdata.h"
#include "core/model/playerscoutrating.h"
#include "core/model/playingdata.h"
#include "core/model/team.h"

namespace varrow {

namespace {

// Where a player's person data and playing data are stored, while their tables are still to come.
struct StoredLinks {
    int32_t personData;
    int32_t playingData;
};

// A number of players that a file of that size cannot exceed by much: room reserved for them is
// only address space until a player is written into it, and no list is copied as it grows.
size_t playersAtMost(const QString& fileName) {
    constexpr qint64 SmallestPlayerBytes = 200;
    return static_cast<size_t>(std::max<qint64>(QFileInfo(fileName).size() / SmallestPlayerBytes, 0));
}

// Reads the earlier save's three tables of people as they pass: the players' parts from the people,
// the personal attributes, then each playing-data record rescaled and rated for the players who
// refer to it, just as linking the whole game would.
class SnapshotReader {
public:
    SnapshotReader(const SaveGameDatabase& game, size_t players) : m_game(game) {
        m_players.reserve(players);
        m_links.reserve(players);
        m_personal.reserve(players);
    }

    // The player's part goes into his snapshot; the rest of it is filled in once his playing data
    // has been read.
    void person(DatabaseRecord& record) {
        auto* person = dynamic_cast<Person*>(&record);
        const PlayerView* player = person ? person->asPlayer() : nullptr;
        if (!player) return;
        const PlayerData& part = *player->playerData();
        PlayerData unlinked = part;
        unlinked.playingData = nullptr;
        m_players.push_back(snapshotOf(person->uniqueID, unlinked, nullptr, 0));
        m_links.push_back({person->storedPersonDataIndex(), part.storedPlayingDataIndex()});
    }

    void personData(DatabaseRecord& record) { m_personal.push_back(static_cast<PersonData&>(record).values); }

    void playingData(DatabaseRecord& record) {
        if (!m_ordered) order();
        const auto index = static_cast<int32_t>(m_playingSeen++);
        bool converted = false;
        PlayingData values;
        for (; m_next < m_byPlayingData.size(); ++m_next) {
            const size_t position = m_byPlayingData[m_next];
            if (m_links[position].playingData != index) break;
            // The first player who refers to a record rescales it; the others see it rescaled.
            if (!converted) {
                values.values = static_cast<PlayingData&>(record).values;
                values.convertAttributes(m_players[position].currentAbility, m_game.databaseVersion);
                converted = true;
            }
            take(position, &values);
        }
    }

    // The players no playing-data record was read for are kept without one.
    std::vector<PlayerSnapshot> finish() {
        if (!m_ordered) order();
        for (size_t position = 0; position < m_players.size(); ++position)
            if (!m_taken[position]) take(position, nullptr);
        m_links = {};
        m_personal = {};
        m_byPlayingData = {};
        // Each id once, the later record kept, as the game's own index finds it; then in id order.
        // Sorted in place: a stable sort would want a second list of snapshots for its buffer.
        std::vector<std::pair<int32_t, uint32_t>> ids;
        ids.reserve(m_players.size());
        for (size_t i = 0; i < m_players.size(); ++i)
            ids.push_back({m_players[i].uniqueID, static_cast<uint32_t>(i)});
        std::sort(ids.begin(), ids.end());
        std::vector<bool> dropped(m_players.size(), false);
        for (size_t k = 0; k + 1 < ids.size(); ++k)
            if (ids[k].first == ids[k + 1].first) dropped[ids[k].second] = true;
        ids = {};
        size_t kept = 0;
        for (size_t i = 0; i < m_players.size(); ++i)
            if (!dropped[i]) m_players[kept++] = m_players[i];
        m_players.resize(kept);
        std::sort(m_players.begin(), m_players.end(),
                  [](const PlayerSnapshot& a, const PlayerSnapshot& b) { return a.uniqueID < b.uniqueID; });
        return std::move(m_players);
    }

private:
    // The players in the order of their playing-data records, in table order among equals; those who
    // refer to none (a negative position) are left out.
    void order() {
        m_ordered = true;
        m_taken.assign(m_players.size(), false);
        m_byPlayingData.reserve(m_links.size());
        for (size_t i = 0; i < m_links.size(); ++i)
            if (m_links[i].playingData >= 0) m_byPlayingData.push_back(static_cast<uint32_t>(i));
        std::stable_sort(m_byPlayingData.begin(), m_byPlayingData.end(), [&](uint32_t a, uint32_t b) {
            return m_links[a].playingData < m_links[b].playingData;
        });
    }

    void take(size_t position, const PlayingData* playing) {
        PlayerSnapshot& player = m_players[position];
        const int32_t personData = m_links[position].personData;
        PersonData personal;
        const bool hasPersonal = personData >= 0 && static_cast<size_t>(personData) < m_personal.size();
        if (hasPersonal) personal.values = m_personal[static_cast<size_t>(personData)];
        PlayerData part;
        part.currentAbility = player.currentAbility;
        part.potentialAbility = player.potentialAbility;
        part.homeReputation = player.homeReputation;
        part.currentReputation = player.currentReputation;
        part.worldReputation = player.worldReputation;
        part.value = player.value;
        part.playingData = const_cast<PlayingData*>(playing);
        PlayerScoutRating rating;
        rating.calculate(hasPersonal ? &personal : nullptr, &part);
        player = snapshotOf(player.uniqueID, part, hasPersonal ? &personal : nullptr, rating.bestRating);
        m_taken[position] = true;
    }

    const SaveGameDatabase& m_game;
    // In table order; complete once taken.
    std::vector<PlayerSnapshot> m_players;
    std::vector<StoredLinks> m_links;
    std::vector<std::array<int8_t, PersonAttributeCount>> m_personal;
    // Positions in m_players by playing-data record.
    std::vector<uint32_t> m_byPlayingData;
    std::vector<bool> m_taken;
    bool m_ordered = false;
    size_t m_next = 0;
    size_t m_playingSeen = 0;
};

}  // namespace

EarlierSave EarlierSave::read(const QString& fileName, const StatusEvent& onStatus,
                              const ProgressEvent& onProgress) {
    SaveGameDatabase game;
    game.setOnStatus(onStatus);
    game.setOnProgress(onProgress);
    game.fileName = fileName;
    SnapshotReader reader(game, playersAtMost(fileName));
    const auto ignore = [](DatabaseRecord&) {};
    for (DatabaseTable* table : std::initializer_list<DatabaseTable*>{
             game.clubs.get(), game.competitions.get(), game.nations.get(), game.firstNames.get(),
             game.secondNames.get(), game.commonNames.get(), game.teams.get(), game.nonPlayingData.get()})
        table->passThrough = ignore;
    game.people->passThrough = [&](DatabaseRecord& r) { reader.person(r); };
    game.personData->passThrough = [&](DatabaseRecord& r) { reader.personData(r); };
    game.playingData->passThrough = [&](DatabaseRecord& r) { reader.playingData(r); };
    game.load();

    EarlierSave save;
    save.m_fileName = fileName;
    save.m_gameID = game.gameID;
    save.m_gameDate = game.gameDate;
    save.m_players = reader.finish();
    return save;
}

void EarlierSave::checkSameGame(const SaveGameDatabase& game) const {
    if (game.gameID == m_gameID) return;
    throw VarrowError(
        QStringLiteral("%1 is a save of another game: its game id is %2, the game id of %3 is %4.")
            .arg(QDir::toNativeSeparators(m_fileName))
            .arg(m_gameID)
            .arg(QDir::toNativeSeparators(game.fileName))
            .arg(game.gameID));
}

QString EarlierSave::sinceText() const {
    return QStringLiteral("since ") + formatDate(m_gameDate.asDateTime());
}

const PlayerSnapshot* EarlierSave::find(int32_t uniqueID) const {
    const auto it = std::lower_bound(m_players.begin(), m_players.end(), uniqueID,
                                     [](const PlayerSnapshot& p, int32_t id) { return p.uniqueID < id; });
    return it != m_players.end() && it->uniqueID == uniqueID ? &*it : nullptr;
}

}  // namespace varrow
