/*
 * Generates one small game per test program from fixed options, writes it to a temporary file and
 * loads it for each GeneratedGame. The constructor gets the path, which makes the file on the
 * first call, then loads it into a database of its own; findPlayer searches that database.
 */
#include "generatedgame.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/model/personcontainer.h"
#include "mkgame/worldgenerator.h"

namespace varrow::test {

namespace {

// The directory is static and made before the path, because the path's initialiser writes into it
// and the file must outlive the call.
QString gameFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        mkgame::WorldOptions options;
        options.people = 600;
        options.seed = 5;
        const mkgame::GeneratedWorld world = mkgame::generateWorld(options);
        const QString file = dir.filePath(QStringLiteral("game.fm"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(world.saveGame) != world.saveGame.size())
            ADD_FAILURE() << "cannot write the generated game";
        return file;
    }();
    return path;
}

}  // namespace

GeneratedGame::GeneratedGame() : m_database(std::make_unique<SaveGameDatabase>()) {
    m_database->fileName = gameFile();
    m_database->load();
}

// Only players that pass the test use up skip, so skip = 1 returns the second match.
Person* GeneratedGame::findPlayer(const std::function<bool(Person&)>& test, int skip) {
    const PersonList& players = m_database->people->playerList;
    for (int32_t i = 0; i < players.count(); ++i) {
        Person* person = players.get(i);
        if (person && test(*person) && skip-- == 0) return person;
    }
    ADD_FAILURE() << "the generated game has no such player";
    return nullptr;
}

}  // namespace varrow::test
