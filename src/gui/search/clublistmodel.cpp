#include "gui/search/clublistmodel.h"

#include <QSize>

#include "core/search/teamsearch.h"

namespace varrow {

ClubListModel::ClubListModel(const TeamSearch& teamSearch, QObject* parent)
    : QAbstractListModel(parent), m_teamSearch(teamSearch) {}

int ClubListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_teamSearch.matchingClubs().size());
}

QVariant ClubListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return m_teamSearch.clubRowText(index.row());
        case Qt::SizeHintRole:
            // The view stretches the row across its width; only the height counts.
            return QSize(1, rowHeight);
        default:
            return {};
    }
}

void ClubListModel::refresh() {
    beginResetModel();
    endResetModel();
}

}  // namespace varrow
