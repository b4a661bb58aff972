/*
 * Shows the search results as a table: the result list behind the model supplies texts, sort order
 * and player lookup, while the view looks after columns, widths, selection and the sort arrow. Row
 * numbers change their meaning with a new fill or filter, so the selection is remembered as
 * players before a model reset and turned back into rows after it. Columns widen to fit the rows
 * in view unless the user has sized them. The m_sizing flag is up while the view changes the
 * header itself, which is how the resize handler tells its own changes from the user's.
 */
#include "gui/app/playerlistview.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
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
    // A text column in ascending order compares true with true and gives an ascending arrow. A
    // number column in ascending order compares false with true and gives a descending one. An
    // unknown column is treated like a number.
    const ResultColumn* c = resultColumn(column);
    const bool lowestFirst = c && (c->kind == ColumnKind::Text || c->kind == ColumnKind::Date);
    return lowestFirst == (direction == SortDirection::Ascending) ? Qt::AscendingOrder : Qt::DescendingOrder;
}

// The groups of the column menus, by ranges of column indexes; each fits a low screen.
struct ColumnGroup {
    // Both ends belong to the group, so 14 to 17 is four columns. The column menus find an entry
    // by column minus first, so a range must match the entries made from it. The captions are only
    // marked for translation here and translated when a menu is built.
    const char* caption;
    int32_t first;
    int32_t last;
};
// clang-format off
constexpr ColumnGroup ColumnGroups[] = {
    {QT_TRANSLATE_NOOP("varrow::PlayerListView", "&General"),                         0, 13},
    {QT_TRANSLATE_NOOP("varrow::PlayerListView", "&Club"),                           14, 17},
    {QT_TRANSLATE_NOOP("varrow::PlayerListView", "C&ontract"),                       18, 29},
    {QT_TRANSLATE_NOOP("varrow::PlayerListView", "&Reputation"),                     30, 32},
    {QT_TRANSLATE_NOOP("varrow::PlayerListView", "&Positions"),                      33, 44},
    {QT_TRANSLATE_NOOP("varrow::PlayerListView", "&Attributes A-D"),                 45, 64},
    {QT_TRANSLATE_NOOP("varrow::PlayerListView", "Attributes &E-P"),                 65, 86},
    {QT_TRANSLATE_NOOP("varrow::PlayerListView", "Attributes P-&W"),                 87, 102},
    {QT_TRANSLATE_NOOP("varrow::PlayerListView", "&Feet, Composure, Concentration"), 103, 106},
    {QT_TRANSLATE_NOOP("varrow::PlayerListView", "&Similarity"),                    107, 107},
    {QT_TRANSLATE_NOOP("varrow::PlayerListView", "C&hanges Since Earlier Save"),    108, 113},
};
// clang-format on
static_assert(ColumnGroups[std::size(ColumnGroups) - 1].last == ResultColumnCount - 1);

// Rows of a row height that fits the font: 14 pixels at the classic 8-point interface font.
int rowHeightFor(const QFontMetrics& metrics) {
    // A font height of 13 gives 14 and one of 20 gives 21; a small font of 10 would give 11 and is
    // raised to 14.
    return std::max(14, metrics.height() + 1);
}

}  // namespace

