#include "gui/search/criteriawindow.h"

#include <QCheckBox>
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
#include "gui/search/criteriacombobox.h"
#include "gui/search/criteriaspinbox.h"
#include "gui/widgets/userdialogs.h"

namespace varrow {

namespace {

using C = SearchCriteria;

const QString CriteriaFileFilter = QStringLiteral("Varrow Criteria File (*.json)");

// The attribute pages: how many rows of the alphabetical list each holds, down the left column and
// then down the right one.
struct AttributePage {
    const char* title;
    size_t rows;
};
constexpr AttributePage AttributePages[] = {
    {"Attributes &1", 20},
    {"Attributes &2", 20},
    {"Attributes &3", 22},
};

// The attribute criteria in the order the pages show them: alphabetical, so Free Kicks stands
// between Flair and Handling here, unlike in the filter's order.
std::vector<size_t> attributesByName() {
    std::vector<size_t> order(AttributeCriteria.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [](size_t a, size_t b) {
        return QLatin1String(AttributeCriteria[a].name)
                   .compare(QLatin1String(AttributeCriteria[b].name), Qt::CaseInsensitive) < 0;
    });
    return order;
}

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

QStringList recordTexts(const auto& combo) {
    QStringList texts;
    texts.reserve(combo.count());
    for (const auto& item : combo.items()) texts << item.text;
    return texts;
}

}  // namespace

CriteriaWindow::CriteriaWindow(PlayerFilter& filter, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_filter(filter),
      m_dialogs(dialogs) {
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Player Search"));
    setModal(true);

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("pcSearchOptions"));
    m_pages->addTab(buildGeneralPage(), QStringLiteral("&General"));
    m_pages->widget(0)->setObjectName(QStringLiteral("tsGeneral"));
    m_pages->addTab(buildContractPage(), QStringLiteral("&Contract"));
    m_pages->widget(1)->setObjectName(QStringLiteral("tsContract"));
    size_t first = 0;
    for (const AttributePage& page : AttributePages) {
        QWidget* widget = buildAttributePage(first, page.rows);
        widget->setObjectName(QStringLiteral("tsAttributes%1").arg(m_pages->count() - 1));
        m_pages->addTab(widget, QLatin1String(page.title));
        first += page.rows;
    }

    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("lblCriteriaSummary"));

    auto* load = new QPushButton(QStringLiteral("&Load..."));
    load->setObjectName(QStringLiteral("btnLoadCriteria"));
    load->setToolTip(QStringLiteral("Load the criteria from a file"));
    load->setAutoDefault(false);
    auto* save = new QPushButton(QStringLiteral("Sa&ve..."));
    save->setObjectName(QStringLiteral("btnSaveCriteria"));
    save->setToolTip(QStringLiteral("Save the criteria to a file, for another search or for varrow-cli"));
    save->setAutoDefault(false);
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setAutoDefault(false);
    auto* reset = new QPushButton(QStringLiteral("Reset"));
    reset->setObjectName(QStringLiteral("btnReset"));
    reset->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(reset);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(m_summary);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, &CriteriaWindow::resetControls);
    connect(save, &QPushButton::clicked, this, &CriteriaWindow::saveCriteria);
    connect(load, &QPushButton::clicked, this, &CriteriaWindow::loadCriteria);

    reloadLists();
}

// The pages ---------------------------------------------------------------------------------------

CriteriaSpinBox* CriteriaWindow::spin(IntegerField C::*field, const QString& name) {
    const IntegerField field0 = C{}.*field;
    auto* box = new CriteriaSpinBox;
    box->setObjectName(name);
    box->setFieldBounds(field0.minValue(), field0.maxValue());
    box->setValue(field0.defaultValue());
    // The buttons are made after the pages, so that they come last in the keyboard order.
    connect(box, &CriteriaSpinBox::enterPressed, this, [this] { m_ok->click(); });
    connect(box, &CriteriaSpinBox::escapePressed, this, [this] { m_cancel->click(); });
    connect(box, &QSpinBox::valueChanged, this, &CriteriaWindow::updateSummary);
    m_spins.push_back({box, field});
    return box;
}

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

CriteriaComboBox* CriteriaWindow::combo(ChoiceField C::*field) {
    CriteriaComboBox* box = recordCombo(nameOf(ComboControls, field));
    box->setItems((C{}.*field).items());
    m_combos.push_back({box, field});
    return box;
}

CriteriaComboBox* CriteriaWindow::recordCombo(const QString& name) {
    auto* box = new CriteriaComboBox;
    box->setObjectName(name);
    connect(box, &QComboBox::editTextChanged, this, &CriteriaWindow::updateSummary);
    connect(box, &QComboBox::currentIndexChanged, this, &CriteriaWindow::updateSummary);
    return box;
}

