/*
 * Turns the result list's before and after notices into Qt's model signals, and answers a view's
 * questions by asking the list anew each time. A change needs both calls in order and with the
 * same kind, aboutToChange() and then changed(), since the first opens a reset or layout change
 * that the second closes. Between the two, m_moving and m_movingResults run in parallel.
 */
#include "gui/app/resultlistmodel.h"

#include "core/game/earliersave.h"
#include "core/search/resultcolumns.h"
#include "core/search/resultlist.h"

namespace varrow {

ResultListModel::ResultListModel(ResultList& search, QObject* parent)
    : QAbstractTableModel(parent), m_search(search) {
    m_search.setObserver({[this](ListChange change) { aboutToChange(change); },
                          [this](ListChange change) { changed(change); }});
}

ResultListModel::~ResultListModel() {
    // The callbacks hold this, so they are taken out before the model goes; the list must still
    // exist at this point.
    m_search.setObserver({});
}

Person* ResultListModel::player(int row) const {
    return m_search.rowPlayer(row);
}

void ResultListModel::aboutToChange(ListChange change) {
    // Stored before a signal goes out, so that a slot called by it already reads the new kind from
    // lastChange().
    m_change = change;
    if (change != ListChange::Reordered) {
        beginResetModel();
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_moving = persistentIndexList();
    m_movingResults.clear();
    m_movingResults.reserve(static_cast<size_t>(m_moving.size()));
    // The rows still have their old order here. After the sort a row number means another player,
    // so each is turned into a position in the results first.
    for (const QModelIndex& index : m_moving) m_movingResults.push_back(m_search.resultOfRow(index.row()));
}

void ResultListModel::changed(ListChange change) {
    if (change != ListChange::Reordered) {
        endResetModel();
        return;
    }
    QModelIndexList moved;
    moved.reserve(m_moving.size());
    for (qsizetype i = 0; i < m_moving.size(); ++i) {
        // An index on row 4 that stood for result 17 moves to row 0 if that result now comes
        // first. A result without a row gives an invalid index.
        const int row = m_search.rowOfResult(m_movingResults[static_cast<size_t>(i)]);
        moved.push_back(row >= 0 ? index(row, m_moving[i].column()) : QModelIndex());
    }
    changePersistentIndexList(m_moving, moved);
    m_moving.clear();
    m_movingResults.clear();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_search.count();
}

int ResultListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ResultColumnCount;
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return m_search.cellText(index.row(), index.column());
        case Qt::TextAlignmentRole: {
            const ResultColumn* column = resultColumn(index.column());
            const Qt::Alignment horizontal =
                column && column->alignment == ColumnAlignment::Right ? Qt::AlignRight : Qt::AlignLeft;
            return static_cast<int>(horizontal | Qt::AlignVCenter);
        }
        default:
            return {};
    }
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    const ResultColumn* column = resultColumn(section);
    if (!column) return {};
    if (role == Qt::DisplayRole) return QString::fromLatin1(column->title);
    // Captions line up with their cells; the columns are sized to hold the caption and the arrow.
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(
            (column->alignment == ColumnAlignment::Right ? Qt::AlignRight : Qt::AlignLeft) |
            Qt::AlignVCenter);
    // A change column names the save its changes are counted from.
    if (role == Qt::ToolTipRole && isChangeKind(column->kind) && m_search.earlierSave())
        return tr("%1 %2").arg(QString::fromLatin1(column->title), m_search.earlierSave()->sinceText());
    return {};
}

}  // namespace varrow