PlayerListView::PlayerListView(ResultListModel& model, QWidget* parent) : QTableView(parent), m_model(model) {
    setObjectName(QStringLiteral("lvPlayers"));
    setAccessibleName(tr("Players"));
    // Must come before the column layout is applied below, because the header has no sections to
    // move or resize until it has a model. It also creates the selection model that other code
    // connects to.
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
    // The style's own minimum may be higher than a row needs, so it is lowered to let the font
    // alone decide the height.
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
        // Hiding a section reports a new size of 0, which must not replace the width remembered
        // for when the column is shown again.
        if (size <= 0 || column < 0 || column >= ResultColumnCount) return;
        m_widths[static_cast<size_t>(column)] = size;
        // Only a resize made while the flag is down counts as the user's; from then on fitColumns
        // leaves that column alone.
        if (!m_sizing) m_userSized[static_cast<size_t>(column)] = true;
    });

    setColumnLayout(ColumnLayout());
    updateSortIndicator();

    // The selection has to be read at this point, while the rows still stand for the old players.
    // After the reset the same numbers would name others.
    connect(&m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_sizing = true;  // the header lays its sections out again
        rememberSelection();
    });
    // The order matters. The selection is restored before showCurrent, which scrolls to the
    // current cell that step sets, and the columns are fitted last, to the rows that are then in
    // view. Text typed for the keyboard search belonged to the old rows and is dropped.
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_sizing = false;
        updateSortIndicator();
        m_typed.clear();
        restoreSelection();
        showCurrent();
        // New rows in view: a filter brings up texts the fill's rows in view did not have.
        if (m_model.lastChange() == ListChange::Filled || m_model.lastChange() == ListChange::Filtered)
            fitColumns();
    });
    // A layout change keeps the view's state, unlike a reset, so the selection is not rebuilt
    // here; only the arrow and the scroll position follow.
    connect(&m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        updateSortIndicator();
        showCurrent();
    });
    // Rows scrolled into view may hold longer texts than those the columns were fitted to.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // The flag keeps this out during a reset and while a fit is already running, since
        // resizing columns can itself move the scroll bar.
        if (!m_sizing) fitColumns();
    });
}

// Gives the layout to store. A column designed 60 wide and fitted to 95 is reported as 60, while
// one the user dragged to 95 is reported as 95.
ColumnLayout PlayerListView::columnLayout() const {
    const QHeaderView* header = horizontalHeader();
    ColumnLayout layout;
    for (int32_t n = 0; n < ResultColumnCount; ++n) {
        ColumnSetting& setting = layout.setting(n);
        setting.position = header->visualIndex(n);
        setting.visible = !header->isSectionHidden(n);
        // A hidden section has size 0 in the header, so its width comes from the remembered ones.
        setting.width = setting.visible ? header->sectionSize(n) : m_widths[static_cast<size_t>(n)];
        // A width the program fitted is worked out again on the next run; only the user's is kept.
        if (!m_userSized[static_cast<size_t>(n)]) setting.width = resultColumn(n)->width;
    }
    return layout;
}

// Applies positions, widths and visibility in that order. Positions only need to be comparable:
// gaps do no harm, and columns with equal positions keep their index order.
void PlayerListView::setColumnLayout(const ColumnLayout& layout) {
    QHeaderView* header = horizontalHeader();
    m_sizing = true;
    // Lowers the flag on every way out, so later drags by the user are counted again.
    const auto sized = qScopeGuard([this] { m_sizing = false; });
    std::vector<int32_t> order(ResultColumnCount);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return layout.setting(a).position < layout.setting(b).position;
    });
    // Filling the places from left to right leaves the finished ones alone. For the order 2, 1, 0
    // the header goes from 0, 1, 2 to 2, 0, 1 and then to 2, 1, 0. Each move shifts other
    // sections, so the present place is looked up again every time.
    for (int visual = 0; visual < ResultColumnCount; ++visual)
        header->moveSection(header->visualIndex(order[static_cast<size_t>(visual)]), visual);
    for (int32_t n = 0; n < ResultColumnCount; ++n) {
        const ColumnSetting& setting = layout.setting(n);
        // Shown first so that the width reaches the section itself; it is hidden again below if
        // the layout says so. The Name column stays visible whatever the layout holds.
        header->setSectionHidden(n, false);
        header->resizeSection(n, setting.width);
        m_widths[static_cast<size_t>(n)] = setting.width;
        // A stored width other than the designed one was the user's.
        m_userSized[static_cast<size_t>(n)] = setting.width != resultColumn(n)->width;
        if (!setting.visible && n != NameColumn) header->setSectionHidden(n, true);
    }
}

void PlayerListView::setColumnVisible(int column, bool visible) {
    // The Name column may be shown but not hidden, and a column out of range is ignored.
    if (column < 0 || column >= ResultColumnCount || (column == NameColumn && !visible)) return;
    // Showing and hiding change section sizes, and without the flag the handler would take that
    // for a resize by the user.
    m_sizing = true;
    horizontalHeader()->setSectionHidden(column, !visible);
    m_sizing = false;
    // Comes after the section is shown, because fitColumns skips hidden columns.
    if (visible) fitColumns(column);
}

