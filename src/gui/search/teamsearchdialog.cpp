#include "gui/search/teamsearchdialog.h"

#include <QComboBox>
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
constexpr int ControlWidth = 169;
constexpr int ListHeight = 137;
constexpr QSize ButtonSize(81, 25);
}  // namespace

TeamSearchDialog::TeamSearchDialog(TeamSearch& teamSearch, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_teamSearch(teamSearch) {
    setObjectName(QStringLiteral("frmTeamSearch"));
    setWindowTitle(QStringLiteral("Team Search"));
    setModal(true);

    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("edClubSearch"));
    m_search->setFixedWidth(ControlWidth);
    m_search->setPlaceholderText(QStringLiteral("Club name"));

    m_clubs = new ClubListModel(m_teamSearch, this);
    m_clubList = new QListView;
    m_clubList->setObjectName(QStringLiteral("lbClubList"));
    m_clubList->setFixedSize(ControlWidth, ListHeight);
    m_clubList->setUniformItemSizes(true);
    m_clubList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_clubList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_clubList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_clubList->setModel(m_clubs);
    m_clubList->installEventFilter(this);

    auto* squadLabel = new QLabel(QStringLiteral("Squad:"));
    squadLabel->setObjectName(QStringLiteral("lblSquad"));
    m_squads = new QComboBox;
    m_squads->setObjectName(QStringLiteral("cmbSquad"));
    m_squads->setFixedWidth(ControlWidth);
    squadLabel->setBuddy(m_squads);

    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setFixedSize(ButtonSize);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setFixedSize(ButtonSize);
    m_cancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_search);
    layout->addWidget(m_clubList);
    layout->addWidget(squadLabel);
    layout->addWidget(m_squads);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_squads, m_ok);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_search);
    setTabOrder(m_search, m_clubList);

    connect(m_search, &QLineEdit::textChanged, this, &TeamSearchDialog::searchTextChanged);
    connect(m_clubList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { clubRowChanged(m_clubList->selectionModel()->selectedRows().value(0)); });
    connect(m_clubList, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) accept();
    });
    connect(m_squads, &QComboBox::currentIndexChanged, this, &TeamSearchDialog::squadChosen);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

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
    m_clubs->refresh();
    showSelection();
}

void TeamSearchDialog::clubRowChanged(const QModelIndex& current) {
    if (m_showing) return;
    const int row = current.isValid() ? current.row() : -1;
    if (row == m_teamSearch.selectedClubRow()) return;
    m_teamSearch.selectClubRow(row);
    showSelection();
}

void TeamSearchDialog::squadChosen(int index) {
    if (!m_showing) m_teamSearch.selectSquad(index);
}

void TeamSearchDialog::showState() {
    const bool showing = std::exchange(m_showing, true);
    if (m_search->text() != m_teamSearch.searchText()) m_search->setText(m_teamSearch.searchText());
    m_clubs->refresh();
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
        m_clubList->selectionModel()->clear();
    }
    m_squads->clear();
    for (const TeamSearch::Squad& squad : m_teamSearch.squads()) m_squads->addItem(squad.text);
    m_squads->setCurrentIndex(m_teamSearch.selectedSquadIndex());
    m_showing = showing;
}

}  // namespace varrow
