/*
 * Gives a list view the matching clubs straight from the TeamSearch, without a copy, so a reset
 * through refresh has to follow each new search.
 */
#include "gui/search/clublistmodel.h"

#include "core/search/teamsearch.h"

namespace varrow {

ClubListModel::ClubListModel(const TeamSearch& teamSearch, QObject* parent)
    : QAbstractListModel(parent), m_teamSearch(teamSearch) {}

int ClubListModel::rowCount(const QModelIndex& parent) const {
    // A flat list has rows under the invalid root index only.
    return parent.isValid() ? 0 : static_cast<int>(m_teamSearch.matchingClubs().size());
}

QVariant ClubListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return m_teamSearch.clubRowText(index.row());
    return {};
}

void ClubListModel::refresh() {
    beginResetModel();
    endResetModel();
}

}  // namespace varrow
