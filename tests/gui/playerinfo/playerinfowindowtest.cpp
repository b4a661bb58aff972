/*
 * Checks the player window from the loaded game to the labels on screen: which page a group goes
 * to, the texts and colours of values, the contract boxes, when the window opens, and the colours
 * of changes since an earlier save. Most tests pick a player from a generated game, write exact
 * values into his data in memory, call fill() and read the widgets back. Because fill() is called
 * repeatedly on one window, they also check that nothing of the previous player stays behind.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QTimer>

#include "core/model/contract.h"
#include "core/model/nation.h"
#include "core/model/persondata.h"
#include "core/model/personkinds.h"
#include "core/model/playerinfotext.h"
#include "core/model/playingdata.h"
#include "core/model/team.h"
#include "core/model/teamowner.h"
#include "generatedgame.h"
#include "gui/playerinfo/attributegroupbox.h"
#include "gui/playerinfo/bandcolors.h"
#include "gui/playerinfo/infogroupbox.h"
#include "gui/playerinfo/playerinfowindow.h"
#include "gui/playerinfo/ratingbar.h"

using namespace varrow;

namespace {

// Call it only for a person who passed hasPlayingData, as no pointer on the way is checked. The
// reference leads into the loaded game, so what a test writes through it is what the next fill()
// reads.
PlayingData& playingOf(Person& person) {
    return *person.asPlayer()->playerData()->playingData;
}

// The order matters: asPlayer() is null for people who are not players, and must be tested before
// it is followed.
bool hasPlayingData(Person& person) {
    return person.asPlayer() && person.asPlayer()->playerData()->playingData;
}

// The loan text is asked for only once the person is known to have playing data.
bool onLoan(Person& person) {
    return hasPlayingData(person) && !loanLine(person).isEmpty();
}

// The first group box of a page's first column.
QWidget* firstOnPage(const PlayerInfoWindow& window, int page) {
    // Relies on the page's layout holding column layouts, and each column holding its group boxes
    // directly. A spacer or a widget put before them would make one of these steps return null.
    return window.pages()->widget(page)->layout()->itemAt(0)->layout()->itemAt(0)->widget();
}

// The page a group box is placed on.
int pageOf(const PlayerInfoWindow& window, InfoGroupId id) {
    // The group box must be a direct child of the page widget; with another widget in between,
    // indexOf() would return -1.
    return window.pages()->indexOf(window.group(id)->parentWidget());
}

QStringList texts(const std::vector<QLabel*>& labels) {
    QStringList list;
    for (const QLabel* label : labels) list << label->text();
    return list;
}

}  // namespace

TEST(PlayerInfoWindow, GoalkeeperRatingPicksThePageOfTheGroups) {
    test::GeneratedGame game;
    Person* player = game.findPlayer(hasPlayingData);
    ASSERT_TRUE(player);
    PlayingData& playing = playingOf(*player);
    PlayerInfoWindow window;
    // The groups move between pages 0 and 1, so page 2 is chosen to show that filling the window
    // does not switch the page.
    window.pages()->setCurrentIndex(2);
    // The border lies between 14 and 15: from 15 up the goalkeeping group is on page 0 and the
    // technical one on page 1, below that the other way round. The cases alternate, so the same
    // window has to move the groups back and forth.
    struct Case {
        int8_t rating;
        int technicalPage, goalkeepingPage;
    } cases[] = {{15, 1, 0}, {14, 0, 1}, {20, 1, 0}, {1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.rating));
        playing.values[0] = c.rating;
        window.fill(*player, game.database());
        EXPECT_EQ(pageOf(window, InfoGroupId::Technical), c.technicalPage);
        EXPECT_EQ(pageOf(window, InfoGroupId::Goalkeeping), c.goalkeepingPage);
        // Each keeps the first place of its page; the page shown stays.
        EXPECT_EQ(firstOnPage(window, c.goalkeepingPage), window.group(InfoGroupId::Goalkeeping));
        EXPECT_EQ(firstOnPage(window, c.technicalPage), window.group(InfoGroupId::Technical));
        EXPECT_EQ(window.pages()->currentIndex(), 2);
    }
}

TEST(PlayerInfoWindow, ShowsThePlayersTextsAndValues) {
    test::GeneratedGame game;
    Person* player = game.findPlayer(hasPlayingData);
    ASSERT_TRUE(player);
    PlayingData& playing = playingOf(*player);
    // A 3 and a 17 fall into the lowest and highest of the bands checked here, and two equal feet
    // of 14 must read as "Either" rather than left or right.
    playing.values[attributeByte(Attribute::Corners)] = 3;
    playing.values[attributeByte(Attribute::Penalties)] = 17;
    playing.values[attributeByte(Attribute::LeftFoot)] = 14;
    playing.values[attributeByte(Attribute::RightFoot)] = 14;

    PlayerInfoWindow window;
    window.fill(*player, game.database());
    EXPECT_EQ(window.windowTitle(), playerCaption(*player));
    EXPECT_EQ(window.nameClubLabel()->text(), nameClubLine(*player));
    // Only the end is compared, because the position before the age depends on the player found.
    EXPECT_TRUE(window.positionAgeLabel()->text().endsWith(
        QStringLiteral(", Age %1").arg(player->age(game.database().gameDate))));

    const AttributeGroupBox* technical = window.group(InfoGroupId::Technical);
    EXPECT_EQ(technical->valueText("Corners"), "3");
    EXPECT_EQ(technical->valueText("Penalty Taking"), "17");
    EXPECT_EQ(technical->valueColor("Corners"), bandColor(AttributeBand::Poor, technical->palette()));
    EXPECT_EQ(technical->valueColor("Penalty Taking"),
              bandColor(AttributeBand::Excellent, technical->palette()));
    EXPECT_EQ(window.group(InfoGroupId::Physical)->valueText("Preferred Foot"), "Either");
    // An invalid colour means that the value has no band colour; Current Ability is shown without
    // one.
    EXPECT_FALSE(window.group(InfoGroupId::Ability)->valueColor("Current Ability").isValid());

    const auto* rating = player->asPlayer()->scoutRating();
    const RatingBar* bar = window.group(InfoGroupId::ScoutRating)->ratingBar("Winger");
    ASSERT_TRUE(bar);
    // The text is the formatted, rounded form, while the bar itself keeps the unrounded rating.
    EXPECT_EQ(bar->text(), formatPercent(rating->wRating));
    EXPECT_DOUBLE_EQ(bar->percent(), rating->wRating);

    // Where a high value is bad the bands run the other way: 18 in Dirtiness is poor, 2 excellent.
    const struct {
        InfoGroupId group;
        const char* caption;
        int8_t* value;
        int8_t set;
        AttributeBand band;
    } bands[] = {
        {InfoGroupId::HiddenAttributes, "Dirtiness", &playing.values[attributeByte(Attribute::Dirtiness)], 18,
         AttributeBand::Poor},
        {InfoGroupId::HiddenAttributes, "Injury Proneness",
         &playing.values[attributeByte(Attribute::InjuryProneness)], 2, AttributeBand::Excellent},
        {InfoGroupId::PersonData, "Controversy",
         &player->personData->values[static_cast<size_t>(PersonAttribute::Controversy)], 18,
         AttributeBand::Poor},
        {InfoGroupId::PersonData, "Ambition",
         &player->personData->values[static_cast<size_t>(PersonAttribute::Ambition)], 18,
         AttributeBand::Excellent},
        {InfoGroupId::Goalkeeping, "Eccentricity", &playing.values[attributeByte(Attribute::Eccentricity)],
         18, AttributeBand::Excellent},
    };
    ASSERT_TRUE(player->personData);
    for (const auto& b : bands) *b.value = b.set;
    window.fill(*player, game.database());
    for (const auto& b : bands) {
        SCOPED_TRACE(b.caption);
        const AttributeGroupBox* box = window.group(b.group);
        EXPECT_EQ(box->valueText(b.caption), QString::number(b.set));
        EXPECT_EQ(box->valueColor(b.caption), bandColor(b.band, box->palette()));
    }

    // The bar stops short of its text.
    EXPECT_LT(bar->barRect().right(), bar->width() - bar->fontMetrics().horizontalAdvance(bar->text()));

    // The band colours stay readable on a dark palette: they follow it.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(dark);
    // No fill() follows the change of palette, so the box must work out the colour from the
    // palette it has now.
    EXPECT_EQ(technical->valueColor("Corners"), bandColor(AttributeBand::Poor, dark));
    // If bandColor ignored the palette, the comparison above would still hold; this one would
    // fail.
    EXPECT_NE(bandColor(AttributeBand::Poor, dark), bandColor(AttributeBand::Poor, QPalette(Qt::white)));
}

TEST(PlayerInfoWindow, LoanPlayerHasTwoContractBoxesAndANationContractNone) {
    test::GeneratedGame game;
    Person* player = game.findPlayer(onLoan);
    ASSERT_TRUE(player);
    // The contract with the club that owns him, not the loan; its employer is the club named in
    // the loan line.
    FullContract* club = player->contracts.clubContract();
    ASSERT_TRUE(club);
    // The clause is added only when the contract has none. Then it is certain to be the last line
    // of the box and can be checked exactly; otherwise the last line depends on the generated
    // clauses.
    const bool addedClause = club->clauses.count() == 0;
    if (addedClause) club->clauses.add({ClauseRelegationFeeActive, 250000});

    // A contract with a nation's team is listed nowhere.
    Nation* nation = game.database().nations->get(0);
    // Added to the same list as the club contracts, so it would appear as a third box if the
    // window did not leave it out.
    auto national = std::make_unique<FullContract>();
    national->employer = nation;
    national->teamContainerType = TeamContainerNation;
    player->contracts.add(std::move(national));

    PlayerInfoWindow window;
    window.fill(*player, game.database());
    EXPECT_EQ(window.loanLabel()->text(), QStringLiteral("On loan from ") + club->employer->name);
    // One box per club contract, in the order of the contracts, the nation's left out.
    const auto& boxes = window.contractsBox()->boxes();
    ASSERT_EQ(boxes.size(), 2u);
    // The order of the two contracts varies with the player found, so the type in the first line
    // decides which box is which.
    const bool loanFirst = boxes[0]->valueLabels()[0]->text() == "Loan Contract";
    const InfoGroupBox* fullBox = boxes[loanFirst ? 1 : 0];
    const InfoGroupBox* loanBox = boxes[loanFirst ? 0 : 1];
    EXPECT_EQ(fullBox->title(), club->employer->name);
    // The loan box is titled with the club he plays for now, the other box with the club that lent
    // him.
    EXPECT_EQ(loanBox->title(), player->team->owner->name);
    EXPECT_EQ(loanBox->valueLabels()[0]->text(), "Loan Contract");
    EXPECT_EQ(texts(loanBox->captionLabels()), (QStringList{"Type", "Wages", "Expires", "Squad Status"}));
    EXPECT_TRUE(texts(fullBox->captionLabels()).contains("Clauses"));
    if (addedClause) {
        EXPECT_EQ(fullBox->valueLabels().back()->text(),
                  QStringLiteral("Relegation Fee ") + formatPounds(250000));
        // The highlighted clause uses the palette's Link role, as a highlighted line does in
        // InfoGroupBox.
        EXPECT_EQ(fullBox->valueLabels().back()->foregroundRole(), QPalette::Link);
    }

    // The next player's window keeps nothing of this one.
    Person* freeAgent = game.findPlayer([](Person& p) { return hasPlayingData(p) && !p.team; });
    ASSERT_TRUE(freeAgent);
    window.fill(*freeAgent, game.database());
    EXPECT_TRUE(window.contractsBox()->boxes().empty());
    EXPECT_EQ(window.loanLabel()->text(), "");
    EXPECT_TRUE(texts(window.overviewBox()->valueLabels()).contains("Unknown"));
}

TEST(PlayerInfoWindow, OpensOnlyForOneSelectedPlayer) {
    test::GeneratedGame game;
    Person* first = game.findPlayer(hasPlayingData);
    // Skipping one match gives a different player, so the window titles further down can be told
    // apart.
    Person* second = game.findPlayer(hasPlayingData, 1);
    ASSERT_TRUE(first && second);
    PlayerInfoWindow window;
    bool shown = false;
    // Showing the window runs a modal event loop that returns only when the window closes. The
    // timer is therefore started beforehand: it fires inside that loop, notes whether the window
    // is open and modal, and closes it. Without it the test would hang.
    const auto closeWhenShown = [&] {
        shown = false;
        QTimer::singleShot(0, &window, [&] {
            shown = window.isVisible() && window.isModal();
            window.reject();
        });
    };

    closeWhenShown();
    EXPECT_FALSE(window.showSelected({first, second}, game.database()));
    EXPECT_FALSE(window.showSelected({}, game.database()));
    // No loop ran for two players or for none, so the timer is still waiting. Running it here
    // takes the measurement and keeps it from firing during the next showing.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    // The title is still empty, so a refused selection has not filled the window either.
    EXPECT_EQ(window.windowTitle(), "");

    window.pages()->setCurrentIndex(4);
    closeWhenShown();
    EXPECT_TRUE(window.showSelected({second}, game.database()));
    EXPECT_TRUE(shown);
    EXPECT_EQ(window.windowTitle(), playerCaption(*second));
    // The page shown last is shown again.
    closeWhenShown();
    window.showPlayer(*first, game.database());
    EXPECT_TRUE(shown);
    EXPECT_EQ(window.windowTitle(), playerCaption(*first));
    EXPECT_EQ(window.pages()->currentIndex(), 4);
}

// Beside each value its change since an earlier save: green when the player got better, red when
// worse, so a rise of a value where high is bad is red; nothing shown without a change to show.
TEST(PlayerInfoWindow, ChangesSinceAnEarlierSaveAreColouredByWhatIsBetter) {
    AttributeGroupBox box(QStringLiteral("Hidden Attributes"));
    // Every row shows the value 10; only the change and the direction that counts as better
    // differ.
    const auto row = [](const char* caption, std::optional<int32_t> change, bool lowerIsBetter) {
        InfoRow r{QLatin1String(caption), QStringLiteral("10"), InfoValueKind::Rating, 10, lowerIsBetter};
        r.change = change;
        return r;
    };
    // A rise of 2 is green for Consistency but red for Dirtiness, and a fall of 3 is green for
    // Injury Proneness, where lower is better. A change of 0 and no change at all must both leave
    // the place empty.
    box.setRows({row("Consistency", 2, false), row("Dirtiness", 2, true), row("Versatility", -1, false),
                 row("Injury Proneness", -3, true), row("Left Foot", 0, false),
                 row("Right Foot", {}, false)});
    const QColor green(0, 128, 0), red(192, 0, 0);
    const struct {
        const char* caption;
        QString text;
        QColor color;
    } cases[] = {
        {"Consistency", "+2", green},      {"Dirtiness", "+2", red},    {"Versatility", "-1", red},
        {"Injury Proneness", "-3", green}, {"Left Foot", "", QColor()}, {"Right Foot", "", QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(box.changeText(QLatin1String(c.caption)), c.text);
        EXPECT_EQ(box.changeColor(QLatin1String(c.caption)), c.color);
    }

    // The next player, shown without an earlier save, carries none.
    box.setRows({row("Consistency", {}, false), row("Dirtiness", {}, true), row("Versatility", {}, false),
                 row("Injury Proneness", {}, true), row("Left Foot", {}, false),
                 row("Right Foot", {}, false)});
    EXPECT_EQ(box.changeText(QStringLiteral("Consistency")), QString());
    EXPECT_FALSE(box.changeColor(QStringLiteral("Dirtiness")).isValid());
}
