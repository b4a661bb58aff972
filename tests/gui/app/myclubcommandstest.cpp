/*
 * Drives the My Squad and Find Similar commands through a real main window and checks what the
 * user would see. The fixture builds settings, window and commands anew for each test; a test then
 * loads a game file, triggers an action and reads the outcome back from the window's search, its
 * player list and its status bar. Where the visibility of the actions is checked after a load,
 * pending events are run first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

#include "apptestsupport.h"
#include "core/game/savegamedatabase.h"
#include "core/model/club.h"
#include "core/model/person.h"
#include "core/search/filterworld.h"
#include "core/search/myclub.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "core/search/teamsearch.h"
#include "gui/app/mainwindow.h"
#include "gui/app/myclubcommands.h"
#include "gui/app/playerlistview.h"
#include "gui/widgets/statusbar.h"

using namespace varrow;
using namespace varrow::test;

namespace {

class MyClubCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window is built from the settings and the commands from the window, so this order is
        // fixed.
        store = folder.settings();
        window = std::make_unique<MainWindow>(*store, dialogs);
        commands = new MyClubCommands(*window, nullptr, nullptr);
    }

    int count() const { return window->search().count(); }

    // Members are destroyed in reverse order, so the window goes before the dialogs, the settings
    // and the folder.
    TestFolder folder;
    std::unique_ptr<QSettings> store;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MyClubCommands* commands = nullptr;
};

}  // namespace

TEST_F(MyClubCommandsTest, MySquadListsEverySquadOfTheClubAndTheStatusBarNamesIt) {
    EXPECT_FALSE(commands->mySquadAction()->isVisible());  // no game yet
    window->loadGameFile(folder.writeGame(QStringLiteral("career.fm")));
    QCoreApplication::processEvents();
    // With a single manager the plain action shows and the menu stays hidden.
    ASSERT_EQ(commands->managers().size(), 1u);
    const Club* club = commands->myClub();
    ASSERT_NE(club, nullptr);
    EXPECT_TRUE(commands->mySquadAction()->isVisible());
    EXPECT_FALSE(commands->mySquadMenu()->menuAction()->isVisible());
    EXPECT_EQ(commands->mySquadAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+T")));
    EXPECT_EQ(window->varrowStatusBar().status(), QStringLiteral("career \u2014 ") + club->name);

    commands->mySquadAction()->trigger();
    int players = 0;
    // The squads may hold people who are not players; for them asPlayer() is null and the
    // comparison adds 0, otherwise 1.
    for (Person* person : squadMembers(club, nullptr)) players += person->asPlayer() != nullptr;
    EXPECT_EQ(count(), players);
    // Without this an empty squad would match an empty result, and the loop below would check
    // nothing.
    EXPECT_GT(count(), 0);
    for (int row = 0; row < count(); ++row)
        EXPECT_TRUE(playsForClub(*club, *window->search().rowPlayer(row)));
    EXPECT_EQ(window->varrowStatusBar().pbText(), QStringLiteral("%1 Players Found").arg(count()));
}

TEST_F(MyClubCommandsTest, FindSimilarPlayersFromTheSelectedRow) {
    window->loadGameFile(folder.writeGame(QStringLiteral("career.fm"), 2000));
    window->playerSearch();
    PlayerListView& list = window->playerList();
    EXPECT_FALSE(commands->findSimilarAction()->isEnabled());
    list.selectRow(3);
    ASSERT_TRUE(commands->findSimilarAction()->isEnabled());
    // Fetched before the action runs, because its results replace the rows and row 3 is then
    // someone else.
    Person* player = window->search().rowPlayer(3);

    commands->findSimilarAction()->trigger();
    ASSERT_EQ(count(), DefaultSimilarCount);
    EXPECT_FALSE(list.isColumnHidden(SimilarityColumn));
    EXPECT_EQ(window->search().sortColumn(), SimilarityColumn);
    for (int row = 0; row < count(); ++row) {
        EXPECT_NE(window->search().rowPlayer(row), player);
        EXPECT_FALSE(window->search().cellText(row, SimilarityColumn).isEmpty());
        // Row 0 has no row before it; from row 1 on the similarity may stay equal or fall, but not
        // rise.
        if (row > 0) {
            EXPECT_LE(window->search().rowSimilarity(row), window->search().rowSimilarity(row - 1));
        }
    }

    // Within the search criteria: like him, but 21 or younger.
    window->sources().filter().criteria().speMaxAge.setValue(21);
    commands->withinCriteriaAction()->setChecked(true);
    // Called with the player himself, since he is not among the results and so cannot be selected
    // there.
    commands->findSimilar(player);
    ASSERT_GT(count(), 0);
    const int age = findResultColumn(QStringLiteral("Age"));
    for (int row = 0; row < count(); ++row) EXPECT_LE(window->search().cellText(row, age).toInt(), 21);
}

// A game without a human manager: nothing of My Squad shows, and the status bar names the game alone.
TEST_F(MyClubCommandsTest, AGameWithoutAHumanManagerShowsNoneOfIt) {
    SearchWorld world;
    world.addNation(QStringLiteral("Nation"));
    world.addPlayer(QStringLiteral("Alone"));
    world.load();
    window->loadGameFile(world.database->fileName);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->gameLoaded());
    EXPECT_TRUE(commands->managers().empty());
    EXPECT_EQ(commands->myClub(), nullptr);
    EXPECT_FALSE(commands->mySquadAction()->isVisible());
    EXPECT_FALSE(commands->mySquadMenu()->menuAction()->isVisible());
    EXPECT_EQ(window->varrowStatusBar().status(), QStringLiteral("world"));
}
