#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListView;
class QPushButton;

namespace varrow {

class ClubListModel;
class TeamSearch;

// The team search dialog: the clubs whose names contain the text typed, and the squads of the club
// selected ("All Squads" or one team). It shows and edits the team search's state, which stays from
// one use to the next until a game is loaded.
class TeamSearchDialog : public QDialog {
    Q_OBJECT

public:
    explicit TeamSearchDialog(TeamSearch& teamSearch, QWidget* parent = nullptr);

    // Runs the dialog modally; true when the user confirmed with OK (or a double click on a club).
    bool run();
    // The team search was bound to a newly loaded game: show its rebuilt club list, with nothing
    // selected and no squads.
    void reset();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void searchTextChanged(const QString& text);
    void clubRowChanged(const QModelIndex& current);
    void squadChosen(int index);

private:
    // Shows the team search's state: text, clubs, the selected club, the squads and the selected one.
    void showState();
    void showSelection();

    TeamSearch& m_teamSearch;
    ClubListModel* m_clubs = nullptr;
    QLineEdit* m_search = nullptr;
    QListView* m_clubList = nullptr;
    QComboBox* m_squads = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_showing = false;
};

}  // namespace varrow
