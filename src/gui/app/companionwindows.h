#pragma once

#include <QObject>

namespace varrow {

class CompareWindow;
class CriteriaWindow;
class MainWindow;
class PlayerInfoWindow;
class TeamSearchDialog;
class UserDialogs;

// The windows the main window's commands open: the criteria window before a Player Search, the team
// search dialog before a Team Search, the player information window on a double click and the compare
// window for Compare. Each is made once and keeps its state between uses; after every load the search
// windows refill their lists from the new game. The program makes one; widget tests of the main window
// leave it out and drive the commands directly.
class CompanionWindows : public QObject {
    Q_OBJECT
public:
    CompanionWindows(MainWindow& window, UserDialogs& dialogs);

private:
    MainWindow& m_window;
    CriteriaWindow* m_criteria;
    TeamSearchDialog* m_teamSearch;
    PlayerInfoWindow* m_playerInfo;
    CompareWindow* m_compare;
};

}  // namespace varrow
