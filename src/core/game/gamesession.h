#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/base/loadevents.h"
#include "core/game/savegamedatabase.h"
#include "core/io/writeguard.h"

namespace varrow {

// What opening a game reads: the saved game and, when asked for, the language database whose names
// replace those of the clubs, nations and competitions.
struct GameFiles {
    QString game;
    QString languageDatabase;
    bool loadLanguageDatabase = false;
    int32_t languageID = 0;
};

// The game a program works on: the loaded database and the files that nothing of this run may be
// written over. Both programs open games through it and set no database field themselves.
//
// A game is read into a database of its own; only when the whole load succeeds does it replace the
// one that was open. A failed load leaves the open game, and everything that refers to it, as it
// was.
class GameSession {
public:
    // Called once a new game has replaced the open one, while the previous game still exists, so
    // that whatever refers to it can move over to the new one.
    using GameReplaced = std::function<void(SaveGameDatabase& game)>;

    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Reads the files; raises on failure and keeps the open game. The files read are given to the
    // write guard first, so they stay safe whether the load succeeds or not.
    void open(const GameFiles& files);
    // The files of a load, as open() gives them to the write guard.
    void guardInputs(const GameFiles& files);

    // The open game; an empty database until a load succeeds.
    SaveGameDatabase& database() const { return *m_database; }
    bool isOpen() const { return m_open; }
    WriteGuard& writeGuard() { return m_guard; }

    // Status and progress of every later load.
    void setOnStatus(StatusEvent handler) { m_events.onStatus = std::move(handler); }
    void setOnProgress(ProgressEvent handler) { m_events.onProgress = std::move(handler); }
    void setOnGameReplaced(GameReplaced handler) { m_onGameReplaced = std::move(handler); }
    // The ranking of the players' names that every later load runs beside its own work
    // (SaveGameDatabase::setNameRanking); none by default.
    void setNameRanking(const QLocale& locale, SaveGameDatabase::TextRanking ranking) {
        m_nameLocale = locale;
        m_nameRanking = std::move(ranking);
    }

private:
    std::unique_ptr<SaveGameDatabase> m_database;
    WriteGuard m_guard;
    LoadEvents m_events;
    GameReplaced m_onGameReplaced;
    QLocale m_nameLocale;
    SaveGameDatabase::TextRanking m_nameRanking;
    bool m_open = false;
};

}  // namespace varrow
