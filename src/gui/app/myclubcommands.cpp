/*
 * Sets up the menu entries that list the user's own club and the players similar to a chosen one,
 * in the Search menu and in the player list's context menu. A change of game rebuilds the list of
 * managers with a club, and the chosen index into it decides which club goes to the player and
 * compare windows, the status bar and the list. The commands that fill the list end in one shared
 * step that refreshes the player count and the similar-players entry. That entry also depends on
 * the selection, so it is worked out again whenever the selection changes.
 */
#include "gui/app/myclubcommands.h"

#include <QAction>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "core/game/savegamedatabase.h"
#include "core/model/club.h"
#include "core/model/personcontainer.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "core/search/similarplayers.h"
#include "gui/app/mainwindow.h"
#include "gui/app/playerlistview.h"
#include "gui/playerinfo/comparewindow.h"
#include "gui/playerinfo/playerinfowindow.h"
#include "gui/widgets/statusbar.h"

namespace varrow {

MyClubCommands::MyClubCommands(MainWindow& window, PlayerInfoWindow* playerInfo, CompareWindow* compare)
    : QObject(&window),
      m_window(window),
      m_playerInfo(playerInfo),
      m_compare(compare),
      m_mySquad(new QAction(tr("My &Squad"), this)),
      m_mySquadMenu(new QMenu(tr("My &Squad"), &window)),
      m_findSimilar(new QAction(tr("Find S&imilar Players"), this)),
      m_withinCriteria(new QAction(tr("Within my search criteria"), this)),
      m_contextMenu(new QMenu(&window)) {
    m_mySquad->setObjectName(QStringLiteral("acMySquad"));
    m_mySquad->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    m_mySquad->setToolTip(tr("List Every Squad Of Your Club"));
    // The chosen index is read when the action fires, so it follows the last choice made and not
    // the value it had at connection time.
    connect(m_mySquad, &QAction::triggered, this, [this] { showMySquad(m_chosen); });
    m_mySquadMenu->setObjectName(QStringLiteral("mnuMySquad"));
    m_findSimilar->setObjectName(QStringLiteral("acFindSimilar"));
    m_findSimilar->setToolTip(tr("List The Players Most Like The Selected One"));
    connect(m_findSimilar, &QAction::triggered, this, &MyClubCommands::findSimilarToSelected);
    m_withinCriteria->setObjectName(QStringLiteral("acWithinCriteria"));
    m_withinCriteria->setCheckable(true);
    m_withinCriteria->setToolTip(tr("Find similar players only among those the Player Search criteria find"));
    m_contextMenu->setObjectName(QStringLiteral("pmnuPlayers"));
    m_contextMenu->addAction(m_findSimilar);
    m_contextMenu->addAction(m_withinCriteria);

    // Search > My Squad after Team Search; Find Similar Players and its check box after Compare.
    if (QMenu* search = window.menuBar()->findChild<QMenu*>(QStringLiteral("mnuSearch"))) {
        const QList<QAction*> actions = search->actions();
        // With actions A, B, C the two entries end up as A, B, My Squad, the submenu, C. With two
        // actions or fewer the pointer stays null, and inserting before null appends at the end.
        QAction* afterTeamSearch = actions.size() > 2 ? actions[2] : nullptr;
        search->insertAction(afterTeamSearch, m_mySquad);
        search->insertMenu(afterTeamSearch, m_mySquadMenu);
        // The same two action objects sit in both menus, so their enabled and checked states are
        // shared and need setting only once.
        search->addAction(m_findSimilar);
        search->addAction(m_withinCriteria);
    }

    PlayerListView& list = window.playerList();
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&list, &QWidget::customContextMenuRequested, this, &MyClubCommands::showContextMenu);
    // This binds to the selection model the list has now. Giving the list another model later
    // would replace it, and this connection would no longer fire.
    connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MyClubCommands::updateActions);
    connect(&window, &MainWindow::databaseRebound, this, &MyClubCommands::gameChanged);
    if (m_playerInfo)
        connect(m_playerInfo, &PlayerInfoWindow::findSimilarRequested, this, &MyClubCommands::findSimilar);
    // Called once by hand, so the entries get their first state without waiting for a game to be
    // opened.
    gameChanged();
}

const Club* MyClubCommands::myClub() const {
    // Without managers the index is 0 and 0 < 0 fails, so the answer is null and not a read past
    // the end.
    return m_chosen >= 0 && m_chosen < static_cast<int>(m_managers.size())
               ? m_managers[static_cast<size_t>(m_chosen)].club
               : nullptr;
}