// Counts selected rows only as far as needed: with a limit of 1 and rows 3, 4 and 5 selected it
// stops at row 4 and returns 2. The set keeps a row that lies in several ranges from being counted
// twice.
int PlayerListView::selectedRowCount(int max) const {
    std::set<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.insert(row);
            if (static_cast<int>(rows.size()) > max) return max + 1;
        }
    return static_cast<int>(rows.size());
}

std::vector<int32_t> PlayerListView::selectedRows() const {
    std::vector<int32_t> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
    // Ranges come in the order they were selected and may share rows, so the result is put in
    // screen order with each row once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<Person*> PlayerListView::selectedPlayers(int max) const {
    // Too many rows give the same empty result as no selection, so a caller that must tell them
    // apart has to ask selectedRowCount.
    if (selectedRowCount(max) > max) return {};
    std::vector<Person*> players;
    for (int row : selectedRows())
        if (Person* player = m_model.player(row)) players.push_back(player);
    return players;
}

bool PlayerListView::userSized(int column) const {
    return column >= 0 && column < ResultColumnCount && m_userSized[static_cast<size_t>(column)];
}

// Widens the shown columns to fit their heading and the texts of the rows in view; it never
// narrows one. A negative argument means all columns, otherwise just the one given. Columns the
// user has sized are left out.
void PlayerListView::fitColumns(int only) {
    constexpr int SampleRows = 100;
    const int rowCount = m_model.rowCount();
    int first = 0;
    // Used before the view is on screen, when no row has a place yet: 30 rows give 0 to 29 and 500
    // give 0 to 99. An empty list gives a last row of -1, so only the headings count.
    int last = std::min(rowCount, SampleRows) - 1;
    if (isVisible() && rowCount > 0) {
        first = std::max(0, rowAt(0));
        const int bottom = rowAt(viewport()->height() - 1);
        // No row at the bottom edge means the list ends above it. With 40 rows and the first at 0,
        // the smaller of 39 and 99 makes 39 the last.
        last = bottom < 0 ? std::min(rowCount - 1, first + SampleRows - 1) : bottom;
    }
    // The margins a cell keeps on each side of its text, and the grid line.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    const QFontMetrics metrics = fontMetrics();
    QHeaderView* header = horizontalHeader();
    m_sizing = true;
    const auto sized = qScopeGuard([this] { m_sizing = false; });
    for (int32_t column = 0; column < ResultColumnCount; ++column) {
        if ((only >= 0 && column != only) || header->isSectionHidden(column) ||
            m_userSized[static_cast<size_t>(column)])
            continue;
        // Starts from the larger of the designed width and the heading. With 60 designed, a
        // heading of 72, a longest text of 80 and a margin of 8, the column becomes 88.
        int width = std::max<int>(resultColumn(column)->width, header->sectionSizeHint(column));
        for (int row = first; row <= last; ++row)
            width =
                std::max(width, metrics.horizontalAdvance(m_model.search().cellText(row, column)) + margin);
        // Only growing keeps the columns from jumping back and forth as rows scroll through the
        // view.
        if (width > header->sectionSize(column)) header->resizeSection(column, width);
    }
}

// Built on first use and then kept, with the view as its parent. Its check marks do not go stale,
// because each group refreshes them when it opens.
QMenu* PlayerListView::headerMenu() {
    if (!m_headerMenu) {
        m_headerMenu = new QMenu(this);
        m_headerMenu->setObjectName(QStringLiteral("pmnuHeaders"));
        m_headerMenu->setAccessibleName(tr("Columns"));
        addColumnChoices(m_headerMenu);
    }
    return m_headerMenu;
}

