// The options dialog (both pages, the folder and language database choosers) and the integer combo box
// behind its language list.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCollator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "core/search/resultcolumns.h"
#include "gui/app/optionsdialog.h"
#include "gui/app/settings.h"
#include "gui/widgets/integercombobox.h"
#include "gui/widgets/userdialogs.h"

QT_BEGIN_NAMESPACE
// Readable QStrings in failure messages.
inline void printTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace varrow {
namespace {

// Answers the folder and file choosers from a script and remembers what it was asked.
class ScriptedDialogs : public UserDialogs {
public:
    // One call of a chooser: kind tells which of the three it was, the rest are arguments it was
    // given.
    struct Question {
        QString kind, caption, dir, filter;
    };
    // Path handed back by all three choosers; an empty one stands for the user's cancel.
    QString answer;
    // Calls in the order they came; the list only grows until a test clears it.
    std::vector<Question> asked;

    QString openFileName(QWidget*, const QString& caption, const QString& dir,
                         const QString& filter) override {
        asked.push_back({QStringLiteral("open"), caption, dir, filter});
        return answer;
    }
    QString saveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter,
                         const QString&) override {
        asked.push_back({QStringLiteral("save"), caption, dir, filter});
        return answer;
    }
    QString existingDirectory(QWidget*, const QString& caption, const QString& dir) override {
        // The folder chooser takes no filter, so the record holds an empty one, which the browse
        // test expects for both folder buttons.
        asked.push_back({QStringLiteral("dir"), caption, dir, QString()});
        return answer;
    }
    // Either box fails the running test and returns at once instead of waiting for a click.
    void showError(QWidget*, const QString&) override { ADD_FAILURE() << "unexpected error box"; }
    void showInformation(QWidget*, const QString&) override { ADD_FAILURE() << "unexpected message box"; }
};

// Captions in the order of resultColumns(), so that the index of a caption is the column number
// that columnVisible and the list items use too.
QStringList columnCaptions() {
    QStringList captions;
    for (const ResultColumn& column : resultColumns()) captions << QString::fromLatin1(column.title);
    return captions;
}

// Starting values, made afresh on each call so that a changed copy does not affect a later
// comparison. Language 11 is German, and the columns start as their own defaults say.
OptionsValues storedValues() {
    OptionsValues values;
    values.gameDir = QStringLiteral("/home/scout/games");
    values.saveDir = QStringLiteral("/home/scout/shortlists");
    values.langDb = QStringLiteral("/opt/fm2005/data/db/lang_db.dat");
    values.loadLangDb = true;
    values.languageId = 11;
    for (const ResultColumn& column : resultColumns()) values.columnVisible.push_back(column.shown);
    return values;
}

// Finds a widget by type and object name at any depth, so widgets inside the tab pages are found
// as well. The caller has to name the type, as it cannot be deduced. A failed lookup is reported
// with the name, so renaming a widget in the dialog means renaming it here.
template <typename T>
T* child(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

enum class Close { Ok, Cancel };

// Runs edit: once the dialog is up, the user does what `meanwhile` says and then presses OK or Cancel.
bool runEdit(OptionsDialog& dialog, OptionsValues& values, Close close,
             const std::function<void(OptionsDialog&)>& meanwhile = {}) {
    // Queued before edit() is called, because edit() returns only when the dialog is closed; the
    // zero timer fires once the dialog's event loop runs. The lambda can capture by reference,
    // since the arguments outlive that call.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isModal());
        if (meanwhile) meanwhile(dialog);
        QTest::mouseClick(child<QPushButton>(dialog, close == Close::Ok ? "btnOK" : "btnCancel"),
                          Qt::LeftButton);
    });
    // A test that fails to close the dialog must not hang the run.
    QTimer::singleShot(10000, &dialog, [&] { dialog.done(QDialog::Rejected); });
    // Blocks until a button or the ten-second timer closes the dialog. Both timers have the dialog
    // as context, so destroying it drops a pending one before the next test starts.
    return dialog.edit(values, columnCaptions());
}

// The first key typed replaces the selection; without it the new path would be inserted into the
// old one.
void replaceText(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Rows are sorted by caption, so a column is found by the number stored in the item's user role
// and not by its row. Gives null when no row has that number.
QListWidgetItem* columnItem(QListWidget* list, int column) {
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toInt() == column) return list->item(row);
    return nullptr;
}

