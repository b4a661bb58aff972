#pragma once

#include <QAbstractTableModel>

namespace varrow {

class Person;
class ResultList;

// The player list as Qt sees it: a thin adapter over the core's result list, which owns the rows,
// their display order and the sort. Cell texts are asked for as rows are painted and never kept.
class ResultListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultListModel(ResultList& search, QObject* parent = nullptr);

    ResultList& search() const { return m_search; }
    // The player on a row in display order; nullptr outside the list.
    Person* player(int row) const;

    // The core's list was filled, sorted or cleared: every row may have changed.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ResultList& m_search;
};

}  // namespace varrow
