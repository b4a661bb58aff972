/*
 * Fills a CompareWindow with players of a generated game and checks its table: one column per
 * player, one row per value, the best of a row marked. The tests write known values into the
 * players' data before the fill, then find rows by section and caption and compare texts, marks
 * and colours. They also fill one window twice, show it modally and check how its columns and size
 * fit the contents.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include "core/model/persondata.h"
#include "core/model/personkinds.h"
#include "core/model/playerinfotext.h"
#include "core/model/playingdata.h"
#include "generatedgame.h"
#include "gui/playerinfo/bandcolors.h"
#include "gui/playerinfo/comparewindow.h"

using namespace varrow;

namespace {

// The condition for findPlayer(): the person is a player and has the playing data that the tests
// overwrite.
bool hasPlayingData(Person& person) {
    return person.asPlayer() && person.asPlayer()->playerData()->playingData;
}

// Only for persons that passed hasPlayingData(), as none of the pointers on the way is checked
// here.
PlayingData& playingOf(Person* person) {
    return *person->asPlayer()->playerData()->playingData;
}

}  // namespace

TEST(CompareWindow, ThreePlayersSideBySideWithTheBestOfEachRowMarked) {
    test::GeneratedGame game;
    std::vector<Person*> players;
    for (int i = 0; i < 3; ++i) players.push_back(game.findPlayer(hasPlayingData, i));
    ASSERT_TRUE(players[0] && players[1] && players[2]);

    // One attribute with its value for each of the three players and who must be marked. Players
    // who share the best value are all marked: 15, 15, 2 marks the first two. Which end is best
    // depends on the attribute: 9, 3, 3 marks both 3s for Injury Proneness but the 9 for Tendency
    // To Punch.
    struct Case {
        const char* section;
        const char* caption;
        Attribute attribute;
        int8_t values[3];
        bool marked[3];
    } cases[] = {
        {"Technical", "Corners", Attribute::Corners, {5, 12, 9}, {false, true, false}},
        {"Technical", "Penalty Taking", Attribute::Penalties, {15, 15, 2}, {true, true, false}},
        {"Mental", "Flair", Attribute::Flair, {7, 7, 7}, {false, false, false}},  // all alike: no best
        // Where a high value is bad, the lowest is the best.
        {"Hidden Attributes", "Dirtiness", Attribute::Dirtiness, {4, 18, 11}, {true, false, false}},
        {"Hidden Attributes", "Injury Proneness", Attribute::InjuryProneness, {9, 3, 3}, {false, true, true}},
        {"Goalkeeping", "Tendency To Punch", Attribute::TendencyToPunch, {9, 3, 3}, {true, false, false}},
    };
    // The values are written before fill(), from which the table takes its texts and marks.
    for (const Case& c : cases)
        for (int p = 0; p < 3; ++p) playingOf(players[p]).values[attributeByte(c.attribute)] = c.values[p];
    // Controversy is kept with the person and not with the playing data, so it cannot go into the
    // table of cases.
    const int8_t controversy[] = {18, 3, 12};
    for (int p = 0; p < 3; ++p) {
        ASSERT_TRUE(players[p]->personData);
        players[p]->personData->values[static_cast<size_t>(PersonAttribute::Controversy)] = controversy[p];
    }

    CompareWindow window;
    window.fill(players, game.database());
    QTableWidget* table = window.table();
    ASSERT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), players[1]->displayName());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const int row = window.rowOf(c.section, c.caption);
        // A row that is not found ends the test here, before the table is asked for items that do
        // not exist.
        ASSERT_GE(row, 0);
        EXPECT_EQ(table->verticalHeaderItem(row)->text(), c.caption);
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(table->item(row, p)->text(), QString::number(c.values[p]));
            EXPECT_EQ(window.isMarkedBest(row, p), c.marked[p]) << "player " << p;
            EXPECT_EQ(table->item(row, p)->font().bold(), c.marked[p]);
        }
    }

    // Controversy is marked and coloured from the low end as well.
    const int controversial = window.rowOf("Person Data", "Controversy");
    ASSERT_GE(controversial, 0);
    // Of 18, 3 and 12 the 3 is best and Excellent, while 18, the highest number, is Poor.
    const bool controversyBest[] = {false, true, false};
    const AttributeBand controversyBands[] = {AttributeBand::Poor, AttributeBand::Excellent,
                                              AttributeBand::Fair};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(window.isMarkedBest(controversial, p), controversyBest[p]) << "player " << p;
        // The band colours depend on the palette, so the expected colour is taken with the
        // window's own.
        EXPECT_EQ(table->item(controversial, p)->foreground().color(),
                  bandColor(controversyBands[p], window.palette()))
            << "player " << p;
    }

    // Scout ratings compare as numbers, value as money; the texts are the player window's.
    const int winger = window.rowOf("Scout Rating", "Winger");
    const int value = window.rowOf("Contract", "Value");
    ASSERT_GE(winger, 0);
    ASSERT_GE(value, 0);
    // Generated values are used here, so the best player is worked out first. A later player must
    // be strictly better to replace an earlier one. The three must not all be alike, because then
    // no cell is marked.
    int bestWinger = 0, bestValue = 0;
    for (int p = 1; p < 3; ++p) {
        if (players[p]->asPlayer()->scoutRating()->wRating >
            players[bestWinger]->asPlayer()->scoutRating()->wRating)
            bestWinger = p;
        if (players[p]->asPlayer()->playerData()->value > players[bestValue]->asPlayer()->playerData()->value)
            bestValue = p;
    }
    EXPECT_TRUE(window.isMarkedBest(winger, bestWinger));
    EXPECT_EQ(table->item(winger, 0)->text(), formatPercent(players[0]->asPlayer()->scoutRating()->wRating));
    EXPECT_TRUE(window.isMarkedBest(value, bestValue));
    EXPECT_EQ(table->item(value, 0)->text(), formatPounds(players[0]->asPlayer()->playerData()->value));

    // Text rows are shown, never marked.
    const int position = window.rowOf("Player", "Position");
    ASSERT_GE(position, 0);
    for (int p = 0; p < 3; ++p) EXPECT_FALSE(window.isMarkedBest(position, p));
    EXPECT_EQ(table->item(position, 2)->text(), players[2]->asPlayer()->positionText());
}

// The second fill has fewer players than the first, so columns left over from the first would
// show.
TEST(CompareWindow, FilledAgainForEveryComparisonAndShownModally) {
    test::GeneratedGame game;
    std::vector<Person*> four;
    for (int i = 0; i < 4; ++i) four.push_back(game.findPlayer(hasPlayingData, i));
    CompareWindow window;
    window.fill(four, game.database());
    const int rows = window.table()->rowCount();
    EXPECT_EQ(window.table()->columnCount(), 4);

    bool shown = false;
    // showPlayers() returns only when the window closes. The timer is therefore set before the
    // call and fires inside it, where it notes the state and closes the window; without it the
    // test would hang.
    QTimer::singleShot(0, &window, [&] {
        shown = window.isVisible() && window.isModal();
        window.reject();
    });
    window.showPlayers({four[2], four[3]}, game.database());
    EXPECT_TRUE(shown);
    EXPECT_EQ(window.table()->columnCount(), 2);
    // The rows depend on what is compared and not on how many players there are.
    EXPECT_EQ(window.table()->rowCount(), rows);
    // The first column now belongs to the third player of the first fill, so the headers were
    // replaced too.
    EXPECT_EQ(window.table()->horizontalHeaderItem(0)->text(), four[2]->displayName());
}

TEST(CompareWindow, ColumnsFitTheNamesAndClubsAndFourPlayersScrollWhenTheyDoNotFit) {
    test::GeneratedGame game;
    std::vector<Person*> four;
    for (int i = 0; i < 4; ++i) four.push_back(game.findPlayer(hasPlayingData, i));
    CompareWindow window;
    window.fill(four, game.database());
    QTableWidget* table = window.table();
    // The squad row holds the club names, which may be wider than the player's name in the header.
    const int squad = window.rowOf("Player", "Squad");
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        const QFontMetrics metrics(table->font());
        EXPECT_GE(table->columnWidth(p), metrics.horizontalAdvance(table->horizontalHeaderItem(p)->text()));
        EXPECT_GE(table->columnWidth(p), metrics.horizontalAdvance(table->item(squad, p)->text()));
    }

    // A window smaller than the table scrolls; the user may make it any size.
    window.show();
    window.resize(300, 300);
    // Lets the resize and the new layout take effect before sizes and scroll bars are read.
    QCoreApplication::processEvents();
    // Taken exactly, so no minimum size of the table or its columns holds the window open.
    EXPECT_EQ(window.size(), QSize(300, 300));
    EXPECT_TRUE(table->horizontalScrollBar()->isVisible());
    EXPECT_GT(table->horizontalScrollBar()->maximum(), 0);
    // Widens the window again from the 300 pixels it was squeezed to.
    window.fitToTable();
    QCoreApplication::processEvents();
    EXPECT_GT(window.width(), 300);
}
