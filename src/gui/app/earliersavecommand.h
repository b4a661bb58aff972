#pragma once

#include <QObject>
#include <memory>

class QAction;

namespace varrow {

class EarlierSave;
class MainWindow;
class PlayerInfoWindow;
class UserDialogs;

// File > Compare With Earlier Save...: reads an earlier save of the open game and counts every listed
// player's changes since then, in the list's change columns, the "Ability grown by" criterion and the
// player window. Only a few values of each player are kept of the earlier save. A save of another game
// is refused and the comparison in place stays; loading a game ends the comparison.
class EarlierSaveCommand : public QObject {
    Q_OBJECT
public:
    // Made as a child of the window, which it must not outlive. The player window may be null (tests of
    // the main window alone).
    EarlierSaveCommand(MainWindow& window, UserDialogs& dialogs, PlayerInfoWindow* playerInfo);
    ~EarlierSaveCommand() override;

    QAction* action() const { return m_action; }
    // The save the changes are counted from; nullptr while nothing is compared.
    const EarlierSave* earlierSave() const { return m_earlier.get(); }

public slots:
    // Asks for the earlier save, in the folder of the games.
    void chooseEarlierSave();
    // Compares the open game with the saved game fileName.
    void compareWith(const QString& fileName);

private:
    void gameChanged();
    void setEarlierSave(std::unique_ptr<EarlierSave> earlier);

    MainWindow& m_window;
    UserDialogs& m_dialogs;
    PlayerInfoWindow* m_playerInfo;
    QAction* m_action;
    std::unique_ptr<EarlierSave> m_earlier;
};

}  // namespace varrow