void PlayerListView::addColumnChoices(QMenu* menu) {
    for (const ColumnGroup& group : ColumnGroups) {
        QMenu* groupMenu = menu->addMenu(tr(group.caption));
        for (int32_t n = group.first; n <= group.last; ++n) {
            QAction* action = groupMenu->addAction(QString::fromLatin1(resultColumn(n)->title));
            action->setObjectName(QStringLiteral("column%1").arg(n));
            action->setCheckable(true);
            // The Name entry is listed but cannot be used, in line with setColumnVisible, which
            // refuses to hide that column.
            action->setEnabled(n != NameColumn);
            // The triggered signal comes from the user's choice and not from setChecked, so
            // refreshing the marks below does not show or hide anything.
            connect(action, &QAction::triggered, this,
                    [this, n](bool checked) { setColumnVisible(n, checked); });
        }
        // The check marks as the columns are now, each time the group opens.
        connect(groupMenu, &QMenu::aboutToShow, this, [this, groupMenu, group] {
            // Relies on the group holding one action per column in index order: column 20 in the
            // group that starts at 18 is action 2. An extra entry placed before them would shift
            // the marks.
            const QList<QAction*> actions = groupMenu->actions();
            for (int32_t n = group.first; n <= group.last; ++n)
                actions[n - group.first]->setChecked(!horizontalHeader()->isSectionHidden(n));
        });
    }
    menu->addSeparator();
    QAction* defaults = menu->addAction(tr("&Default Columns"));
    defaults->setObjectName(QStringLiteral("miDefaultColumns"));
    connect(defaults, &QAction::triggered, this, &PlayerListView::showDefaultColumns);
}

// The default widths are laid out before the fit because fitColumns only widens; starting from
// them is what lets a wide column become narrow again.
void PlayerListView::showDefaultColumns() {
    m_userSized.fill(false);
    setColumnLayout(ColumnLayout());
    fitColumns();
}

// The entries are rebuilt each time the menu opens, since the sort and the shown columns may have
// changed. Columns appear in their order on screen, and hidden ones are left out.
void PlayerListView::addSortChoices(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        const ResultList& search = m_model.search();
        const Qt::SortOrder order = screenOrder(search.sortColumn(), search.sortDirection());
        const QHeaderView* header = horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int column = header->logicalIndex(visual);
            if (header->isSectionHidden(column)) continue;
            QAction* action = menu->addAction(QString::fromLatin1(resultColumn(column)->title));
            action->setCheckable(true);
            action->setChecked(column == search.sortColumn());
            // The direction shown now is captured along with the column, so choosing another
            // column keeps the arrow pointing the same way.
            connect(action, &QAction::triggered, this, [this, column, order] { sortChosen(column, order); });
        }
        menu->addSeparator();
        const struct {
            const char* caption;
            Qt::SortOrder order;
        } directions[] = {{QT_TR_NOOP("&Ascending"), Qt::AscendingOrder},
                          {QT_TR_NOOP("&Descending"), Qt::DescendingOrder}};
        for (const auto& direction : directions) {
            QAction* action = menu->addAction(tr(direction.caption));
            action->setCheckable(true);
            action->setChecked(direction.order == order);
            // The direction entries apply to the column sorted by when the menu opened.
            const int column = search.sortColumn();
            const Qt::SortOrder chosen = direction.order;
            connect(action, &QAction::triggered, this,
                    [this, column, chosen] { sortChosen(column, chosen); });
        }
    });
}

// Takes the direction as seen on screen. For a number column, ascending on screen means lowest
// first; the core's ascending order shows as descending there, so the core's descending order is
// used.
void PlayerListView::sortChosen(int column, Qt::SortOrder order) {
    // The direction as the eye sees it, turned into the core's.
    const SortDirection direction = screenOrder(column, SortDirection::Ascending) == order
                                        ? SortDirection::Ascending
                                        : SortDirection::Descending;
    m_model.search().sortBy(column, direction);
    emit sorted();
}

void PlayerListView::showHeaderMenu(const QPoint& position) {
    headerMenu()->popup(horizontalHeader()->viewport()->mapToGlobal(position));
}

