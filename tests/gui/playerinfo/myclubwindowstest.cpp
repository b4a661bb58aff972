/*
 * Checks what the player window and the compare window offer once they know the user's own club:
 * the line naming the club's best player for the same position group, the button that asks for
 * similar players, and the button that adds the club's best to a comparison. The fixture finds the
 * club and two suitable players in a generated game, and each test fills a window with them, first
 * without and then with a club where that matters.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/model/humanmanagers.h"
#include "core/model/personcontainer.h"
#include "core/search/myclub.h"
#include "generatedgame.h"
#include "gui/playerinfo/comparewindow.h"
#include "gui/playerinfo/playerinfowindow.h"

using namespace varrow;

namespace {

// The generated game's human manager works for a club; the tests look at his club's players and at
// players of other clubs in a position group where his club has someone.
class MyClubWindowsTest : public ::testing::Test {
protected:
    // The club must be known before the players are looked up, since both searches dereference it;
    // the assertion stops the set-up if no manager has one. With several employed managers the
    // last one's club is used.
    void SetUp() override {
        for (const HumanManager& manager : findHumanManagers(*game.database().people))
            if (manager.club) club = manager.club;
        ASSERT_NE(club, nullptr);
        own = game.findPlayer([this](Person& p) { return playsForClub(*club, p); });
        other = game.findPlayer([this](Person& p) { return bestOf(p) && !playsForClub(*club, p); });
        ASSERT_TRUE(own && other);
    }

    // Gives null for a person who is not a player, which also keeps such people from being picked
    // as the other player.
    Person* bestOf(Person& player) const {
        return player.asPlayer() ? bestOfClub(*club, player.asPlayer()->scoutRating()->bestGroup()) : nullptr;
    }

    test::GeneratedGame game;
    const Club* club = nullptr;
    Person* own = nullptr;
    Person* other = nullptr;
};

}  // namespace

TEST_F(MyClubWindowsTest, PlayerWindowShowsYourBestHereForOtherClubsPlayers) {
    PlayerInfoWindow window;
    QLabel* line = window.yourBestHereLabel();
    window.fill(*other, game.database());
    // The window is never shown here, so isVisible() would be false in any case. isVisibleTo()
    // tells whether the line would appear if the window did.
    EXPECT_FALSE(line->isVisibleTo(&window));  // no club set: no line

    window.setMyClub(club);
    window.fill(*other, game.database());
    EXPECT_TRUE(line->isVisibleTo(&window));
    EXPECT_TRUE(line->text().startsWith("Your best here: " + bestOf(*other)->displayName() + " (Ability "))
        << line->text().toStdString();
    EXPECT_EQ(line->text(), yourBestHereText(club, *other));

    // The same window is filled again, so the line from the previous player has to be hidden, not
    // just left unset.
    window.fill(*own, game.database());
    EXPECT_FALSE(line->isVisibleTo(&window));
}

TEST_F(MyClubWindowsTest, FindSimilarButtonClosesTheWindowAndAsksForHim) {
    PlayerInfoWindow window;
    Person* asked = nullptr;
    QObject::connect(&window, &PlayerInfoWindow::findSimilarRequested,
                     [&](Person* player) { asked = player; });
    window.fill(*other, game.database());
    // The window must be open before the click, or its being hidden afterwards would prove
    // nothing.
    window.show();
    QTest::mouseClick(window.findSimilarButton(), Qt::LeftButton);
    EXPECT_EQ(asked, other);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MyClubWindowsTest, CompareAddsMyBestWhileThereIsRoom) {
    CompareWindow window;
    QPushButton* add = window.addMyBestButton();
    window.fill({other}, game.database());
    EXPECT_FALSE(add->isVisibleTo(&window));  // no club, no button

    window.setMyClub(club);
    window.fill({other}, game.database());
    ASSERT_TRUE(add->isVisibleTo(&window));
    ASSERT_TRUE(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(window.table()->columnCount(), 2);
    EXPECT_EQ(window.table()->horizontalHeaderItem(1)->text(), bestOf(*other)->displayName());
    EXPECT_FALSE(add->isEnabled());  // he is shown already

    // Four players fill the comparison. The club's best is kept out of them, so the button can
    // only be disabled for lack of room and not because he is shown already. The growing skip
    // moves past the players taken, which keeps the four distinct.
    std::vector<Person*> four{other};
    for (int i = 0; four.size() < 4; ++i)
        if (Person* p = game.findPlayer([&](Person& x) { return &x != other && &x != bestOf(*other); }, i))
            four.push_back(p);
    window.fill(four, game.database());
    EXPECT_FALSE(add->isEnabled());
}
