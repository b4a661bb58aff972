/*
 * Loads each game into a fresh database and swaps it in only after load() returns, so an exception
 * on the way leaves the session as it was, apart from the inputs already added to the write guard.
 */
#include "core/game/gamesession.h"

#include <utility>

#include "core/game/savegamedatabase.h"

namespace varrow {

GameSession::GameSession() : m_database(std::make_unique<SaveGameDatabase>()) {}

GameSession::~GameSession() = default;

void GameSession::guardInputs(const GameFiles& files) {
    m_guard.addInput(files.game);
    if (files.loadLanguageDatabase) m_guard.addInput(files.languageDatabase);
}

void GameSession::open(const GameFiles& files) {
    guardInputs(files);
    auto game = std::make_unique<SaveGameDatabase>();
    // Status goes first: setOnProgress copies the database's current status handler to its tables,
    // so the other order would leave them without one.
    game->setOnStatus(m_events.onStatus);
    game->setOnProgress(m_events.onProgress);
    game->fileName = files.game;
    game->loadLangDB = files.loadLanguageDatabase;
    game->langDBFileName = files.languageDatabase;
    game->languageID = files.languageID;
    if (m_nameRanking) game->setNameRanking(m_nameLocale, m_nameRanking);
    game->load();

    // The previous game goes only once everything has moved over to the new one.
    std::unique_ptr<SaveGameDatabase> previous = std::exchange(m_database, std::move(game));
    m_open = true;
    if (m_onGameReplaced) m_onGameReplaced(*m_database);
}

}  // namespace varrow