// A click where the user sees the item's check box.
void clickCheckBox(QListWidget* list, QListWidgetItem* item) {
    // The item has to be scrolled into view first, because its rectangle is relative to the
    // viewport and a click outside the visible part would not reach it.
    list->scrollToItem(item);
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(item);
    // The style lays out the item by these features; without the check indicator flag it would
    // have no box to locate.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text();
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    // The rectangle is in viewport coordinates, and the viewport is the widget that receives the
    // mouse.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

// Every edit the General page offers, made by the user: new folders typed, another language, the
// language database switched off and two columns changed.
void editEverything(OptionsDialog& dialog) {
    replaceText(child<QLineEdit>(dialog, "edGameDir"), QStringLiteral("/mnt/games"));
    replaceText(child<QLineEdit>(dialog, "edSaveDir"), QStringLiteral("/mnt/lists"));
    replaceText(child<QLineEdit>(dialog, "edLangDB"), QStringLiteral("/mnt/lang_db.dat"));
    auto* language = child<IntegerComboBox>(dialog, "cmbLanguage");
    // Chosen by text, not by row, so that the choice does not depend on the order of the list;
    // Danish carries id 32.
    language->setCurrentIndex(language->findText(QStringLiteral("Danish")));
    // A click toggles, so this switches loading off only because the stored values have it on.
    QTest::mouseClick(child<QCheckBox>(dialog, "cbLoadLangDB"), Qt::LeftButton);
    // The column list can be clicked only while its page is in front.
    child<QTabWidget>(dialog, "pcOptions")->setCurrentIndex(1);
    auto* columns = child<QListWidget>(dialog, "lbColumns");
    clickCheckBox(columns, columnItem(columns, 1));   // Nation: hidden
    clickCheckBox(columns, columnItem(columns, 10));  // the first column hidden by default: shown
}

// One dialog object serves both runs, so edits left over from the cancelled run would show up in
// the second.
TEST(OptionsDialog, OkStoresEveryEditAndCancelChangesNothing) {
    ScriptedDialogs dialogs;
    OptionsDialog dialog(dialogs);

    OptionsValues values = storedValues();
    EXPECT_FALSE(runEdit(dialog, values, Close::Cancel, editEverything));
    const OptionsValues stored = storedValues();
    EXPECT_EQ(values.gameDir, stored.gameDir);
    EXPECT_EQ(values.saveDir, stored.saveDir);
    EXPECT_EQ(values.langDb, stored.langDb);
    EXPECT_EQ(values.loadLangDb, stored.loadLangDb);
    EXPECT_EQ(values.languageId, stored.languageId);
    EXPECT_EQ(values.columnVisible, stored.columnVisible);

    // The next use shows the stored values again, not the cancelled edits.
    EXPECT_TRUE(runEdit(dialog, values, Close::Ok, [](OptionsDialog& shown) {
        EXPECT_EQ(child<QLineEdit>(shown, "edGameDir")->text(), QStringLiteral("/home/scout/games"));
        EXPECT_EQ(child<IntegerComboBox>(shown, "cmbLanguage")->currentText(), QStringLiteral("German"));
        EXPECT_TRUE(child<QCheckBox>(shown, "cbLoadLangDB")->isChecked());
        editEverything(shown);
    }));
    EXPECT_EQ(values.gameDir, QStringLiteral("/mnt/games"));
    EXPECT_EQ(values.saveDir, QStringLiteral("/mnt/lists"));
    EXPECT_EQ(values.langDb, QStringLiteral("/mnt/lang_db.dat"));
    EXPECT_FALSE(values.loadLangDb);
    EXPECT_EQ(values.languageId, 32);
    ASSERT_EQ(values.columnVisible.size(), size_t(ResultColumnCount));
    // Starts from the default visibility and flips the two columns editEverything() clicks, so a
    // change to any other column fails as well.
    std::vector<bool> expected = stored.columnVisible;
    expected[1] = false;
    expected[10] = true;
    EXPECT_EQ(values.columnVisible, expected);
}

TEST(OptionsDialog, ControlsCarryTheirCaptionsAndNames) {
    ScriptedDialogs dialogs;
    OptionsDialog dialog(dialogs);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
    auto* pages = child<QTabWidget>(dialog, "pcOptions");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("&General"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("&Columns"));
    EXPECT_EQ(child<QCheckBox>(dialog, "cbLoadLangDB")->text(), QStringLiteral("Load Language Database"));
    EXPECT_EQ(child<QCheckBox>(dialog, "cbDefaultColumns")->text(), QStringLiteral("Use Default Columns"));
    EXPECT_EQ(child<QPushButton>(dialog, "btnOK")->text(), QStringLiteral("OK"));
    EXPECT_TRUE(child<QPushButton>(dialog, "btnOK")->isDefault());
    EXPECT_EQ(child<QPushButton>(dialog, "btnCancel")->text(), QStringLiteral("Cancel"));
    // The lookup is the check: child() reports each name that is missing.
    for (const char* name : {"edGameDir", "edSaveDir", "edLangDB"}) child<QLineEdit>(dialog, name);
    for (const char* name : {"btnGameDir", "btnSaveDir", "btnLangDB"}) child<QToolButton>(dialog, name);

    // Escape is Cancel.
    OptionsValues values = storedValues();
    // Sent directly and not through runEdit(), which would press a button.
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(dialog.edit(values, columnCaptions()));
}

TEST(OptionsDialog, RestoreDefaultsSetsThePageShownBackToAFirstRun) {
    ScriptedDialogs dialogs;
    OptionsDialog dialog(dialogs);
    DiscoverySources sources;
    sources.installPath = QStringLiteral("/opt/fm2005");
    sources.documentsDir = QStringLiteral("/home/scout/Documents");
    // Stands in for the file system: each path ending in lang_db.dat counts as present, whatever
    // the machine running the test holds.
    sources.exists = [](const QString& path) { return path.endsWith(QLatin1String("lang_db.dat")); };
    dialog.setDiscoverySources(sources);
    OptionsValues values = storedValues();
    // Both settings are moved away from what the defaults give, so that the restoring shows.
    values.loadLangDb = false;
    values.columnVisible.assign(values.columnVisible.size(), true);

    EXPECT_TRUE(runEdit(dialog, values, Close::Ok, [](OptionsDialog& shown) {
        auto* restore = child<QPushButton>(shown, "btnRestoreDefaults");
        EXPECT_EQ(restore->text(), QStringLiteral("Restore Defaults"));
        // On the Columns page only the columns go back: the designed ten ticked.
        child<QTabWidget>(shown, "pcOptions")->setCurrentIndex(1);
        // Ticked first so that the restore has something to untick and a disabled list to enable
        // again.
        QTest::mouseClick(child<QCheckBox>(shown, "cbDefaultColumns"), Qt::LeftButton);
        QTest::mouseClick(restore, Qt::LeftButton);
        EXPECT_FALSE(child<QCheckBox>(shown, "cbDefaultColumns")->isChecked());
        EXPECT_TRUE(child<QListWidget>(shown, "lbColumns")->isEnabled());
        // The restore ran while Columns was in front, so the folder on the other page keeps its
        // stored text.
        EXPECT_EQ(child<QLineEdit>(shown, "edGameDir")->text(), QStringLiteral("/home/scout/games"));
        // On the General page the folders, the language database and the language.
        child<QTabWidget>(shown, "pcOptions")->setCurrentIndex(0);
        QTest::mouseClick(restore, Qt::LeftButton);
    }));
    EXPECT_EQ(values.gameDir,
              QStringLiteral("/home/scout/Documents/Sports Interactive/Football Manager 2005/games"));
    EXPECT_EQ(values.saveDir,
              QStringLiteral("/home/scout/Documents/Sports Interactive/Football Manager 2005/shortlists"));
    EXPECT_EQ(values.langDb, QStringLiteral("/opt/fm2005/data/db/lang_db.dat"));
    EXPECT_TRUE(values.loadLangDb);
    EXPECT_EQ(values.languageId, Settings::defaultLanguageId);
    // The visible columns are those numbered below defaultColumnCount: with ten of them, column 9
    // is shown and column 10 is not.
    for (int column = 0; column < ResultColumnCount; ++column)
        EXPECT_EQ(values.columnVisible[column], column < OptionsDialog::defaultColumnCount) << column;
}

TEST(OptionsDialog, ColumnsListIsSortedWithEveryColumnTickedAsShown) {
    ScriptedDialogs dialogs;
    OptionsDialog dialog(dialogs);
    OptionsValues values = storedValues();
    // One column goes against its default each way, so the ticks can match only when they come
    // from the values.
    values.columnVisible[2] = false;  // Club hidden
    values.columnVisible[50] = true;  // one of the hidden columns shown
    dialog.fill(values, columnCaptions());

    auto* list = child<QListWidget>(dialog, "lbColumns");
    ASSERT_EQ(list->count(), ResultColumnCount);
    // Captions are compared by locale rules and without regard to case; a plain string comparison
    // would put capitals before small letters.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // With as many rows as columns, each number in range and none seen twice, every column is
    // listed exactly once.
    std::vector<bool> seen(ResultColumnCount, false);
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        const int column = item->data(Qt::UserRole).toInt();
        ASSERT_GE(column, 0);
        ASSERT_LT(column, ResultColumnCount);
        EXPECT_FALSE(seen[column]) << column;
        seen[column] = true;
        EXPECT_EQ(item->text(), QString::fromLatin1(resultColumns()[column].title));
        EXPECT_EQ(item->checkState() == Qt::Checked, values.columnVisible[column]) << column;
        if (row > 0) {
            EXPECT_LE(collator.compare(list->item(row - 1)->text(), item->text()), 0)
                << item->text().toStdString();
        }
    }
}

