#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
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
#include "core/game/savegamedatabase.h"
#include "core/io/gamedate.h"
#include "core/model/person.h"
#include "core/model/personcontainer.h"
#include "core/search/resultlist.h"
#include "core/search/searchcriteria.h"
#include "gui/app/mainwindow.h"
#include "gui/app/playerlistview.h"
#include "gui/app/resultlistmodel.h"
#include "gui/widgets/statusbar.h"
#include "writer/shortlistwriter.h"

using namespace varrow;
using namespace varrow::test;

namespace {

const QStringList AlwaysEnabled{"acAbout", "acExit", "acLoadGame", "acOptions"};
const QStringList WithGame = AlwaysEnabled + QStringList{"acLoadShortlist", "acPlayerSearch", "acTeamSearch"};
const QStringList WithPlayers = WithGame + QStringList{"acExport", "acSave"};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = folder.settings();
        store->setValue(QStringLiteral("GameDir"), folder.path(QStringLiteral("start")));
        store->setValue(QStringLiteral("SaveDir"), folder.path(QStringLiteral("start")));
        store->setValue(QStringLiteral("ExportDir"), folder.path(QStringLiteral("start")));
        window = std::make_unique<MainWindow>(*store, dialogs);
        game = folder.writeGame(QStringLiteral("career.fm"));
    }

    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    // The names of the enabled commands, sorted.
    QStringList enabledCommands() const {
        QStringList names;
        for (const QAction* a : window->findChildren<QAction*>())
            if (a->objectName().startsWith(QStringLiteral("ac")) && a->isEnabled()) names << a->objectName();
        names.sort();
        return names;
    }

    static QStringList sorted(QStringList list) {
        list.sort();
        return list;
    }

    void load(const QString& path) {
        dialogs.answers.push_back(path);
        window->loadGame();
    }

    StatusBar& bar() const { return window->varrowStatusBar(); }
    int count() const { return window->search().count(); }
    int listedRows() const { return window->playerList().model()->rowCount(); }

    TestFolder folder;
    std::unique_ptr<QSettings> store;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    QString game;
};

}  // namespace

TEST_F(MainWindowTest, EnabledCommandsFollowEveryCommand) {
    EXPECT_EQ(enabledCommands(), sorted(AlwaysEnabled));

    load(game);
    EXPECT_EQ(enabledCommands(), sorted(WithGame));

    action("acPlayerSearch")->trigger();  // no criterion set: every player
    EXPECT_GT(count(), 0);
    EXPECT_EQ(enabledCommands(), sorted(WithPlayers));

    window->setCriteriaEditor([](SearchCriteria& criteria) {
        criteria.edName = QStringLiteral("nobody is called this");
        return true;
    });
    action("acPlayerSearch")->trigger();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(bar().pbText(), QStringLiteral("0 Players Found"));
    EXPECT_EQ(enabledCommands(), sorted(WithGame));

    // A shortlist of two players of the game.
    const PersonList& players = window->database().people->playerList;
    const QString shortlist = folder.writeFile(
        QStringLiteral("two.slf"),
        fmwriter::shortlistBytes({.uniqueIds = {players.get(0)->uniqueID, players.get(1)->uniqueID}}));
    dialogs.answers.push_back(shortlist);
    action("acLoadShortlist")->trigger();
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(bar().pbText(), QStringLiteral("2 Players Found"));
    EXPECT_EQ(enabledCommands(), sorted(WithPlayers));

    // Loading again empties the list before anything else; a failed load leaves only the start.
    const QByteArray bytes = fileBytes(game);
    load(folder.writeFile(QStringLiteral("broken.fm"), bytes.left(bytes.size() / 2)));
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(enabledCommands(), sorted(AlwaysEnabled));
}

