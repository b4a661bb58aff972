#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "core/search/resultlist.h"

namespace varrow {

class Person;

// The player list as Qt sees it: a thin adapter over the core's result list, which owns the rows,
// their display order and the sort. Cell texts are asked for as rows are painted and never kept.
//
// The list announces its changes and the model passes them on: a sort is a layout change that
// carries every persistent index (the selection, the current row) to its player's new row; any
// other change is a reset.
class ResultListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultListModel(ResultList& search, QObject* parent = nullptr);
    ~ResultListModel() override;

    ResultList& search() const { return m_search; }
    // The player on a row in display order; nullptr outside the list.
    Person* player(int row) const;
    // The change being made, or the last one made.
    ListChange lastChange() const { return m_change; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void aboutToChange(ListChange change);
    void changed(ListChange change);

    ResultList& m_search;
    ListChange m_change = ListChange::Reset;
    // Across a sort: the persistent indexes and the positions in Results of their players.
    QModelIndexList m_moving;
    std::vector<int32_t> m_movingResults;
};

}  // namespace varrow