TEST(OptionsDialog, NameColumnCannotBeUntickedOthersCan) {
    ScriptedDialogs dialogs;
    OptionsDialog dialog(dialogs);
    OptionsValues values = storedValues();
    EXPECT_TRUE(runEdit(dialog, values, Close::Ok, [](OptionsDialog& shown) {
        shown.findChild<QTabWidget*>(QStringLiteral("pcOptions"))->setCurrentIndex(1);
        auto* list = child<QListWidget>(shown, "lbColumns");
        QListWidgetItem* name = columnItem(list, NameColumn);
        QListWidgetItem* club = columnItem(list, 2);
        clickCheckBox(list, club);
        EXPECT_EQ(club->checkState(), Qt::Unchecked);  // the click reaches the box
        clickCheckBox(list, name);
        // The space key toggles the current item, so the keyboard way is tried as well as the
        // mouse.
        list->setCurrentItem(name);
        QTest::keyClick(list->viewport(), Qt::Key_Space);
        EXPECT_EQ(name->checkState(), Qt::Checked);
        // The item is disabled, and that is what stops both the click and the key.
        EXPECT_FALSE(name->flags() & Qt::ItemIsEnabled);
    }));
    EXPECT_TRUE(values.columnVisible[NameColumn]);
    EXPECT_FALSE(values.columnVisible[2]);
}

