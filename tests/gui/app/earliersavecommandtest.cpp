/*
 * Drives the command that compares the open game with an earlier save, through a real main window
 * and scripted dialogs. A test loads a game, lists its players, queues a file name and triggers
 * the action; the command then holds the earlier save, and the change column is filled from it.
 * Covered are the figures shown, the refusal of a wrong or missing file, and the end of the
 * comparison when a game is loaded.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include "apptestsupport.h"
#include "core/base/errors.h"
#include "core/game/earliersave.h"
#include "core/io/writeguard.h"
#include "core/model/person.h"
#include "core/search/resultcolumns.h"
#include "core/search/resultlist.h"
#include "gui/app/earliersavecommand.h"
#include "gui/app/mainwindow.h"
#include "gui/app/playerlistview.h"
#include "gui/app/resultlistmodel.h"

using namespace varrow;
using namespace varrow::test;

namespace {

// The open game is a year on from the earlier save of the same game; another game has another seed.
class EarlierSaveCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = folder.settings();
        window = std::make_unique<MainWindow>(*store, dialogs);
        command = new EarlierSaveCommand(*window, dialogs, nullptr);
        earlierFile = folder.writeGame(QStringLiteral("earlier.fm"), 400, 7);
        laterFile = folder.writeGame(QStringLiteral("later.fm"), 400, 7, 365);
        otherFile = folder.writeGame(QStringLiteral("other.fm"), 400, 8);
    }

    // Loading alone is not enough, since the cells read later need listed rows. A failed ASSERT_GT
    // leaves this helper but not the calling test.
    void loadAndListEveryone(const QString& fileName) {
        window->loadGameFile(fileName);
        window->playerSearch();
        ASSERT_GT(search().count(), 0);
    }
    // The answer must be queued before the trigger, because the command asks for the file during
    // it. The tests read the outcome as soon as this returns.
    void compareWith(const QString& fileName) {
        dialogs.answers.push_back(fileName);
        command->action()->trigger();
    }
    ResultList& search() const { return window->search(); }
    QString cell(int row, const char* title) const {
        return search().cellText(row, findResultColumn(QLatin1String(title)));
    }

    TestFolder folder;
    // Settings and dialogs are declared before the window that is given them, so they are
    // destroyed after it.
    std::unique_ptr<QSettings> store;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    EarlierSaveCommand* command = nullptr;
    QString earlierFile, laterFile, otherFile;
};

}  // namespace

TEST_F(EarlierSaveCommandTest, TheChangeColumnsCountFromTheChosenSave) {
    EXPECT_FALSE(command->action()->isEnabled());  // no game yet
    loadAndListEveryone(laterFile);
    ASSERT_TRUE(command->action()->isEnabled());
    EXPECT_TRUE(window->menuBar()
                    ->findChild<QMenu*>(QStringLiteral("mnuFile"))
                    ->actions()
                    .contains(command->action()));
    const int abilityChange = findResultColumn(QStringLiteral("Ability Change"));
    // Until there is a save to compare with, the column is hidden and its cells are empty.
    EXPECT_TRUE(window->playerList().isColumnHidden(abilityChange));
    EXPECT_EQ(cell(0, "Ability Change"), QString());

    compareWith(earlierFile);
    // Checked before the pointer, so that a refused file fails with the message the user would
    // have seen.
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    const EarlierSave* earlier = command->earlierSave();
    ASSERT_NE(earlier, nullptr);
    EXPECT_EQ(dialogs.questions.back().dir, window->settings().gameDir);
    EXPECT_FALSE(window->playerList().isColumnHidden(abilityChange));
    // Each player's change is his ability now less his ability then; a player new since shows "new".
    int known = 0, fresh = 0;
    for (int row = 0; row < search().count(); ++row) {
        // Players are matched between the two saves by uniqueID; null means the earlier save has
        // no such player.
        const PlayerSnapshot* then = earlier->find(search().rowPlayer(row)->uniqueID);
        if (!then) {
            EXPECT_EQ(cell(row, "Ability Change"), QStringLiteral("new"));
            ++fresh;
            continue;
        }
        // An ability of 120 now and 115 then must show "+5", the reverse "-5", and no change "0".
        // QString::number writes the minus but no plus, so the plus is added by hand.
        const int change = cell(row, "Ability").toInt() - then->currentAbility;
        EXPECT_EQ(cell(row, "Ability Change"),
                  change > 0 ? QStringLiteral("+%1").arg(change) : QString::number(change));
        ++known;
    }
    // Both kinds must occur, or one branch of the loop would have checked nothing.
    EXPECT_GT(known, 0);
    EXPECT_GT(fresh, 0);
    ResultListModel* model = qobject_cast<ResultListModel*>(window->playerList().model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->headerData(abilityChange, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Ability Change ") + earlier->sinceText());
    // The earlier save is read by Varrow, so nothing may be written over it.
    EXPECT_THROW(window->writeGuard().check(earlierFile), VarrowError);
}

TEST_F(EarlierSaveCommandTest, AnotherGameOrAMissingFileIsRefusedAndTheComparisonStays) {
    loadAndListEveryone(laterFile);
    compareWith(earlierFile);
    const EarlierSave* earlier = command->earlierSave();
    ASSERT_NE(earlier, nullptr);
    const QString before = cell(0, "Ability Change");

    // This file is a complete saved game, but seed 8 makes it a different one, so it is refused
    // for its content and not for being unreadable.
    compareWith(otherFile);
    ASSERT_EQ(dialogs.errors.size(), 1);
    // The message names both files.
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("other.fm"))) << dialogs.errors[0].toStdString();
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("later.fm"))) << dialogs.errors[0].toStdString();
    EXPECT_EQ(command->earlierSave(), earlier);
    EXPECT_EQ(cell(0, "Ability Change"), before);

    compareWith(folder.path(QStringLiteral("missing.fm")));
    // Messages pile up in the list, so the second refusal is entry 1.
    ASSERT_EQ(dialogs.errors.size(), 2);
    EXPECT_TRUE(dialogs.errors[1].contains(QStringLiteral("does not exist")))
        << dialogs.errors[1].toStdString();
    EXPECT_EQ(command->earlierSave(), earlier);
}

TEST_F(EarlierSaveCommandTest, LoadingAGameEndsTheComparison) {
    loadAndListEveryone(laterFile);
    compareWith(earlierFile);
    ASSERT_NE(command->earlierSave(), nullptr);

    // The same file is loaded again, which shows that loading itself ends the comparison, not a
    // change of game.
    loadAndListEveryone(laterFile);
    EXPECT_EQ(command->earlierSave(), nullptr);
    EXPECT_EQ(cell(0, "Ability Change"), QString());
    // Cancelling the dialog changes nothing.
    command->action()->trigger();
    // No answer was queued, which ScriptedDialogs turns into a cancel. That must neither start a
    // comparison nor show an error.
    EXPECT_EQ(command->earlierSave(), nullptr);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}
