/*
 * Compares two ways of running one search over the same generated game. The criteria are entered
 * in the criteria window, saved to a file there and run with OK; then varrow-cli runs the saved
 * file as a separate process and writes its result as a shortlist. That shortlist is loaded
 * against the same database, and its players must have the same unique IDs in the same order as
 * the window's result.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "core/game/savegamedatabase.h"
#include "core/model/personcontainer.h"
#include "core/search/filterworld.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "gui/search/criteriacombobox.h"
#include "gui/search/criteriaspinbox.h"
#include "gui/search/criteriawindow.h"
#include "mkgame/worldgenerator.h"
#include "searchguitest.h"

using namespace varrow;
using namespace varrow::test;

namespace {

// The order of the players is kept, so comparing two lists also compares how they are sorted.
std::vector<int32_t> uniqueIds(const std::vector<Person*>& players) {
    std::vector<int32_t> ids;
    for (const Person* player : players) ids.push_back(player->uniqueID);
    return ids;
}

// A search set up in the window, saved from it and run there, finds the same players as varrow-cli
// running the saved file.
TEST(CriteriaFileFromTheWindow, VarrowCliFindsThePlayersTheWindowFound) {
    LocaleGuard english{QLocale(QLocale::English, QLocale::UnitedStates)};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    mkgame::WorldOptions options;
    options.people = 1500;
    const QString game = dir.filePath("game.fm");
    {
        // The braces close the file, and so flush it, before the database and later the command
        // line tool read it.
        QFile file(game);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mkgame::generateWorld(options).saveGame);
    }
    SaveGameDatabase db;
    db.fileName = game;
    db.load();
    ResultList search;
    ResultSources sources(search);
    sources.bindDatabase(&db);

    ScriptedDialogs dialogs;
    CriteriaWindow window(sources.filter(), dialogs);
    window.reloadLists();
    // The filter asks for its criteria through this callback; without it the search would not open
    // the window.
    sources.filter().onShowCriteria = [&](SearchCriteria& criteria) { return window.editCriteria(criteria); };
    const QString criteria = dir.filePath("young.json");
    // The answer to the save dialog is queued before the button that opens the dialog is clicked.
    dialogs.fileNames << criteria;
    // These steps wait until searchPlayers() below opens the window. Saving has to come before OK,
    // which closes it.
    whenShown(window, [&] {
        window.findChild<CriteriaSpinBox*>("speMinAge")->setValue(19);
        window.findChild<CriteriaSpinBox*>("speMaxAge")->setValue(27);
        window.findChild<CriteriaSpinBox*>("speMinPace")->setValue(8);
        window.findChild<CriteriaComboBox*>("cmbContractType")->selectIndex(1);
        window.findChild<QLineEdit*>("edName")->setText("a");
        QTest::mouseClick(window.findChild<QPushButton*>("btnSaveCriteria"), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    });
    ASSERT_TRUE(sources.searchPlayers());
    ASSERT_EQ(dialogs.errors, QStringList());
    const std::vector<int32_t> found = uniqueIds(search.results());
    // Finding somebody, but not everybody, shows that the criteria had an effect. Two empty or two
    // complete results would agree without proving anything.
    EXPECT_GT(found.size(), 0u);
    EXPECT_LT(found.size(), static_cast<size_t>(db.people->playerList.count()));

    const QString shortlist = dir.filePath("cli.slf");
    QProcess cli;
    cli.start(QStringLiteral(VARROW_CLI_PATH), {game, "--quiet", "--criteria", criteria, "--save-shortlist",
                                                shortlist, "--output", dir.filePath("cli.csv")});
    // The exit code and the shortlist mean something only once the process has ended; the limit is
    // 60 seconds.
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    ResultList fromCli;
    ResultSources fromCliSources(fromCli);
    // Bound to the same database, so the players in the shortlist are looked up in the game the
    // window searched.
    fromCliSources.bindDatabase(&db);
    fromCliSources.loadShortlist(shortlist);
    EXPECT_EQ(uniqueIds(fromCli.results()), found);
}

}  // namespace
