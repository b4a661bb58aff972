#include "core/game/earliersave.h"

#include <QDir>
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

// A player of the people table while the tables after it are still to come.
struct PendingPlayer {
    PlayerData part;
    int32_t uniqueID;
    int32_t personData;
    int32_t playingData;
};

// Reads the earlier save's three tables of people as they pass: the players' parts from the people,
// the personal attributes, then each playing-data record rescaled and rated for the players who
// refer to it, just as linking the whole game would.
class SnapshotReader {
public:
    explicit SnapshotReader(const SaveGameDatabase& game) : m_game(game) {}

    void person(DatabaseRecord& record) {
        auto* person = dynamic_cast<Person*>(&record);
        const PlayerView* player = person ? person->asPlayer() : nullptr;
        if (!player) return;
        const PlayerData& part = *player->playerData();
        m_pending.push_back(
            {part, person->uniqueID, person->storedPersonDataIndex(), part.storedPlayingDataIndex()});
        // The copy must not point into a record that is about to go.
        m_pending.back().part.playingData = nullptr;
    }

    void personData(DatabaseRecord& record) { m_personal.push_back(static_cast<PersonData&>(record).values); }

    void playingData(DatabaseRecord& record) {
        if (m_players.empty()) order();
        const auto index = static_cast<int32_t>(m_playingSeen++);
        bool converted = false;
        PlayingData values;
        for (; m_next < m_byPlayingData.size(); ++m_next) {
            const size_t position = m_byPlayingData[m_next];
            if (m_pending[position].playingData != index) break;
            // The first player who refers to a record rescales it; the others see it rescaled.
            if (!converted) {
                values.values = static_cast<PlayingData&>(record).values;
                values.convertAttributes(m_pending[position].part.currentAbility, m_game.databaseVersion);
                converted = true;
            }
            take(position, &values);
        }
    }

    // The players no playing-data record was read for are kept without one.
    std::vector<PlayerSnapshot> finish() {
        if (m_players.empty()) order();
        for (size_t position = 0; position < m_pending.size(); ++position)
            if (!m_taken[position]) take(position, nullptr);
        m_pending = {};
        m_personal = {};
        m_byPlayingData = {};
        // In table order so far; a repeated id finds the later record, as in the game's own index.
        std::stable_sort(
            m_players.begin(), m_players.end(),
            [](const PlayerSnapshot& a, const PlayerSnapshot& b) { return a.uniqueID < b.uniqueID; });
        size_t kept = 0;
        for (size_t i = 0; i < m_players.size(); ++i)
            if (i + 1 == m_players.size() || m_players[i + 1].uniqueID != m_players[i].uniqueID)
                m_players[kept++] = m_players[i];
        m_players.resize(kept);
        return std::move(m_players);
    }

private:
    // The players in the order of their playing-data records, in table order among equals; those who
    // refer to none (a negative position) are left out.
    void order() {
        m_players.resize(m_pending.size());
        m_taken.assign(m_pending.size(), false);
        for (size_t i = 0; i < m_pending.size(); ++i)
            if (m_pending[i].playingData >= 0) m_byPlayingData.push_back(i);
        std::stable_sort(m_byPlayingData.begin(), m_byPlayingData.end(), [&](size_t a, size_t b) {
            return m_pending[a].playingData < m_pending[b].playingData;
        });
    }

    void take(size_t position, const PlayingData* playing) {
        const PendingPlayer& player = m_pending[position];
        PersonData personal;
        const bool hasPersonal =
            player.personData >= 0 && static_cast<size_t>(player.personData) < m_personal.size();
        if (hasPersonal) personal.values = m_personal[static_cast<size_t>(player.personData)];
        PlayerData part = player.part;
        part.playingData = const_cast<PlayingData*>(playing);
        PlayerScoutRating rating;
        rating.calculate(hasPersonal ? &personal : nullptr, &part);
        m_players[position] =
            snapshotOf(player.uniqueID, part, hasPersonal ? &personal : nullptr, rating.bestRating);
        m_taken[position] = true;
    }

    const SaveGameDatabase& m_game;
    std::vector<PendingPlayer> m_pending;
    std::vector<std::array<int8_t, PersonAttributeCount>> m_personal;
    std::vector<size_t> m_byPlayingData;
    size_t m_next = 0;
    size_t m_playingSeen = 0;
    // By position in m_pending.
    std::vector<PlayerSnapshot> m_players;
    std::vector<bool> m_taken;
};

}  // namespace

EarlierSave EarlierSave::read(const QString& fileName, const StatusEvent& onStatus,
                              const ProgressEvent& onProgress) {
    SaveGameDatabase game;
    game.setOnStatus(onStatus);
    game.setOnProgress(onProgress);
    game.fileName = fileName;
    SnapshotReader reader(game);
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
