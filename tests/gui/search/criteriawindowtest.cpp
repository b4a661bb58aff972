/*
 * Drives the criteria window the way a user does and checks what reaches the filter's criteria. A
 * search asks the filter for players, the filter calls onShowCriteria, and the window edits the
 * criteria until OK or Cancel closes it; steps handed to whenShown beforehand run while it is
 * open. The tests cover the controls and their bounds, page layout and keyboard order, typed text,
 * keeping and resetting values, and criteria files, for which the file dialogs are answered from a
 * prepared list.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "core/io/writeguard.h"
#include "core/search/criteriafile.h"
#include "core/search/filterworld.h"
#include "core/search/namesearch.h"
#include "core/search/playerfilter.h"
#include "gui/search/criteriacombobox.h"
#include "gui/search/criteriaspinbox.h"
#include "gui/search/criteriawindow.h"
#include "searchguitest.h"

using namespace varrow;
using namespace varrow::test;

namespace {

// A window over a filter bound to a small game: nations, competitions and three players of age 25.
class CriteriaWindowTest : public ::testing::Test {
protected:
    // The order counts: the world is filled before load(), and the filter is bound to the game
    // before the window reloads its lists from it. Nations and competitions are added out of
    // alphabetical order, and one competition has no name, so that the test of the lists has
    // something to sort and to leave out.
    void SetUp() override {
        world.addNation("Borduria");
        world.addNation("Arland", 2);
        world.addCompetition("Second League");
        world.addCompetition("");
        world.addCompetition("First League");
        for (const char* name : {"Ash", "Birch", "Cedar"}) world.addPlayer(QLatin1String(name));
        filter.bindDatabase(&world.load());
        window.reloadLists();
        filter.onShowCriteria = [this](SearchCriteria& criteria) { return window.editCriteria(criteria); };
    }

    // Finds a control by object name and type. A missing one fails the test but still returns
    // null, so a test that goes on to use it should stop on null first.
    template <class Widget = QWidget>
    Widget* control(const QString& name) const {
        auto* widget = window.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    CriteriaSpinBox* spin(const QString& name) const { return control<CriteriaSpinBox>(name); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }
    CriteriaComboBox* combo(const QString& name) const { return control<CriteriaComboBox>(name); }

    // Replaces the field's text by typing, as the user does.
    static void type(CriteriaSpinBox* box, const QString& text) {
        // Deleting is a step of its own, because typing an empty text sends no keys and would
        // otherwise leave the old value in the field.
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // Opens the window through the filter and blocks until it is closed, so a whenShown that ends
    // with OK or Cancel has to be set up before the call.
    std::vector<Person*> search() {
        std::vector<Person*> players;
        filter.execute(players);
        return players;
    }

    // Members are built in the order they are declared. The locale comes first so that the window
    // is created under it, and the filter and dialogs come before the window, which is given both.
    LocaleGuard english{QLocale(QLocale::English, QLocale::UnitedStates)};
    SearchWorld world;
    PlayerFilter filter;
    ScriptedDialogs dialogs;
    CriteriaWindow window{filter, dialogs};
    QTemporaryDir dir;
};

TEST_F(CriteriaWindowTest, EveryControlHasTheNameBoundsAndDefaultOfItsField) {
    const SearchCriteria defaults;
    struct Spin {
        QString name;
        IntegerField field;
    };
    std::vector<Spin> spins;
    // The expected controls come from the same tables that name the criteria: one spin box for
    // each entry in SpinControls and two, minimum and maximum, for each attribute.
    for (const SpinControl& s : SpinControls) spins.push_back({QLatin1String(s.name), defaults.*s.field});
    for (const AttributeCriterion& a : AttributeCriteria) {
        spins.push_back({minControlName(a), defaults.*a.min});
        spins.push_back({maxControlName(a), defaults.*a.max});
    }
    // The loop below finds a control that is missing from the window; the count finds one that the
    // tables do not know.
    EXPECT_EQ(window.findChildren<CriteriaSpinBox*>().size(), static_cast<qsizetype>(spins.size()));
    EXPECT_EQ(window.summaryText(), "No criteria set");
    for (const Spin& s : spins) {
        SCOPED_TRACE(s.name.toStdString());
        CriteriaSpinBox* box = spin(s.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->fieldMinimum(), s.field.minValue());
        EXPECT_EQ(box->fieldMaximum(), s.field.maxValue());
        EXPECT_EQ(box->value(), s.field.defaultValue());
        // A bounded field pulls a value outside its range back to the nearer end. An unbounded one
        // has to keep any int as it is, negative numbers and both extremes included.
        if (s.field.isBounded()) {
            box->setValue(s.field.maxValue() + 1);
            EXPECT_EQ(box->value(), s.field.maxValue());
            box->setValue(-1);
            EXPECT_EQ(box->value(), s.field.minValue());
        } else {
            for (int value : {-250000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
                box->setValue(value);
                EXPECT_EQ(box->value(), value);
            }
        }
    }
    for (const CheckControl& c : CheckControls) {
        SCOPED_TRACE(c.name);
        auto* box = control<QCheckBox>(QLatin1String(c.name));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
    }
    for (const ComboControl& c : ComboControls) {
        SCOPED_TRACE(c.name);
        CriteriaComboBox* box = combo(QLatin1String(c.name));
        ASSERT_NE(box, nullptr);
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        EXPECT_EQ(items, (defaults.*c.field).items());
        // An index of -1 means that nothing is selected, so the list sets no criterion.
        EXPECT_EQ(box->selectedIndex(), -1);
    }
    EXPECT_EQ(control<QLineEdit>("edName")->text(), QString());
}

TEST_F(CriteriaWindowTest, CaptionsPagesAndKeyboardOrder) {
    EXPECT_EQ(window.windowTitle(), "Player Search");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    auto* pages = control<QTabWidget>("pcSearchOptions");
    QStringList tabs;
    for (int i = 0; i < pages->count(); ++i) tabs << pages->tabText(i);
    EXPECT_EQ(tabs,
              (QStringList{"&General", "&Contract", "Attributes &1", "Attributes &2", "Attributes &3"}));

    // The criteria controls in the order Tab visits them, page after page.
    QStringList order;
    // The focus chain is a ring that starts and ends at the window. It also holds widgets on pages
    // that are not shown, so one round covers all five pages without switching. The prefixes pass
    // over the buttons, the tabs and the unnamed parts inside the boxes.
    QWidget* widget = &window;
    do {
        widget = widget->nextInFocusChain();
        const QString name = widget->objectName();
        if (name.startsWith("sp") || name.startsWith("cb") || name.startsWith("cmb") || name.startsWith("ed"))
            order << name;
    } while (widget != &window);

    // clang-format off
    const QStringList general = {
        "edName", "speMinAge", "speMaxAge", "cmbNation", "cbEUNational", "speMinCaps", "speMaxCaps",
        "speMinIntGoals", "speMaxIntGoals", "cmbBased", "cmbDivision", "speMinAbilityChange",
        "cbGoalkeeper", "cbDefender", "cbMidfielder", "cbAttacker", "cbSweeper", "cbDefensiveMidfielder",
        "cbAttackingMidfielder", "cbLeftSide", "cbCentral", "cbRightSide", "cbWingBack", "cbFreeRole",
        "speAbilityMin", "speAbilityMax", "spePotentialAbilityMin", "spePotentialAbilityMax",
        "speScoutRatingMin", "speScoutRatingMax", "speHomeReputationMin", "speHomeReputationMax",
        "speCurrentReputationMin", "speCurrentReputationMax", "speWorldReputationMin", "speWorldReputationMax",
        "speSquadReputationMin", "speSquadReputationMax"};
    const QStringList contract = {
        "cmbContract", "cbLeavingOnBosman", "cbNonPromotion", "cbNonPromotionActive", "cbRelegation",
        "cbRelegationActive", "cbMinimumFee", "speMinReleaseFee", "speMaxReleaseFee", "cmbTransferStatus",
        "cmbSquadStatus", "cmbContractType", "speMinValue", "speMaxValue", "speMinSaleValue", "speMaxSaleValue",
        "speMinWage", "speMaxWage"};
    // The three attribute pages, left column then right column, each row minimum then maximum.
    const QStringList attributes = {
        "Acceleration", "Adaptability", "AerialAbility", "Aggression", "Agility", "Ambition", "Anticipation",
        "Balance", "Bravery", "CommandOfArea", "Communication", "Composure", "Concentration", "Consistency",
        "Controversy", "Corners", "Creativity", "Crossing", "Decisions", "Determination",
        "Dirtiness", "Dribbling", "Eccentricity", "Finishing", "FirstTouch", "Flair", "FreeKicks", "Handling",
        "Heading", "ImportantMatches", "Influence", "InjuryProneness", "Jumping", "Kicking", "LeftFoot",
        "LongShots", "LongThrows", "Loyality", "Marking", "NaturalFitness",
        "OffTheBall", "OneOnOnes", "Pace", "Passing", "Penalties", "Positioning", "Pressure", "Professionalism",
        "Reflexes", "RightFoot", "RushingOut", "Sportsmanship", "Stamina", "Strength", "Tackling", "Teamwork",
        "Technique", "Temperament", "TendencyToPunch", "Throwing", "Versatility", "WorkRate"};
    // clang-format on
    QStringList expected = general + contract;
    // Each attribute stands for two controls, so Pace gives speMinPace followed by speMaxPace.
    for (const QString& name : attributes) expected << "speMin" + name << "speMax" + name;
    EXPECT_EQ(order, expected);

    // Each attribute page holds its rows with their labels.
    const struct {
        int page;
        const char* first;
        const char* last;
    } pageRows[] = {{2, "Acceleration", "Determination"},
                    {3, "Dirtiness", "Natural Fitness"},
                    {4, "Off The Ball", "WorkRate"}};
    for (const auto& rows : pageRows) {
        SCOPED_TRACE(rows.first);
        QWidget* page = pages->widget(rows.page);
        QStringList labels;
        // The dash between a minimum and a maximum is a label too and is skipped. What remains are
        // the captions, in the order in which they were added to the page.
        for (const QLabel* label : page->findChildren<QLabel*>())
            if (label->text() != "-") labels << label->text();
        EXPECT_EQ(labels.first(), QLatin1String(rows.first) + ":");
        EXPECT_EQ(labels.last(), QLatin1String(rows.last) + ":");
        // The control's name is the caption without spaces: "Natural Fitness" leads to
        // speMinNaturalFitness.
        EXPECT_NE(page->findChild<CriteriaSpinBox*>("speMin" + QString(rows.last).remove(' ')), nullptr);
    }
}

// The criteria control the focus is in (the line edit inside a spin or combo box counts as the box).
QString focusedControl(QWidget& window) {
    // Climbs from the widget with the focus to the first one named like a control, that is a known
    // prefix followed by a capital letter. An empty string means that the focus is on nothing of
    // the kind.
    for (QWidget* widget = window.focusWidget(); widget && widget != &window; widget = widget->parentWidget())
        if (QRegularExpression("^(ed|spe|cmb|cb|btn)[A-Z]").match(widget->objectName()).hasMatch())
            return widget->objectName();
    return QString();
}

TEST_F(CriteriaWindowTest, OpensWithTheFocusInNameAndTabWalksDownThePage) {
    EXPECT_TRUE(button("btnOK")->isDefault());
    whenShown(window, [&] {
        window.activateWindow();
        // Focus and Tab work only in the active window, so the test waits for that before sending
        // keys.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QStringList stops{focusedControl(window)};
        for (int i = 0; i < 3; ++i) {
            // Every Tab goes to the widget that has the focus at that moment, as the previous one
            // has moved it.
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            stops << focusedControl(window);
        }
        EXPECT_EQ(stops, (QStringList{"edName", "speMinAge", "speMaxAge", "cmbNation"}));
        window.reject();
    });
    // Blocks until the reject() above closes the window; the checks run inside this call.
    window.editCriteria(filter.criteria());
}

TEST_F(CriteriaWindowTest, EnterInAnyFieldRunsTheSearch) {
    // The three players are 25 and called Ash, Birch and Cedar. Typing "ash" finds one whatever
    // its case, and a maximum age of 30 keeps all three.
    const struct {
        const char* field;
        QString typed;
        size_t found;
    } cases[] = {
        {"edName", "ash", 1},
        {"cmbNation", "", 0},  // Arland chosen: nobody here is from Arland
        {"cbEUNational", "", 0},
        {"speMaxAge", "30", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Criteria stay from one search to the next, so without the reset each case would also
        // apply those of the cases before it.
        filter.criteria().reset();
        whenShown(window, [&] {
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            auto* field = control(c.field);
            field->setFocus(Qt::TabFocusReason);
            // Check boxes and lists are set from code and only the remaining fields are typed
            // into. Return then goes to whatever has the focus, which for a spin or combo box may
            // be the line edit inside it.
            if (auto* box = qobject_cast<QCheckBox*>(field)) box->setChecked(true);
            if (auto* box = qobject_cast<CriteriaComboBox*>(field)) box->selectIndex(0);
            if (!c.typed.isEmpty()) QTest::keyClicks(window.focusWidget(), c.typed);
            QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(search().size(), c.found);
    }
}

TEST_F(CriteriaWindowTest, FieldsLineUpAndFollowTheWindowsSize) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* pages = control<QTabWidget>("pcSearchOptions");
    // Positions are translated to the window's coordinates, since controls on different pages or
    // in different groups have different parents.
    const auto at = [&](const QString& name) {
        QWidget* widget = control(name);
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    };
    const auto labelAt = [&](const QString& text) {
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->text() == text) return QRect(label->mapTo(&window, QPoint(0, 0)), label->size());
        ADD_FAILURE() << text.toStdString();
        return QRect();
    };
    EXPECT_EQ(labelAt("EU National:").left(), labelAt("Name:").left());
    // A reputation pair is as close together as an ability pair.
    const int abilityGap = at("speAbilityMax").left() - at("speAbilityMin").right();
    EXPECT_EQ(at("speHomeReputationMax").left() - at("speHomeReputationMin").right(), abilityGap);
    pages->setCurrentIndex(1);
    // A page is laid out once it is shown, so the events have to be handled before positions on it
    // are read.
    QApplication::processEvents();
    EXPECT_EQ(at("speMaxWage").left() - at("speMinWage").right(), abilityGap);

    // The attribute pages share one grid, and their rows reach down the page.
    const struct {
        int page;
        const char* topLeft;
        const char* topRight;
        const char* lastLeft;
    } attributePages[] = {{2, "speMinAcceleration", "speMinCommunication", "speMinCommandOfArea"},
                          {3, "speMinDirtiness", "speMinInfluence", "speMinImportantMatches"},
                          {4, "speMinOffTheBall", "speMinSportsmanship", "speMinRushingOut"}};
    std::vector<std::pair<QRect, QRect>> places;
    for (const auto& page : attributePages) {
        SCOPED_TRACE(page.topLeft);
        pages->setCurrentIndex(page.page);
        QApplication::processEvents();
        places.emplace_back(at(page.topLeft), at(page.topRight));
        const QRect area(pages->currentWidget()->mapTo(&window, QPoint(0, 0)),
                         pages->currentWidget()->size());
        // The last row on the left must end in the bottom quarter of the page: on a page 400
        // pixels high, more than 300 pixels down.
        EXPECT_GT(at(page.lastLeft).bottom(), area.top() + area.height() * 3 / 4);
    }
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);

    // Larger, the window gives its pages the room.
    const QSize before = pages->size();
    window.resize(window.size() + QSize(200, 100));
    QApplication::processEvents();
    // All of the 200 by 100 extra pixels must go to the pages and none to the margins or the
    // button row.
    EXPECT_EQ(pages->size(), before + QSize(200, 100));
    // The third attribute page is still the current one, so this compares the right column with
    // its own place before the resize.
    EXPECT_GT(at("speMinSportsmanship").left(), places[2].second.left());
}

TEST_F(CriteriaWindowTest, ListsAreSortedAndResetKeepsThemWithNothingSelected) {
    // The lists come out in alphabetical order although the world was filled otherwise, and the
    // competition without a name does not appear in cmbDivision.
    const struct {
        const char* name;
        QStringList items;
    } lists[] = {{"cmbNation", {"Arland", "Borduria"}},
                 {"cmbBased", {"Arland", "Borduria"}},
                 {"cmbDivision", {"First League", "Second League"}}};
    // Three lists, one check box, one spin box and the name make the six criteria counted below.
    for (const auto& list : lists) {
        CriteriaComboBox* box = combo(list.name);
        box->selectIndex(1);
    }
    control<QCheckBox>("cbWingBack")->setChecked(true);
    spin("speMinPace")->setValue(12);
    control<QLineEdit>("edName")->setText("ash");
    control<QTabWidget>("pcSearchOptions")->setCurrentIndex(1);
    EXPECT_EQ(window.summaryText(), "6 criteria set");

    QTest::mouseClick(button("btnReset"), Qt::LeftButton);
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        CriteriaComboBox* box = combo(list.name);
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        EXPECT_EQ(items, list.items);
        EXPECT_EQ(box->selectedIndex(), -1);
        EXPECT_EQ(box->currentText(), QString());
    }
    EXPECT_FALSE(control<QCheckBox>("cbWingBack")->isChecked());
    EXPECT_EQ(spin("speMinPace")->value(), 0);
    EXPECT_EQ(control<QLineEdit>("edName")->text(), QString());
    // Reset clears the criteria but leaves the user on the page he was on.
    EXPECT_EQ(control<QTabWidget>("pcSearchOptions")->currentIndex(), 1);
    EXPECT_EQ(window.summaryText(), "No criteria set");
}

TEST_F(CriteriaWindowTest, TypedListTextSetsTheCriterionOnlyWhenItNamesAnItem) {
    // Only the complete name in the same case selects an item. "Bord" and "borduria" select
    // nothing, and Borduria has index 1 because Arland is sorted before it.
    const struct {
        QString typed;
        int index;
    } cases[] = {{"Borduria", 1}, {"Bord", -1}, {"borduria", -1}, {"", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        CriteriaComboBox* box = combo("cmbNation");
        // The text of the previous case has to go first, or the new keys would be added to it.
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), c.typed);
        EXPECT_EQ(box->selectedIndex(), c.index);
        EXPECT_EQ(window.shownCriteria().cmbNation.itemIndex(), c.index);
        EXPECT_EQ(window.summaryText(), c.index == -1 ? "No criteria set" : "1 criterion set");
    }
}

TEST_F(CriteriaWindowTest, EnterInASpinBoxIsOkAndEscapeIsCancel) {
    // Both Enter keys confirm and store the typed 7. Escape leaves the criterion at its default of
    // 0.
    const struct {
        Qt::Key key;
        bool confirmed;
        int stored;
    } cases[] = {{Qt::Key_Return, true, 7}, {Qt::Key_Enter, true, 7}, {Qt::Key_Escape, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A copy is edited, so the filter's own criteria stay unchanged and every case starts from
        // the same values.
        SearchCriteria criteria = filter.criteria();
        whenShown(window, [&] {
            type(spin("speMinAge"), "7");
            QTest::keyClick(spin("speMinAge"), c.key);
        });
        EXPECT_EQ(window.editCriteria(criteria), c.confirmed);
        EXPECT_EQ(criteria.speMinAge.value(), c.stored);
        // Cancel forgets what was typed: the next search shows the criteria as they were.
        whenShown(window, [&] {
            EXPECT_EQ(spin("speMinAge")->value(), c.stored);
            window.reject();
        });
        // Opens the window a second time with the same criteria, which runs the checks just
        // prepared.
        window.editCriteria(criteria);
    }
}

TEST_F(CriteriaWindowTest, TypedTextIsReadAsAWholeNumberOrTheMinimum) {
    using C = SearchCriteria;
    // Text that is no whole number, or is too large for an int, becomes 0. Group separators are
    // accepted, so "1,250,000" is 1250000. A bounded field then limits the number: 250 becomes 200
    // in speAbilityMax and -3 becomes 0 in an attribute, while speMinAge has no bounds and keeps
    // -12.
    const struct {
        const char* name;
        IntegerField C::*field;
        QString typed;
        int value;
    } cases[] = {
        {"speMinAge", &C::speMinAge, "abc", 0},
        {"speMinAge", &C::speMinAge, "", 0},
        {"speMinAge", &C::speMinAge, "12.5", 0},
        {"speMinAge", &C::speMinAge, "-12", -12},
        {"speMaxWage", &C::speMaxWage, "2147483647", std::numeric_limits<int>::max()},
        {"speMaxWage", &C::speMaxWage, "99999999999", 0},
        {"speMinValue", &C::speMinValue, "1,250,000", 1250000},
        {"speAbilityMax", &C::speAbilityMax, "250", 200},
        {"speAbilityMax", &C::speAbilityMax, "x", 0},
        {"speMinAcceleration", &C::speMinAcceleration, "-3", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + (" " + c.typed).toStdString());
        CriteriaSpinBox* box = spin(c.name);
        whenShown(window, [&] {
            // Starting from 5 shows that a resulting 0 comes from the typed text and is not simply
            // the default left in place.
            box->setValue(5);
            type(box, c.typed);
            QTest::keyClick(box, Qt::Key_Return);
        });
        ASSERT_TRUE(window.editCriteria(filter.criteria()));
        // The value is checked twice: in the box, and in the criterion that OK copied it to.
        EXPECT_EQ(box->value(), c.value);
        EXPECT_EQ((filter.criteria().*c.field).value(), c.value);
        filter.criteria().reset();
    }
}

TEST_F(CriteriaWindowTest, ARangeTypedTheWrongWayRoundRemovesEveryPlayer) {
    // Everybody is 25. A range of 25 to 25 still finds all three, so both ends belong to it; 30 to
    // 20 leaves nobody, because the two numbers are not swapped.
    const struct {
        QString min;
        QString max;
        size_t found;
    } cases[] = {{"30", "20", 0}, {"20", "30", 3}, {"26", "0", 0}, {"25", "25", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE((c.min + "-" + c.max).toStdString());
        // Both fields are typed anew each time, since the window would otherwise show the range of
        // the previous case.
        whenShown(window, [&] {
            type(spin("speMinAge"), c.min);
            type(spin("speMaxAge"), c.max);
            QTest::mouseClick(button("btnOK"), Qt::LeftButton);
        });
        EXPECT_EQ(search().size(), c.found);
    }
}

TEST_F(CriteriaWindowTest, ValuesAndPageStayFromOneSearchToTheNext) {
    whenShown(window, [&] {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Alt+C is the shortcut set by the ampersand in "&Contract", the page with index 1.
        // Shortcuts reach only the active window, hence the wait before it.
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        EXPECT_EQ(control<QTabWidget>("pcSearchOptions")->currentIndex(), 1);
        QTest::mouseClick(control<QCheckBox>("cbLeavingOnBosman"), Qt::LeftButton);
        EXPECT_EQ(window.summaryText(), "1 criterion set");
        QTest::mouseClick(button("btnOK"), Qt::LeftButton);
    });
    search();
    EXPECT_TRUE(filter.criteria().cbLeavingOnBosman);

    whenShown(window, [&] {
        EXPECT_EQ(control<QTabWidget>("pcSearchOptions")->currentIndex(), 1);
        EXPECT_TRUE(control<QCheckBox>("cbLeavingOnBosman")->isChecked());
        EXPECT_EQ(window.summaryText(), "1 criterion set");
        QTest::mouseClick(button("btnCancel"), Qt::LeftButton);
    });
    // The list starts with one player in it. After Cancel, execute() returns false and must leave
    // that list as it was, not empty it or fill it with a result.
    std::vector<Person*> players{&world.person(0)};
    EXPECT_FALSE(filter.execute(players));
    EXPECT_EQ(players.size(), 1u);
    EXPECT_TRUE(filter.criteria().cbLeavingOnBosman);
}

TEST_F(CriteriaWindowTest, SavedCriteriaLoadBackIntoTheWindow) {
    // Seven criteria of different kinds are set: two lists, a name, a check box and three spin
    // boxes, one of them negative.
    combo("cmbNation")->selectIndex(0);
    combo("cmbSquadStatus")->selectIndex(3);
    control<QLineEdit>("edName")->setText("ced");
    control<QCheckBox>("cbDefender")->setChecked(true);
    spin("speAbilityMin")->setValue(120);
    spin("speMinWage")->setValue(-40);
    spin("speMinPace")->setValue(14);
    // The written form holds all criteria, so comparing these bytes before and after checks every
    // one of them at once.
    const QByteArray saved = writeCriteria(window.shownCriteria());

    const QString file = dir.filePath("scouting/young.json");
    QDir(dir.path()).mkpath("scouting");
    dialogs.fileNames << file;
    QTest::mouseClick(button("btnSaveCriteria"), Qt::LeftButton);
    EXPECT_EQ(dialogs.errors, QStringList());
    // The window remembers the directory of the file just saved, and the load dialog further down
    // has to start there.
    EXPECT_EQ(window.criteriaDir(), dir.filePath("scouting"));

    // The window is emptied first, so whatever it shows after loading can only come from the file.
    QTest::mouseClick(button("btnReset"), Qt::LeftButton);
    EXPECT_EQ(window.summaryText(), "No criteria set");
    dialogs.fileNames << file;
    QTest::mouseClick(button("btnLoadCriteria"), Qt::LeftButton);
    EXPECT_EQ(dialogs.dirs.last(), dir.filePath("scouting"));
    EXPECT_EQ(dialogs.errors, QStringList());
    EXPECT_EQ(writeCriteria(window.shownCriteria()), saved);
    EXPECT_EQ(combo("cmbNation")->currentText(), "Arland");
    EXPECT_EQ(spin("speMinWage")->value(), -40);
    EXPECT_EQ(window.summaryText(), "7 criteria set");
    // Loading fills the window; the filter's criteria change only on OK.
    EXPECT_EQ(filter.criteria().speAbilityMin.value(), 0);
}

TEST_F(CriteriaWindowTest, ABadCriteriaFileChangesNothingAndSaysWhy) {
    spin("speMinAge")->setValue(19);
    const QByteArray before = writeCriteria(window.shownCriteria());
    // The name alone is as long as the largest file allowed, and the 14 characters of JSON around
    // it push the file over the limit.
    const QByteArray large = R"({"edName": ")" + QByteArray(MaxCriteriaFileSize, 'a') + R"("})";
    // Two of the files set speMinPace correctly before the error comes. Nothing of them may reach
    // the window, so a file has to be read and checked completely before it is applied.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"speShoeSize": 3})", "Unknown key \"speShoeSize\""},
        {R"({"speMinPace": 2, "speMaxAge": "old"})", "\"speMaxAge\""},
        {R"({"cmbNation": "Atlantis"})", "Nation \"Atlantis\" is not in this game (criteria file "},
        {R"({"speMinPace": 2, "speMinPace": 3})", "The key \"speMinPace\" is given twice"},
        {large.constData(), "is larger than 1048576 bytes (1 MiB)"},
        {R"([1, 2)", "not valid JSON"},
        {nullptr, "Cannot read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const QString file = dir.filePath("bad.json");
        QFile::remove(file);
        // The last case has no text and writes no file. As the file of the case before was
        // removed, loading meets a path that does not exist.
        if (c.json) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.json);
        }
        dialogs.errors.clear();
        dialogs.fileNames << file;
        QTest::mouseClick(button("btnLoadCriteria"), Qt::LeftButton);
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors[0].contains(QLatin1String(c.message))) << dialogs.errors[0].toStdString();
        EXPECT_EQ(writeCriteria(window.shownCriteria()), before);
        // A failed load does not make its directory the remembered one either.
        EXPECT_EQ(window.criteriaDir(), QString());
    }

#ifndef _WIN32
    // A named pipe would block the window in its open().
    const QString pipe = dir.filePath("pipe.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    dialogs.errors.clear();
    dialogs.fileNames << pipe;
    QTest::mouseClick(button("btnLoadCriteria"), Qt::LeftButton);
    EXPECT_EQ(dialogs.errors,
              QStringList{"Cannot open \"" + pipe +
                          "\": it is not a regular file (a named pipe or a device is only read "
                          "by varrow-cli)."});
#endif

    // A cancelled dialog does nothing at all.
    dialogs.errors.clear();
    // No file name is queued any more, which the scripted dialogs treat as the user cancelling.
    QTest::mouseClick(button("btnLoadCriteria"), Qt::LeftButton);
    QTest::mouseClick(button("btnSaveCriteria"), Qt::LeftButton);
    EXPECT_EQ(dialogs.errors, QStringList());
    EXPECT_EQ(writeCriteria(window.shownCriteria()), before);
}

TEST_F(CriteriaWindowTest, APastedNameIsCutToTheEditsLength) {
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("edName"));
    ASSERT_NE(name, nullptr);
    // insert() goes through the edit's length limit as pasting does, so only the first
    // NameCriterionMaxLength of the 40000 characters remain.
    name->insert(QString(40000, QLatin1Char(' ')));
    EXPECT_EQ(name->text().size(), NameCriterionMaxLength);
}

TEST_F(CriteriaWindowTest, CriteriaAreNeverSavedOverTheLoadedGame) {
    const QString game = world.database->fileName;
    QFile in(game);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The content is kept from before the attempt, and the file is closed so that it can be opened
    // and read again afterwards.
    const QByteArray bytes = in.readAll();
    in.close();
    WriteGuard guard;
    // Registering the game as an input is what makes the window refuse to write to it.
    guard.addInput(game);
    window.setWriteGuard(&guard);

    dialogs.fileNames << game;
    QTest::mouseClick(button("btnSaveCriteria"), Qt::LeftButton);
    // The refusal must be reported to the user exactly once, and the game must still hold the same
    // bytes.
    ASSERT_EQ(dialogs.errors.size(), 1);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), bytes);
}

}  // namespace
