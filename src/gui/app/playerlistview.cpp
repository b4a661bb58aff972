#include "gui/app/playerlistview.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>

#include "core/search/resultlist.h"
#include "gui/app/resultlistmodel.h"

namespace varrow {

namespace {

// The arrow shows the order on screen: the core's ascending order lists numbers, amounts and
// ratings highest first, which is a descending order to the eye.
Qt::SortOrder screenOrder(int32_t column, SortDirection direction) {
    const ResultColumn* c = resultColumn(column);
    const bool lowestFirst = c && (c->kind == ColumnKind::Text || c->kind == ColumnKind::Date);
    return lowestFirst == (direction == SortDirection::Ascending) ? Qt::AscendingOrder : Qt::DescendingOrder;
}

// Rows of a row height that fits the font: 14 pixels at the classic 8-point interface font.
int rowHeightFor(const QFontMetrics& metrics) {
    return std::max(14, metrics.height() + 1);
}

}  // namespace

PlayerListView::PlayerListView(ResultListModel& model, QWidget* parent) : QTableView(parent), m_model(model) {
    setObjectName(QStringLiteral("lvPlayers"));
    setAccessibleName(tr("Players"));
    setModel(&m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setSortingEnabled(false);  // the core sorts; the header click goes to sortByHeader
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(rowHeightFor(fontMetrics()));

    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::sectionClicked, this, &PlayerListView::sortByHeader);
    connect(header, &QHeaderView::customContextMenuRequested, this, &PlayerListView::showHeaderMenu);
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (size > 0 && column >= 0 && column < ResultColumnCount)
            m_widths[static_cast<size_t>(column)] = size;
    });

    setColumnLayout(ColumnLayout());
    updateSortIndicator();

    connect(&m_model, &QAbstractItemModel::modelAboutToBeReset, this, &PlayerListView::rememberSelection);
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] {
        updateSortIndicator();
        m_typed.clear();
        restoreSelection();
        showCurrent();
    });
    connect(&m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        updateSortIndicator();
        showCurrent();
    });
}

ColumnLayout PlayerListView::columnLayout() const {
    const QHeaderView* header = horizontalHeader();
    ColumnLayout layout;
    for (int32_t n = 0; n < ResultColumnCount; ++n) {
        ColumnSetting& setting = layout.setting(n);
        setting.position = header->visualIndex(n);
        setting.visible = !header->isSectionHidden(n);
        setting.width = setting.visible ? header->sectionSize(n) : m_widths[static_cast<size_t>(n)];
    }
    return layout;
}

void PlayerListView::setColumnLayout(const ColumnLayout& layout) {
    QHeaderView* header = horizontalHeader();
    std::vector<int32_t> order(ResultColumnCount);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return layout.setting(a).position < layout.setting(b).position;
    });
    for (int visual = 0; visual < ResultColumnCount; ++visual)
        header->moveSection(header->visualIndex(order[static_cast<size_t>(visual)]), visual);
    for (int32_t n = 0; n < ResultColumnCount; ++n) {
        const ColumnSetting& setting = layout.setting(n);
        header->setSectionHidden(n, false);
        header->resizeSection(n, setting.width);
        m_widths[static_cast<size_t>(n)] = setting.width;
        if (!setting.visible && n != NameColumn) header->setSectionHidden(n, true);
    }
}

void PlayerListView::setColumnVisible(int column, bool visible) {
    if (column < 0 || column >= ResultColumnCount || (column == NameColumn && !visible)) return;
    horizontalHeader()->setSectionHidden(column, !visible);
}

int PlayerListView::selectedRowCount(int max) const {
    std::set<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.insert(row);
            if (static_cast<int>(rows.size()) > max) return max + 1;
        }
    return static_cast<int>(rows.size());
}

std::vector<Person*> PlayerListView::selectedPlayers(int max) const {
    if (selectedRowCount(max) > max) return {};
    std::set<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.insert(row);
    std::vector<Person*> players;
    for (int row : rows)
        if (Person* player = m_model.player(row)) players.push_back(player);
    return players;
}