TEST(OptionsDialog, UseDefaultColumnsShowsExactlyTheFirstTenAndStaysTicked) {
    ScriptedDialogs dialogs;
    OptionsDialog dialog(dialogs);
    OptionsValues values = storedValues();
    // Every column but 3 is on, which differs from the defaults both ways: 3 has to come on and
    // those from 10 up have to go off.
    values.columnVisible.assign(ResultColumnCount, true);
    values.columnVisible[3] = false;

    EXPECT_TRUE(runEdit(dialog, values, Close::Ok, [](OptionsDialog& shown) {
        child<QTabWidget>(shown, "pcOptions")->setCurrentIndex(1);
        auto* list = child<QListWidget>(shown, "lbColumns");
        EXPECT_TRUE(list->isEnabled());
        QTest::mouseClick(child<QCheckBox>(shown, "cbDefaultColumns"), Qt::LeftButton);
        EXPECT_FALSE(list->isEnabled());
    }));
    ASSERT_EQ(values.columnVisible.size(), size_t(ResultColumnCount));
    QStringList shownCaptions;
    for (int column = 0; column < ResultColumnCount; ++column)
        if (values.columnVisible[column]) shownCaptions << QString::fromLatin1(resultColumns()[column].title);
    EXPECT_EQ(shownCaptions, QStringList({"Name", "Nation", "Club", "Position", "Ability", "Pot Ability",
                                          "Age", "Value", "Sale Value", "Scout Rating"}));

    // The box keeps its state for the next use: OK still gives the default columns whatever the ticks say.
    values.columnVisible.assign(ResultColumnCount, true);
    EXPECT_TRUE(runEdit(dialog, values, Close::Ok, [](OptionsDialog& shown) {
        EXPECT_TRUE(child<QCheckBox>(shown, "cbDefaultColumns")->isChecked());
        EXPECT_FALSE(child<QListWidget>(shown, "lbColumns")->isEnabled());
    }));
    // Ten, although all were passed in as visible: the ticked box overrides the values given.
    EXPECT_EQ(std::count(values.columnVisible.begin(), values.columnVisible.end(), true), 10);

    // Unticked again, the list is back and decides.
    EXPECT_TRUE(runEdit(dialog, values, Close::Ok, [](OptionsDialog& shown) {
        child<QTabWidget>(shown, "pcOptions")->setCurrentIndex(1);
        QTest::mouseClick(child<QCheckBox>(shown, "cbDefaultColumns"), Qt::LeftButton);
        auto* list = child<QListWidget>(shown, "lbColumns");
        EXPECT_TRUE(list->isEnabled());
        // Column 60 is outside the first ten and hidden since the previous OK, so the click shows
        // it and the count goes from 10 to 11.
        clickCheckBox(list, columnItem(list, 60));
    }));
    EXPECT_EQ(std::count(values.columnVisible.begin(), values.columnVisible.end(), true), 11);
    EXPECT_TRUE(values.columnVisible[60]);
}

