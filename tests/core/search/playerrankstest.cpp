#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>
#include <vector>

#include "core/game/gamesession.h"
#include "core/game/savegamedatabase.h"
#include "core/model/personcontainer.h"
#include "core/search/playerranks.h"
#include "core/search/resultcolumns.h"
#include "core/search/textranks.h"
#include "mkgame/worldgenerator.h"
#include "support/writtenfile.h"

using namespace varrow;
using varrow::test::writeFile;

// Every text column ranks the game's players as their texts rank when each is made on its own and
// the list of them is ranked: on a game with players enough for both cores, where a player's texts
// (a position, a second nation, a reserve squad, a contract's status) are made afresh for each.
TEST(PlayerRanks, TextColumnsRankAsTheirTextsOneByOne) {
    QTemporaryDir dir;
    const mkgame::GeneratedWorld world = mkgame::generateWorld({6000, 244, 5});
    GameSession session;
    session.open(GameFiles{writeFile(dir, "world.fm", world.saveGame), QString(), false, 0});
    const SaveGameDatabase& database = session.database();
    const PersonList& players = database.people->playerList;
    ASSERT_GT(players.count(), 4096);

    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    PlayerRanks ranks(swedish);
    for (int32_t column = 0; column < ResultColumnCount; ++column) {
        const ResultColumn& c = *resultColumn(column);
        SCOPED_TRACE(c.title);
        if (c.kind != ColumnKind::Text) {
            EXPECT_EQ(ranks.ranks(database, column), nullptr);
            continue;
        }
        // Ranked first: the texts shared by players of the same positions are then made on two threads.
        const std::vector<uint32_t>* ranked = ranks.ranks(database, column);
        ASSERT_NE(ranked, nullptr);
        std::vector<QString> texts;
        for (int32_t i = 0; i < players.count(); ++i)
            texts.push_back(textValue(playerRow(*players.get(i), database.gameDate), column));
        EXPECT_EQ(*ranked, collatedRanks(texts, swedish));
    }
}
