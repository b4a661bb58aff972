#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "core/game/gamesession.h"
#include "core/model/person.h"
#include "core/search/playerfilter.h"
#include "gui/app/settings.h"

class QAction;
class QLineEdit;
class QMenu;
class QSettings;

namespace varrow {

class AboutBox;
class OptionsDialog;
class PlayerListView;
class ResultListModel;
class StatusBar;
class SaveGameDatabase;
class ResultList;
class ResultSources;
class UserDialogs;

// Varrow's one main window: it owns the loaded game and the result list, shows the players in a
// sortable list and the status bar, and runs every command of the File and Search menus. Settings
// are read from the store when the window is made and written back when it closes.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Shows the team search dialog modally; true when the user confirmed it.
    using ConfirmTeamSearch = std::function<bool()>;

    static constexpr int maxComparedPlayers = 4;

    MainWindow(QSettings& store, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    SaveGameDatabase& database() const { return m_session.database(); }
    GameSession& session() { return m_session; }
    ResultList& search() const { return *m_search; }
    ResultSources& sources() const { return *m_sources; }
    Settings& settings() { return m_settings; }
    PlayerListView& playerList() const { return *m_list; }
    // The quick filter's field above the list.
    QLineEdit& filterField() const { return *m_filter; }
    StatusBar& varrowStatusBar() const { return *m_statusBar; }
    // Whether a game is open. A failed load keeps the game that was open before it.
    bool gameLoaded() const { return m_session.isOpen(); }
    // The files of this run that nothing may be written over (the loaded game, the language database).
    WriteGuard& writeGuard() { return m_session.writeGuard(); }

    // Where the search windows plug in. The criteria window edits the filter's criteria before each
    // Player Search; without one, Player Search runs with the criteria as they are. The team search
    // dialog runs before each Team Search; without one, Team Search lists what is selected already.
    void setCriteriaEditor(PlayerFilter::ShowCriteria edit);
    void setTeamSearchDialog(ConfirmTeamSearch confirm);

    enum class FileUse { Read, Write };
    // Runs a command of the window or of one plugged into it; an error that leaves it is shown in a
    // message box, with the file the command worked on on a second line and, for a file read, why it
    // could not be read.
    void runCommand(const std::function<void()>& command, const QString& fileName = {},
                    FileUse use = FileUse::Read);

    // The column captions in column-index order, and which columns show (for the options dialog).
    QStringList columnCaptions() const;
    std::vector<bool> columnVisibility() const;
    // Shows exactly the columns marked; the Name column always shows.
    void setColumnVisibility(const std::vector<bool>& visible);

public slots:
    void loadGame();
    // Loads a saved game as Load Game does once a file is chosen.
    void loadGameFile(const QString& fileName);
    // Loads a saved game once the window is on screen, so that the user sees the window first and
    // then the load's steps and progress (a game named on the command line).
    void loadGameFileWhenShown(const QString& fileName);
    void loadShortlist();
    void saveShortlist();
    void exportList();
    void playerSearch();
    void teamSearch();
    void compare();
    // Opens the player window for the one selected row.
    void showPlayerInfo();
    // Puts the selected rows, under the visible columns and a header line, on the clipboard as
    // tab-separated text.
    void copyRows();
    void showOptions();
    void showAbout();
    // Writes the settings, with the window's placement and the column layout, to the store.
    void saveSettings();

signals:
    // A double click on the one selected row.
    void playerInfoRequested(varrow::Person* player);
    // Compare with two to four rows selected, in display order.
    void compareRequested(const std::vector<varrow::Person*>& players);
    // After every load that replaced the open game: the result list, the filter and the team search
    // are bound to the new database, so windows that show their lists must refill them.
    void databaseRebound();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createActions();
    void createMenus();
    void applyPlacement();
    void updateActions();
    void updateRecentGames();
    void loadPendingGame();
    void showCount();
    void showRowMenu(const QPoint& position);

    QSettings& m_store;
    UserDialogs& m_dialogs;
    Settings m_settings;
    // Declared before the search object, which refers to its game and so goes first.
    GameSession m_session;
    std::unique_ptr<ResultList> m_search;
    std::unique_ptr<ResultSources> m_sources;
    ResultListModel* m_model = nullptr;
    PlayerListView* m_list = nullptr;
    QLineEdit* m_filter = nullptr;
    StatusBar* m_statusBar = nullptr;
    ConfirmTeamSearch m_confirmTeamSearch;
    // The file of the last load, preselected in the Load Game dialog.
    QString m_lastGame;
    // A game to load once the window shows.
    QString m_pendingGame;

    QAction* m_loadGame = nullptr;
    QAction* m_loadShortlist = nullptr;
    QAction* m_save = nullptr;
    QAction* m_export = nullptr;
    QAction* m_options = nullptr;
    QAction* m_exit = nullptr;
    QAction* m_playerSearch = nullptr;
    QAction* m_teamSearch = nullptr;
    QAction* m_compare = nullptr;
    QAction* m_about = nullptr;
    QAction* m_playerInfo = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_findFilter = nullptr;
    QMenu* m_rowMenu = nullptr;
    QMenu* m_recentGames = nullptr;
    // Made at their first use and kept, so that they keep their state between uses.
    OptionsDialog* m_optionsDialog = nullptr;
    AboutBox* m_aboutBox = nullptr;
};

}  // namespace varrow