TEST(OptionsDialog, LanguagesAreListedAlphabeticallyWithTheirIds) {
    ScriptedDialogs dialogs;
    OptionsDialog dialog(dialogs);
    auto* language = child<IntegerComboBox>(dialog, "cmbLanguage");
    // The order follows the names and not the ids, so Danish with 32 comes before Dutch with 7.
    const std::vector<std::pair<QString, int>> expected = {
        {"Danish", 32},     {"Dutch", 7},    {"English", 8},    {"French", 10},
        {"German", 11},     {"Italian", 15}, {"Norwegian", 22}, {"Polish", 18},
        {"Portuguese", 19}, {"Spanish", 24}, {"Swedish", 30},
    };
    std::vector<std::pair<QString, int>> listed;
    for (int row = 0; row < language->count(); ++row)
        listed.emplace_back(language->itemText(row), language->itemData(row).toInt());
    EXPECT_EQ(listed, expected);
}

TEST(OptionsDialog, StoredLanguageIdSelectsItsEntryAndAnUnknownOneStoresMinusOne) {
    struct Case {
        int stored;
        QString shown;
        // The id left in the values after OK: the stored one when the list has it, otherwise -1,
        // as for 5 and 0.
        int storedAfterOk;
    };
    const Case cases[] = {
        {8, "English", 8}, {32, "Danish", 32}, {7, "Dutch", 7}, {5, "", -1}, {-1, "", -1}, {0, "", -1},
    };
    ScriptedDialogs dialogs;
    OptionsDialog dialog(dialogs);
    // The dialog is shared, so 5 following Dutch also shows that an earlier selection is cleared
    // and not kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        OptionsValues values = storedValues();
        values.languageId = c.stored;
        EXPECT_TRUE(runEdit(dialog, values, Close::Ok, [&](OptionsDialog& shown) {
            auto* language = child<IntegerComboBox>(shown, "cmbLanguage");
            EXPECT_EQ(language->currentText(), c.shown);
            EXPECT_EQ(language->currentIndex() < 0, c.shown.isEmpty());
        }));
        EXPECT_EQ(values.languageId, c.storedAfterOk);
    }
}

