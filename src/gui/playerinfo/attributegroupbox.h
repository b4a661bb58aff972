#pragma once

#include <QGroupBox>
#include <QString>
#include <optional>
#include <vector>

#include "core/model/playerinfo.h"

class QGridLayout;
class QLabel;

namespace varrow {

class RatingBar;

// One group of the player window: a caption at the left and a value at the right on every row,
// attributes written in the colour of their band, scout ratings drawn as bars. The rows are made on
// the first setRows and only their values change afterwards.
class AttributeGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit AttributeGroupBox(const QString& title, QWidget* parent = nullptr);

    void setRows(const std::vector<InfoRow>& rows);
    // A right-aligned text line across the box below the rows (the first one after a gap).
    QLabel* addNote();

    // What the row shows; empty when there is no such row.
    QString valueText(const QString& caption) const;
    // The colour the row's value is written in (invalid for bars and plain numbers).
    QColor valueColor(const QString& caption) const;
    // The change since an earlier save beside the value ("+2", "-1"; empty for none), and its colour:
    // green for the better, red for the worse, reversed where high is bad.
    QString changeText(const QString& caption) const;
    QColor changeColor(const QString& caption) const;
    const RatingBar* ratingBar(const QString& caption) const;
    int rowCount() const { return static_cast<int>(m_rows.size()); }

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Row {
        QString caption;
        InfoValueKind kind;
        QLabel* value = nullptr;
        RatingBar* bar = nullptr;
        std::optional<AttributeBand> band;
        QLabel* change = nullptr;
        bool better = false;
    };

    void build(const std::vector<InfoRow>& rows);
    void paintValues();
    const Row* find(const QString& caption) const;

    QGridLayout* m_grid;
    std::vector<Row> m_rows;
    int m_nextRow = 0;
    bool m_noteGap = false;
};

}  // namespace varrow