// Handles the keys that open a player or the context menu and leaves the rest to the table. Enter
// on the number pad carries the keypad modifier, which is masked out so that both Enter keys work.
// The key is accepted even without a current row, so it goes no further.
void PlayerListView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (current.isValid()) emit openRequested(current.row());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        // Under the current row, or at the top of the list without one.
        const QRect cell = visualRect(current);
        // Sends the same signal as a right click, so one handler serves both. The centre of the
        // current cell lets that handler find the row from the position.
        emit customContextMenuRequested(cell.isValid() ? cell.center() : QPoint(0, 0));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void PlayerListView::sortByHeader(int column) {
    m_model.search().clickHeader(column);
    emit sorted();
}

// Notes the selected players and the current one before a reset. For any other kind of change both
// stay empty, which makes restoreSelection do nothing.
void PlayerListView::rememberSelection() {
    m_keptSelection.clear();
    m_keptCurrent = nullptr;
    // Only a new fill or filter of the same game can hold the same players again.
    if (m_model.lastChange() != ListChange::Filled && m_model.lastChange() != ListChange::Filtered) return;
    const QModelIndex current = currentIndex();
    m_keptCurrent = m_model.player(current.row());
    // The column is kept too, so moving on with the arrow keys continues in the same column.
    m_keptColumn = current.isValid() ? current.column() : NameColumn;
    // The set puts the rows in order and drops those that several ranges share.
    std::set<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.insert(row);
    for (int row : rows)
        if (const Person* player = m_model.player(row)) m_keptSelection.push_back(player);
}

void PlayerListView::restoreSelection() {
    if (m_keptSelection.empty() && !m_keptCurrent) return;
    std::vector<const Person*> players = m_keptSelection;
    // The current player goes last, so its row can be taken from the back and kept out of the
    // selection; it may be current without being selected. This counts on one row per player in
    // the order asked, negative for a player no longer listed.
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
    // Rows 2, 3, 4 and 9 become the ranges 2 to 4 and 9 to 9. The comparison with <= also lets a
    // repeated row join its range.
    for (size_t begin = 0, end; begin < selected.size(); begin = end) {
        end = begin + 1;
        while (end < selected.size() && selected[end] <= selected[end - 1] + 1) ++end;
        selection.select(m_model.index(selected[begin], 0), m_model.index(selected[end - 1], lastColumn));
    }
    // NoUpdate moves the current cell without touching the selection, which the next call then
    // replaces as a whole. If the player is gone from the list, no current cell is set.
    if (currentRow >= 0)
        selectionModel()->setCurrentIndex(m_model.index(currentRow, m_keptColumn),
                                          QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // The pointers are dropped once used, so none is carried over into a later game.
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

// Home and End go to the first and last row in the current column, where the table itself would
// move along the row. Without a current cell the leftmost section gives the column. An empty list
// is left to the base class.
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
    // With sorting switched off in the view this only moves the arrow and does not make the view
    // sort.
    horizontalHeader()->setSortIndicator(search.sortColumn(),
                                         screenOrder(search.sortColumn(), search.sortDirection()));
}

void PlayerListView::keyboardSearch(const QString& search) {
    // An empty string asks for the search to start over, so the text typed so far is forgotten.
    if (search.isEmpty()) {
        m_typed.clear();
        return;
    }
    const QModelIndex current = currentIndex();
    // A pause longer than the platform's key interval starts a new search below the current row;
    // further keys go on from the row found, which stays while it still matches.
    const bool fresh = !m_typedTimer.isValid() || m_typed.isEmpty() ||
                       m_typedTimer.elapsed() > QApplication::keyboardInputInterval();
    // Restarted only after the elapsed time was read above, so the pause is measured from the
    // previous key and not from the start of the word.
    m_typedTimer.restart();
    int start = current.isValid() ? current.row() : 0;
    if (fresh) {
        m_typed = search;
        // With row 5 current, a first "m" searches from row 6. If that finds row 9, a quick "a"
        // searches for "ma" from row 9 itself.
        if (current.isValid()) ++start;
    } else {
        m_typed += search;
    }
    const int row = m_model.search().findIncremental(m_typed, start);
    // Without a match the current row stays and the typed text is kept, so more keys extend that
    // same text until a pause.
    if (row < 0) return;
    const QModelIndex found = m_model.index(row, current.isValid() ? current.column() : NameColumn);
    selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(found);
}

}  // namespace varrow
