#pragma once

#include <QElapsedTimer>
#include <QTableView>
#include <array>
#include <vector>

#include "core/search/columnlayout.h"

class QMenu;

namespace varrow {

class ResultListModel;
class Person;

// The player list: every column of the result list, sortable by a left click on its header, with a
// header menu that shows and hides columns. Only the rows on screen are ever asked for their texts.
class PlayerListView : public QTableView {
    Q_OBJECT
public:
    explicit PlayerListView(ResultListModel& model, QWidget* parent = nullptr);

    ResultListModel& resultModel() const { return m_model; }

    // The user's arrangement of the columns, by column index, and back.
    ColumnLayout columnLayout() const;
    void setColumnLayout(const ColumnLayout& layout);
    // Shows or hides a column; the Name column always stays.
    void setColumnVisible(int column, bool visible);

    // The players on the selected rows in display order, but only when there are at most max of them;
    // otherwise empty. A selection of many rows is never walked.
    std::vector<Person*> selectedPlayers(int max) const;
    // How many rows are selected, counted up to max + 1.
    int selectedRowCount(int max) const;

    // The column menu of the header, built afresh with the current check marks.
    QMenu* headerMenu();

    // Type-ahead: matches the Name column through the core, whatever the sort column.
    void keyboardSearch(const QString& search) override;

protected:
    // Home and End go to the first and last row, as in a list.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

signals:
    // The list was sorted by a click on a header.
    void sorted();

private:
    void sortByHeader(int column);
    // Around a change of the list: a new fill keeps the selected players selected and the current
    // player current where it still holds them; the current player stays in sight.
    void rememberSelection();
    void restoreSelection();
    void showCurrent();
    void showHeaderMenu(const QPoint& position);
    void updateSortIndicator();

    ResultListModel& m_model;
    QMenu* m_headerMenu = nullptr;
    // Widths of hidden columns, which the header reports as 0.
    std::array<int, ResultColumnCount> m_widths{};
    std::vector<const Person*> m_keptSelection;
    const Person* m_keptCurrent = nullptr;
    int m_keptColumn = 0;
    QString m_typed;
    QElapsedTimer m_typedTimer;
};

}  // namespace varrow
