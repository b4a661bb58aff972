/*
 * Drives a PlayerListView with mouse clicks and key presses and checks what it shows against the
 * ResultList behind it. One game is written and loaded for the whole suite, while each test starts
 * with a new result list, sources, model and view, filled with all players. Sorts and fills reach
 * the view through the model, so the tests change either end, the header or the ResultList, and
 * then look at the other. Where a quick result has a slow but plain equivalent, such as a walk
 * down the rows or a stable sort, the test works that out itself and compares.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <numeric>
#include <set>

#include "apptestsupport.h"
#include "core/game/savegamedatabase.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "gui/app/playerlistview.h"
#include "gui/app/resultlistmodel.h"

using namespace varrow;
using namespace varrow::test;

namespace {

// Looked up by title rather than written as numbers, so the tests follow these columns when their
// place in the column table changes.
const int32_t AbilityColumn = findResultColumn(QStringLiteral("Ability"));
const int32_t RatingColumn = findResultColumn(QStringLiteral("Scout Rating"));

// Remembers every row whose text was asked for.
class CountingModel : public ResultListModel {
public:
    using ResultListModel::ResultListModel;
    // Only the display role counts as asking for a text; fonts, colours and other roles are passed
    // on unrecorded. The answer still comes from the base class, so the view behaves as with the
    // plain model.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole) askedRows.insert(index.row());
        return ResultListModel::data(index, role);
    }
    // Mutable because data() is const. The set is ordered, so begin() is the topmost row asked for
    // and rbegin() the lowest on screen, and a row asked for several times counts once in size().
    mutable std::set<int> askedRows;
};

// GoogleTest builds a new object of this class for each test, so sorts, selections and hidden
// columns do not leak from one test to the next. The database is shared by all of them and must be
// left unchanged.
class PlayerListViewTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The folder has to exist before the game can
    // be written into it, and fileName has to be set before load() reads it.
    static void SetUpTestSuite() {
        folder = new TestFolder;
        database = new SaveGameDatabase;
        database->fileName = folder->writeGame(QStringLiteral("world.fm"), 3000, 21);
        database->load();
    }
    // The database goes first, while the folder that holds its file still exists.
    static void TearDownTestSuite() {
        delete database;
        delete folder;
    }

    // The database is bound before the fill that takes its players. The view is kept small, 600 by
    // 300, so that only a few of the rows fit; the tests on painting and scrolling depend on that.
    void SetUp() override {
        sources.bindDatabase(database);
        sources.fillAllPlayers();
        view.resize(600, 300);
        view.show();
    }

    // Reads the result list and not the view, so it gives the expected text independently of what
    // the view displays.
    QString nameAt(int row) const { return search.cellText(row, NameColumn); }
    // A point five pixels inside the left edge of the column, at half the header's height. It is
    // worked out anew at each call because columns move when the header scrolls or is rearranged.
    QPoint headerPoint(int column) const {
        const QHeaderView* header = view.horizontalHeader();
        return QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2);
    }

    static TestFolder* folder;
    static SaveGameDatabase* database;
    // The order of these four members matters: each is built on a reference to one declared above
    // it, and they are destroyed from the last to the first, so the view goes before its model and
    // the model before the list.
    ResultList search;
    ResultSources sources{search};
    CountingModel model{search};
    PlayerListView view{model};
};

TestFolder* PlayerListViewTest::folder = nullptr;
SaveGameDatabase* PlayerListViewTest::database = nullptr;

}  // namespace

// The first click on a column sorts it Ascending, and another click on the same column turns the
// direction round. A fill starts out sorted by Name, ascending.
TEST_F(PlayerListViewTest, HeaderClicksSortAndTheArrowShowsTheOrderOnScreen) {
    QHeaderView* header = view.horizontalHeader();
    EXPECT_EQ(header->sortIndicatorSection(), NameColumn);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);

    struct Step {
        int column;
        SortDirection direction;
        Qt::SortOrder arrow;  // numbers "ascending" run highest first: a falling order on screen
    };
    // The steps build on each other and cannot be reordered: the third click on Ability comes back
    // to Ascending, and the move to Name starts at Ascending again whatever direction Ability had.
    const Step steps[] = {
        {AbilityColumn, SortDirection::Ascending, Qt::DescendingOrder},
        {AbilityColumn, SortDirection::Descending, Qt::AscendingOrder},
        {AbilityColumn, SortDirection::Ascending, Qt::DescendingOrder},
        {NameColumn, SortDirection::Ascending, Qt::AscendingOrder},
        {NameColumn, SortDirection::Descending, Qt::DescendingOrder},
    };
    for (const Step& step : steps) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, headerPoint(step.column));
        EXPECT_EQ(search.sortColumn(), step.column);
        EXPECT_EQ(search.sortDirection(), step.direction);
        EXPECT_EQ(header->sortIndicatorSection(), step.column);
        EXPECT_EQ(header->sortIndicatorOrder(), step.arrow);
    }
    // The list is still sorted by Name here, so this is the Ability of whoever happens to be on
    // top. After the click the highest Ability is on top, which can be no lower than this one.
    const int ability = search.cellText(0, AbilityColumn).toInt();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, headerPoint(AbilityColumn));
    EXPECT_GE(search.cellText(0, AbilityColumn).toInt(), search.cellText(1, AbilityColumn).toInt());
    EXPECT_GE(search.cellText(0, AbilityColumn).toInt(), ability);

    // A right click opens the column menu and leaves the sort alone.
    QTest::mouseClick(header->viewport(), Qt::RightButton, {}, headerPoint(RatingColumn));
    EXPECT_EQ(search.sortColumn(), AbilityColumn);
    EXPECT_EQ(header->sortIndicatorSection(), AbilityColumn);
}

// The header menu holds every column once, in groups that each fit a 768-pixel screen, and ends with
// Default Columns; its check marks follow the columns each time a group opens.
TEST_F(PlayerListViewTest, HeaderMenuShowsAndHidesColumnsButNeverName) {
    QMenu* menu = view.headerMenu();
    QList<QMenu*> groups;
    // Indexed by column number; a null entry is a column whose menu item has not been met yet.
    std::vector<QAction*> items(ResultColumnCount, nullptr);
    for (QAction* item : menu->actions()) {
        // Entries without a submenu, such as Default Columns, are not groups.
        if (!item->menu()) continue;
        groups << item->menu();
        // Of the 768 pixels 60 are kept free, so a group may be at most 708 pixels high.
        EXPECT_LE(item->menu()->sizeHint().height(), 768 - 60) << item->text().toStdString();
        for (QAction* column : item->menu()->actions()) {
            // The column number follows the first six characters of the object name. A name
            // without a number gives 0 and then clashes with the real item of column 0 in the
            // check for duplicates below.
            const int n = column->objectName().mid(6).toInt();
            ASSERT_TRUE(n >= 0 && n < ResultColumnCount);
            EXPECT_EQ(items[static_cast<size_t>(n)], nullptr);
            items[static_cast<size_t>(n)] = column;
        }
    }
    // No entry was filled twice, and none is left empty: each column has exactly one item.
    EXPECT_EQ(std::count(items.begin(), items.end(), nullptr), 0);
    EXPECT_EQ(menu->actions().last()->text(), QStringLiteral("&Default Columns"));
    // Sends the signal a group sends when it opens, without putting a popup on the screen.
    const auto open = [&] {
        for (QMenu* group : groups) emit group->aboutToShow();
    };
    open();
    EXPECT_EQ(items[12]->text(), QStringLiteral("Caps"));
    EXPECT_FALSE(items[12]->isChecked());
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_FALSE(items[NameColumn]->isEnabled());

    // Triggering a checkable item flips it: column 12 was hidden and appears, column 1 was shown
    // and goes.
    items[12]->trigger();
    items[1]->trigger();
    EXPECT_FALSE(view.horizontalHeader()->isSectionHidden(12));
    EXPECT_TRUE(view.horizontalHeader()->isSectionHidden(1));
    // Column 13 is shown past the menu, so its item can only become checked when the group is
    // opened again.
    view.setColumnVisible(13, true);
    open();
    EXPECT_TRUE(items[12]->isChecked());
    EXPECT_TRUE(items[13]->isChecked());
    EXPECT_FALSE(items[1]->isChecked());

    // The disabled menu item is not the only guard: the view itself refuses to hide Name.
    view.setColumnVisible(NameColumn, false);
    EXPECT_FALSE(view.horizontalHeader()->isSectionHidden(NameColumn));

    // Puts back columns 1, 12 and 13 as well: each column is hidden exactly when its table entry
    // is not marked as shown.
    menu->actions().last()->trigger();
    for (int n = 0; n < ResultColumnCount; ++n)
        EXPECT_EQ(view.horizontalHeader()->isSectionHidden(n), !resultColumn(n)->shown) << n;
}

// Sorted by rating, the names are in no useful order, so the search cannot depend on equal
// prefixes standing together.
TEST_F(PlayerListViewTest, TypeAheadFindsTheNameWhateverTheSortColumn) {
    search.sortBy(RatingColumn, SortDirection::Ascending);
    int target = search.count() / 2;
    // Takes only prefixes of four letters, so a short name, or one with a space or an apostrophe
    // among its first four characters, is passed over. The list needs one fitting name from its
    // middle down.
    const auto letters = [](const QString& text) {
        return text.size() == 4 &&
               std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    };
    while (!letters(nameAt(target).left(4))) ++target;
    const QString prefix = nameAt(target).left(4);
    view.setFocus();
    // Typed in lower case to show that case does not matter. The row found need not be the target,
    // only one whose name starts with the same letters.
    QTest::keyClicks(&view, prefix.toLower());
    ASSERT_TRUE(view.currentIndex().isValid());
    EXPECT_TRUE(nameAt(view.currentIndex().row()).startsWith(prefix, Qt::CaseInsensitive))
        << qPrintable(nameAt(view.currentIndex().row())) << " for " << qPrintable(prefix);
    EXPECT_EQ(view.selectedRowCount(5), 1);

    // The core's quick search gives what a walk down every row from the start row gives.
    const auto walk = [&](const QString& typed, int start) {
        for (int i = 0; i < search.count(); ++i) {
            const int row = (start + i) % search.count();
            if (search.matchIncremental(row, typed) == 0) return row;
        }
        return -1;
    };
    // The cast gives both entries one type, which a braced list in a for loop needs.
    for (const int column : {RatingColumn, static_cast<int>(NameColumn)}) {
        for (const SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
            search.sortBy(column, direction);
            // Each comparison may walk the whole list, so only every 97th row lends its name.
            for (int row = 0; row < search.count(); row += 97) {
                const QString name = nameAt(row);
                // From many matches to none: one letter, three in capitals, the whole name, the
                // name with a letter too many, a text unlikely to start any name, and an accented
                // letter after a real beginning.
                for (const QString& typed :
                     {name.left(1), name.left(3).toUpper(), name, name + QStringLiteral("x"),
                      QStringLiteral("zzq"), name.left(2) + QChar(0x00E9)}) {
                    SCOPED_TRACE(qPrintable(typed));
                    // Starts away from the row that gave the name, so that the match may lie
                    // before or after the start and the search has to wrap; row 97 starts at 679
                    // in a list longer than that.
                    const int start = (row * 7) % search.count();
                    ASSERT_EQ(search.findIncremental(typed, start), walk(typed, start));
                }
            }
        }
    }
}

TEST_F(PlayerListViewTest, OnlyRowsOnScreenAreAskedForTheirTexts) {
    // grab() paints the view at once, and painting is what asks the model for texts.
    view.grab();
    // The extra row stands for one cut off at the bottom edge: 250 pixels with rows of 24 give 10
    // whole rows and 11 in all.
    const int visibleRows = view.viewport()->height() / view.verticalHeader()->defaultSectionSize() + 1;
    ASSERT_FALSE(model.askedRows.empty());
    // The set also holds what was asked for since the model was built, so neither the fill nor
    // showing the view may have gone through the list.
    EXPECT_LE(*model.askedRows.rbegin(), visibleRows);

    model.askedRows.clear();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End);
    view.grab();
    ASSERT_FALSE(model.askedRows.empty());
    // Jumping to the end must not touch the rows in between: the topmost row asked for already
    // belongs to the last screenful.
    EXPECT_GE(*model.askedRows.begin(), search.count() - visibleRows - 1);
    EXPECT_EQ(view.currentIndex().row(), search.count() - 1);

    model.askedRows.clear();
    QTest::mouseClick(view.horizontalHeader()->viewport(), Qt::LeftButton, {}, headerPoint(RatingColumn));
    view.grab();
    // Counts the rows instead of checking where they are, since a sort may leave any part of the
    // list in view.
    EXPECT_LE(model.askedRows.size(), static_cast<size_t>(visibleRows + 1));
}

// The columns fit the texts of the rows in view, also of rows scrolled into view after the fill.
TEST_F(PlayerListViewTest, RowsScrolledIntoViewShowTheirTextsWhole) {
    view.resize(1600, 300);
    view.grab();
    view.setFocus();
    const QHeaderView* header = view.horizontalHeader();
    // Counts the cells in view whose text does not fit with 4 pixels to spare: a text 60 pixels
    // wide needs a section of at least 65. Hidden columns are left out. rowAt() gives -1 where
    // there is no row, and then nothing is counted.
    const auto cutOff = [&] {
        int cut = 0;
        for (int column = 0; column < ResultColumnCount; ++column) {
            if (header->isSectionHidden(column)) continue;
            for (int row = view.rowAt(0); row >= 0 && row <= view.rowAt(view.viewport()->height() - 1); ++row)
                cut += view.fontMetrics().horizontalAdvance(search.cellText(row, column)) + 4 >=
                       header->sectionSize(column);
        }
        return cut;
    };
    EXPECT_EQ(cutOff(), 0);
    // Each page is painted before it is measured, and the first page with a cut text ends the
    // test.
    for (int page = 0; page < 40; ++page) {
        QTest::keyClick(&view, Qt::Key_PageDown);
        view.grab();
        ASSERT_EQ(cutOff(), 0) << page;
    }
    // Jumps straight to the last rows, over pages that were never painted.
    QTest::keyClick(&view, Qt::Key_End);
    view.grab();
    EXPECT_EQ(cutOff(), 0);
}

TEST_F(PlayerListViewTest, NameSortsKeepPlayersOfTheSameNameInTheirPreviousOrder) {
    // The players themselves are compared, since names cannot tell apart the very players this
    // test is about.
    const auto players = [&] {
        std::vector<Person*> shown;
        for (int row = 0; row < search.count(); ++row) shown.push_back(search.rowPlayer(row));
        return shown;
    };
    int ties = 0;
    for (const int previousColumn : {AbilityColumn, RatingColumn}) {
        for (const SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
            SCOPED_TRACE(previousColumn);
            search.sortBy(previousColumn, SortDirection::Ascending);
            // What a stable sort of the rows on screen gives.
            std::vector<int> rows(static_cast<size_t>(search.count()));
            std::iota(rows.begin(), rows.end(), 0);
            // Turns the comparison round instead of reversing the sorted rows. Reversing would
            // also turn round players of equal name, who must keep their previous order in both
            // directions.
            const int sign = direction == SortDirection::Ascending ? 1 : -1;
            std::stable_sort(rows.begin(), rows.end(),
                             [&](int a, int b) { return sign * search.compareRows(a, b, NameColumn) < 0; });
            // Row numbers hold only until the next sort, so they are turned into players, and the
            // ties counted, before sortBy() below.
            std::vector<Person*> expected;
            for (int row : rows) expected.push_back(search.rowPlayer(row));
            for (size_t i = 1; i < rows.size(); ++i)
                ties += search.compareRows(rows[i - 1], rows[i], NameColumn) == 0;

            search.sortBy(NameColumn, direction);
            ASSERT_EQ(players(), expected);
        }
    }
    // Without a tie any correct sort would pass, stable or not.
    EXPECT_GT(ties, 0);  // the world has players of the same name
}

TEST_F(PlayerListViewTest, SelectedAndCurrentPlayersSurviveSortsAndNewFills) {
    view.setFocus();
    // Clicks the middle of the row's Name cell, so the row has to be in view.
    const auto clickRow = [&](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers,
                          view.visualRect(model.index(row, NameColumn)).center());
    };
    // The plain click selects row 2 alone; the Ctrl click adds row 6 and makes it the current one.
    clickRow(2, {});
    clickRow(6, Qt::ControlModifier);
    // Kept as players because the rows change with each sort and fill below.
    Person* const first = search.rowPlayer(2);
    Person* const current = search.rowPlayer(6);
    const std::vector<Person*> chosen = {first, current};
    // Ordered by address, so that two selections compare equal whatever order the view lists them
    // in.
    const auto selectedSet = [&] {
        std::vector<Person*> players = view.selectedPlayers(5);
        std::sort(players.begin(), players.end());
        return players;
    };
    std::vector<Person*> expected = chosen;
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(selectedSet(), expected);
    // False also when there is no current index, as its rectangle is then empty.
    const auto inSight = [&] {
        return view.viewport()->rect().intersects(view.visualRect(view.currentIndex()));
    };

    for (const int column : {AbilityColumn, RatingColumn}) {
        SCOPED_TRACE(column);
        QTest::mouseClick(view.horizontalHeader()->viewport(), Qt::LeftButton, {}, headerPoint(column));
        ASSERT_EQ(search.sortColumn(), column);
        EXPECT_EQ(selectedSet(), expected);
        EXPECT_EQ(model.player(view.currentIndex().row()), current);
        EXPECT_EQ(view.selectedRowCount(5), 2);
        EXPECT_TRUE(inSight());
    }

    // A new fill that still holds both keeps them; one that holds only the first keeps only it.
    std::vector<Person*> some(search.results().begin(), search.results().begin() + 300);
    // Adds the two chosen players only if the first 300 results lack them, so nobody is in the
    // list twice.
    for (Person* player : chosen)
        if (std::find(some.begin(), some.end(), player) == some.end()) some.push_back(player);
    search.setResults(some);
    EXPECT_EQ(selectedSet(), expected);
    EXPECT_EQ(model.player(view.currentIndex().row()), current);
    EXPECT_TRUE(inSight());

    // Without its player the current row is not handed to a neighbour: there is no current index
    // afterwards, while the first player stays selected.
    some.erase(std::find(some.begin(), some.end(), current));
    search.setResults(some);
    EXPECT_EQ(selectedSet(), std::vector<Person*>{first});
    EXPECT_FALSE(view.currentIndex().isValid());

    // Emptied, nothing is left to select.
    search.clear();
    EXPECT_EQ(view.selectedRowCount(5), 0);
}
