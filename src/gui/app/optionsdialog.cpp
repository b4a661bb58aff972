/*
 * Builds a two-page options dialog in code and moves settings between its widgets and a plain
 * struct of values. One call runs the whole path: the values are copied into the widgets, the
 * dialog is shown modally, and the widgets are copied back only after OK. The column list is
 * sorted by caption, so each item carries its column index and a row number is never taken for a
 * column. Reading the widgets back relies on the column count stored while filling, so filling
 * must come first. Restore Defaults writes only to the widgets, which leaves the caller's values
 * alone until OK.
 */
#include "gui/app/optionsdialog.h"

#include <QCheckBox>
#include <QCollator>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "gui/app/settings.h"
#include "gui/widgets/integercombobox.h"
#include "gui/widgets/userdialogs.h"

// The icons live in this library's resources; a static library needs them registered by hand.
static void initIconResources() {
    // The macro declares a function of its own and must be used outside any namespace, which is
    // why this helper stands before varrow opens.
    Q_INIT_RESOURCE(icons);
}

namespace varrow {

namespace {

// A label, an edit and a browse button on one row; the label's buddy is the edit.
QLineEdit* addPathRow(QFormLayout* form, const QString& caption, const QString& name, QToolButton*& browse) {
    // The row has no parent yet; adding it to the form at the end hands it over, and the edit and
    // the button go with it. The name is a suffix: "GameDir" gives edGameDir, btnGameDir and
    // lblGameDir.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("ed") + name);
    browse = new QToolButton;
    browse->setObjectName(QStringLiteral("btn") + name);
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(OptionsDialog::tr("Browse"));
    browse->setAccessibleName(OptionsDialog::tr("Browse"));
    layout->addWidget(edit, 1);
    layout->addWidget(browse);
    auto* label = new QLabel(caption);
    label->setObjectName(QStringLiteral("lbl") + name);
    // Set by hand, because the form makes a buddy only for a label passed as a string, and would
    // then pick the whole row and not the edit.
    label->setBuddy(edit);
    form->addRow(label, row);
    return edit;
}

}  // namespace

// The names are only marked for translation here and translated when the combo box is filled, so
// the table can be built once and shared. The ids have gaps, so a position in the table cannot
// stand in for an id.
const std::vector<OptionsDialog::Language>& OptionsDialog::languages() {
    // clang-format off
    static const std::vector<Language> table = {
        {QT_TR_NOOP("English"),    8},
        {QT_TR_NOOP("Dutch"),      7},
        {QT_TR_NOOP("French"),     10},
        {QT_TR_NOOP("German"),     11},
        {QT_TR_NOOP("Italian"),    15},
        {QT_TR_NOOP("Polish"),     18},
        {QT_TR_NOOP("Portuguese"), 19},
        {QT_TR_NOOP("Norwegian"),  22},
        {QT_TR_NOOP("Spanish"),    24},
        {QT_TR_NOOP("Swedish"),    30},
        {QT_TR_NOOP("Danish"),     32},
    };
    // clang-format on
    return table;
}

// Keeps a reference to the dialogs object, which therefore has to outlive this one.
// CustomizeWindowHint turns off the default title bar hints, so only those named here are asked
// for.
OptionsDialog::OptionsDialog(UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_dialogs(dialogs) {
    // Has to run before the window icon below is looked up by its resource path.
    initIconResources();
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/options.svg")));

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("pcOptions"));
    m_pages->addTab(createGeneralPage(), tr("&General"));
    m_pages->addTab(createColumnsPage(), tr("&Columns"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::RestoreDefaults);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    QPushButton* defaults = buttons->button(QDialogButtonBox::RestoreDefaults);
    defaults->setObjectName(QStringLiteral("btnRestoreDefaults"));
    defaults->setToolTip(tr("Set the settings of the page shown back to their defaults"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This button has the reset role, which triggers neither accepted nor rejected, so it needs a
    // connection of its own and the dialog stays open after a click.
    connect(defaults, &QPushButton::clicked, this, &OptionsDialog::restoreDefaults);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buttons);
    // The dialog keeps one size; it never shrinks below the designed client area.
    setFixedSize(sizeHint().expandedTo(QSize(329, 321)));
}

// Defined here because the header only declares DiscoverySources, and the unique_ptr needs the
// complete type to delete it.
OptionsDialog::~OptionsDialog() = default;

QWidget* OptionsDialog::createGeneralPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsGeneral"));
    auto* form = new QFormLayout(page);
    // Fields grow to the full width and each label goes above its field, which leaves a long path
    // the whole line.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);

    // One variable serves all three rows. Each addPathRow call overwrites it, so a button must be
    // connected before the next row is made.
    QToolButton* browse = nullptr;
    m_gameDir = addPathRow(form, tr("Game Directory:"), QStringLiteral("GameDir"), browse);
    connect(browse, &QToolButton::clicked, this, &OptionsDialog::chooseGameDir);
    m_saveDir = addPathRow(form, tr("Save Directory:"), QStringLiteral("SaveDir"), browse);
    connect(browse, &QToolButton::clicked, this, &OptionsDialog::chooseSaveDir);
    m_langDb = addPathRow(form, tr("Language Database:"), QStringLiteral("LangDB"), browse);
    connect(browse, &QToolButton::clicked, this, &OptionsDialog::chooseLangDb);

    m_language = new IntegerComboBox;
    m_language->setObjectName(QStringLiteral("cmbLanguage"));
    m_language->setSorted(true);
    // Each entry carries its id, and fill and apply work by id, so sorting the entries does not
    // affect which language is stored.
    for (const Language& language : languages()) m_language->addItem(tr(language.name), language.id);
    auto* languageLabel = new QLabel(tr("Language:"));
    languageLabel->setObjectName(QStringLiteral("lblLanguage"));
    languageLabel->setBuddy(m_language);
    form->addRow(languageLabel, m_language);

    m_loadLangDb = new QCheckBox(tr("Load Language Database"));
    m_loadLangDb->setObjectName(QStringLiteral("cbLoadLangDB"));
    form->addRow(m_loadLangDb);
    return page;
}

QWidget* OptionsDialog::createColumnsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsColumns"));
    auto* layout = new QVBoxLayout(page);
    m_columns = new QListWidget;
    m_columns->setObjectName(QStringLiteral("lbColumns"));
    m_columns->setUniformItemSizes(true);
    m_defaultColumns = new QCheckBox(tr("Use Default Columns"));
    m_defaultColumns->setObjectName(QStringLiteral("cbDefaultColumns"));
    // The signal also fires when code changes the box, so restoreDefaults enables the list again
    // just by unticking it.
    connect(m_defaultColumns, &QCheckBox::toggled, this, &OptionsDialog::defaultColumnsToggled);
    layout->addWidget(m_columns, 1);
    layout->addWidget(m_defaultColumns);
    return page;
}

void OptionsDialog::fill(const OptionsValues& values, const QStringList& columnCaptions) {
    m_gameDir->setText(values.gameDir);
    m_saveDir->setText(values.saveDir);
    m_langDb->setText(values.langDb);
    m_language->selectId(values.languageId);
    m_loadLangDb->setChecked(values.loadLangDb);

    // The list is alphabetical, letter case ignored, as the user reads it; each item knows its column.
    m_columns->clear();
    // Kept for apply, which sizes its result by this count and then writes to it at the indexes
    // stored in the items.
    m_columnCount = static_cast<int>(columnCaptions.size());
    std::vector<int> order(m_columnCount);
    std::iota(order.begin(), order.end(), 0);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Captions "Name", "Age", "club" start as 0, 1, 2 and come out as 1, 2, 0. The sort is stable,
    // so equal captions stay in column order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return collator.compare(columnCaptions[a], columnCaptions[b]) < 0;
    });
    for (const int column : order) {
        auto* item = new QListWidgetItem(columnCaptions[column]);
        item->setData(Qt::UserRole, column);
        // Columns past the end of the vector count as hidden: with 20 captions and 15 flags,
        // columns 15 to 19 come out unticked.
        const bool visible =
            column < static_cast<int>(values.columnVisible.size()) && values.columnVisible[column];
        item->setCheckState(visible ? Qt::Checked : Qt::Unchecked);
        // The Name column is always shown: its item cannot be unticked here.
        item->setFlags(column == 0 ? Qt::ItemIsUserCheckable
                                   : Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_columns->addItem(item);
    }
}