void CriteriaWindow::addRange(QGridLayout* grid, int row, int column, const QString& label,
                              CriteriaSpinBox* min, CriteriaSpinBox* max) {
    grid->addWidget(new QLabel(label), row, column);
    grid->addWidget(min, row, column + 1);
    grid->addWidget(dash(), row, column + 2);
    grid->addWidget(max, row, column + 3);
}

void CriteriaWindow::addRangeUnderLabel(QGridLayout* grid, int& row, const QString& label,
                                        CriteriaSpinBox* min, CriteriaSpinBox* max) {
    grid->addWidget(new QLabel(label), row++, 0, 1, 3);
    grid->addWidget(min, row, 0);
    grid->addWidget(dash(), row, 1);
    grid->addWidget(max, row++, 2);
}

QWidget* CriteriaWindow::buildGeneralPage() {
    // Created in keyboard order: General, Positions, Ability, Reputation.
    QGroupBox* general = group(QStringLiteral("G&eneral:"), QStringLiteral("gbGeneral"));
    auto* generalGrid = new QGridLayout(general);
    generalGrid->addWidget(new QLabel(QStringLiteral("Name:")), 0, 0);
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("edName"));
    connect(m_name, &QLineEdit::textChanged, this, &CriteriaWindow::updateSummary);
    generalGrid->addWidget(m_name, 0, 1, 1, 3);
    addRange(generalGrid, 1, 0, QStringLiteral("Age:"), spin(&C::speMinAge), spin(&C::speMaxAge));
    generalGrid->addWidget(new QLabel(QStringLiteral("Nation:")), 2, 0);
    m_nation = recordCombo(QStringLiteral("cmbNation"));
    generalGrid->addWidget(m_nation, 2, 1, 1, 3);
    QCheckBox* eu = check(&C::cbEUNational, QStringLiteral("EU National:"));
    eu->setLayoutDirection(Qt::RightToLeft);
    generalGrid->addWidget(eu, 3, 0, 1, 2, Qt::AlignLeft | Qt::AlignAbsolute);
    addRange(generalGrid, 4, 0, QStringLiteral("Caps:"), spin(&C::speMinCaps), spin(&C::speMaxCaps));
    addRange(generalGrid, 5, 0, QStringLiteral("Int. Goals:"), spin(&C::speMinIntGoals),
             spin(&C::speMaxIntGoals));
    generalGrid->addWidget(new QLabel(QStringLiteral("Based:")), 6, 0);
    m_based = recordCombo(QStringLiteral("cmbBased"));
    generalGrid->addWidget(m_based, 6, 1, 1, 3);
    generalGrid->addWidget(new QLabel(QStringLiteral("Division:")), 7, 0);
    m_division = recordCombo(QStringLiteral("cmbDivision"));
    generalGrid->addWidget(m_division, 7, 1, 1, 3);
    // Counted from the earlier save the main window compares with; without one nobody has grown.
    generalGrid->addWidget(new QLabel(QStringLiteral("Ability grown by at least:")), 8, 0, 1, 2);
    generalGrid->addWidget(spin(&C::speMinAbilityChange), 8, 3);

    QGroupBox* positionBox = group(QStringLiteral("&Positions"), QStringLiteral("gbPositions"));
    auto* positionGrid = new QGridLayout(positionBox);
    const std::pair<bool C::*, const char*> left[] = {
        {&C::cbGoalkeeper, "Goalkeeper"},
        {&C::cbDefender, "Defender"},
        {&C::cbMidfielder, "Midfielder"},
        {&C::cbAttacker, "Attacker"},
        {&C::cbSweeper, "Sweeper"},
        {&C::cbDefensiveMidfielder, "Def. Midfielder"},
        {&C::cbAttackingMidfielder, "Att. Midfielder"},
    };
    const std::pair<bool C::*, const char*> right[] = {
        {&C::cbLeftSide, "Left Side"}, {&C::cbCentral, "Central"},    {&C::cbRightSide, "Right Side"},
        {&C::cbWingBack, "Wing Back"}, {&C::cbFreeRole, "Free Role"},
    };
    int row = 0;
    for (const auto& [field, caption] : left)
        positionGrid->addWidget(check(field, QLatin1String(caption)), row++, 0);
    row = 0;
    for (const auto& [field, caption] : right)
        positionGrid->addWidget(check(field, QLatin1String(caption)), row++, 1);

    QGroupBox* ability = group(QStringLiteral("&Ability:"), QStringLiteral("gbAbility"));
    auto* abilityGrid = new QGridLayout(ability);
    addRange(abilityGrid, 0, 0, QStringLiteral("Ability:"), spin(&C::speAbilityMin), spin(&C::speAbilityMax));
    addRange(abilityGrid, 1, 0, QStringLiteral("Potential Ability:"), spin(&C::spePotentialAbilityMin),
             spin(&C::spePotentialAbilityMax));
    addRange(abilityGrid, 2, 0, QStringLiteral("Scout Rating:"), spin(&C::speScoutRatingMin),
             spin(&C::speScoutRatingMax));

    QGroupBox* reputation = group(QStringLiteral("&Reputation:"), QStringLiteral("gbReputation"));
    auto* reputationGrid = new QGridLayout(reputation);
    row = 0;
    addRangeUnderLabel(reputationGrid, row, QStringLiteral("Home Reputation:"),
                       spin(&C::speHomeReputationMin), spin(&C::speHomeReputationMax));
    addRangeUnderLabel(reputationGrid, row, QStringLiteral("Current Reputation:"),
                       spin(&C::speCurrentReputationMin), spin(&C::speCurrentReputationMax));
    addRangeUnderLabel(reputationGrid, row, QStringLiteral("World Reputation:"),
                       spin(&C::speWorldReputationMin), spin(&C::speWorldReputationMax));
    addRangeUnderLabel(reputationGrid, row, QStringLiteral("Squad Reputation:"),
                       spin(&C::speSquadReputationMin), spin(&C::speSquadReputationMax));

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
    QGroupBox* contract = group(QStringLiteral("C&ontract:"), QStringLiteral("gbContract"));
    auto* contractGrid = new QGridLayout(contract);
    contractGrid->addWidget(new QLabel(QStringLiteral("Contract:")), 0, 0);
    contractGrid->addWidget(combo(&C::cmbContract), 0, 1);
    contractGrid->addWidget(check(&C::cbLeavingOnBosman, QStringLiteral("Leaving On Bosman Ruling")), 1, 0, 1,
                            2);

    QGroupBox* clauses = group(QStringLiteral("&Release Clauses:"), QStringLiteral("gbReleaseClauses"));
    auto* clauseGrid = new QGridLayout(clauses);
    int row = 0;
    // An "Active" box stands indented under the clause it narrows.
    const auto addIndented = [&](QWidget* widget) {
        auto* line = new QHBoxLayout;
        line->addSpacing(20);
        line->addWidget(widget);
        clauseGrid->addLayout(line, row++, 0, 1, 3);
    };
    clauseGrid->addWidget(check(&C::cbNonPromotion, QStringLiteral("Non Promotion Release")), row++, 0, 1, 3);
    addIndented(check(&C::cbNonPromotionActive, QStringLiteral("Active")));
    clauseGrid->addWidget(check(&C::cbRelegation, QStringLiteral("Relegation Release")), row++, 0, 1, 3);
    addIndented(check(&C::cbRelegationActive, QStringLiteral("Active")));
    clauseGrid->addWidget(check(&C::cbMinimumFee, QStringLiteral("Minimum Fee Release")), row++, 0, 1, 3);
    addRangeUnderLabel(clauseGrid, row, QStringLiteral("Release Fee"), spin(&C::speMinReleaseFee),
                       spin(&C::speMaxReleaseFee));

    QGroupBox* status = group(QStringLiteral("&Status:"), QStringLiteral("gbStatus"));
    auto* statusGrid = new QGridLayout(status);
    statusGrid->addWidget(new QLabel(QStringLiteral("Transfer Status:")), 0, 0);
    statusGrid->addWidget(combo(&C::cmbTransferStatus), 1, 0);
    statusGrid->addWidget(new QLabel(QStringLiteral("Squad Status:")), 2, 0);
    statusGrid->addWidget(combo(&C::cmbSquadStatus), 3, 0);

    QGroupBox* details = group(QStringLiteral("Contract &Details"), QStringLiteral("gbContractDetails"));
    auto* detailGrid = new QGridLayout(details);
    row = 0;
    detailGrid->addWidget(new QLabel(QStringLiteral("Contract Type:")), row++, 0, 1, 3);
    detailGrid->addWidget(combo(&C::cmbContractType), row++, 0, 1, 3);
    addRangeUnderLabel(detailGrid, row, QStringLiteral("Value:"), spin(&C::speMinValue),
                       spin(&C::speMaxValue));
    addRangeUnderLabel(detailGrid, row, QStringLiteral("Sale Value:"), spin(&C::speMinSaleValue),
                       spin(&C::speMaxSaleValue));
    addRangeUnderLabel(detailGrid, row, QStringLiteral("Wage:"), spin(&C::speMinWage), spin(&C::speMaxWage));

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

