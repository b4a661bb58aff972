#pragma once

#include <QAbstractListModel>

namespace varrow {

class TeamSearch;

// The team search's matching clubs as rows of a list view, one per club, showing its Name. The rows
// are read from the team search when asked for; call refresh after it searched again.
class ClubListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ClubListModel(const TeamSearch& teamSearch, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The team search's list of clubs changed.
    void refresh();

private:
    const TeamSearch& m_teamSearch;
};

}  // namespace varrow
