#include "gui/app/playerlistview.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <algorithm>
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
    reload();
    emit sorted();
}

void PlayerListView::reload() {
    m_model.reload();
    updateSortIndicator();
    m_typed.clear();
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