QWidget* CriteriaWindow::buildAttributePage(size_t first, size_t count) {
    static const std::vector<size_t> order = attributesByName();
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setColumnMinimumWidth(4, 16);
    grid->setColumnStretch(4, 1);
    const size_t leftRows = (count + 1) / 2;
    for (size_t i = 0; i < count; ++i) {
        const AttributeCriterion& attribute = AttributeCriteria[order[first + i]];
        const int row = static_cast<int>(i < leftRows ? i : i - leftRows);
        const int column = i < leftRows ? 0 : 5;
        addRange(grid, row, column, QLatin1String(attribute.name) + QLatin1Char(':'),
                 spin(attribute.min, minControlName(attribute)),
                 spin(attribute.max, maxControlName(attribute)));
    }
    grid->setRowStretch(static_cast<int>(leftRows), 1);
    return page;
}

// Values ------------------------------------------------------------------------------------------

void CriteriaWindow::showLists(const SearchCriteria& criteria) {
    const bool showing = std::exchange(m_showing, true);
    m_nation->setItems(recordTexts(criteria.cmbNation));
    m_based->setItems(recordTexts(criteria.cmbBased));
    m_division->setItems(recordTexts(criteria.cmbDivision));
    C& shown = m_shown.criteria();
    shown.cmbNation = criteria.cmbNation;
    shown.cmbBased = criteria.cmbBased;
    shown.cmbDivision = criteria.cmbDivision;
    m_showing = showing;
    updateSummary();
}