TEST(OptionsDialog, BrowseButtonsAskThroughTheDialogsAndKeepTheTextOnCancel) {
    struct Case {
        // Object names of the button and of the edit it fills; the rest is what the chooser must
        // be asked.
        const char* button;
        const char* edit;
        QString kind, caption, filter;
    };
    const Case cases[] = {
        {"btnGameDir", "edGameDir", "dir", "Find Game Directory", ""},
        {"btnSaveDir", "edSaveDir", "dir", "Find Save Directory", ""},
        {"btnLangDB", "edLangDB", "open", "Find Language Database", "Language Database (lang_db.dat)"},
    };
    ScriptedDialogs dialogs;
    OptionsDialog dialog(dialogs);
    dialog.fill(storedValues(), columnCaptions());
    // Shown without edit(), so the clicks reach visible buttons and the scripted choosers answer
    // within the click itself.
    dialog.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto* edit = child<QLineEdit>(dialog, c.edit);
        auto* button = child<QToolButton>(dialog, c.button);
        // The buttons sit on the first page, which has to be in front to click them.
        dialog.findChild<QTabWidget*>(QStringLiteral("pcOptions"))->setCurrentIndex(0);
        const QString before = edit->text();

        // Cleared so that asked[0] is the call of this button; the calls of the case before would
        // otherwise still be there.
        dialogs.asked.clear();
        dialogs.answer.clear();  // the user cancels
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].kind, c.kind);
        EXPECT_EQ(dialogs.asked[0].caption, c.caption);
        EXPECT_EQ(dialogs.asked[0].dir, before);  // starts at the folder or file in the edit
        EXPECT_EQ(dialogs.asked[0].filter, c.filter);
        EXPECT_EQ(edit->text(), before);

        dialogs.answer = QStringLiteral("/chosen/path");
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(edit->text(), QStringLiteral("/chosen/path"));
    }
    dialog.hide();
}

// The combo box by itself.
TEST(IntegerComboBox, SelectsAndReportsEntriesById) {
    IntegerComboBox box;
    EXPECT_EQ(box.selectedId(), -1);  // empty
    box.addItem(QStringLiteral("Seven"), 7);
    box.addItem(QStringLiteral("Three"), 3);
    box.addItem(QStringLiteral("Other seven"), 7);
    // Here a plain QComboBox would already have its first entry selected.
    EXPECT_EQ(box.currentIndex(), -1);  // filling selects nothing
    EXPECT_EQ(box.selectedId(), -1);

    box.selectId(3);
    EXPECT_EQ(box.selectedId(), 3);
    EXPECT_EQ(box.currentText(), QStringLiteral("Three"));
    box.selectId(7);  // the first entry carrying the id
    EXPECT_EQ(box.currentText(), QStringLiteral("Seven"));
    box.addItem(QStringLiteral("Nine"), 9);  // adding keeps the selection
    EXPECT_EQ(box.currentText(), QStringLiteral("Seven"));
    // An unknown id clears the earlier selection of Seven; it does not leave it standing.
    box.selectId(4);  // no entry carries it
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.selectedId(), -1);
    EXPECT_TRUE(box.currentText().isEmpty());

    // Chosen by the user from the list.
    box.setCurrentIndex(box.findText(QStringLiteral("Nine")));
    // Picking by row and not through selectId() still has to report the id of that entry.
    EXPECT_EQ(box.selectedId(), 9);
}

TEST(IntegerComboBox, SortedBoxKeepsEntriesInAlphabeticalOrder) {
    auto texts = [](const IntegerComboBox& box) {
        QStringList list;
        for (int row = 0; row < box.count(); ++row) list << box.itemText(row);
        return list;
    };
    IntegerComboBox box;
    box.addItem(QStringLiteral("pear"), 1);
    box.addItem(QStringLiteral("Apple"), 2);
    box.addItem(QStringLiteral("fig"), 3);
    EXPECT_EQ(texts(box), QStringList({"pear", "Apple", "fig"}));  // unsorted: as added
    box.selectId(3);

    // The entry fig moves from row 2 to row 1 here, so a selection kept by row would end on pear.
    box.setSorted(true);  // sorting later keeps the selected entry selected
    EXPECT_EQ(texts(box), QStringList({"Apple", "fig", "pear"}));
    EXPECT_EQ(box.selectedId(), 3);

    // Goes in at row 1 and pushes the selected fig to row 2.
    box.addItem(QStringLiteral("banana"), 4);
    box.addItem(QStringLiteral("fig"), 5);  // equal texts keep the order they came in
    EXPECT_EQ(texts(box), QStringList({"Apple", "banana", "fig", "fig", "pear"}));
    // The ids tell the two equal texts apart: the older 3 stays at row 2, the new 5 comes after
    // it.
    EXPECT_EQ(box.itemData(2).toInt(), 3);
    EXPECT_EQ(box.itemData(3).toInt(), 5);
    EXPECT_EQ(box.selectedId(), 3);
}

}  // namespace
}  // namespace varrow