void OptionsDialog::apply(OptionsValues& values) const {
    values.gameDir = m_gameDir->text();
    values.saveDir = m_saveDir->text();
    values.langDb = m_langDb->text();
    values.languageId = m_language->selectedId();
    values.loadLangDb = m_loadLangDb->isChecked();

    // Makes the vector fit the captions last filled in, with all columns hidden, whatever size it
    // had before.
    values.columnVisible.assign(m_columnCount, false);
    if (m_defaultColumns->isChecked()) {
        // The smaller of the two counts keeps the writes inside the vector: 20 columns show 0 to
        // 9, while 6 columns show 0 to 5.
        for (int column = 0; column < std::min(defaultColumnCount, m_columnCount); ++column)
            values.columnVisible[column] = true;
        // While the box is ticked the ticks in the list are ignored.
        return;
    }
    for (int row = 0; row < m_columns->count(); ++row) {
        const QListWidgetItem* item = m_columns->item(row);
        const int column = item->data(Qt::UserRole).toInt();
        // The index is in range because fill created the items and the count from the same
        // captions.
        values.columnVisible[column] = item->checkState() == Qt::Checked;
    }
}

// Filling on every call overwrites whatever texts and ticks a cancelled use left in the widgets.
bool OptionsDialog::edit(OptionsValues& values, const QStringList& columnCaptions) {
    fill(values, columnCaptions);
    if (exec() != QDialog::Accepted) return false;
    apply(values);
    return true;
}

