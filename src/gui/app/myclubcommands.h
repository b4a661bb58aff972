#pragma once

#include <QObject>
#include <vector>

#include "core/model/humanmanagers.h"

class QAction;
class QMenu;
class QPoint;

namespace varrow {

class Club;
class CompareWindow;
class MainWindow;
class Person;
class PlayerInfoWindow;

// The window's commands around the user's own club and players like one: Search > My Squad (a
// submenu naming each manager as "Manager (Club)" when the game has several), the club beside the
// game in the status bar, the list's context menu with Find Similar Players and "Within my search
// criteria", and the club the player window and Compare measure against. In a game without a human
// manager who has a club, none of it shows.
class MyClubCommands : public QObject {
    Q_OBJECT
public:
    // The two windows may be null (tests of the main window alone).
    MyClubCommands(MainWindow& window, PlayerInfoWindow* playerInfo, CompareWindow* compare);

    // The human managers of the open game who have a club, and the one whose club is "mine": the
    // first, or the one last chosen under My Squad.
    const std::vector<HumanManager>& managers() const { return m_managers; }
    const Club* myClub() const;

    QAction* mySquadAction() const { return m_mySquad; }
    QMenu* mySquadMenu() const { return m_mySquadMenu; }
    QAction* findSimilarAction() const { return m_findSimilar; }
    QAction* withinCriteriaAction() const { return m_withinCriteria; }
    // The list's context menu, as a right click on a row shows it.
    QMenu* contextMenu() const { return m_contextMenu; }

public slots:
    // Lists every squad of the manager's club (an index into managers()) and makes it "my club".
    void showMySquad(int manager);
    // Lists the players most like him, most alike first, within the search criteria when asked to.
    void findSimilar(varrow::Person* player);
    // Find Similar Players for the one selected row.
    void findSimilarToSelected();

private:
    // The open game changed: its managers, the menu entries, the status bar and the windows.
    void gameChanged();
    void updateActions();
    void showClubInStatus();
    void showContextMenu(const QPoint& position);
    // The list was filled by one of these commands.
    void listFilled();

    MainWindow& m_window;
    PlayerInfoWindow* m_playerInfo;
    CompareWindow* m_compare;
    std::vector<HumanManager> m_managers;
    int m_chosen = 0;
    QAction* m_mySquad;
    QMenu* m_mySquadMenu;
    QAction* m_findSimilar;
    QAction* m_withinCriteria;
    QMenu* m_contextMenu;
};

}  // namespace varrow
