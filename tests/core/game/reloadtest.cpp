#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "core/base/errors.h"
#include "core/game/savegamedatabase.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/nation.h"
#include "core/model/nonplayingdata.h"
#include "core/model/personcontainer.h"
#include "core/model/persondata.h"
#include "core/model/personname.h"
#include "core/model/playingdata.h"
#include "core/model/team.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "mkgame/worldgenerator.h"

using namespace varrow;

namespace {

// The program's side of a load: the list is emptied, the game loaded, and the search bound again
// whatever the outcome, so that its lists follow what the database now holds.
struct Program {
    QTemporaryDir dir;
    SaveGameDatabase database;
    ResultList search;
    ResultSources sources{search};

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    bool load(const QString& path) {
        search.clear();
        database.fileName = path;
        bool loaded = true;
        try {
            database.load();
        } catch (const VarrowError&) {
            loaded = false;
        }
        sources.bindDatabase(&database);
        return loaded;
    }

    // Fills every list the user can see from the loaded game: a search of every player, the team
    // dialog with its first club and that club's squads.
    void useEverything() {
        sources.fillAllPlayers();
        // The name of the first club with teams finds at least that club.
        for (int32_t i = 0; i < database.clubs->count(); ++i)
            if (const Club* club = database.clubs->get(i); club->teams.count() > 0) {
                sources.teamSearch().setSearchText(club->name);
                break;
            }
        sources.teamSearch().selectFirstClub();
    }
};

template <class Table>
std::set<const void*> recordsOf(const Table& table) {
    std::set<const void*> records;
    for (int32_t i = 0; i < table.count(); ++i) records.insert(table.byIndex(i));
    return records;
}

// Every record the list, the filter's combo lists and the team search refer to lies in the loaded
// game's tables, and each list holds as many entries as that game alone gives.
void expectOnlyTheLoadedGame(Program& p, const mkgame::WorldSummary& summary) {
    const SaveGameDatabase& db = p.database;
    EXPECT_EQ(db.people->count(), summary.people);
    EXPECT_EQ(db.people->playerList.count(), summary.players);
    EXPECT_EQ(db.nations->count(), summary.nations);
    EXPECT_EQ(db.clubs->count(), summary.clubs);

    const auto people = recordsOf(*db.people);
    const auto nations = recordsOf(*db.nations);
    const auto competitions = recordsOf(*db.competitions);
    const auto clubs = recordsOf(*db.clubs);
    const auto teams = recordsOf(*db.teams);

    p.useEverything();
    ASSERT_EQ(p.search.count(), summary.players);
    for (const Person* player : p.search.results()) ASSERT_TRUE(people.count(player));

    const SearchCriteria& criteria = p.sources.filter().criteria();
    EXPECT_EQ(criteria.cmbNation.count(), summary.nations);
    for (const auto& item : criteria.cmbNation.items()) EXPECT_TRUE(nations.count(item.record));
    for (const auto& item : criteria.cmbBased.items()) EXPECT_TRUE(nations.count(item.record));
    for (const auto& item : criteria.cmbDivision.items()) EXPECT_TRUE(competitions.count(item.record));

    const TeamSearch& teamSearch = p.sources.teamSearch();
    EXPECT_FALSE(teamSearch.matchingClubs().empty());
    for (const Club* club : teamSearch.matchingClubs()) EXPECT_TRUE(clubs.count(club));
    for (const TeamSearch::Squad& squad : teamSearch.squads())
        if (squad.team) {
            EXPECT_TRUE(teams.count(squad.team));
        }
}

}  // namespace

// Two games in a row, and a game after a load that failed half way: whatever the first load left is
// gone, and nothing the user sees refers to it. Under the sanitizers a reference that survived would
// also show as a use after free.
TEST(Reload, NothingOfTheGameBeforeSurvives) {
    Program p;
    const mkgame::GeneratedWorld first = mkgame::generateWorld({400, 244, 3});
    const mkgame::GeneratedWorld second = mkgame::generateWorld({250, 230, 11});
    const QString firstPath = p.write("first.fm", first.saveGame);
    const QString secondPath = p.write("second.fm", second.saveGame);
    // The first game cut off in the middle of its people.
    const QString brokenPath = p.write("broken.fm", first.saveGame.left(first.saveGame.size() * 3 / 5));

    ASSERT_TRUE(p.load(firstPath));
    expectOnlyTheLoadedGame(p, first.summary);

    ASSERT_TRUE(p.load(secondPath));
    expectOnlyTheLoadedGame(p, second.summary);

    // A failed load leaves an empty game behind, not the part it read.
    ASSERT_FALSE(p.load(brokenPath));
    const SaveGameDatabase& db = p.database;
    const DatabaseTable* tables[] = {db.clubs.get(),       db.competitions.get(),  db.nations.get(),
                                     db.firstNames.get(),  db.secondNames.get(),   db.commonNames.get(),
                                     db.teams.get(),       db.people.get(),        db.personData.get(),
                                     db.playingData.get(), db.nonPlayingData.get()};
    for (const DatabaseTable* table : tables) EXPECT_EQ(table->count(), 0);
    EXPECT_EQ(p.database.people->playerList.count(), 0);
    EXPECT_EQ(p.sources.filter().criteria().cmbNation.count(), 0);
    p.sources.fillAllPlayers();
    EXPECT_EQ(p.search.count(), 0);

    ASSERT_TRUE(p.load(secondPath));
    expectOnlyTheLoadedGame(p, second.summary);
}