QMenu* PlayerListView::headerMenu() {
    if (!m_headerMenu) {
        m_headerMenu = new QMenu(this);
        m_headerMenu->setObjectName(QStringLiteral("pmnuHeaders"));
    }
    m_headerMenu->clear();
    const QHeaderView* header = horizontalHeader();
    for (int32_t n = 0; n < ResultColumnCount; ++n) {
        QAction* action = m_headerMenu->addAction(m_model.headerData(n, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(!header->isSectionHidden(n));
        action->setEnabled(n != NameColumn);
        connect(action, &QAction::toggled, this, [this, n](bool checked) { setColumnVisible(n, checked); });
    }
    return m_headerMenu;
}

void PlayerListView::showHeaderMenu(const QPoint& position) {
    headerMenu()->popup(horizontalHeader()->viewport()->mapToGlobal(position));
}

void PlayerListView::sortByHeader(int column) {
    m_model.search().clickHeader(column);
    emit sorted();
}

void PlayerListView::rememberSelection() {
    m_keptSelection.clear();
    m_keptCurrent = nullptr;
    // Only a new fill of the same game can hold the same players again.
    if (m_model.lastChange() != ListChange::Filled) return;
    const QModelIndex current = currentIndex();
    m_keptCurrent = m_model.player(current.row());
    m_keptColumn = current.isValid() ? current.column() : NameColumn;
    std::set<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.insert(row);
    for (int row : rows)
        if (const Person* player = m_model.player(row)) m_keptSelection.push_back(player);
}

void PlayerListView::restoreSelection() {
    if (m_keptSelection.empty() && !m_keptCurrent) return;
    std::vector<const Person*> players = m_keptSelection;
    players.push_back(m_keptCurrent);
    const std::vector<int32_t> rows = m_model.search().rowsOfPlayers(players);
    const int currentRow = rows.back();
    std::vector<int32_t> selected;
    std::copy_if(rows.begin(), rows.end() - 1, std::back_inserter(selected),
                 [](int32_t row) { return row >= 0; });
    std::sort(selected.begin(), selected.end());
    // Neighbouring rows go in as one range: a long selection stays a few ranges.
    QItemSelection selection;
    const int lastColumn = m_model.columnCount() - 1;
    for (size_t begin = 0, end; begin < selected.size(); begin = end) {
        end = begin + 1;
        while (end < selected.size() && selected[end] <= selected[end - 1] + 1) ++end;
        selection.select(m_model.index(selected[begin], 0), m_model.index(selected[end - 1], lastColumn));
    }
    if (currentRow >= 0)
        selectionModel()->setCurrentIndex(m_model.index(currentRow, m_keptColumn),
                                          QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_keptSelection.clear();
    m_keptCurrent = nullptr;
}

void PlayerListView::showCurrent() {
    const QModelIndex current = currentIndex();
    if (current.isValid())
        scrollTo(current);
    else
        scrollToTop();
}

QModelIndex PlayerListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if ((action == MoveHome || action == MoveEnd) && m_model.rowCount() > 0) {
        const QModelIndex current = currentIndex();
        const int column = current.isValid() ? current.column() : horizontalHeader()->logicalIndex(0);
        return m_model.index(action == MoveHome ? 0 : m_model.rowCount() - 1, column);
    }
    return QTableView::moveCursor(action, modifiers);
}

void PlayerListView::updateSortIndicator() {
    const ResultList& search = m_model.search();
    horizontalHeader()->setSortIndicator(search.sortColumn(),
                                         screenOrder(search.sortColumn(), search.sortDirection()));
}

void PlayerListView::keyboardSearch(const QString& search) {
    if (search.isEmpty()) {
        m_typed.clear();
        return;
    }
    const QModelIndex current = currentIndex();
    // A pause longer than the platform's key interval starts a new search below the current row;
    // further keys go on from the row found, which stays while it still matches.
    const bool fresh = !m_typedTimer.isValid() || m_typed.isEmpty() ||
                       m_typedTimer.elapsed() > QApplication::keyboardInputInterval();
    m_typedTimer.restart();
    int start = current.isValid() ? current.row() : 0;
    if (fresh) {
        m_typed = search;
        if (current.isValid()) ++start;
    } else {
        m_typed += search;
    }
    const int row = m_model.search().findIncremental(m_typed, start);
    if (row < 0) return;
    const QModelIndex found = m_model.index(row, current.isValid() ? current.column() : NameColumn);
    selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(found);
}

}  // namespace varrow
