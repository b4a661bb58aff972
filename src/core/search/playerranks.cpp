/*
 * Replaces comparing a text column's strings with comparing integers: ranks() collates the texts
 * of the whole player list once and keeps the result per column until it is asked about another
 * database or another generation of the same one. Name ranks made during the load take precedence
 * over collating here. The vectors are indexed by playerIndex, so a rank fits a person only where
 * isRanked() is true.
 */
#include "core/search/playerranks.h"

#include "core/game/gamesession.h"
#include "core/game/savegamedatabase.h"
#include "core/model/listnames.h"
#include "core/model/personcontainer.h"
#include "core/search/textranks.h"

namespace varrow {

PlayerRanks::PlayerRanks(const QLocale& locale) : m_locale(locale) {}

// m_generation can keep its old value: with m_database null, the next ranks() call fails the
// comparison of addresses and starts afresh.
void PlayerRanks::clear() {
    m_database = nullptr;
    for (std::vector<uint32_t>& column : m_columns) column = {};
}

// The index alone proves nothing, since a person of another list can carry an index that is in
// range here; the final comparison of addresses settles it.
bool PlayerRanks::isRanked(const SaveGameDatabase& database, const Person& person) {
    const PersonList& players = database.people->playerList;
    return person.playerIndex >= 0 && person.playerIndex < players.count() &&
           players.item(person.playerIndex) == &person;
}

void PlayerRanks::rankNamesWhileLoading(GameSession& session, const QLocale& locale) {
    session.setNameRanking(locale, [locale](const LargeArray<const Person*>& players) {
        return listNameRanks(players, locale);
    });
}

std::vector<uint32_t> PlayerRanks::listNameRanks(const LargeArray<const Person*>& players,
                                                 const QLocale& locale) {
    // A list name is made afresh for each player: written straight into the buffer it is collated in.
    const auto playerAt = [&](size_t i) { return i < players.size() ? players[i] : nullptr; };
    return collatedRanks(
        players.size(),
        [&](size_t i, QString& text) {
            prefetchListNamesAhead(playerAt, i);
            players[i]->appendListName(text);
        },
        locale);
}

const std::vector<uint32_t>* PlayerRanks::ranks(const SaveGameDatabase& database, int32_t column) {
    const ResultColumn* c = resultColumn(column);
    if (!c || c->kind != ColumnKind::Text) return nullptr;
    // The address does not change when the same object loads another game, so the generation is
    // compared too. clear() resets m_database and must run before the new pair is stored.
    if (m_database != &database || m_generation != database.generation()) {
        clear();
        m_database = &database;
        m_generation = database.generation();
    }
    std::vector<uint32_t>& ranks = m_columns[static_cast<size_t>(column)];
    const PersonList& players = database.people->playerList;
    // The names ranked during the load are the game's to keep: used where they are, not copied.
    if (ranks.empty() && column == NameColumn)
        if (const std::vector<uint32_t>* loaded = database.playerNameRanks(m_locale)) return loaded;
    if (ranks.empty() && players.count() > 0 && column == NameColumn) {
        LargeArray<const Person*> people(static_cast<size_t>(players.count()));
        for (int32_t i = 0; i < players.count(); ++i) people[static_cast<size_t>(i)] = players.get(i);
        ranks = listNameRanks(people, m_locale);
    }
    // Name ranks made just above are no longer empty and skip this block, which serves the other
    // text columns.
    if (ranks.empty() && players.count() > 0) {
        // Made on both cores; the column's text functions only read the records.
        ranks = collatedRanks(
            static_cast<size_t>(players.count()),
            [&](size_t i) {
                return c->value.text(playerRow(*players.get(static_cast<int32_t>(i)), database.gameDate));
            },
            m_locale);
    }
    // Points into m_columns, so a later clear() empties it under the caller. A game without
    // players gives an empty vector, not nullptr.
    return &ranks;
}

}  // namespace varrow
