/*
 * Drives a real main window through its named actions and checks what the user would see: the
 * enabled commands, the player list, the status bar, the stored settings and the files written.
 * The fixture gives each test its own folder, settings store and window, with a generated game on
 * disk that stays unloaded until the test loads it. File dialogs are scripted, so an answer has to
 * be queued before the command that asks for it; the questions asked and the errors shown are read
 * back afterwards. Most checks compare the search result list with the view's model, which must
 * stay in step.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "apptestsupport.h"
#include "core/base/version.h"
#include "core/game/savegamedatabase.h"
#include "core/io/gamedate.h"
#include "core/io/writeguard.h"
#include "core/model/person.h"
#include "core/model/personcontainer.h"
#include "core/model/team.h"
#include "core/model/teamowner.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "core/search/searchcriteria.h"
#include "gui/app/mainwindow.h"
#include "gui/app/playerlistview.h"
#include "gui/app/resultlistmodel.h"
#include "gui/widgets/statusbar.h"
#include "writer/langdbwriter.h"
#include "writer/shortlistwriter.h"

using namespace varrow;
using namespace varrow::test;

namespace {

// Object names of the actions, in three stages that build on one another, so the order of
// definition matters. Commands that depend on selected rows, such as acCompare, are in none of
// them: the tests comparing against these lists select nothing.
const QStringList AlwaysEnabled{"acAbout", "acExit", "acFilter", "acLoadGame", "acOptions"};
const QStringList WithGame = AlwaysEnabled + QStringList{"acLoadShortlist", "acPlayerSearch", "acTeamSearch"};
const QStringList WithPlayers = WithGame + QStringList{"acExport", "acSave"};

// A file that can't be opened gives an empty array, the same as an empty file, so a comparison
// with known contents fails in either case.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds the window under test and what it works on. A test starts with no game loaded and calls
// load() itself, which leaves room to attach spies or callbacks first.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folders go into the store before the window is built, because the window takes its
        // starting folders from there; the first Load Game dialog is later expected to open in
        // "start".
        store = folder.settings();
        store->setValue(QStringLiteral("GameDir"), folder.path(QStringLiteral("start")));
        store->setValue(QStringLiteral("SaveDir"), folder.path(QStringLiteral("start")));
        store->setValue(QStringLiteral("ExportDir"), folder.path(QStringLiteral("start")));
        window = std::make_unique<MainWindow>(*store, dialogs);
        // Written with the default world of writeGame, which the load test generates a second time
        // from {300, 244, 5} to know the expected date.
        game = folder.writeGame(QStringLiteral("career.fm"));
    }

    // findChild gives null for a name that no action has, and the tests use the result directly,
    // so a name here must match the object name exactly.
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    // The names of the enabled commands, sorted.
    QStringList enabledCommands() const {
        // The search goes through the whole object tree, where Qt widgets may own actions of their
        // own; the "ac" prefix keeps those out of the result.
        QStringList names;
        for (const QAction* a : window->findChildren<QAction*>())
            if (a->objectName().startsWith(QStringLiteral("ac")) && a->isEnabled()) names << a->objectName();
        // Sorting makes the comparison independent of the order in which the actions were created.
        names.sort();
        return names;
    }

    // The expected lists are built by appending, so WithGame has acLoadShortlist after acOptions;
    // they need sorting before they can equal enabledCommands().
    static QStringList sorted(QStringList list) {
        list.sort();
        return list;
    }

    // The answer is queued first because loadGame() asks for the file during the call. An empty
    // path stands for a cancelled dialog.
    void load(const QString& path) {
        dialogs.answers.push_back(path);
        window->loadGame();
    }

    // On screen and active, so that its shortcuts work.
    void showActive() {
        // Showing alone isn't enough: key events reach a shortcut only in the active window, and
        // activation arrives later from the window system, hence the wait. A failed ASSERT returns
        // from this helper, not from the test that called it.
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    StatusBar& bar() const { return window->varrowStatusBar(); }
    // The number of players in the search result, as opposed to listedRows(), which asks the
    // view's model. Tests compare the two to catch a view that wasn't told of a change.
    int count() const { return window->search().count(); }
    int listedRows() const { return window->playerList().model()->rowCount(); }

    // The order of these members matters: they are destroyed from the bottom up, so the window
    // goes before the dialogs and the store it was given, and the folder with the files goes last.
    TestFolder folder;
    std::unique_ptr<QSettings> store;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    QString game;
};

}  // namespace

// Walks the commands through their stages in one session: no game, a game with an empty list, a
// filled list, a list emptied again, a loaded shortlist and a failed load.
TEST_F(MainWindowTest, EnabledCommandsFollowEveryCommand) {
    EXPECT_EQ(enabledCommands(), sorted(AlwaysEnabled));

    load(game);
    EXPECT_EQ(enabledCommands(), sorted(WithGame));

    action("acPlayerSearch")->trigger();  // no criterion set: every player
    EXPECT_GT(count(), 0);
    EXPECT_EQ(enabledCommands(), sorted(WithPlayers));

    // The function stands in for the search window: it fills in the criteria and returns true for
    // OK or false for Cancel. It stays in place for later searches until another one is set.
    window->setCriteriaEditor([](SearchCriteria& criteria) {
        criteria.edName = QStringLiteral("nobody is called this");
        return true;
    });
    action("acPlayerSearch")->trigger();
    EXPECT_EQ(count(), 0);
    // An empty result takes Export and Save away again, so the stage follows the present list and
    // not whether a search has been run.
    EXPECT_EQ(enabledCommands(), sorted(WithGame));

    // A shortlist of two players of the game.
    const PersonList& players = window->database().people->playerList;
    // The ids come from the loaded game, so both entries of the shortlist can be matched to
    // players and the count must come out as exactly 2.
    const QString shortlist = folder.writeFile(
        QStringLiteral("two.slf"),
        fmwriter::shortlistBytes({.uniqueIds = {players.get(0)->uniqueID, players.get(1)->uniqueID}}));
    dialogs.answers.push_back(shortlist);
    action("acLoadShortlist")->trigger();
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(bar().pbText(), QStringLiteral("2 Players Found"));
    EXPECT_EQ(enabledCommands(), sorted(WithPlayers));

    // A failed load keeps the open game and its list, and every command with them.
    const QByteArray bytes = fileBytes(game);
    // Half of a valid game starts correctly and then breaks off, so the load fails after reading
    // has begun, not at the first byte.
    load(folder.writeFile(QStringLiteral("broken.fm"), bytes.left(bytes.size() / 2)));
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(enabledCommands(), sorted(WithPlayers));
}

TEST_F(MainWindowTest, LoadShowsTheGameAndAFailedLoadKeepsIt) {
    // The spy is attached before the first load, so its count of 1 covers both loads: one signal
    // for the good game and none for the failed one.
    QSignalSpy rebound(window.get(), &MainWindow::databaseRebound);
    load(game);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].caption, QStringLiteral("Load Saved Game"));
    EXPECT_EQ(dialogs.questions[0].dir, folder.path(QStringLiteral("start")));
    EXPECT_EQ(dialogs.questions[0].filter, QStringLiteral("FM 2005 Saved Games (*.fm)"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(bar().status(), QStringLiteral("career"));
    // Generating the world again from the same numbers gives the same summary, so the expected
    // date doesn't come from the window being tested.
    const mkgame::WorldSummary summary = mkgame::generateWorld({300, 244, 5}).summary;
    // gameDay counts from zero: day 0 is 1 January and day 31 is 1 February.
    const QDate gameDate = QDate(summary.gameYear, 1, 1).addDays(summary.gameDay);
    EXPECT_EQ(bar().dateText(), gameDate.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_FALSE(bar().pbVisible());
    EXPECT_EQ(window->settings().gameDir, QFileInfo(game).absolutePath());
    EXPECT_EQ(rebound.count(), 1);

    // The next Load Game dialog offers the same file again.
    dialogs.answers.push_back(QString());
    // Cancelled at once; the call is made just to record what the dialog was offered.
    window->loadGame();
    EXPECT_EQ(QFileInfo(dialogs.questions.back().dir).fileName(), QStringLiteral("career.fm"));

    // Gives the team search a result of its own, so that the failed load further down can be shown
    // to leave it alone as well as the player list.
    window->sources().teamSearch().setSearchText(QStringLiteral("a"));
    const size_t clubs = window->sources().teamSearch().matchingClubs().size();
    ASSERT_GT(clubs, 0u);
    action("acPlayerSearch")->trigger();
    const int listed = count();
    ASSERT_GT(listed, 0);
    // The date is read from the bar here because the comparison after the failed load is with what
    // was shown before it.
    const QString date = bar().dateText();

    // A truncated game: its error shows, and the game before it stays open with its list, its name
    // and date in the status bar, and the team search's clubs.
    const QByteArray bytes = fileBytes(game);
    const QString broken = folder.writeFile(QStringLiteral("broken.fm"), bytes.left(bytes.size() / 2));
    load(broken);
    // The good load reported no error, so the one entry belongs to the truncated game.
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_FALSE(dialogs.errors[0].isEmpty());
    EXPECT_EQ(bar().status(), QStringLiteral("career"));
    EXPECT_EQ(bar().dateText(), date);
    EXPECT_FALSE(bar().pbVisible());
    EXPECT_TRUE(window->gameLoaded());
    EXPECT_EQ(count(), listed);
    EXPECT_EQ(listedRows(), listed);
    EXPECT_EQ(window->playerList().model()->index(0, NameColumn).data().toString(),
              window->search().cellText(0, NameColumn));
    // Still 1: a failed load must not announce a new database, since the old one stays in use.
    EXPECT_EQ(rebound.count(), 1);
    EXPECT_EQ(window->sources().teamSearch().matchingClubs().size(), clubs);
    // A file that failed to load isn't added to the recent games.
    EXPECT_EQ(window->settings().recentGames.size(), 1);
    // What the failed load read is kept safe all the same.
    EXPECT_THROW(window->writeGuard().check(broken), WriteRefusedError);
}

TEST_F(MainWindowTest, CancelledDialogsChangeNothing) {
    load(game);
    action("acPlayerSearch")->trigger();
    const int listed = count();
    // Recognisable values that differ from the folders set up in the fixture, so a command that
    // stores a folder despite the cancel shows up.
    window->settings().saveDir = QStringLiteral("/kept/save");
    window->settings().exportDir = QStringLiteral("/kept/export");
    const QString gameDir = window->settings().gameDir;
    const QString status = bar().status();
    const QString pbText = bar().pbText();
    const QString date = bar().dateText();

    // The four commands that ask for a file. An empty answer is a cancel and must leave the
    // settings, the list and all three status texts as they were.
    for (const char* command : {"acLoadGame", "acLoadShortlist", "acSave", "acExport"}) {
        SCOPED_TRACE(command);
        dialogs.answers.push_back(QString());
        action(command)->trigger();
        EXPECT_EQ(window->settings().gameDir, gameDir);
        EXPECT_EQ(window->settings().saveDir, QStringLiteral("/kept/save"));
        EXPECT_EQ(window->settings().exportDir, QStringLiteral("/kept/export"));
        EXPECT_EQ(count(), listed);
        EXPECT_EQ(listedRows(), listed);
        EXPECT_EQ(bar().status(), status);
        EXPECT_EQ(bar().pbText(), pbText);
        EXPECT_EQ(bar().dateText(), date);
    }
    // The search windows cancelled: the list stays, the status text comes back.
    window->setCriteriaEditor([](SearchCriteria&) { return false; });
    window->setTeamSearchDialog([] { return false; });
    for (const char* command : {"acPlayerSearch", "acTeamSearch"}) {
        SCOPED_TRACE(command);
        action(command)->trigger();
        EXPECT_EQ(count(), listed);
        EXPECT_EQ(bar().status(), status);
        EXPECT_EQ(bar().pbText(), QString::number(listed) + QStringLiteral(" Players Found"));
    }
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// Follows both kinds of search from the command to the list, the count text and the status text,
// which must return to the name of the game when the search is done.
TEST_F(MainWindowTest, SearchesFillTheListAndReportInTheStatusBar) {
    load(game);
    QStringList texts;
    // Collects the passing status texts, which are gone from the bar by the time trigger()
    // returns. The callback hands each text on to the bar, so the later check for "career" still
    // tests that the name is put back.
    window->sources().setOnStatus([&](const QString& text) {
        texts << text;
        bar().setStatus(text);
    });
    action("acPlayerSearch")->trigger();
    // With no criteria set the search must list the whole player list of the database, not just
    // some of it.
    EXPECT_EQ(count(), window->database().people->playerList.count());
    EXPECT_EQ(listedRows(), count());
    EXPECT_TRUE(texts.contains(QStringLiteral("Sorting Result")));
    EXPECT_EQ(bar().status(), QStringLiteral("career"));
    EXPECT_EQ(bar().pbText(), QString::number(count()) + QStringLiteral(" Players Found"));

    // The team search dialog chose a club's first squad.
    TeamSearch& teams = window->sources().teamSearch();
    window->setTeamSearchDialog([&] {
        teams.setSearchText(QStringLiteral("a"));
        teams.selectSquad(1);
        return true;
    });
    action("acTeamSearch")->trigger();
    ASSERT_NE(teams.selectedTeam(), nullptr);
    EXPECT_GT(count(), 0);
    // Fewer players than the database holds proves that the squad replaced the earlier full list.
    EXPECT_LT(count(), window->database().people->playerList.count());
    EXPECT_EQ(listedRows(), count());
    EXPECT_EQ(bar().pbText(), QString::number(count()) + QStringLiteral(" Players Found"));
    EXPECT_EQ(bar().status(), QStringLiteral("career"));
}

// Saves the full list, empties it with a search that finds nobody and loads the file back, so the
// rows at the end can come from the file alone.
TEST_F(MainWindowTest, ShortlistsSaveAndLoad) {
    load(game);
    action("acPlayerSearch")->trigger();
    const int listed = count();
    // A subfolder other than "start", so that the change of saveDir after saving can be seen. It's
    // created first because opening a file for writing doesn't create its folders.
    const QString saved = folder.path(QStringLiteral("lists/mine.slf"));
    QDir().mkpath(QFileInfo(saved).absolutePath());
    dialogs.answers.push_back(saved);
    action("acSave")->trigger();
    EXPECT_EQ(dialogs.questions.back().caption, QStringLiteral("Save Search Result"));
    EXPECT_EQ(dialogs.questions.back().filter, QStringLiteral("FM Shortlist File (*.slf)"));
    EXPECT_EQ(dialogs.questions.back().defaultSuffix, QStringLiteral("slf"));
    EXPECT_EQ(window->settings().saveDir, QFileInfo(saved).absolutePath());
    ASSERT_TRUE(QFileInfo::exists(saved));

    window->setCriteriaEditor([](SearchCriteria& criteria) {
        criteria.edName = QStringLiteral("nobody is called this");
        return true;
    });
    action("acPlayerSearch")->trigger();
    ASSERT_EQ(count(), 0);

    dialogs.answers.push_back(saved);
    action("acLoadShortlist")->trigger();
    EXPECT_EQ(dialogs.questions.back().caption, QStringLiteral("Load Shortlist"));
    // Loading and saving share a folder: the load dialog opens where the shortlist was just saved.
    EXPECT_EQ(dialogs.questions.back().dir, QFileInfo(saved).absolutePath());
    EXPECT_EQ(count(), listed);
    EXPECT_EQ(listedRows(), listed);

    // A broken file: the message shows, the list stays, the count text is set again.
    bar().setPbText(QString());
    dialogs.answers.push_back(folder.writeFile(QStringLiteral("broken.slf"), QByteArray("not a shortlist")));
    action("acLoadShortlist")->trigger();
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(count(), listed);
    EXPECT_EQ(bar().pbText(), QString::number(listed) + QStringLiteral(" Players Found"));
}

// Answers the save and export dialogs with the path of the open game. The command must refuse with
// a message, and the bytes on disk must be the same as before.
TEST_F(MainWindowTest, NothingIsWrittenOverTheLoadedGame) {
    load(game);
    action("acPlayerSearch")->trigger();
    const QByteArray before = fileBytes(game);
    for (const char* command : {"acSave", "acExport"}) {
        SCOPED_TRACE(command);
        // Emptied for each command, so that the size of 1 counts this command's message alone.
        dialogs.errors.clear();
        dialogs.answers.push_back(game);
        action(command)->trigger();
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("never writes over")));
        EXPECT_EQ(fileBytes(game), before);
    }
}

// Rearranges the view and checks that the file has the same columns in the same order; then an
// unknown extension must give an error that names the file.
TEST_F(MainWindowTest, ExportWritesTheColumnsAsTheViewShowsThem) {
    load(game);
    action("acPlayerSearch")->trigger();
    PlayerListView& list = window->playerList();
    QHeaderView* header = list.horizontalHeader();
    const int age = 6;
    // moveSection() works with positions on screen, while setColumnVisible() takes the column's
    // fixed number. visualIndex() turns the number 6 into its present position.
    header->moveSection(header->visualIndex(age), 0);  // Age dragged before Name
    list.setColumnVisible(1, false);                   // Nation hidden
    list.setColumnVisible(12, true);                   // Caps shown, last

    const QString file = folder.path(QStringLiteral("list.csv"));
    dialogs.answers.push_back(file);
    action("acExport")->trigger();
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(dialogs.questions.back().caption, QStringLiteral("Export Search Result"));
    EXPECT_EQ(dialogs.questions.back().filter,
              QStringLiteral("CSV (Comma Delimited) (*.csv);;Text File (*.txt);;Webpage (*.html)"));
    EXPECT_EQ(dialogs.questions.back().defaultSuffix, QStringLiteral("csv"));
    EXPECT_EQ(window->settings().exportDir, QFileInfo(file).absolutePath());
    // The lines end in CR LF, so splitting at the line feed leaves a carriage return at the end of
    // each piece, as in the expected header.
    const QList<QByteArray> lines = fileBytes(file).split('\n');
    EXPECT_EQ(lines[0],
              QByteArray("\"Age\",\"Name\",\"Club\",\"Position\",\"Ability\",\"Pot Ability\",\"Value\","
                         "\"Sale Value\",\"Scout Rating\",\"Caps\"\r"));
    // The model keeps its own column numbers when a header section is dragged: Age is still column
    // 6 here although it stands first on screen and in the file.
    const QByteArray firstRow = "\"" + list.model()->index(0, age).data().toString().toUtf8() + "\",\"" +
                                list.model()->index(0, 0).data().toString().toUtf8() + "\",";
    EXPECT_TRUE(lines[1].startsWith(firstRow)) << lines[1].constData();
    // With 10 players listed there are 12 pieces.
    EXPECT_EQ(lines.size(), count() + 2);  // header, rows, the empty text after the last line end

    // The extension chooses the exporter, and .xls has none, so the message must name both the
    // extension and the full path in the platform's notation.
    dialogs.answers.push_back(folder.path(QStringLiteral("list.xls")));
    action("acExport")->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0],
              QStringLiteral("Couldn't create an exporter for a file with the extension: .xls\n") +
                  QDir::toNativeSeparators(folder.path(QStringLiteral("list.xls"))));
}

// Covers the commands that depend on how many rows are selected: a double-click acts on a single
// selected row, Compare on two to four.
TEST_F(MainWindowTest, DoubleClickOpensOnePlayerAndCompareTakesTwoToFour) {
    // QSignalSpy keeps signal arguments as QVariant, which needs these pointer types known to the
    // meta-type system before the spies are created.
    qRegisterMetaType<varrow::Person*>();
    qRegisterMetaType<std::vector<varrow::Person*>>();
    load(game);
    action("acPlayerSearch")->trigger();
    window->show();
    PlayerListView& list = window->playerList();
    QSignalSpy info(window.get(), &MainWindow::playerInfoRequested);
    QSignalSpy compared(window.get(), &MainWindow::compareRequested);
    // Rows are added one at a time, which allows selections with gaps such as 5 and 2. The Rows
    // flag widens the index in column 0 to the whole row.
    const auto selectRows = [&](std::initializer_list<int> rows) {
        list.clearSelection();
        for (int row : rows)
            list.selectionModel()->select(list.model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // Emits the view's signal instead of sending mouse events, so the click itself leaves the
    // selection alone and the test decides which rows are selected.
    const auto doubleClick = [&](int row) { emit list.doubleClicked(list.model()->index(row, 0)); };

    selectRows({3});
    doubleClick(3);
    ASSERT_EQ(info.count(), 1);
    EXPECT_EQ(info[0][0].value<Person*>(), window->search().rowPlayer(3));
    EXPECT_FALSE(action("acCompare")->isEnabled());

    selectRows({5, 2});
    doubleClick(2);
    EXPECT_EQ(info.count(), 1);  // several selected: nothing
    EXPECT_TRUE(action("acCompare")->isEnabled());
    action("acCompare")->trigger();
    ASSERT_EQ(compared.count(), 1);
    const auto players = compared[0][0].value<std::vector<Person*>>();
    // Selected as 5 then 2 but delivered as 2 then 5: the players come in list order, not in the
    // order they were picked.
    EXPECT_EQ(players, (std::vector<Person*>{window->search().rowPlayer(2), window->search().rowPlayer(5)}));

    // The upper limit: four rows are still allowed, five are not.
    selectRows({0, 1, 2, 3});
    EXPECT_TRUE(action("acCompare")->isEnabled());
    selectRows({0, 1, 2, 3, 4});
    EXPECT_FALSE(action("acCompare")->isEnabled());
    // Disabled, the action says why, as a tooltip and in the status bar.
    const QString why = QStringLiteral("Select two to four players");
    EXPECT_EQ(action("acCompare")->toolTip(), why);
    EXPECT_EQ(action("acCompare")->statusTip(), why);
    selectRows({3});
    EXPECT_EQ(action("acCompare")->toolTip(), why);
    EXPECT_EQ(action("acCompare")->statusTip(), why);
    selectRows({1, 2});
    EXPECT_EQ(action("acCompare")->toolTip(), QStringLiteral("Compare The Selected Players"));
    selectRows({0, 1, 2, 3, 4});
    // Triggering a disabled action emits nothing, so the count stays at the one comparison made
    // earlier.
    action("acCompare")->trigger();
    EXPECT_EQ(compared.count(), 1);
    EXPECT_EQ(QKeySequence(action("acCompare")->shortcut()), QKeySequence(QStringLiteral("Ctrl+M")));
}

// Two further ways to open a game, a dropped file and the recent games menu, and the order in
// which that menu keeps its entries.
TEST_F(MainWindowTest, DroppedAndRecentGamesLoad) {
    const QString other = folder.writeGame(QStringLiteral("other.fm"), 200, 9);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(other)});
    // The event points to the mime data without owning it, so data must outlive it. It's delivered
    // through QObject because event() is public there and protected in QWidget.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window: a drop from another program comes through the platform's drag loop.
    static_cast<QObject*>(window.get())->event(&drop);
    // Runs whatever the drop has queued, so the checks below hold whether the load happens inside
    // the event or just after it.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.errors, QStringList());
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(window->gameLoaded());
    EXPECT_EQ(bar().status(), QStringLiteral("other"));

    load(game);
    // The latest game comes first and the entries are absolute paths: career was loaded after
    // other.
    EXPECT_EQ(window->settings().recentGames,
              (QStringList{QFileInfo(game).absoluteFilePath(), QFileInfo(other).absoluteFilePath()}));

    QMenu* recent = window->findChild<QMenu*>(QStringLiteral("mnuRecentGames"));
    ASSERT_NE(recent, nullptr);
    // Deleted while its entry is in the list, to get an entry whose file is missing.
    QFile::remove(game);
    // Stands for opening the menu, which is the moment its entries are brought up to date with the
    // files on disk.
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_FALSE(recent->actions()[0]->isEnabled());  // the missing game is greyed
    ASSERT_TRUE(recent->actions()[1]->isEnabled());
    // Entry 1 is other.fm. Loading it moves it to the front of the recent games, ahead of the
    // missing career.fm.
    recent->actions()[1]->trigger();
    EXPECT_EQ(bar().status(), QStringLiteral("other"));
    EXPECT_EQ(window->settings().recentGames.first(), QFileInfo(other).absoluteFilePath());
}

// Opens players with both Enter keys, then checks the row menu for different numbers of selected
// rows and ways of opening it.
TEST_F(MainWindowTest, EnterAndTheRowMenuOpenPlayersFromTheKeyboard) {
    qRegisterMetaType<varrow::Person*>();
    load(game);
    action("acPlayerSearch")->trigger();
    showActive();
    PlayerListView& list = window->playerList();
    list.setFocus();
    QSignalSpy info(window.get(), &MainWindow::playerInfoRequested);
    // Making row 4 current also selects it, and the Enter key needs that one selected row.
    list.setCurrentIndex(list.model()->index(4, 0));
    QTest::keyClick(&list, Qt::Key_Return);
    ASSERT_EQ(info.count(), 1);
    EXPECT_EQ(info[0][0].value<Person*>(), window->search().rowPlayer(4));
    // Down moves the current row and the selection to row 5. The Enter key of the number pad is a
    // key code of its own, so it's tested apart from Return.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(info.count(), 2);
    EXPECT_EQ(info[1][0].value<Person*>(), window->search().rowPlayer(5));

    QMenu* rowMenu = window->findChild<QMenu*>(QStringLiteral("pmnuRows"));
    ASSERT_NE(rowMenu, nullptr);
    QStringList captions;
    // Separators are actions too and would add empty captions to the list.
    for (const QAction* a : rowMenu->actions())
        if (!a->isSeparator()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Player &Information", "Co&mpare", "&Copy", "&Save Shortlist"}));

    // ClearAndSelect replaces the earlier selection, so the states below don't add up from one
    // round to the next.
    const auto select = [&](int first, int last) {
        list.selectionModel()->select(
            QItemSelection(list.model()->index(first, 0), list.model()->index(last, 0)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    // Rows 2 to 2 are one player, so Information alone is on; 2 to 3 and 2 to 5 are two and four
    // players, the limits of Compare; 2 to 6 are five and leave both off.
    const struct {
        int first, last;
        bool info, compare;
    } states[] = {{2, 2, true, false}, {2, 3, false, true}, {2, 5, false, true}, {2, 6, false, false}};
    // Shift+F10 and the Menu key open the menu under the current row; so does the right button.
    const std::function<void()> openers[] = {
        [&] { QTest::keyClick(&list, Qt::Key_F10, Qt::ShiftModifier); },
        [&] { QTest::keyClick(&list, Qt::Key_Menu); },
        [&] { emit list.customContextMenuRequested(list.visualRect(list.model()->index(2, 0)).center()); },
    };
    for (const auto& state : states)
        for (const auto& open : openers) {
            // The trace shows the number of rows: 2 to 5 gives 5 - 2 + 1 = 4.
            SCOPED_TRACE(state.last - state.first + 1);
            select(state.first, state.last);
            open();
            // The check runs while the menu is open, so it has to be opened without waiting for a
            // choice; a menu that blocked would stop the test at open().
            EXPECT_TRUE(rowMenu->isVisible());
            EXPECT_EQ(action("acPlayerInfo")->isEnabled(), state.info);
            EXPECT_EQ(action("acCompare")->isEnabled(), state.compare);
            EXPECT_TRUE(action("acCopy")->isEnabled());
            EXPECT_TRUE(action("acSave")->isEnabled());
            // Closed again so that the next opener has to show it by itself.
            rowMenu->hide();
        }
    // The same action also works with the menu closed. It's the third request, after the two made
    // with the Enter keys.
    select(3, 3);
    action("acPlayerInfo")->trigger();
    ASSERT_EQ(info.count(), 3);
    EXPECT_EQ(info[2][0].value<Person*>(), window->search().rowPlayer(3));
}

// Ctrl+C: the visible columns as shown, under a header line, tab-separated, each name from the game
// kept from acting as a formula.
TEST_F(MainWindowTest, CopyPutsTheSelectedRowsOnTheClipboard) {
    load(game);
    action("acPlayerSearch")->trigger();
    showActive();
    PlayerListView& list = window->playerList();
    list.horizontalHeader()->moveSection(list.horizontalHeader()->visualIndex(6), 0);  // Age first
    // Leaves columns 0, 1, 2 and 6 visible. With Age moved to the front they read Age, Name,
    // Nation, Club.
    for (int column = 3; column < ResultColumnCount; ++column) list.setColumnVisible(column, column == 6);
    list.selectionModel()->select(QItemSelection(list.model()->index(1, 0), list.model()->index(2, 0)),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list.setFocus();
    // Emptied so that text left from an earlier copy can't pass for the result.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    // Builds the expected line from the model in the order shown on screen: Age is column 6 but
    // comes first.
    const auto line = [&](int row) {
        QStringList cells;
        for (int column : {6, 0, 1, 2}) cells << list.model()->index(row, column).data().toString();
        return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    // The copied text is a header line and two rows, and the last row ends in a line feed as well.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Age\tName\tNation\tClub\n") + line(1) + line(2));
}

// The filter narrows the list as one types, keeps the order and the selection, and everything that
// works on the list (the count, exports) sees only the rows shown.
TEST_F(MainWindowTest, QuickFilterNarrowsTheListAndTheCount) {
    load(game);
    action("acPlayerSearch")->trigger();
    showActive();
    PlayerListView& list = window->playerList();
    QLineEdit& field = window->filterField();
    EXPECT_EQ(field.placeholderText(), QStringLiteral("Filter players"));
    const int total = count();
    const QString name = window->search().cellText(7, NameColumn);
    // Names are listed with the surname before a comma, so "Smith, John" gives "Smith". A name
    // without a comma is taken whole.
    const QString surname = name.section(QLatin1Char(','), 0, 0);
    // The pointer is kept because the player's row number changes once the list is filtered.
    Person* selected = window->search().rowPlayer(7);
    list.selectRow(7);

    QTest::keyClick(&list, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(field.hasFocus());
    // Typed in capitals to show that the filter ignores case.
    QTest::keyClicks(&field, surname.toUpper());
    const int shown = count();
    ASSERT_GT(shown, 0);
    // Strictly fewer rows than before; otherwise the checks on the rows below would also pass with
    // a filter that does nothing.
    ASSERT_LT(shown, total);
    EXPECT_EQ(listedRows(), shown);
    // The total is written with the group separators of the locale: 1234 reads as 1,234 in US
    // English.
    EXPECT_EQ(bar().pbText(),
              QStringLiteral("%1 of %2 Players Found").arg(shown).arg(QLocale().toString(total)));
    // A row may match by name, nation or club, columns 0 to 2, since the surname can also occur in
    // one of the others.
    for (int row = 0; row < shown; ++row)
        EXPECT_TRUE(window->search().cellText(row, NameColumn).contains(surname, Qt::CaseInsensitive) ||
                    window->search().cellText(row, 1).contains(surname, Qt::CaseInsensitive) ||
                    window->search().cellText(row, 2).contains(surname, Qt::CaseInsensitive));
    // The selection follows the player and not the row number: the person from row 7 stays
    // selected wherever the filter puts the row.
    const std::vector<Person*> kept = list.selectedPlayers(1);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front(), selected);

    const QString file = folder.path(QStringLiteral("shown.csv"));
    dialogs.answers.push_back(file);
    action("acExport")->trigger();
    // One line feed for the header and one for each row shown, so the hidden players weren't
    // exported.
    EXPECT_EQ(fileBytes(file).count('\n'), shown + 1);

    // Escape in the field empties it, which brings back the full list and the plain count text;
    // the selection is unchanged.
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_EQ(count(), total);
    EXPECT_EQ(bar().pbText(), QStringLiteral("%1 Players Found").arg(QLocale().toString(total)));
    EXPECT_EQ(list.selectedPlayers(1), kept);
}

// The filter looks in the names the list shows: the game loaded again with a language database that
// renames a club, its players are found by the new name, typed at once after the search, and no
// longer by the old one.
TEST_F(MainWindowTest, QuickFilterFollowsTheNamesOfTheLanguageDatabase) {
    load(game);
    action("acPlayerSearch")->trigger();
    ResultList& search = window->search();
    // Looks for the first listed player who has a club, as its name is needed below; the ASSERT
    // stops the test if there is none.
    int32_t row = 0;
    while (row < count() && search.rowPlayer(row)->clubName().isEmpty()) ++row;
    ASSERT_LT(row, count());
    // A reference into the loaded database, which the second load replaces. The name and id are
    // therefore copied out before that load and the reference isn't used after it.
    const TeamOwner& club = *search.rowPlayer(row)->team->owner;
    const QString oldName = club.name;
    QLineEdit& field = window->filterField();
    field.setText(oldName);
    const int before = count();
    ASSERT_GT(before, 0);

    // Builds a language database with a single club, found by its unique id, under the language id
    // set in the window, so that the rename applies to this session.
    fmwriter::LangDBBlock block;
    fmwriter::LangDBClub renamed;
    renamed.uniqueId = club.uniqueID;
    renamed.name = QStringLiteral("Quillby R\u00f6vers");
    block.clubs = {renamed};
    fmwriter::LangDBFile file;
    file.languages = {{window->settings().languageId, 0}};
    file.blocks = {block};
    // The settings take effect with the next load, so the game has to be loaded again before the
    // new name shows.
    window->settings().langDb = folder.writeFile(QStringLiteral("lang_db.dat"), fmwriter::langDB(file));
    window->settings().loadLangDb = true;
    field.clear();
    window->loadGameFile(game);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    action("acPlayerSearch")->trigger();
    // Typed in lower case and with a plain o, while the name has an umlaut: the filter must ignore
    // both case and accents.
    QTest::keyClicks(&field, QStringLiteral("quillby rove"));
    ASSERT_GT(count(), 0);
    for (int32_t shown = 0; shown < count(); ++shown)
        EXPECT_EQ(search.cellText(shown, findResultColumn(QStringLiteral("Club"))), renamed.name);
    field.setText(oldName);
    // Fewer and not none, because the old text may still occur in the names of other clubs or
    // players.
    EXPECT_LT(count(), before);
}

// The count in the status bar is there only while the list holds players: an empty search, the start
// of a load and a load that leaves the list empty clear it; a failed load keeps the list and its count.
TEST_F(MainWindowTest, AStaleCountIsCleared) {
    load(game);
    // The name is captured by value since the window keeps the editor function after this call
    // returns. An empty name sets no limit and finds everybody.
    const auto searchFor = [&](const QString& name) {
        window->setCriteriaEditor([name](SearchCriteria& criteria) {
            criteria.edName = name;
            return true;
        });
        action("acPlayerSearch")->trigger();
    };
    searchFor(QString());
    const QString everyone = bar().pbText();
    ASSERT_TRUE(everyone.endsWith(QStringLiteral("Players Found")));
    searchFor(QStringLiteral("nobody is called this"));
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(bar().pbText(), QString());

    searchFor(QString());
    const QByteArray bytes = fileBytes(game);
    load(folder.writeFile(QStringLiteral("broken.fm"), bytes.left(bytes.size() / 2)));
    EXPECT_GT(count(), 0);
    EXPECT_EQ(bar().pbText(), everyone);

    // While the next game loads, no count of the old list shows, nor once it has loaded.
    QStringList countsDuringLoad;
    // Notes the count text each time the load reports its progress, because a count left standing
    // during the load couldn't be seen afterwards.
    window->session().setOnStatus([&](const QString&) { countsDuringLoad << bar().pbText(); });
    load(folder.writeGame(QStringLiteral("next.fm"), 200, 9));
    // Without at least one progress report the next check would pass on an empty list and prove
    // nothing.
    ASSERT_FALSE(countsDuringLoad.isEmpty());
    EXPECT_EQ(countsDuringLoad.filter(QStringLiteral("Found")), QStringList());
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(bar().pbText(), QString());
    // The truncated file from earlier in this test. The list is empty by now, so the failed load
    // has no count to bring back and the text stays empty.
    load(folder.path(QStringLiteral("broken.fm")));
    EXPECT_EQ(dialogs.errors.size(), 2);
    EXPECT_EQ(bar().pbText(), QString());
}

// Checks that a game given at start-up is loaded from the event loop, with the window already on
// screen, and not during the call.
TEST_F(MainWindowTest, AGameNamedAtStartUpLoadsOnceTheWindowShows) {
    bool shownDuringLoad = false;
    // Runs during the load and overwrites the flag at each report, so the last one decides.
    // Exposed means that the window system really shows the window, which isVisible() alone
    // doesn't tell.
    window->session().setOnStatus([&](const QString&) {
        shownDuringLoad = window->isVisible() && window->windowHandle()->isExposed();
    });
    window->show();
    window->loadGameFileWhenShown(game);
    EXPECT_FALSE(window->gameLoaded());  // not before the window is up
    // Keeps the event loop running until the game is loaded or the time limit is reached; the
    // postponed load needs that loop to start.
    QTRY_VERIFY(window->gameLoaded());
    EXPECT_TRUE(shownDuringLoad);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("career \u2014 ") + QString::fromLatin1(ProgramTitle));
}

// Sets the sort through the menu, then checks it after another search and in a second window built
// on the same settings.
TEST_F(MainWindowTest, TheSortIsRememberedForTheNextFillAndRun) {
    // Looked up by caption, so the test doesn't depend on the column's position.
    const int value = findResultColumn(QStringLiteral("Value"));
    load(game);
    action("acPlayerSearch")->trigger();
    // View > Sort By offers every visible column and the two directions as the eye sees them.
    QMenu* sortBy = window->findChild<QMenu*>(QStringLiteral("mnuSortBy"));
    ASSERT_NE(sortBy, nullptr);
    // The menu is refreshed before each choice, as when a user opens it, and the entry is then
    // found by its caption. A caption that's missing counts as a failure.
    const auto choose = [&](const QString& caption) {
        emit sortBy->aboutToShow();
        for (QAction* a : sortBy->actions())
            if (a->text() == caption) return a->trigger();
        ADD_FAILURE() << "no " << caption.toStdString();
    };
    choose(QStringLiteral("&Descending"));  // Name, Z on top
    EXPECT_EQ(window->search().sortColumn(), NameColumn);
    EXPECT_EQ(window->search().sortDirection(), SortDirection::Descending);
    choose(QStringLiteral("Value"));  // on in the same direction: highest on top
    EXPECT_EQ(window->search().sortColumn(), value);
    // For Value the stored direction runs opposite to the menu: Ascending in the code has the
    // highest on top, which the menu calls Descending. Changing the column keeps what the eye
    // sees, so Name's Descending becomes Ascending here.
    EXPECT_EQ(window->search().sortDirection(), SortDirection::Ascending);
    choose(QStringLiteral("&Ascending"));  // lowest on top
    EXPECT_EQ(window->search().sortDirection(), SortDirection::Descending);
    action("acPlayerSearch")->trigger();
    EXPECT_EQ(window->search().sortColumn(), value);
    // The first window is closed and destroyed before the second is built, so the sort can reach
    // it through the store alone.
    window->close();
    window.reset();

    window = std::make_unique<MainWindow>(*store, dialogs);
    // The sort is in place before any game is loaded; the search further down then has to fill the
    // list in that order.
    EXPECT_EQ(window->search().sortColumn(), value);
    EXPECT_EQ(window->search().sortDirection(), SortDirection::Descending);
    load(game);
    window->setCriteriaEditor([](SearchCriteria&) { return true; });
    action("acPlayerSearch")->trigger();
    ASSERT_GT(count(), 1);
    // Descending Value: lowest first.
    EXPECT_GE(window->search().compareRows(0, 1, value), 0);
    // The first row against the last must differ, which rules out a list where all values are
    // equal and the check before it says nothing.
    EXPECT_GT(window->search().compareRows(0, count() - 1, value), 0);
}

// With the default columns at 1280 pixels, every caption and every cell in view fits its column, and
// a width the user drags stays and is stored.
TEST_F(MainWindowTest, TheDefaultColumnsShowEveryTextWhole) {
    load(game);
    // The width matters: the columns are fitted to the contents and must fit in this window
    // without scrolling sideways.
    window->resize(1280, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    action("acPlayerSearch")->trigger();
    PlayerListView& list = window->playerList();
    QHeaderView* header = list.horizontalHeader();
    // Cells and captions are measured separately because the header can have a font of its own.
    const QFontMetrics cells = list.fontMetrics();
    const QFontMetrics captions = header->fontMetrics();
    int used = 0;
    for (int column = 0; column < ResultColumnCount; ++column) {
        if (header->isSectionHidden(column)) continue;
        SCOPED_TRACE(column);
        const int width = header->sectionSize(column);
        used += width;
        EXPECT_GE(width, header->sectionSizeHint(column));  // the caption and the sort arrow
        EXPECT_LE(captions.horizontalAdvance(list.model()->headerData(column, Qt::Horizontal).toString()),
                  width);
        // Covers the rows in view. rowAt() gives -1 where there is no row, so the list must reach
        // the bottom of the viewport for the loop to run.
        for (int row = list.rowAt(0); row >= 0 && row <= list.rowAt(list.viewport()->height() - 1); ++row)
            EXPECT_LT(cells.horizontalAdvance(list.model()->index(row, column).data().toString()) + 4, width);
    }
    EXPECT_LE(used, list.viewport()->width());
    // The role holds combined alignment flags, so the horizontal part is masked out before the
    // comparison.
    EXPECT_EQ(list.model()->headerData(7, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              Qt::AlignRight);  // Value: a number column

    // A fitted width is worked out again next time; a dragged one is the user's.
    header->resizeSection(2, 333);
    // Column 2 was resized through the header and counts as the user's choice; column 0 was fitted
    // by the program and doesn't.
    EXPECT_TRUE(list.userSized(2));
    EXPECT_FALSE(list.userSized(0));
    window->close();
    store->sync();
    EXPECT_EQ(store->value(QStringLiteral("Columns/Players/Width2")).toInt(), 333);
    // For a fitted column the default width from the column table is stored, not the width on
    // screen, so a fit to one game's names isn't carried over to the next.
    EXPECT_EQ(store->value(QStringLiteral("Columns/Players/Width0")).toInt(), resultColumn(0)->width);
    // The new window is built before the assignment destroys the old one, so the widths must
    // already have been stored when the old one closed.
    window = std::make_unique<MainWindow>(*store, dialogs);
    EXPECT_EQ(window->playerList().horizontalHeader()->sectionSize(2), 333);
    EXPECT_TRUE(window->playerList().userSized(2));
}

// A game that cannot be read: the message first, then the file and why; a game that ends early says
// where it ends and what was read there. (A folder is refused before it is opened, naming it:
// OnlyRegularFilesAreOpened.)
TEST_F(MainWindowTest, LoadErrorsNameTheFileAndTheCause) {
    const QByteArray bytes = fileBytes(game);
    const qsizetype half = bytes.size() / 2;
    // One case per way of failing: no file, an empty file, one cut off early at 1000 bytes and one
    // cut off in the middle. The beginnings alone are compared because the remainder depends on
    // the game's contents.
    const struct {
        QString file;
        QString message;  // how the message starts
        QString cause;    // how the cause starts
    } cases[] = {
        {folder.path(QStringLiteral("missing.fm")), QStringLiteral("Couldn't access the file"),
         QStringLiteral("The file does not exist.")},
        {folder.writeFile(QStringLiteral("empty.fm"), {}),
         QStringLiteral("Data file seems to be corrupt. Wanted to read 1 bytes, could only read 0 bytes."),
         QStringLiteral("The file ends at byte 0, expected 1 byte from byte 0.")},
        {folder.writeFile(QStringLiteral("start.fm"), bytes.left(1000)), QStringLiteral("Data file seems"),
         QStringLiteral("The file ends at byte 1000, expected ")},
        // In the middle of a table: the table's message, and the cause of its record's failure.
        {folder.writeFile(QStringLiteral("half.fm"), bytes.left(half)),
         QStringLiteral("Error Loading Entity Number: "),
         QStringLiteral("The file ends at byte %1, expected ").arg(half)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        dialogs.errors.clear();
        window->loadGameFile(c.file);
        ASSERT_EQ(dialogs.errors.size(), 1);
        const QString& text = dialogs.errors[0];
        EXPECT_TRUE(text.startsWith(c.message)) << text.toStdString();
        // The last line of the message names the file and the cause; section -1 counts from the
        // end, so the number of lines before it doesn't matter.
        const QString where = text.section(QLatin1Char('\n'), -1);
        EXPECT_TRUE(where.startsWith(QDir::toNativeSeparators(c.file) + QStringLiteral(": ") + c.cause))
            << where.toStdString();
        EXPECT_TRUE(where.endsWith(QLatin1Char('.')));
    }
}

// The Export dialog opens in the export folder with no file name; a folder that is gone gives home.
TEST_F(MainWindowTest, TheExportDialogOpensInAFolderWithAnEmptyName) {
    load(game);
    action("acPlayerSearch")->trigger();
    // Created here because a folder that exists is kept for the dialog; "gone" is never created
    // and so falls back to the home folder.
    QDir().mkpath(folder.path(QStringLiteral("Documents")));
    const struct {
        QString exportDir;
        QString asked;
    } cases[] = {
        {folder.path(QStringLiteral("Documents")), folder.path(QStringLiteral("Documents/"))},
        {folder.path(QStringLiteral("gone")), QDir::homePath() + QLatin1Char('/')},
    };
    for (const auto& c : cases) {
        window->settings().exportDir = c.exportDir;
        dialogs.answers.push_back(QString());
        action("acExport")->trigger();
        // The trailing slash marks the path as a folder, which leaves the file name empty.
        EXPECT_EQ(dialogs.questions.back().dir, c.asked);
    }
}

#ifndef _WIN32
// Tries each way of opening a file with a named pipe, and the game dialog with a folder too. Each
// must end in one message, with the earlier game still open. Pipes of this kind are made with a
// POSIX call, so the test is left out on Windows.
TEST_F(MainWindowTest, OnlyRegularFilesAreOpened) {
    // A named pipe with no writer would block the window for ever in its open().
    const QString pipe = folder.path(QStringLiteral("pipe.fm"));
    // mkfifo() takes the path in the encoding of the file system, hence encodeName(); 0600 lets
    // the owner read and write.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString refused = QStringLiteral("Cannot open \"%1\": it is not a regular file").arg(pipe);
    load(game);
    ASSERT_TRUE(window->gameLoaded());

    const struct Case {
        const char* what;
        std::function<void()> open;
        QString message;
    } cases[] = {
        {"a game from the dialog", [&] { load(pipe); }, refused},
        {"a dropped game",
         [&] {
             // The data lives until the lambda ends, past processEvents(), so a load queued by the
             // drop still finds it.
             QMimeData data;
             data.setUrls({QUrl::fromLocalFile(pipe)});
             QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             static_cast<QObject*>(window.get())->event(&drop);
             QCoreApplication::processEvents();
         },
         refused},
        {"a shortlist",
         [&] {
             dialogs.answers.push_back(pipe);
             window->loadShortlist();
         },
         refused},
        {"the language database of the settings",
         [&] {
             // The game itself is good here; the refusal concerns the language database read along
             // with it. The option is switched off afterwards so that the folder case doesn't meet
             // the pipe again.
             window->settings().langDb = pipe;
             window->settings().loadLangDb = true;
             window->loadGameFile(game);
             window->settings().loadLangDb = false;
         },
         refused},
        {"a folder", [&] { load(folder.path(QString())); },
         QStringLiteral("Cannot open \"%1\": it is a folder, not a file.").arg(folder.path(QString()))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied before each case so that the size of 1 means this case gave exactly one message.
        dialogs.errors.clear();
        c.open();
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors[0].startsWith(c.message)) << dialogs.errors[0].toStdString();
        // The game loaded before stays.
        EXPECT_TRUE(window->gameLoaded());
        // The name in the bar must still be that of the game loaded at the start, not that of the
        // refused file.
        EXPECT_EQ(bar().status(), QStringLiteral("career"));
    }
}
#endif
