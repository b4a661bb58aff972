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
    // Every selected row in display order (Copy walks them all).
    std::vector<int32_t> selectedRows() const;
    // How many rows are selected, counted up to max + 1.
    int selectedRowCount(int max) const;

    // The column menu of the header: the columns in groups, then Default Columns. Its check marks
    // follow the columns each time it opens.
    QMenu* headerMenu();
    // Fills a menu with the column groups and Default Columns, as the header menu has them.
    void addColumnChoices(QMenu* menu);
    // Fills a menu with a choice of every visible column to sort by, and the two directions; built
    // again each time it opens.
    void addSortChoices(QMenu* menu);
    // Back to the designed columns: the default ones shown in their designed order and widths.
    void showDefaultColumns();

    // Type-ahead: matches the Name column through the core, whatever the sort column.
    void keyboardSearch(const QString& search) override;

    // Widens each shown column (or only the one given) the user has not sized by hand to its caption
    // and to the widest text of the rows in view (the first rows while the list is not on screen).
    // Never walks the list.
    void fitColumns(int only = -1);
    // Whether the user sized a column by hand; such a width is kept and stored.
    bool userSized(int column) const;

protected:
    // Home and End go to the first and last row, as in a list.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Enter opens the current row's player; the Menu key and Shift+F10 open the row menu.
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // The list was sorted by a click on a header or a choice of the Sort By menu.
    void sorted();
    // Enter or Return on a row.
    void openRequested(int row);

private:
    void sortByHeader(int column);
    // Around a change of the list: a new fill keeps the selected players selected and the current
    // player current where it still holds them; the current player stays in sight.
    void rememberSelection();
    void restoreSelection();
    void showCurrent();
    void showHeaderMenu(const QPoint& position);
    void sortChosen(int column, Qt::SortOrder order);
    void updateSortIndicator();

    ResultListModel& m_model;
    QMenu* m_headerMenu = nullptr;
    // Widths of hidden columns, which the header reports as 0.
    std::array<int, ResultColumnCount> m_widths{};
    std::array<bool, ResultColumnCount> m_userSized{};
    // Set while the program sizes columns, so that only the user's drags count as sized by hand.
    bool m_sizing = false;
    std::vector<const Person*> m_keptSelection;
    const Person* m_keptCurrent = nullptr;
    int m_keptColumn = 0;
    QString m_typed;
    QElapsedTimer m_typedTimer;
};

}  // namespace varrow