TEST_F(MainWindowTest, LoadShowsTheGameAndAFailedLoadEmptiesEverything) {
    QSignalSpy rebound(window.get(), &MainWindow::databaseRebound);
    load(game);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].caption, QStringLiteral("Load Saved Game"));
    EXPECT_EQ(dialogs.questions[0].dir, folder.path(QStringLiteral("start")));
    EXPECT_EQ(dialogs.questions[0].filter, QStringLiteral("FM 2005 Saved Games (*.fm)"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(bar().status(), QStringLiteral("career"));
    const mkgame::WorldSummary summary = mkgame::generateWorld({300, 244, 5}).summary;
    const QDate gameDate = QDate(summary.gameYear, 1, 1).addDays(summary.gameDay);
    EXPECT_EQ(bar().dateText(), gameDate.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_FALSE(bar().pbVisible());
    EXPECT_EQ(window->settings().gameDir, QFileInfo(game).absolutePath());
    EXPECT_EQ(rebound.count(), 1);

    // The next Load Game dialog offers the same file again.
    dialogs.answers.push_back(QString());
    window->loadGame();
    EXPECT_EQ(QFileInfo(dialogs.questions.back().dir).fileName(), QStringLiteral("career.fm"));

    window->search().teamSearchDialog().setSearchText(QStringLiteral("a"));
    ASSERT_FALSE(window->search().teamSearchDialog().matchingClubs().empty());
    action("acPlayerSearch")->trigger();

    const QByteArray bytes = fileBytes(game);
    load(folder.writeFile(QStringLiteral("broken.fm"), bytes.left(bytes.size() / 2)));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_FALSE(dialogs.errors[0].isEmpty());
    EXPECT_EQ(bar().status(), QString());
    EXPECT_EQ(bar().dateText(), QString());
    EXPECT_FALSE(bar().pbVisible());
    EXPECT_FALSE(window->gameLoaded());
    EXPECT_EQ(listedRows(), 0);
    EXPECT_EQ(rebound.count(), 2);
    // Nothing of the failed file is left to pick: the team search has no club to offer.
    window->search().teamSearchDialog().setSearchText(QStringLiteral("a"));
    EXPECT_TRUE(window->search().teamSearchDialog().matchingClubs().empty());
}

TEST_F(MainWindowTest, CancelledDialogsChangeNothing) {
    load(game);
    action("acPlayerSearch")->trigger();
    const int listed = count();
    window->settings().saveDir = QStringLiteral("/kept/save");
    window->settings().exportDir = QStringLiteral("/kept/export");
    const QString gameDir = window->settings().gameDir;
    const QString status = bar().status();
    const QString pbText = bar().pbText();
    const QString date = bar().dateText();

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

TEST_F(MainWindowTest, SearchesFillTheListAndReportInTheStatusBar) {
    load(game);
    QStringList texts;
    window->search().setOnStatus([&](const QString& text) {
        texts << text;
        bar().setStatus(text);
    });
    action("acPlayerSearch")->trigger();
    EXPECT_EQ(count(), window->database().people->playerList.count());
    EXPECT_EQ(listedRows(), count());
    EXPECT_TRUE(texts.contains(QStringLiteral("Sorting Result")));
    EXPECT_EQ(bar().status(), QStringLiteral("career"));
    EXPECT_EQ(bar().pbText(), QString::number(count()) + QStringLiteral(" Players Found"));

    // The team search dialog chose a club's first squad.
    TeamSearch& teams = window->search().teamSearchDialog();
    window->setTeamSearchDialog([&] {
        teams.setSearchText(QStringLiteral("a"));
        teams.selectSquad(1);
        return true;
    });
    action("acTeamSearch")->trigger();
    ASSERT_NE(teams.selectedTeam(), nullptr);
    EXPECT_GT(count(), 0);
    EXPECT_LT(count(), window->database().people->playerList.count());
    EXPECT_EQ(listedRows(), count());
    EXPECT_EQ(bar().pbText(), QString::number(count()) + QStringLiteral(" Players Found"));
    EXPECT_EQ(bar().status(), QStringLiteral("career"));
}

TEST_F(MainWindowTest, ShortlistsSaveAndLoad) {
    load(game);
    action("acPlayerSearch")->trigger();
    const int listed = count();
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

TEST_F(MainWindowTest, NothingIsWrittenOverTheLoadedGame) {
    load(game);
    action("acPlayerSearch")->trigger();
    const QByteArray before = fileBytes(game);
    for (const char* command : {"acSave", "acExport"}) {
        SCOPED_TRACE(command);
        dialogs.errors.clear();
        dialogs.answers.push_back(game);
        action(command)->trigger();
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("never writes over")));
        EXPECT_EQ(fileBytes(game), before);
    }
}

TEST_F(MainWindowTest, ExportWritesTheColumnsAsTheViewShowsThem) {
    load(game);
    action("acPlayerSearch")->trigger();
    PlayerListView& list = window->playerList();
    QHeaderView* header = list.horizontalHeader();
    const int age = 6;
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
    const QList<QByteArray> lines = fileBytes(file).split('\n');
    EXPECT_EQ(lines[0],
              QByteArray("\"Age\",\"Name\",\"Club\",\"Position\",\"Ability\",\"Pot Ability\",\"Value\","
                         "\"Sale Value\",\"Scout Rating\",\"Caps\"\r"));
    const QByteArray firstRow = "\"" + list.model()->index(0, age).data().toString().toUtf8() + "\",\"" +
                                list.model()->index(0, 0).data().toString().toUtf8() + "\",";
    EXPECT_TRUE(lines[1].startsWith(firstRow)) << lines[1].constData();
    EXPECT_EQ(lines.size(), count() + 2);  // header, rows, the empty text after the last line end

    dialogs.answers.push_back(folder.path(QStringLiteral("list.xls")));
    action("acExport")->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0],
              QStringLiteral("Couldn't create an exporter for a file with the extension: .xls"));
}

