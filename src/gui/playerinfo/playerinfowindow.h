#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "core/model/playerinfo.h"

Q_MOC_INCLUDE("core/model/person.h")

class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace varrow {

class Club;
class EarlierSave;
class Person;
class SaveGameDatabase;
class AttributeGroupBox;
class InfoGroupBox;

// Everything Varrow knows about one player: the header lines, five pages of attributes, positions,
// abilities and personality, and the overview with his contracts. Read-only; made once and filled
// again for every player, keeping the page that was shown last.
class PlayerInfoWindow : public QDialog {
    Q_OBJECT

public:
    explicit PlayerInfoWindow(QWidget* parent = nullptr);

    // Fills the window for the player and shows it modally.
    void showPlayer(Person& player, const SaveGameDatabase& game);
    // Opens the window only when exactly one player is selected; true when it was opened.
    bool showSelected(const std::vector<Person*>& selected, const SaveGameDatabase& game);
    // Fills every control without showing the window.
    void fill(Person& player, const SaveGameDatabase& game);
    // The earlier save whose changes the rows show beside their values (not owned; nullptr for none).
    void setChangesSince(const EarlierSave* earlier) { m_earlier = earlier; }
    // The club of the user's manager (nullptr: none), for the "Your best here" line under the header.
    void setMyClub(const Club* club) { m_myClub = club; }

    QTabWidget* pages() const { return m_pages; }
    const AttributeGroupBox* group(InfoGroupId id) const { return m_groups[static_cast<size_t>(id)]; }
    QLabel* nameClubLabel() const { return m_nameClub; }
    QLabel* positionAgeLabel() const { return m_positionAge; }
    QLabel* yourBestHereLabel() const { return m_yourBestHere; }
    QPushButton* findSimilarButton() const { return m_findSimilar; }
    QLabel* loanLabel() const { return m_loan; }
    QLabel* protectionLabel() const { return m_protection; }
    InfoGroupBox* overviewBox() const { return m_overview; }
    InfoGroupBox* contractsBox() const { return m_contracts; }

signals:
    // The user asked for the players most like this one; the window has closed.
    void findSimilarRequested(varrow::Person* player);

private:
    void placeGoalkeeping(bool goalkeeperLayout);

    const EarlierSave* m_earlier = nullptr;
    QLabel* m_nameClub;
    QLabel* m_positionAge;
    QLabel* m_yourBestHere;
    QTabWidget* m_pages;
    QVBoxLayout* m_profileFirst;
    QVBoxLayout* m_hiddenFirst;
    std::array<AttributeGroupBox*, InfoGroupCount> m_groups{};
    QLabel* m_loan;
    QLabel* m_protection;
    InfoGroupBox* m_overview;
    InfoGroupBox* m_contracts;
    QPushButton* m_findSimilar;
    const Club* m_myClub = nullptr;
    Person* m_player = nullptr;
};

}  // namespace varrow
