/*
 * Takes one GameSession through a good load, a load of a file cut in half and a second good load.
 * A replacement handler counts the switches and reads the outgoing database through a pointer that
 * the test moves on by hand. The write guard is asked last, once all three paths have been opened.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/base/errors.h"
#include "core/game/gamesession.h"
#include "core/game/savegamedatabase.h"
#include "core/model/personcontainer.h"
#include "mkgame/worldgenerator.h"
#include "support/writtenfile.h"

using namespace varrow;
using varrow::test::writeFile;

// A game replaces the open one only once it loaded whole; the files a load read stay safe from
// every output of the run whatever the outcome.
TEST(GameSession, AFailedLoadKeepsTheOpenGame) {
    QTemporaryDir dir;
    const mkgame::GeneratedWorld first = mkgame::generateWorld({300, 244, 3});
    const mkgame::GeneratedWorld second = mkgame::generateWorld({200, 230, 11});
    const QString firstPath = writeFile(dir, "first.fm", first.saveGame);
    const QString secondPath = writeFile(dir, "second.fm", second.saveGame);
    const QString brokenPath = writeFile(dir, "broken.fm", second.saveGame.left(second.saveGame.size() / 2));

    GameSession session;
    EXPECT_FALSE(session.isOpen());
    EXPECT_EQ(session.database().people->count(), 0);

    int replaced = 0;
    // Starts at the empty database the session holds before any open, so the handler has a game to
    // compare with on the first load too.
    const SaveGameDatabase* previous = &session.database();
    int32_t previousPeople = -1;
    session.setOnGameReplaced([&](SaveGameDatabase& game) {
        ++replaced;
        EXPECT_NE(&game, previous);
        EXPECT_EQ(&game, &session.database());
        // Whatever refers to the previous game can still reach it while it moves over.
        previousPeople = previous->people->count();
    });

    session.open(GameFiles{firstPath, QString(), false, 0});
    EXPECT_TRUE(session.isOpen());
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(session.database().people->count(), first.summary.people);
    EXPECT_EQ(session.database().fileName, firstPath);

    // The handler captures this pointer by reference but does not update it, so it must be moved
    // to the first game before the next open.
    previous = &session.database();
    EXPECT_THROW(session.open(GameFiles{brokenPath, QString(), false, 0}), VarrowError);
    EXPECT_EQ(replaced, 1);
    EXPECT_TRUE(session.isOpen());
    EXPECT_EQ(&session.database(), previous);
    EXPECT_EQ(session.database().people->count(), first.summary.people);
    EXPECT_EQ(session.database().people->playerList.count(), first.summary.players);

    session.open(GameFiles{secondPath, QString(), false, 0});
    EXPECT_EQ(replaced, 2);
    EXPECT_EQ(previousPeople, first.summary.people);
    EXPECT_EQ(session.database().people->count(), second.summary.people);

    // The broken file is refused as well, and so is the first one although its game has been
    // replaced.
    for (const QString& input : {firstPath, brokenPath, secondPath})
        EXPECT_THROW(session.writeGuard().check(input), WriteRefusedError) << qPrintable(input);
    EXPECT_NO_THROW(session.writeGuard().check(dir.filePath("export.csv")));
}
