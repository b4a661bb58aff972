/*
 * Drives the team search dialog with simulated keys and clicks, and checks which clubs, squads and
 * players come out. The fixture loads a small world, binds it to the result sources and then
 * resets the dialog, in that order. A test queues its actions with whenShown and then blocks in
 * dialog.run(), so the actions work on the open dialog from inside its event loop. The teamSearch
 * helper adds the step that fills the result list after a confirmed dialog. One dialog serves all
 * runs within a test, so text and selection carry over from run to run unless a test clears them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "core/model/club.h"
#include "core/search/filterworld.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "gui/search/teamsearchdialog.h"
#include "searchguitest.h"

using namespace varrow;
using namespace varrow::test;

namespace {

// Clubs with and without teams, matched by Name or altName; each team has one player of its own,
// and Manchester United's reserves share Giggs with its first team.
class TeamSearchDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        const int32_t nation = world.addNation("Nation");
        const int32_t manchester = world.addClub("Manchester United", nation, "Man Utd");
        const int32_t first = world.addTeam(manchester);
        const int32_t reserves = world.addTeam(manchester, SearchWorld::byClub, -1, 0, 1);
        world.addClub("United Without Teams", nation);
        const int32_t rovers = world.addTeam(world.addClub("united Rovers", nation));
        const int32_t athletic = world.addTeam(world.addClub("Athletic", nation, "Newcastle UNITED"));
        world.addTeam(world.addClub("Zeta", nation));
        const std::pair<const char*, std::vector<int32_t>> players[] = {
            {"Giggs", {first, reserves}}, {"Neville", {first}},    {"Brown", {reserves}},
            {"Rover", {rovers}},          {"Shearer", {athletic}},
        };
        for (const auto& [name, teams] : players) {
            // The new player is taken to be the last entry of world.players, so its index is
            // size() - 1. Giggs's index goes into two teams, which is how the first team and the
            // reserves come to share him.
            world.addPlayer(QLatin1String(name));
            for (int32_t team : teams)
                world.teams[team].members.push_back(static_cast<int32_t>(world.players.size()) - 1);
        }
        // The dialog member was built before any database was bound, so it is reset once the
        // loaded world is in place. A later reload has to repeat both steps in this order.
        sources.bindDatabase(&world.load());
        dialog.reset();
    }

    // Looks up a child by object name and by class, so the right name on another widget class
    // fails too. EXPECT is used because ASSERT macros cannot leave a function that returns a
    // value; after a failed lookup the caller gets null.
    template <class Widget>
    Widget* control(const QString& name) const {
        auto* widget = dialog.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QLineEdit* edit() const { return control<QLineEdit>("edClubSearch"); }
    QListView* clubList() const { return control<QListView>("lbClubList"); }
    QComboBox* squads() const { return control<QComboBox>("cmbSquad"); }

    QStringList clubRows() const {
        QStringList rows;
        const QAbstractItemModel* model = clubList()->model();
        for (int row = 0; row < model->rowCount(); ++row) rows << model->index(row, 0).data().toString();
        return rows;
    }
    // Returns -1 when nothing is selected, so it can be compared directly with the row the tests
    // expect.
    int selectedClubRow() const {
        const QModelIndexList selected = clubList()->selectionModel()->selectedRows();
        return selected.isEmpty() ? -1 : selected[0].row();
    }
    QStringList squadTexts() const {
        QStringList texts;
        for (int i = 0; i < squads()->count(); ++i) texts << squads()->itemText(i);
        return texts;
    }
    // visualRect gives viewport coordinates, so the clicks go to the viewport and not to the list
    // view itself.
    void clickRow(int row, bool twice = false) const {
        const QRect rect = clubList()->visualRect(clubList()->model()->index(row, 0));
        QTest::mouseClick(clubList()->viewport(), Qt::LeftButton, {}, rect.center());
        if (twice) QTest::mouseDClick(clubList()->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Runs the Team Search command: the dialog, then the list when it was confirmed.
    bool teamSearch(std::function<void()> act) {
        // The actions must be queued before run(), which blocks until the dialog closes. When
        // run() returns false, searchTeams() is skipped and the result list is not touched.
        whenShown(dialog, std::move(act));
        return dialog.run() && sources.searchTeams();
    }
    QStringList listed() const { return secondNames(search.results()); }

    // Members are built in this order and destroyed in reverse: the locale is set before the
    // dialog exists, and the sources and result list outlive the dialog built on them.
    LocaleGuard english{QLocale(QLocale::English, QLocale::UnitedStates)};
    SearchWorld world;
    ResultList search;
    ResultSources sources{search};
    TeamSearchDialog dialog{sources.teamSearch()};
};

// Matching ignores case and covers both names: "united" finds Athletic through "Newcastle UNITED".
// The club without teams never appears, and an empty text lists no clubs rather than all of them.
// The first row is selected at once, so the squads shown for "united" are Athletic's.
TEST_F(TeamSearchDialogTest, ClubsAreListedAsTheUserTypes) {
    EXPECT_EQ(dialog.windowTitle(), "Team Search");
    const struct {
        const char* typed;
        QStringList rows;
        QStringList squads;
    } cases[] = {
        {"united", {"Athletic", "Manchester United", "united Rovers"}, {"All Squads", "Athletic"}},
        {"MAN UTD", {"Manchester United"}, {"All Squads", "Manchester United", "Manchester United Reserves"}},
        {"without", {}, {}},
        {"", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        whenShown(dialog, [&] {
            edit()->clear();
            QTest::keyClicks(edit(), c.typed);
            EXPECT_EQ(clubRows(), c.rows);
            EXPECT_EQ(selectedClubRow(), c.rows.isEmpty() ? -1 : 0);
            EXPECT_EQ(squadTexts(), c.squads);
            EXPECT_EQ(squads()->currentIndex(), c.squads.isEmpty() ? -1 : 0);
            QTest::keyClick(edit(), Qt::Key_Escape);
        });
        EXPECT_FALSE(dialog.run());
    }
}

// Squad index 0 is "All Squads", so the club's own teams start at 1. For "united", row 1 is
// Manchester United: squad 0 lists both teams in turn, with Giggs twice because duplicates are
// kept, while squad 2 lists only the reserves, Giggs and Brown.
TEST_F(TeamSearchDialogTest, OkListsTheClubOrTheSquadChosen) {
    const struct {
        const char* typed;
        int row;
        int squad;
        QStringList players;
    } cases[] = {
        {"united", 1, 0, {"Giggs", "Neville", "Giggs", "Brown"}},
        {"united", 1, 2, {"Giggs", "Brown"}},
        {"united", 0, 1, {"Shearer"}},
        {"rovers", 0, 0, {"Rover"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players.join(' ').toStdString());
        // Emptied so that players left by the previous case cannot satisfy this one.
        search.clear();
        ASSERT_TRUE(teamSearch([&] {
            edit()->clear();
            QTest::keyClicks(edit(), c.typed);
            clickRow(c.row);
            squads()->setCurrentIndex(c.squad);
            QTest::mouseClick(control<QPushButton>("btnOK"), Qt::LeftButton);
        }));
        EXPECT_EQ(sources.teamSearch().selectedClubRow(), c.row);
        std::vector<Person*> results = search.results();
        EXPECT_EQ(secondNames(results), c.players);
    }
}

TEST_F(TeamSearchDialogTest, CancelOrAnEmptySquadListLeavesTheListAlone) {
    // Starts from a filled list, so that clearing or replacing it would show up in the comparison.
    sources.fillAllPlayers();
    const QStringList before = listed();
    const std::function<void()> acts[] = {
        [&] {
            QTest::keyClicks(edit(), "united");
            QTest::mouseClick(control<QPushButton>("btnCancel"), Qt::LeftButton);
        },
        [&] {
            QTest::keyClicks(edit(), "zzz");
            EXPECT_EQ(squads()->count(), 0);
            // OK has to close the dialog even with no squads to choose from, or whenShown reports
            // that it stayed open.
            QTest::mouseClick(control<QPushButton>("btnOK"), Qt::LeftButton);
        },
    };
    for (const auto& act : acts) {
        edit()->clear();
        EXPECT_FALSE(teamSearch(act));
        EXPECT_EQ(listed(), before);
    }
}

TEST_F(TeamSearchDialogTest, DoubleClickOnAClubIsOk) {
    ASSERT_TRUE(teamSearch([&] {
        QTest::keyClicks(edit(), "united");
        // Row 2 is "united Rovers". No squad is picked, so the search runs with the default "All
        // Squads", which here is one team with one player.
        clickRow(2, true);
    }));
    EXPECT_EQ(listed(), QStringList{"Rover"});
}

TEST_F(TeamSearchDialogTest, FocusStartsInTheSearchTextAndTabFollowsTheDialogsOrder) {
    whenShown(dialog, [&] {
        QTest::keyClicks(edit(), "united");
        // Typing has already selected the first club. Both the view's selection and the row held
        // by the search are cleared, so that the focus event below has something to select.
        clubList()->selectionModel()->clear();
        sources.teamSearch().selectClubRow(-1);
        QStringList order;
        QWidget* widget = edit();
        for (int i = 0; i < 5; ++i) {
            order << widget->objectName();
            // The focus chain also holds widgets that Tab skips, so the walk moves on until one
            // accepts Tab focus.
            widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus)) widget = widget->nextInFocusChain();
        }
        EXPECT_EQ(order, (QStringList{"edClubSearch", "lbClubList", "cmbSquad", "btnOK", "btnCancel"}));
        // Entering the club list selects its first club.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        // sendEvent delivers the event directly, so this does not depend on the window being
        // active.
        QApplication::sendEvent(clubList(), &focusIn);
        EXPECT_EQ(selectedClubRow(), 0);
        EXPECT_EQ(squadTexts(), (QStringList{"All Squads", "Athletic"}));
        dialog.reject();
    });
    dialog.run();

    whenShown(dialog, [&] {
        EXPECT_EQ(dialog.focusWidget(), edit());
        dialog.reject();
    });
    dialog.run();
}

TEST_F(TeamSearchDialogTest, TheLabelledEditListsAsYouTypeAndEnterTakesTheSelectedClub) {
    EXPECT_EQ(edit()->placeholderText(), "Club name");
    EXPECT_EQ(control<QLabel>("lblClubSearch")->buddy(), edit());
    EXPECT_EQ(control<QLabel>("lblClubSearch")->text(), "&Club:");
    const struct {
        const char* typed;
        int row;  // clicked in the list before Enter; -1: Enter in the edit
        QStringList players;
    } cases[] = {
        {"rovers", -1, {"Rover"}},
        {"united", -1, {"Shearer"}},  // the first club, selected as the list appeared
        {"united", 2, {"Rover"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players.join(' ').toStdString());
        search.clear();
        ASSERT_TRUE(teamSearch([&] {
            dialog.activateWindow();
            // A failed ASSERT leaves only this lambda; whenShown then rejects the dialog, and
            // teamSearch returns false.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            edit()->clear();
            QTest::keyClicks(edit(), c.typed);
            if (c.row >= 0) clickRow(c.row);
            // Enter goes to whichever widget has focus: the edit after typing, or the list once a
            // row was clicked.
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        }));
        EXPECT_EQ(listed(), c.players);
    }
}

TEST_F(TeamSearchDialogTest, StateStaysUntilTheNextLoadThenTheListIsRebuiltWithNothingSelected) {
    ASSERT_TRUE(teamSearch([&] {
        QTest::keyClicks(edit(), "united");
        clickRow(1);
        squads()->setCurrentIndex(1);
        QTest::mouseClick(control<QPushButton>("btnOK"), Qt::LeftButton);
    }));

    // No reset happens between the two runs, so the text, club and squad chosen before are still
    // there.
    whenShown(dialog, [&] {
        EXPECT_EQ(edit()->text(), "united");
        EXPECT_EQ(selectedClubRow(), 1);
        EXPECT_EQ(squads()->currentText(), "Manchester United");
        dialog.reject();
    });
    dialog.run();

    world.addTeam(world.addClub("Dundee United", 0));
    sources.bindDatabase(&world.load());
    // The typed text survives the reset and is matched against the new data, but the selection is
    // dropped. Rows may have moved: row 1 was Manchester United and is now Dundee United.
    dialog.reset();
    whenShown(dialog, [&] {
        EXPECT_EQ(edit()->text(), "united");
        EXPECT_EQ(clubRows(),
                  (QStringList{"Athletic", "Dundee United", "Manchester United", "united Rovers"}));
        EXPECT_EQ(selectedClubRow(), -1);
        EXPECT_EQ(squads()->count(), 0);
        dialog.reject();
    });
    dialog.run();
    EXPECT_EQ(sources.teamSearch().selectedClubRow(), -1);
    EXPECT_EQ(sources.teamSearch().selectedSquadIndex(), -1);
    // With no club selected the search reports false, even though the list has rows.
    EXPECT_FALSE(sources.searchTeams());
}

}  // namespace