void OptionsDialog::chooseGameDir() {
    // The present text is handed over with the request, and an empty answer leaves it as it was.
    const QString dir = m_dialogs.existingDirectory(this, tr("Find Game Directory"), m_gameDir->text());
    if (!dir.isEmpty()) m_gameDir->setText(dir);
}

void OptionsDialog::chooseSaveDir() {
    const QString dir = m_dialogs.existingDirectory(this, tr("Find Save Directory"), m_saveDir->text());
    if (!dir.isEmpty()) m_saveDir->setText(dir);
}

void OptionsDialog::chooseLangDb() {
    const QString file = m_dialogs.openFileName(this, tr("Find Language Database"), m_langDb->text(),
                                                tr("Language Database (lang_db.dat)"));
    // The choice goes into the edit only; the caller's path changes when apply runs.
    if (!file.isEmpty()) m_langDb->setText(file);
}

void OptionsDialog::setDiscoverySources(const DiscoverySources& sources) {
    // A copy is kept, so the caller's object need not outlive the call.
    m_sources = std::make_unique<DiscoverySources>(sources);
}

void OptionsDialog::restoreDefaults() {
    // The page is recognised by the object name createColumnsPage gives it. Renaming it in one
    // place only would make the button reset the General page from here.
    if (m_pages->currentWidget()->objectName() == QLatin1String("tsColumns")) {
        // The designed columns, ticked in the list, which the user may then change.
        m_defaultColumns->setChecked(false);
        for (int row = 0; row < m_columns->count(); ++row) {
            QListWidgetItem* item = m_columns->item(row);
            // The stored column index is tested and not the row, since rows 0 to 9 merely hold the
            // captions that come first in the alphabet.
            item->setCheckState(item->data(Qt::UserRole).toInt() < defaultColumnCount ? Qt::Checked
                                                                                      : Qt::Unchecked);
        }
        return;
    }
    // What a first run finds: the folders and the language database discovered, English.
    Settings defaults;
    // The defaults are worked out in a local object that is dropped afterwards; only the widgets
    // take them over.
    defaults.discover(m_sources ? *m_sources : Settings::systemSources());
    m_gameDir->setText(defaults.gameDir);
    m_saveDir->setText(defaults.saveDir);
    m_langDb->setText(defaults.langDb);
    m_language->selectId(defaults.languageId);
    m_loadLangDb->setChecked(defaults.loadLangDb);
}

// The items keep their ticks while the list is disabled, so unticking the box brings the user's
// own choice back.
void OptionsDialog::defaultColumnsToggled(bool checked) {
    m_columns->setEnabled(!checked);
}

}  // namespace varrow