TEST_F(MainWindowTest, DoubleClickOpensOnePlayerAndCompareTakesTwoToFour) {
    qRegisterMetaType<varrow::Person*>();
    qRegisterMetaType<std::vector<varrow::Person*>>();
    load(game);
    action("acPlayerSearch")->trigger();
    window->show();
    PlayerListView& list = window->playerList();
    QSignalSpy info(window.get(), &MainWindow::playerInfoRequested);
    QSignalSpy compared(window.get(), &MainWindow::compareRequested);
    const auto selectRows = [&](std::initializer_list<int> rows) {
        list.clearSelection();
        for (int row : rows)
            list.selectionModel()->select(list.model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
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
    EXPECT_EQ(players, (std::vector<Person*>{window->search().rowPlayer(2), window->search().rowPlayer(5)}));

    selectRows({0, 1, 2, 3});
    EXPECT_TRUE(action("acCompare")->isEnabled());
    selectRows({0, 1, 2, 3, 4});
    EXPECT_FALSE(action("acCompare")->isEnabled());
    action("acCompare")->trigger();
    EXPECT_EQ(compared.count(), 1);
    EXPECT_EQ(QKeySequence(action("acCompare")->shortcut()), QKeySequence(QStringLiteral("Ctrl+M")));
}

TEST_F(MainWindowTest, DroppedAndRecentGamesLoad) {
    const QString other = folder.writeGame(QStringLiteral("other.fm"), 200, 9);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(other)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window: a drop from another program comes through the platform's drag loop.
    static_cast<QObject*>(window.get())->event(&drop);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.errors, QStringList());
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(window->gameLoaded());
    EXPECT_EQ(bar().status(), QStringLiteral("other"));

    load(game);
    EXPECT_EQ(window->settings().recentGames,
              (QStringList{QFileInfo(game).absoluteFilePath(), QFileInfo(other).absoluteFilePath()}));

    QMenu* recent = window->findChild<QMenu*>(QStringLiteral("mnuRecentGames"));
    ASSERT_NE(recent, nullptr);
    QFile::remove(game);
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_FALSE(recent->actions()[0]->isEnabled());  // the missing game is greyed
    ASSERT_TRUE(recent->actions()[1]->isEnabled());
    recent->actions()[1]->trigger();
    EXPECT_EQ(bar().status(), QStringLiteral("other"));
    EXPECT_EQ(window->settings().recentGames.first(), QFileInfo(other).absoluteFilePath());
}

#ifndef _WIN32
TEST_F(MainWindowTest, OnlyRegularFilesAreOpened) {
    // A named pipe with no writer would block the window for ever in its open().
    const QString pipe = folder.path(QStringLiteral("pipe.fm"));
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
        dialogs.errors.clear();
        c.open();
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors[0].startsWith(c.message)) << dialogs.errors[0].toStdString();
        // The game loaded before stays.
        EXPECT_TRUE(window->gameLoaded());
        EXPECT_EQ(bar().status(), QStringLiteral("career"));
    }
}
#endif
