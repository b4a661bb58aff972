#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "core/search/playerfilter.h"
#include "core/search/searchcriteria.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace varrow {

class CriteriaComboBox;
class CriteriaSpinBox;
class UserDialogs;
class WriteGuard;

// The player search criteria window: five pages of controls, one per field of the criteria value,
// named as the field. It is created once and keeps its values and its page between searches; it edits
// the criteria the filter reads (editCriteria fits the filter's onShowCriteria). Save and Load write
// and read the criteria file varrow-cli --criteria takes.
class CriteriaWindow : public QDialog {
    Q_OBJECT

public:
    CriteriaWindow(PlayerFilter& filter, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Shows the criteria and runs the window modally. On OK the criteria take the controls' values and
    // the result is true; on Cancel they stay as they were.
    bool editCriteria(SearchCriteria& criteria);
    // The filter's nation, based and division lists changed (a game was loaded, or failed to load):
    // the window offers the new items, with nothing selected.
    void reloadLists();

    // The folder the criteria files are saved to and loaded from; the main window keeps it in the
    // settings.
    QString criteriaDir() const { return m_criteriaDir; }
    void setCriteriaDir(const QString& dir) { m_criteriaDir = dir; }
    // The run's guard against writing over a file read in this run; optional, not owned.
    void setWriteGuard(WriteGuard* guard) { m_writeGuard = guard; }

    // The criteria as the controls show them now, on top of the lists of the last criteria shown.
    const SearchCriteria& shownCriteria();
    // "3 criteria set": how many criteria a search with the shown values would apply.
    QString summaryText() const;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void resetControls();
    void saveCriteria();
    void loadCriteria();
    void updateSummary();

private:
    struct SpinBinding {
        CriteriaSpinBox* box;
        IntegerField SearchCriteria::*field;
    };
    struct CheckBinding {
        QCheckBox* box;
        bool SearchCriteria::*field;
    };
    struct ComboBinding {
        CriteriaComboBox* box;
        ChoiceField SearchCriteria::*field;
    };

    QWidget* buildGeneralPage();
    QWidget* buildContractPage();
    QWidget* buildAttributePage(size_t first, size_t count);
    // "Command Of Area:"
    static QString attributeLabel(const AttributeCriterion& attribute);
    static QString criteriaFileFilter();

    // The controls, named after their field as the criteria's tables name it.
    CriteriaSpinBox* spin(IntegerField SearchCriteria::*field, const QString& name);
    CriteriaSpinBox* spin(IntegerField SearchCriteria::*field);
    QCheckBox* check(bool SearchCriteria::*field, const QString& caption);
    CriteriaComboBox* combo(ChoiceField SearchCriteria::*field);
    CriteriaComboBox* recordCombo(const QString& name);
    // Label, minimum, "-", maximum on one row of the grid, from the column given.
    void addRange(QGridLayout* grid, int row, int column, const QString& label, CriteriaSpinBox* min,
                  CriteriaSpinBox* max);
    // The label on a row of its own above its pair of fields.
    void addRangeUnderLabel(QGridLayout* grid, int& row, const QString& label, CriteriaSpinBox* min,
                            CriteriaSpinBox* max);

    void showLists(const SearchCriteria& criteria);
    void showValues(const SearchCriteria& criteria);
    void storeValues(SearchCriteria& criteria) const;

    PlayerFilter& m_filter;
    UserDialogs& m_dialogs;
    WriteGuard* m_writeGuard = nullptr;
    QString m_criteriaDir;
    // The shown values and the lists, for the summary's count of the criteria set.
    SearchCriteria m_shown;
    bool m_showing = false;

    QTabWidget* m_pages = nullptr;
    QLineEdit* m_name = nullptr;
    CriteriaComboBox* m_nation = nullptr;
    CriteriaComboBox* m_based = nullptr;
    CriteriaComboBox* m_division = nullptr;
    std::vector<SpinBinding> m_spins;
    std::vector<CheckBinding> m_checks;
    std::vector<ComboBinding> m_combos;
    QLabel* m_summary = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace varrow
