#include "gui/app/resultlistmodel.h"

#include "core/search/resultcolumns.h"
#include "core/search/resultlist.h"

namespace varrow {

ResultListModel::ResultListModel(ResultList& search, QObject* parent)
    : QAbstractTableModel(parent), m_search(search) {}

Person* ResultListModel::player(int row) const {
    return m_search.rowPlayer(row);
}

void ResultListModel::reload() {
    beginResetModel();
    endResetModel();
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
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
    // Captions stay left-aligned: a right-aligned caption beside the sort arrow loses its start.
    if (role == Qt::DisplayRole) return QString::fromLatin1(column->title);
    return {};
}

}  // namespace varrow
