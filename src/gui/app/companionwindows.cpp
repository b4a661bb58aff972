/*
 * Connects the main window's commands to the windows they open, all in the constructor. Two
 * callbacks handed to the main window run the search windows and return their results; its signals
 * drive the player windows and the refill after a load. The player lambdas ask for the database at
 * each request, so they follow a newly loaded game.
 */
#include "gui/app/companionwindows.h"

#include "core/search/resultsources.h"
#include "gui/app/earliersavecommand.h"
#include "gui/app/mainwindow.h"
#include "gui/app/myclubcommands.h"
#include "gui/playerinfo/comparewindow.h"
#include "gui/playerinfo/playerinfowindow.h"
#include "gui/search/criteriawindow.h"
#include "gui/search/teamsearchdialog.h"

namespace varrow {

CompanionWindows::CompanionWindows(MainWindow& window, UserDialogs& dialogs)
    : QObject(&window),
      m_window(window),
      m_criteria(new CriteriaWindow(window.sources().filter(), dialogs, &window)),
      m_teamSearch(new TeamSearchDialog(window.sources().teamSearch(), &window)),
      m_playerInfo(new PlayerInfoWindow(&window)),
      m_compare(new CompareWindow(&window)) {
    m_criteria->setCriteriaDir(window.settings().criteriaDir);
    m_criteria->reloadLists();
    m_criteria->setWriteGuard(&window.writeGuard());
    window.setCriteriaEditor([this](SearchCriteria& criteria) {
        const bool confirmed = m_criteria->editCriteria(criteria);
        // The folder is stored whether or not the user confirmed, so a change of folder outlasts a
        // cancelled edit.
        m_window.settings().criteriaDir = m_criteria->criteriaDir();
        return confirmed;
    });
    window.setTeamSearchDialog([this] { return m_teamSearch->run(); });
    connect(&window, &MainWindow::databaseRebound, this, [this] {
        m_criteria->reloadLists();
        m_teamSearch->reset();
    });
    connect(&window, &MainWindow::playerInfoRequested, this,
            [this](Person* player) { m_playerInfo->showPlayer(*player, m_window.database()); });
    connect(&window, &MainWindow::compareRequested, this, [this](const std::vector<Person*>& players) {
        m_compare->showPlayers(players, m_window.database());
    });
    new MyClubCommands(window, m_playerInfo, m_compare);
    // The command makes the main window its parent, which deletes it, so no pointer is kept here.
    new EarlierSaveCommand(window, dialogs, m_playerInfo);
}

}  // namespace varrow