void MyClubCommands::gameChanged() {
    // The entries hold pointers to people and clubs of the old game, so they go first; with no
    // game loaded the list simply stays empty.
    m_managers.clear();
    m_chosen = 0;
    if (m_window.gameLoaded())
        for (const HumanManager& manager : findHumanManagers(*m_window.database().people))
            if (manager.club) m_managers.push_back(manager);

    // Clearing deletes the entries the menu owns, and with them the lambdas that hold indexes into
    // the old manager list.
    m_mySquadMenu->clear();
    for (size_t i = 0; i < m_managers.size(); ++i) {
        const HumanManager& manager = m_managers[i];
        QAction* entry = m_mySquadMenu->addAction(
            QStringLiteral("%1 (%2)").arg(manager.person->displayName(), manager.club->name));
        // With several managers the plain action is hidden and disabled, so the first entry
        // carries its keys and the shortcut still works.
        if (i == 0) entry->setShortcut(m_mySquad->shortcut());
        connect(entry, &QAction::triggered, this, [this, i] { showMySquad(static_cast<int>(i)); });
    }
    // One manager: one entry. Several: a submenu that names each.
    m_mySquad->setVisible(m_managers.size() == 1);
    m_mySquad->setEnabled(m_managers.size() == 1);
    m_mySquadMenu->menuAction()->setVisible(m_managers.size() > 1);

    if (m_playerInfo) m_playerInfo->setMyClub(myClub());
    if (m_compare) m_compare->setMyClub(myClub());
    // The window names the new game in the status bar once the load is over; the club goes beside it.
    QTimer::singleShot(0, this, &MyClubCommands::showClubInStatus);
    updateActions();
}

// The name loses its folder and its last suffix only: "games/my.save.dat" gives "my.save", then a
// dash and the club. The call from gameChanged is deferred, so the loaded state is tested again
// here.
void MyClubCommands::showClubInStatus() {
    if (!m_window.gameLoaded()) return;
    QString text = QFileInfo(m_window.database().fileName).completeBaseName();
    if (const Club* club = myClub()) text += QStringLiteral(" \u2014 ") + club->name;
    m_window.varrowStatusBar().setStatus(text);
}

void MyClubCommands::updateActions() {
    // The limit of 1 lets the count stop at the second row, so a long selection costs no more than
    // a short one; a result of 2 means "more than one".
    m_findSimilar->setEnabled(m_window.gameLoaded() && m_window.playerList().selectedRowCount(1) == 1);
}

void MyClubCommands::showContextMenu(const QPoint& position) {
    PlayerListView& list = m_window.playerList();
    const QModelIndex index = list.indexAt(position);
    if (!index.isValid()) return;
    // A right click on a row outside the selection selects that row, as file managers do.
    if (!list.selectionModel()->isRowSelected(index.row(), QModelIndex()))
        list.selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    updateActions();
    // The position is relative to the viewport, as indexAt expects, so it is the viewport that
    // maps it to the screen.
    m_contextMenu->popup(list.viewport()->mapToGlobal(position));
}

void MyClubCommands::showMySquad(int manager) {
    if (manager < 0 || manager >= static_cast<int>(m_managers.size())) return;
    // Stored before anything else, because the myClub calls below and in showClubInStatus read it.
    m_chosen = manager;
    if (m_playerInfo) m_playerInfo->setMyClub(myClub());
    if (m_compare) m_compare->setMyClub(myClub());
    showClubInStatus();
    // The club cannot be null here: the index passed the range check, and gameChanged keeps only
    // managers who have one.
    m_window.sources().fillFromClub(myClub());
    listFilled();
}

void MyClubCommands::findSimilarToSelected() {
    // Two or more selected rows give an empty vector, so the size test covers both no selection
    // and too large a one.
    const std::vector<Person*> selected = m_window.playerList().selectedPlayers(1);
    if (selected.size() == 1) findSimilar(selected.front());
}

void MyClubCommands::findSimilar(Person* player) {
    if (!player || !m_window.gameLoaded()) return;
    // Whatever the fill does to the status text, the text from before it is put back afterwards.
    const QString kept = m_window.varrowStatusBar().status();
    m_window.sources().fillSimilar(*player, DefaultSimilarCount, m_withinCriteria->isChecked());
    m_window.varrowStatusBar().setStatus(kept);
    // Done after the fill, since showing a column also fits its width to the texts now in the
    // list.
    m_window.playerList().setColumnVisible(SimilarityColumn, true);
    listFilled();
}

void MyClubCommands::listFilled() {
    m_window.varrowStatusBar().setPbText(tr("%n Players Found", nullptr, m_window.search().count()));
    updateActions();
}

}  // namespace varrow