void CriteriaWindow::showValues(const SearchCriteria& criteria) {
    const bool showing = std::exchange(m_showing, true);
    m_name->setText(criteria.edName);
    m_nation->selectIndex(criteria.cmbNation.itemIndex());
    m_based->selectIndex(criteria.cmbBased.itemIndex());
    m_division->selectIndex(criteria.cmbDivision.itemIndex());
    for (const SpinBinding& spin : m_spins) spin.box->setValue((criteria.*spin.field).value());
    for (const CheckBinding& check : m_checks) check.box->setChecked(criteria.*check.field);
    for (const ComboBinding& combo : m_combos) combo.box->selectIndex((criteria.*combo.field).itemIndex());
    m_showing = showing;
    updateSummary();
}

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

const SearchCriteria& CriteriaWindow::shownCriteria() {
    storeValues(m_shown.criteria());
    return m_shown.criteria();
}

bool CriteriaWindow::editCriteria(SearchCriteria& criteria) {
    showLists(criteria);
    showValues(criteria);
    if (exec() != QDialog::Accepted) return false;
    storeValues(criteria);
    return true;
}

void CriteriaWindow::reloadLists() {
    showLists(m_filter.criteria());
}

// Buttons -----------------------------------------------------------------------------------------

void CriteriaWindow::resetControls() {
    // The lists stay; a default value selects nothing in them.
    showValues(SearchCriteria{});
}

void CriteriaWindow::saveCriteria() {
    const QString fileName = m_dialogs.saveFileName(this, QStringLiteral("Save Criteria"), m_criteriaDir,
                                                    CriteriaFileFilter, QStringLiteral("json"));
    if (fileName.isEmpty()) return;
    try {
        if (m_writeGuard) m_writeGuard->check(fileName);
        saveCriteriaFile(fileName, shownCriteria());
        m_criteriaDir = QFileInfo(fileName).absolutePath();
    } catch (const VarrowError& e) {
        m_dialogs.showError(this, e.message());
    }
}

void CriteriaWindow::loadCriteria() {
    const QString fileName =
        m_dialogs.openFileName(this, QStringLiteral("Load Criteria"), m_criteriaDir, CriteriaFileFilter);
    if (fileName.isEmpty()) return;
    try {
        SearchCriteria loaded = shownCriteria();
        loadCriteriaFile(fileName, loaded);
        m_criteriaDir = QFileInfo(fileName).absolutePath();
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
    if (m_showing || !m_summary) return;
    const std::vector<FilterItem>& items = m_shown.items();
    storeValues(m_shown.criteria());
    const auto set =
        std::count_if(items.begin(), items.end(), [](const FilterItem& item) { return item.isActive(); });
    if (set == 0)
        m_summary->setText(QStringLiteral("No criteria set"));
    else if (set == 1)
        m_summary->setText(QStringLiteral("1 criterion set"));
    else
        m_summary->setText(QStringLiteral("%1 criteria set").arg(set));
}

}  // namespace varrow
