#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QPushButton;
class QTableWidget;

namespace varrow {

class Club;
class Person;
class SaveGameDatabase;
struct PlayerInfo;

// Two to four players side by side: the header facts, every attribute, the position ratings,
// abilities, reputations, scout ratings, value and wage, the best value of each row marked.
class CompareWindow : public QDialog {
    Q_OBJECT

public:
    explicit CompareWindow(QWidget* parent = nullptr);

    // Fills the table for the players and shows it modally.
    void showPlayers(const std::vector<Person*>& players, const SaveGameDatabase& game);
    // Fills the table without showing the window.
    void fill(const std::vector<Person*>& players, const SaveGameDatabase& game);
    // Sizes the window to the filled table, at most nine tenths of the screen.
    void fitToTable();
    // The club of the user's manager (nullptr: none): "Add My Best" adds its best player in the first
    // player's position group while fewer than four are shown.
    void setMyClub(const Club* club) { m_myClub = club; }
    QPushButton* addMyBestButton() const { return m_addMyBest; }

    QTableWidget* table() const { return m_table; }
    // The table row with this caption under the section (a group title, "Player" or "Contract").
    int rowOf(const QString& section, const QString& caption) const;
    // Whether the cell carries the best-value mark.
    bool isMarkedBest(int row, int column) const;

private:
    struct Cell {
        QString text;
        double number = 0;
        bool comparable = false;
    };
    struct Row {
        QString section;
        QString caption;
        std::vector<Cell> cells;
        // The lowest value is the best (a reversed attribute, or the wage to pay).
        bool lowerIsBetter = false;
        // Attributes are written in the colour of their band, as in the player window.
        bool banded = false;
    };

    void addSection(const QString& title);
    void addRow(const Row& row);
    // The player "Add My Best" would add; nullptr when there is none or no room.
    Person* myBest() const;
    void addMyBest();

    QTableWidget* m_table;
    QPushButton* m_addMyBest;
    const Club* m_myClub = nullptr;
    const SaveGameDatabase* m_game = nullptr;
    std::vector<Person*> m_players;
    std::vector<std::pair<QString, QString>> m_rowKeys;
};

}  // namespace varrow
