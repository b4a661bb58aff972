#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "core/model/playerinfo.h"

class QLabel;
class QTabWidget;
class QVBoxLayout;

namespace varrow {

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

    QTabWidget* pages() const { return m_pages; }
    const AttributeGroupBox* group(InfoGroupId id) const { return m_groups[static_cast<size_t>(id)]; }
    QLabel* nameClubLabel() const { return m_nameClub; }
    QLabel* positionAgeLabel() const { return m_positionAge; }
    QLabel* loanLabel() const { return m_loan; }
    QLabel* protectionLabel() const { return m_protection; }
    InfoGroupBox* overviewBox() const { return m_overview; }
    InfoGroupBox* contractsBox() const { return m_contracts; }

private:
    void placeGoalkeeping(bool goalkeeperLayout);

    const EarlierSave* m_earlier = nullptr;
    QLabel* m_nameClub;
    QLabel* m_positionAge;
    QTabWidget* m_pages;
    QVBoxLayout* m_profileFirst;
    QVBoxLayout* m_hiddenFirst;
    std::array<AttributeGroupBox*, InfoGroupCount> m_groups{};
    QLabel* m_loan;
    QLabel* m_protection;
    InfoGroupBox* m_overview;
    InfoGroupBox* m_contracts;
};

}  // namespace varrow
