/*
 * Puts a team search on screen and passes the user's input straight on to it. Typed text or a
 * chosen club row goes to m_teamSearch first, and the selection and squads on screen are then read
 * back from there; a chosen squad is only passed on. Refilling the widgets makes them emit the
 * same signals as the user does, so showState and showSelection raise m_showing while they work
 * and the slots ignore what arrives meanwhile. OK and Cancel only decide the result of run, since
 * the edits are already in the team search by then.
 */
#include "gui/search/teamsearchdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "core/search/teamsearch.h"
#include "gui/search/clublistmodel.h"

namespace varrow {

namespace {
// The club list shows this many rows before it scrolls; the controls are wide enough for this many
// characters of a club's name.
constexpr int VisibleClubRows = 8;
constexpr int NameCharacters = 24;
}  // namespace

TeamSearchDialog::TeamSearchDialog(TeamSearch& teamSearch, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_teamSearch(teamSearch) {
    setObjectName(QStringLiteral("frmTeamSearch"));
    setWindowTitle(tr("Team Search"));
    setModal(true);
    setSizeGripEnabled(true);

    auto* searchLabel = new QLabel(tr("&Club:"));
    searchLabel->setObjectName(QStringLiteral("lblClubSearch"));
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("edClubSearch"));
    m_search->setPlaceholderText(tr("Club name"));
    m_search->setToolTip(tr("The clubs whose names contain the text typed are listed as you type"));
    searchLabel->setBuddy(m_search);

    m_clubs = new ClubListModel(m_teamSearch, this);
    m_clubList = new QListView;
    m_clubList->setObjectName(QStringLiteral("lbClubList"));
    m_clubList->setAccessibleName(tr("Clubs"));
    m_clubList->setMinimumWidth(m_clubList->fontMetrics().averageCharWidth() * NameCharacters);
    // The frame is counted twice, for top and bottom: with a line spacing of 16 and a frame of 1
    // the minimum is 16 * 8 + 2 = 130 pixels.
    m_clubList->setMinimumHeight(m_clubList->fontMetrics().lineSpacing() * VisibleClubRows +
                                 2 * m_clubList->frameWidth());
    m_clubList->setUniformItemSizes(true);
    m_clubList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_clubList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_clubList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_clubList->setModel(m_clubs);
    m_clubList->installEventFilter(this);

    auto* squadLabel = new QLabel(tr("S&quad:"));
    squadLabel->setObjectName(QStringLiteral("lblSquad"));
    m_squads = new QComboBox;
    m_squads->setObjectName(QStringLiteral("cmbSquad"));
    squadLabel->setBuddy(m_squads);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    // Enter in the edit or the list takes the selected club: only OK is ever the default button.
    m_cancel->setAutoDefault(false);
    m_ok->setAutoDefault(false);
    m_ok->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(searchLabel);
    layout->addWidget(m_search);
    layout->addWidget(m_clubList, 1);
    layout->addWidget(squadLabel);
    layout->addWidget(m_squads);
    layout->addWidget(buttons);

    // Tab order needs the widgets in one window, so it is set after the layout has adopted them.
    // The chain starts at the squads and ends at the club list.
    setTabOrder(m_squads, m_ok);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_search);
    setTabOrder(m_search, m_clubList);

    connect(m_search, &QLineEdit::textChanged, this, &TeamSearchDialog::searchTextChanged);
    // setModel gave the view a new selection model, so this connection must come after it. With no
    // row selected, value(0) yields an invalid index, which clubRowChanged turns into -1.
    connect(m_clubList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { clubRowChanged(m_clubList->selectionModel()->selectedRows().value(0)); });
    connect(m_clubList, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) accept();
    });
    connect(m_squads, &QComboBox::currentIndexChanged, this, &TeamSearchDialog::squadChosen);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    showState();
}

bool TeamSearchDialog::run() {
    showState();
    return exec() == QDialog::Accepted;
}

void TeamSearchDialog::reset() {
    showState();
}

void TeamSearchDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_search->setFocus();
}

bool TeamSearchDialog::eventFilter(QObject* watched, QEvent* event) {
    // Entering the club list (Tab, a click) selects its first club; the window getting the focus back
    // is no entering.
    if (watched == m_clubList && event->type() == QEvent::FocusIn && isVisible()) {
        // Returning from another window or closing a popup leaves the list as it was, and a club
        // that is already selected is kept.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            m_teamSearch.selectedClubRow() == -1 && !m_teamSearch.matchingClubs().empty()) {
            m_teamSearch.selectFirstClub();
            showSelection();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TeamSearchDialog::searchTextChanged(const QString& text) {
    if (m_showing) return;
    m_teamSearch.setSearchText(text);
    // The model must be refreshed before showSelection, which looks up the selected row in it.
    m_clubs->refresh();
    showSelection();
}

void TeamSearchDialog::clubRowChanged(const QModelIndex& current) {
    if (m_showing) return;
    const int row = current.isValid() ? current.row() : -1;
    // Stops here when the team search already has this row, so its squads are not refilled for
    // nothing.
    if (row == m_teamSearch.selectedClubRow()) return;
    m_teamSearch.selectClubRow(row);
    showSelection();
}

void TeamSearchDialog::squadChosen(int index) {
    if (!m_showing) m_teamSearch.selectSquad(index);
}

void TeamSearchDialog::showState() {
    const bool showing = std::exchange(m_showing, true);
    // Setting equal text again would still move the cursor to the end, so it is left alone.
    if (m_search->text() != m_teamSearch.searchText()) m_search->setText(m_teamSearch.searchText());
    m_clubs->refresh();
    // Puts back the earlier value rather than false, so a call made while the flag is already
    // raised does not lower it too soon.
    m_showing = showing;
    showSelection();
}

void TeamSearchDialog::showSelection() {
    const bool showing = std::exchange(m_showing, true);
    const int row = m_teamSearch.selectedClubRow();
    if (row >= 0) {
        const QModelIndex index = m_clubs->index(row);
        m_clubList->setCurrentIndex(index);
        m_clubList->scrollTo(index);
    } else {
        // Clears the current index as well as the selection, so no row stays marked as current.
        m_clubList->selectionModel()->clear();
    }
    m_squads->clear();
    for (const TeamSearch::Squad& squad : m_teamSearch.squads()) m_squads->addItem(squad.text);
    // Comes last because adding the first item to an empty combo box selects it; an index of -1
    // leaves the box showing nothing.
    m_squads->setCurrentIndex(m_teamSearch.selectedSquadIndex());
    m_showing = showing;
}

}  // namespace varrow
