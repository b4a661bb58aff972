/*
 * Builds the criteria dialog and carries values between its controls and a SearchCriteria. While
 * the pages are built, spin, check and combo record each control together with the criteria member
 * it edits; showValues and storeValues walk those lists in opposite directions and handle the name
 * and the three record lists by hand. Edits lead to updateSummary, which stores the controls into
 * m_shown and counts the criteria set, unless m_showing says that code is changing the controls.
 * editCriteria writes to the caller's criteria only after the dialog was accepted.
 */
#include "gui/search/criteriawindow.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <utility>

#include "core/io/writeguard.h"
#include "core/search/criteriafile.h"
#include "core/search/namesearch.h"
#include "gui/search/criteriacombobox.h"
#include "gui/search/criteriaspinbox.h"
#include "gui/widgets/regularfile.h"
#include "gui/widgets/userdialogs.h"

namespace varrow {

namespace {

using C = SearchCriteria;

// The attribute pages: how many rows of the alphabetical list each holds, down the left column and
// then down the right one.
struct AttributePage {
    // Only marked for translation in the table; the constructor passes it to tr when it adds the
    // tab.
    const char* title;
    // The attributes on the page, both columns together.
    size_t rows;
};
// The pages take consecutive slices of the sorted list, so the rows must not add up to more than
// there are attribute criteria: 20 + 20 + 22 = 62.
constexpr AttributePage AttributePages[] = {
    {QT_TRANSLATE_NOOP("varrow::CriteriaWindow", "Attributes &1"), 20},
    {QT_TRANSLATE_NOOP("varrow::CriteriaWindow", "Attributes &2"), 20},
    {QT_TRANSLATE_NOOP("varrow::CriteriaWindow", "Attributes &3"), 22},
};
// Every attribute page has as many rows per column as the longest, so that a field stands at the
// same place whichever page is shown.
constexpr size_t AttributeRowsPerColumn = [] {
    size_t rows = 0;
    // Adding 1 before halving rounds up, as the left column takes the extra row of an odd count.
    // 20 rows give 10 and 22 give 11, so the result is 11.
    for (const AttributePage& page : AttributePages) rows = std::max(rows, (page.rows + 1) / 2);
    return rows;
}();

// The attribute criteria in the order the pages show them: alphabetical, so Free Kicks stands
// between Flair and Handling here, unlike in the filter's order.
std::vector<size_t> attributesByName() {
    // Holds positions in AttributeCriteria rather than copies, so the table itself keeps the
    // filter's order.
    std::vector<size_t> order(AttributeCriteria.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The untranslated names are compared, which keeps the order the same in every language. Equal
    // names stay in the filter's order.
    std::stable_sort(order.begin(), order.end(), [](size_t a, size_t b) {
        return QLatin1String(AttributeCriteria[a].name)
                   .compare(QLatin1String(AttributeCriteria[b].name), Qt::CaseInsensitive) < 0;
    });
    return order;
}

// Looks up the object name of the control that edits the given criteria member, by comparing
// member pointers along the table. A member the table doesn't list gives an empty name.
template <class Table, class Field>
QString nameOf(const Table& table, Field field) {
    for (const auto& control : table)
        if (control.field == field) return QLatin1String(control.name);
    return QString();
}

QLabel* dash() {
    auto* label = new QLabel(QStringLiteral("-"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QGroupBox* group(const QString& title, const QString& name) {
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    return box;
}

// Keeps the order of the record list, so row i of the box is item i of the criteria. showValues
// and storeValues exchange plain row numbers and depend on this.
QStringList recordTexts(const auto& combo) {
    QStringList texts;
    texts.reserve(combo.count());
    for (const auto& item : combo.items()) texts << item.text;
    return texts;
}

}  // namespace

// The window flags ask for a title bar without a close button, so the dialog is left through its
// buttons or the keyboard.
CriteriaWindow::CriteriaWindow(PlayerFilter& filter, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_filter(filter),
      m_dialogs(dialogs) {
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(tr("Player Search"));
    setModal(true);
    // Without the frame's maximise button the grip is what tells the user the window can grow.
    setSizeGripEnabled(true);

    // The buttons are made first, so that a field's Enter and Escape can reach them; they join the
    // window after the pages, so that they come last in the keyboard order.
    auto* buttons = new QDialogButtonBox;
    m_ok = buttons->addButton(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    QPushButton* reset = buttons->addButton(QDialogButtonBox::Reset);
    reset->setObjectName(QStringLiteral("btnReset"));
    reset->setText(tr("Reset"));
    reset->setToolTip(tr("Set every criterion back to its default"));

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("pcSearchOptions"));
    m_pages->addTab(buildGeneralPage(), tr("&General"));
    m_pages->widget(0)->setObjectName(QStringLiteral("tsGeneral"));
    m_pages->addTab(buildContractPage(), tr("&Contract"));
    m_pages->widget(1)->setObjectName(QStringLiteral("tsContract"));
    // The attribute pages start at 0, 20 and 40 in the sorted list.
    size_t first = 0;
    for (const AttributePage& page : AttributePages) {
        QWidget* widget = buildAttributePage(first, page.rows);
        // The page is not added yet, so the count is 2 for the first one and the names run from
        // tsAttributes1 to tsAttributes3.
        widget->setObjectName(QStringLiteral("tsAttributes%1").arg(m_pages->count() - 1));
        m_pages->addTab(widget, tr(page.title));
        first += page.rows;
    }

    // Made after the pages: updateSummary returns while there is no label, so signals sent during
    // their construction do no work.
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("lblCriteriaSummary"));

    // Load and Save work on files and leave the window open; they stand apart from the box's buttons.
    auto* load = new QPushButton(tr("&Load..."));
    load->setObjectName(QStringLiteral("btnLoadCriteria"));
    load->setToolTip(tr("Load the criteria from a file"));
    auto* save = new QPushButton(tr("Sa&ve..."));
    save->setObjectName(QStringLiteral("btnSaveCriteria"));
    save->setToolTip(tr("Save the criteria to a file, for another search or for varrow-cli"));
    // Enter in any field runs the search: only OK is ever the default button.
    for (QPushButton* button : {load, save, m_ok, m_cancel, reset}) button->setAutoDefault(false);
    m_ok->setDefault(true);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(load);
    buttonRow->addWidget(save);
    buttonRow->addWidget(buttons, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_summary);
    layout->addLayout(buttonRow);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The button box reports neither accepted nor rejected for a Reset button, so it is connected
    // by itself and leaves the window open.
    connect(reset, &QPushButton::clicked, this, &CriteriaWindow::resetControls);
    connect(save, &QPushButton::clicked, this, &CriteriaWindow::saveCriteria);
    connect(load, &QPushButton::clicked, this, &CriteriaWindow::loadCriteria);

    // Comes last because it also writes the first summary, which needs the label and all the
    // controls.
    reloadLists();
}

void CriteriaWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Typing starts in the first field of the page shown: Name on the General page.
    QWidget* page = m_pages->currentWidget();
    // The focus chain is a ring through the whole window, so widgets outside the page are skipped
    // and the loop ends when it is back at the page. If no widget qualifies, the focus stays where
    // it was.
    for (QWidget* widget = page->nextInFocusChain(); widget != page; widget = widget->nextInFocusChain()) {
        if (page->isAncestorOf(widget) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// The pages ---------------------------------------------------------------------------------------

CriteriaSpinBox* CriteriaWindow::spin(IntegerField C::*field, const QString& name) {
    // Bounds and default are read from a default-made SearchCriteria, so the field can't drift
    // away from the criteria's own limits.
    const IntegerField field0 = C{}.*field;
    auto* box = new CriteriaSpinBox;
    box->setObjectName(name);
    box->setFieldBounds(field0.minValue(), field0.maxValue());
    // The bounds have to be set before the value, since a spin box forces a value into its current
    // range. Both come before the connections, so they cause no summary update.
    box->setValue(field0.defaultValue());
    // Clicking the button takes the same path as the mouse, through the button box to accept. The
    // button is looked up when the key is pressed.
    connect(box, &CriteriaSpinBox::enterPressed, this, [this] { m_ok->click(); });
    connect(box, &CriteriaSpinBox::escapePressed, this, [this] { m_cancel->click(); });
    connect(box, &QSpinBox::valueChanged, this, &CriteriaWindow::updateSummary);
    // From here on showValues and storeValues include this field without further code.
    m_spins.push_back({box, field});
    return box;
}

// For fields listed in SpinControls. The attribute fields get their names from minControlName and
// maxControlName and use the other overload.
CriteriaSpinBox* CriteriaWindow::spin(IntegerField C::*field) {
    return spin(field, nameOf(SpinControls, field));
}

QCheckBox* CriteriaWindow::check(bool C::*field, const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(nameOf(CheckControls, field));
    connect(box, &QCheckBox::toggled, this, &CriteriaWindow::updateSummary);
    m_checks.push_back({box, field});
    return box;
}

// The items are the choice field's own and are set once here, whereas the record lists are
// replaced by showLists.
CriteriaComboBox* CriteriaWindow::combo(ChoiceField C::*field) {
    CriteriaComboBox* box = recordCombo(nameOf(ComboControls, field));
    box->setItems((C{}.*field).items());
    m_combos.push_back({box, field});
    return box;
}

// The box is not added to m_combos here; combo does that for choice fields, while the nation,
// based and division boxes are handled by name.
CriteriaComboBox* CriteriaWindow::recordCombo(const QString& name) {
    auto* box = new CriteriaComboBox;
    box->setObjectName(name);
    connect(box, &QComboBox::editTextChanged, this, &CriteriaWindow::updateSummary);
    // Both signals are needed: typing changes the text without picking an item, and picking
    // another item of the same text changes the index alone.
    connect(box, &QComboBox::currentIndexChanged, this, &CriteriaWindow::updateSummary);
    return box;
}

// Takes four grid columns from the given one: label, minimum, dash, maximum. From column 5 that is
// 5 to 8.
void CriteriaWindow::addRange(QGridLayout* grid, int row, int column, const QString& label,
                              CriteriaSpinBox* min, CriteriaSpinBox* max) {
    grid->addWidget(new QLabel(label), row, column);
    grid->addWidget(min, row, column + 1);
    grid->addWidget(dash(), row, column + 2);
    grid->addWidget(max, row, column + 3);
}

// Uses two grid rows and moves row past them: called with row 0, the label stands in row 0, the
// pair in row 1, and row is 2 afterwards. The label spans all four columns, so a long one doesn't
// push the fields apart.
void CriteriaWindow::addRangeUnderLabel(QGridLayout* grid, int& row, const QString& label,
                                        CriteriaSpinBox* min, CriteriaSpinBox* max) {
    grid->addWidget(new QLabel(label), row++, 0, 1, 4);
    grid->addWidget(min, row, 0);
    grid->addWidget(dash(), row, 1);
    grid->addWidget(max, row++, 2);
    // The pair stays together at the left, like every other pair; the room to spare is at the right.
    grid->setColumnStretch(3, 1);
}

QWidget* CriteriaWindow::buildGeneralPage() {
    // Created in keyboard order: General, Positions, Ability, Reputation.
    QGroupBox* general = group(tr("G&eneral:"), QStringLiteral("gbGeneral"));
    auto* generalGrid = new QGridLayout(general);
    generalGrid->addWidget(new QLabel(tr("Name:")), 0, 0);
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("edName"));
    // A longer text is cut to this length, also when showValues sets it.
    m_name->setMaxLength(NameCriterionMaxLength);
    connect(m_name, &QLineEdit::textChanged, this, &CriteriaWindow::updateSummary);
    generalGrid->addWidget(m_name, 0, 1, 1, 3);
    addRange(generalGrid, 1, 0, tr("Age:"), spin(&C::speMinAge), spin(&C::speMaxAge));
    generalGrid->addWidget(new QLabel(tr("Nation:")), 2, 0);
    // The three record lists stay empty until showLists fills them from a set of criteria.
    m_nation = recordCombo(QStringLiteral("cmbNation"));
    generalGrid->addWidget(m_nation, 2, 1, 1, 3);
    // The caption stands in the labels' column, the box in the fields' column.
    QCheckBox* eu = check(&C::cbEUNational, QString());
    // The box has no text of its own, so assistive tools need a name for it.
    eu->setAccessibleName(tr("EU National"));
    auto* euLabel = new QLabel(tr("EU National:"));
    euLabel->setBuddy(eu);
    generalGrid->addWidget(euLabel, 3, 0);
    generalGrid->addWidget(eu, 3, 1);
    addRange(generalGrid, 4, 0, tr("Caps:"), spin(&C::speMinCaps), spin(&C::speMaxCaps));
    addRange(generalGrid, 5, 0, tr("Int. Goals:"), spin(&C::speMinIntGoals), spin(&C::speMaxIntGoals));
    generalGrid->addWidget(new QLabel(tr("Based:")), 6, 0);
    m_based = recordCombo(QStringLiteral("cmbBased"));
    generalGrid->addWidget(m_based, 6, 1, 1, 3);
    generalGrid->addWidget(new QLabel(tr("Division:")), 7, 0);
    m_division = recordCombo(QStringLiteral("cmbDivision"));
    generalGrid->addWidget(m_division, 7, 1, 1, 3);
    // Counted from the earlier save the main window compares with; without one nobody has grown.
    generalGrid->addWidget(new QLabel(QStringLiteral("Ability grown by at least:")), 8, 0, 1, 2);
    generalGrid->addWidget(spin(&C::speMinAbilityChange), 8, 3);

    QGroupBox* positionBox = group(tr("&Positions"), QStringLiteral("gbPositions"));
    auto* positionGrid = new QGridLayout(positionBox);
    // clang-format off
    const std::pair<bool C::*, const char*> left[] = {
        {&C::cbGoalkeeper,          QT_TR_NOOP("Goalkeeper")},
        {&C::cbDefender,            QT_TR_NOOP("Defender")},
        {&C::cbMidfielder,          QT_TR_NOOP("Midfielder")},
        {&C::cbAttacker,            QT_TR_NOOP("Attacker")},
        {&C::cbSweeper,             QT_TR_NOOP("Sweeper")},
        {&C::cbDefensiveMidfielder, QT_TR_NOOP("Def. Midfielder")},
        {&C::cbAttackingMidfielder, QT_TR_NOOP("Att. Midfielder")},
    };
    const std::pair<bool C::*, const char*> right[] = {
        {&C::cbLeftSide,  QT_TR_NOOP("Left Side")},
        {&C::cbCentral,   QT_TR_NOOP("Central")},
        {&C::cbRightSide, QT_TR_NOOP("Right Side")},
        {&C::cbWingBack,  QT_TR_NOOP("Wing Back")},
        {&C::cbFreeRole,  QT_TR_NOOP("Free Role")},
    };
    // clang-format on
    int row = 0;
    // The captions were only marked for translation above; tr translates them here. Each column
    // counts its own rows, seven on the left and five on the right.
    for (const auto& [field, caption] : left) positionGrid->addWidget(check(field, tr(caption)), row++, 0);
    row = 0;
    for (const auto& [field, caption] : right) positionGrid->addWidget(check(field, tr(caption)), row++, 1);
    positionGrid->setColumnStretch(2, 1);

    QGroupBox* ability = group(tr("&Ability:"), QStringLiteral("gbAbility"));
    auto* abilityGrid = new QGridLayout(ability);
    addRange(abilityGrid, 0, 0, tr("Ability:"), spin(&C::speAbilityMin), spin(&C::speAbilityMax));
    addRange(abilityGrid, 1, 0, tr("Potential Ability:"), spin(&C::spePotentialAbilityMin),
             spin(&C::spePotentialAbilityMax));
    addRange(abilityGrid, 2, 0, tr("Scout Rating:"), spin(&C::speScoutRatingMin),
             spin(&C::speScoutRatingMax));

    QGroupBox* reputation = group(tr("&Reputation:"), QStringLiteral("gbReputation"));
    auto* reputationGrid = new QGridLayout(reputation);
    // row runs on through the four calls: the labels stand in rows 0, 2, 4 and 6, each pair one
    // row below its label.
    row = 0;
    addRangeUnderLabel(reputationGrid, row, tr("Home Reputation:"), spin(&C::speHomeReputationMin),
                       spin(&C::speHomeReputationMax));
    addRangeUnderLabel(reputationGrid, row, tr("Current Reputation:"), spin(&C::speCurrentReputationMin),
                       spin(&C::speCurrentReputationMax));
    addRangeUnderLabel(reputationGrid, row, tr("World Reputation:"), spin(&C::speWorldReputationMin),
                       spin(&C::speWorldReputationMax));
    addRangeUnderLabel(reputationGrid, row, tr("Squad Reputation:"), spin(&C::speSquadReputationMin),
                       spin(&C::speSquadReputationMax));

    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(general);
    leftColumn->addWidget(positionBox);
    leftColumn->addStretch();
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(ability);
    rightColumn->addWidget(reputation);
    rightColumn->addStretch();
    columns->addLayout(leftColumn);
    columns->addLayout(rightColumn);
    return page;
}

QWidget* CriteriaWindow::buildContractPage() {
    QGroupBox* contract = group(tr("C&ontract:"), QStringLiteral("gbContract"));
    auto* contractGrid = new QGridLayout(contract);
    contractGrid->addWidget(new QLabel(tr("Contract:")), 0, 0);
    contractGrid->addWidget(combo(&C::cmbContract), 0, 1);
    contractGrid->addWidget(check(&C::cbLeavingOnBosman, tr("Leaving On Bosman Ruling")), 1, 0, 1, 2);

    QGroupBox* clauses = group(tr("&Release Clauses:"), QStringLiteral("gbReleaseClauses"));
    auto* clauseGrid = new QGridLayout(clauses);
    // Shared by the direct additions, addIndented and addRangeUnderLabel, each of which moves it
    // on. The clauses land in rows 0, 2 and 4, the "Active" boxes in 1 and 3, the fee's label in 5
    // and its fields in 6.
    int row = 0;
    // An "Active" box stands indented under the clause it narrows.
    const auto addIndented = [&](QWidget* widget) {
        // The indent lives in a layout of its own, so the grid needs no extra column for it.
        auto* line = new QHBoxLayout;
        line->addSpacing(20);
        line->addWidget(widget);
        clauseGrid->addLayout(line, row++, 0, 1, 3);
    };
    clauseGrid->addWidget(check(&C::cbNonPromotion, tr("Non Promotion Release")), row++, 0, 1, 3);
    addIndented(check(&C::cbNonPromotionActive, tr("Active")));
    clauseGrid->addWidget(check(&C::cbRelegation, tr("Relegation Release")), row++, 0, 1, 3);
    addIndented(check(&C::cbRelegationActive, tr("Active")));
    clauseGrid->addWidget(check(&C::cbMinimumFee, tr("Minimum Fee Release")), row++, 0, 1, 3);
    addRangeUnderLabel(clauseGrid, row, tr("Release Fee"), spin(&C::speMinReleaseFee),
                       spin(&C::speMaxReleaseFee));

    QGroupBox* status = group(tr("&Status:"), QStringLiteral("gbStatus"));
    auto* statusGrid = new QGridLayout(status);
    statusGrid->addWidget(new QLabel(tr("Transfer Status:")), 0, 0);
    statusGrid->addWidget(combo(&C::cmbTransferStatus), 1, 0);
    statusGrid->addWidget(new QLabel(tr("Squad Status:")), 2, 0);
    statusGrid->addWidget(combo(&C::cmbSquadStatus), 3, 0);

    QGroupBox* details = group(tr("Contract &Details"), QStringLiteral("gbContractDetails"));
    auto* detailGrid = new QGridLayout(details);
    // The type's label and list take rows 0 and 1, so the three ranges start at rows 2, 4 and 6.
    row = 0;
    detailGrid->addWidget(new QLabel(tr("Contract Type:")), row++, 0, 1, 4);
    detailGrid->addWidget(combo(&C::cmbContractType), row++, 0, 1, 4);
    addRangeUnderLabel(detailGrid, row, tr("Value:"), spin(&C::speMinValue), spin(&C::speMaxValue));
    addRangeUnderLabel(detailGrid, row, tr("Sale Value:"), spin(&C::speMinSaleValue),
                       spin(&C::speMaxSaleValue));
    addRangeUnderLabel(detailGrid, row, tr("Wage:"), spin(&C::speMinWage), spin(&C::speMaxWage));

    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(contract);
    leftColumn->addWidget(clauses);
    leftColumn->addStretch();
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(status);
    rightColumn->addWidget(details);
    rightColumn->addStretch();
    columns->addLayout(leftColumn);
    columns->addLayout(rightColumn);
    return page;
}

// Places count attributes, from position first of the sorted list, in two columns. first + count
// must not exceed the length of that list.
QWidget* CriteriaWindow::buildAttributePage(size_t first, size_t count) {
    // Sorted at the first call and shared by the later pages, so their slices come from one order
    // and neither overlap nor leave a gap.
    static const std::vector<size_t> order = attributesByName();
    // The widest label of all three pages sets the label columns of each, so the fields line up from
    // page to page.
    int labelWidth = 0;
    // A temporary label measures each text as it will be shown, translated and with its colon.
    for (const AttributeCriterion& attribute : AttributeCriteria)
        labelWidth = std::max(labelWidth, QLabel(attributeLabel(attribute)).sizeHint().width());

    // Each half needs the four columns of addRange: 0 to 3 on the left and 5 to 8 on the right,
    // with the gap between them and a spare column at the end.
    enum Column { LeftLabel = 0, Gap = 4, RightLabel = 5, End = 9 };
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setColumnMinimumWidth(LeftLabel, labelWidth);
    grid->setColumnMinimumWidth(RightLabel, labelWidth);
    grid->setColumnMinimumWidth(Gap, 3 * grid->spacing());
    // The gap and the end column share the spare width, so the labels and fields keep theirs.
    grid->setColumnStretch(Gap, 1);
    grid->setColumnStretch(End, 1);
    const size_t leftRows = (count + 1) / 2;
    int rowHeight = 0;
    for (size_t i = 0; i < count; ++i) {
        const AttributeCriterion& attribute = AttributeCriteria[order[first + i]];
        // With 22 attributes leftRows is 11: number 10 stands in the left column's row 10, number
        // 11 in the right column's row 0 and number 21 in its row 10.
        const int row = static_cast<int>(i < leftRows ? i : i - leftRows);
        const int column = i < leftRows ? LeftLabel : RightLabel;
        CriteriaSpinBox* min = spin(attribute.min, minControlName(attribute));
        CriteriaSpinBox* max = spin(attribute.max, maxControlName(attribute));
        // The rows stretch with the window; a fixed policy keeps the fields from stretching with
        // them.
        for (CriteriaSpinBox* box : {min, max}) box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        rowHeight = std::max(rowHeight, min->sizeHint().height());
        addRange(grid, row, column, attributeLabel(attribute), min, max);
        // Centres label, fields and dash in a row that may be taller than they are, so they stay
        // level with each other.
        for (int part = 0; part < 4; ++part)
            grid->itemAtPosition(row, column + part)->setAlignment(Qt::AlignVCenter);
    }
    // The rows share the page's height, the same number of them on every page (a short page keeps an
    // empty last row), so no page leaves half of itself empty and a row stands at the same height on
    // all of them.
    for (int row = 0; row < static_cast<int>(AttributeRowsPerColumn); ++row) {
        // A page of 20 attributes fills rows 0 to 9, and its row 10 gets the same minimum height
        // and stretch as the others.
        grid->setRowMinimumHeight(row, rowHeight);
        grid->setRowStretch(row, 1);
        // A row of fixed-height fields grows only beside something that may grow.
        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, End);
    }
    return page;
}

QString CriteriaWindow::criteriaFileFilter() {
    return tr("Varrow Criteria File (*.json)");
}

QString CriteriaWindow::attributeLabel(const AttributeCriterion& attribute) {
    return tr(attribute.name) + QLatin1Char(':');
}

// Values ------------------------------------------------------------------------------------------

void CriteriaWindow::showLists(const SearchCriteria& criteria) {
    // The old value is put back at the end rather than false, so a call made while something else
    // is being shown doesn't switch the summary on too early.
    const bool showing = std::exchange(m_showing, true);
    // setItems leaves nothing selected, so these three criteria are empty until showValues selects
    // their rows.
    m_nation->setItems(recordTexts(criteria.cmbNation));
    m_based->setItems(recordTexts(criteria.cmbBased));
    m_division->setItems(recordTexts(criteria.cmbDivision));
    C& shown = m_shown;
    // m_shown needs the same record lists as the boxes, because storeValues hands it row numbers,
    // which mean something only against matching lists.
    shown.cmbNation = criteria.cmbNation;
    shown.cmbBased = criteria.cmbBased;
    shown.cmbDivision = criteria.cmbDivision;
    m_showing = showing;
    updateSummary();
}

// Selects records by row number, so the boxes must already hold the lists of these criteria;
// showLists sees to that. The summary is written once at the end instead of once per control.
void CriteriaWindow::showValues(const SearchCriteria& criteria) {
    const bool showing = std::exchange(m_showing, true);
    m_name->setText(criteria.edName);
    m_nation->selectIndex(criteria.cmbNation.itemIndex());
    m_based->selectIndex(criteria.cmbBased.itemIndex());
    m_division->selectIndex(criteria.cmbDivision.itemIndex());
    // A spin box brings a value outside its bounds back to the nearest one.
    for (const SpinBinding& spin : m_spins) spin.box->setValue((criteria.*spin.field).value());
    for (const CheckBinding& check : m_checks) check.box->setChecked(criteria.*check.field);
    for (const ComboBinding& combo : m_combos) combo.box->selectIndex((criteria.*combo.field).itemIndex());
    m_showing = showing;
    updateSummary();
}

// The reverse of showValues. The criteria must carry the same record lists as the boxes. A box
// whose text names no item stores -1, so a half-typed nation sets no criterion.
void CriteriaWindow::storeValues(SearchCriteria& criteria) const {
    criteria.edName = m_name->text();
    criteria.cmbNation.setItemIndex(m_nation->selectedIndex());
    criteria.cmbBased.setItemIndex(m_based->selectedIndex());
    criteria.cmbDivision.setItemIndex(m_division->selectedIndex());
    for (const SpinBinding& spin : m_spins) (criteria.*spin.field).setValue(spin.box->value());
    for (const CheckBinding& check : m_checks) criteria.*check.field = check.box->isChecked();
    for (const ComboBinding& combo : m_combos)
        (criteria.*combo.field).setItemIndex(combo.box->selectedIndex());
}

// Reads the controls afresh at each call. The reference is to m_shown, which the next edit
// overwrites, so a caller that wants to keep or change the values has to copy them.
const SearchCriteria& CriteriaWindow::shownCriteria() {
    storeValues(m_shown);
    return m_shown;
}

// The lists go in before the values, which select rows in them. After Cancel the criteria are as
// they were passed in, whatever was changed in the window.
bool CriteriaWindow::editCriteria(SearchCriteria& criteria) {
    showLists(criteria);
    showValues(criteria);
    if (exec() != QDialog::Accepted) return false;
    storeValues(criteria);
    return true;
}

// Takes the record lists from the filter's criteria, for use when those have changed. The choices
// made in the three boxes are dropped; the other controls keep their values.
void CriteriaWindow::reloadLists() {
    showLists(m_filter.criteria());
}

// Buttons -----------------------------------------------------------------------------------------

void CriteriaWindow::resetControls() {
    // The lists stay; a default value selects nothing in them.
    showValues(SearchCriteria{});
}

void CriteriaWindow::saveCriteria() {
    const QString fileName = m_dialogs.saveFileName(this, tr("Save Criteria"), m_criteriaDir,
                                                    criteriaFileFilter(), QStringLiteral("json"));
    // An empty name means that no file was chosen.
    if (fileName.isEmpty()) return;
    try {
        // Comes before the writing, so a VarrowError thrown by the guard stops the save and is
        // shown like any other failure. Without a guard nothing is checked.
        if (m_writeGuard) m_writeGuard->check(fileName);
        saveCriteriaFile(fileName, shownCriteria());
        // Reached only after a successful save, so a failed one doesn't change the folder the next
        // dialog starts in.
        m_criteriaDir = QFileInfo(fileName).absolutePath();
    } catch (const VarrowError& e) {
        m_dialogs.showError(this, e.message());
    }
}

void CriteriaWindow::loadCriteria() {
    const QString fileName =
        m_dialogs.openFileName(this, tr("Load Criteria"), m_criteriaDir, criteriaFileFilter());
    // The empty name is tested first, so a cancelled dialog ends here without the file check.
    if (fileName.isEmpty() || !regularFilesOrError(this, m_dialogs, {fileName})) return;
    try {
        // Loading works on a copy, which brings along the record lists the boxes show. If loading
        // throws halfway, the copy is dropped and the controls keep their values.
        SearchCriteria loaded = shownCriteria();
        loadCriteriaFile(fileName, loaded);
        m_criteriaDir = QFileInfo(fileName).absolutePath();
        // Only the controls change here; the caller's criteria follow when the dialog is accepted.
        showValues(loaded);
    } catch (const VarrowError& e) {
        m_dialogs.showError(this, e.message());
    }
}

// Summary -----------------------------------------------------------------------------------------

QString CriteriaWindow::summaryText() const {
    return m_summary->text();
}

void CriteriaWindow::updateSummary() {
    // While showValues runs, the controls are a mix of old and new values, and storing them would
    // put that mix into m_shown.
    if (m_showing || !m_summary) return;
    storeValues(m_shown);
    const int32_t set = countSetCriteria(m_shown);
    // Zero and one have texts of their own. From two on tr puts the number in place of %n, so 3
    // reads "3 criteria set", and a translation can pick its plural form by it.
    if (set == 0)
        m_summary->setText(tr("No criteria set"));
    else if (set == 1)
        m_summary->setText(tr("1 criterion set"));
    else
        m_summary->setText(tr("%n criteria set", nullptr, static_cast<int>(set)));
}

}  // namespace varrow
