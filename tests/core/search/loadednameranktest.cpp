#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <atomic>
#include <vector>

#include "core/base/errors.h"
#include "core/game/gamesession.h"
#include "core/game/savegamedatabase.h"
#include "core/model/personcontainer.h"
#include "core/search/playerranks.h"
#include "core/search/textranks.h"
#include "mkgame/worldgenerator.h"
#include "support/writtenfile.h"

using namespace varrow;
using varrow::test::writeFile;

namespace {

GameFiles gameOnly(const QString& path) {
    return GameFiles{path, QString(), false, 0};
}

}  // namespace

// Names ranked on another thread while the game loads give the ranks a list would work out after it,
// for the locale they were asked in only, and the names linked ahead of the pass are the ones the
// pass would link.
TEST(LoadedNameRanks, EqualTheRanksWorkedOutAfterTheLoad) {
    QTemporaryDir dir;
    const mkgame::GeneratedWorld world = mkgame::generateWorld({6000, 244, 5});
    const QString path = writeFile(dir, "world.fm", world.saveGame);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);

    GameSession ranked;
    PlayerRanks::rankNamesWhileLoading(ranked, swedish);
    ranked.open(gameOnly(path));
    GameSession plain;
    plain.open(gameOnly(path));

    const PersonList& players = ranked.database().people->playerList;
    const PersonList& plainPlayers = plain.database().people->playerList;
    ASSERT_EQ(players.count(), world.summary.players);
    ASSERT_EQ(plainPlayers.count(), players.count());
    for (int32_t i = 0; i < players.count(); ++i)
        ASSERT_EQ(players.get(i)->listName(), plainPlayers.get(i)->listName()) << i;

    const std::vector<uint32_t>* loaded = ranked.database().playerNameRanks(swedish);
    ASSERT_NE(loaded, nullptr);
    PlayerRanks afterwards(swedish);
    EXPECT_EQ(*loaded, *afterwards.ranks(plain.database(), NameColumn));
    EXPECT_EQ(*PlayerRanks(swedish).ranks(ranked.database(), NameColumn), *loaded);
    // As the players' list names rank when each is made as a text of its own.
    std::vector<QString> names;
    for (int32_t i = 0; i < players.count(); ++i) names.push_back(players.get(i)->listName());
    EXPECT_EQ(*loaded, collatedRanks(names, swedish));

    EXPECT_EQ(ranked.database().playerNameRanks(QLocale(QLocale::German, QLocale::Germany)), nullptr);
    EXPECT_EQ(plain.database().playerNameRanks(swedish), nullptr);
}

// A load that fails after the people were read waits for the ranking it started and keeps nothing
// of it; the open game and its ranks stay, and a later load ranks again.
TEST(LoadedNameRanks, AFailedLoadLeavesTheOpenGameAndItsRanks) {
    QTemporaryDir dir;
    const mkgame::GeneratedWorld world = mkgame::generateWorld({3000, 244, 9});
    const QString good = writeFile(dir, "good.fm", world.saveGame);
    // Cut in the tables after the people, so the ranking is under way when the read fails.
    const QString broken = writeFile(dir, "broken.fm", world.saveGame.left(world.saveGame.size() * 9 / 10));

    std::atomic<int> rankings = 0;
    GameSession session;
    const QLocale locale = QLocale::c();
    session.setNameRanking(locale, [&](const LargeArray<const Person*>& players) {
        ++rankings;
        return PlayerRanks::listNameRanks(players, locale);
    });
    session.open(gameOnly(good));
    // Asking for the ranks waits for the ranking, which runs on its own thread.
    const std::vector<uint32_t> before = *session.database().playerNameRanks(locale);
    EXPECT_EQ(rankings, 1);

    EXPECT_THROW(session.open(gameOnly(broken)), VarrowError);
    EXPECT_EQ(rankings, 2);
    ASSERT_NE(session.database().playerNameRanks(locale), nullptr);
    EXPECT_EQ(*session.database().playerNameRanks(locale), before);

    session.open(gameOnly(good));
    EXPECT_EQ(*session.database().playerNameRanks(locale), before);
    EXPECT_EQ(rankings, 3);
}

// A ranking that fails on its thread costs the load nothing: the ranks are then worked out when asked.
TEST(LoadedNameRanks, ARankingThatFailsIsWorkedOutWhenAsked) {
    QTemporaryDir dir;
    const mkgame::GeneratedWorld world = mkgame::generateWorld({500, 244, 2});
    const QString path = writeFile(dir, "world.fm", world.saveGame);
    GameSession session;
    const QLocale locale = QLocale::c();
    session.setNameRanking(
        locale, [](const LargeArray<const Person*>&) -> std::vector<uint32_t> { throw std::bad_alloc(); });
    session.open(gameOnly(path));
    EXPECT_EQ(session.database().playerNameRanks(locale), nullptr);
    PlayerRanks playerRanks(locale);
    const std::vector<uint32_t>* ranks = playerRanks.ranks(session.database(), NameColumn);
    ASSERT_NE(ranks, nullptr);
    EXPECT_EQ(ranks->size(), static_cast<size_t>(world.summary.players));
}
