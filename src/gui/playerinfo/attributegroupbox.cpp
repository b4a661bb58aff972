/*
 * Shows a list of info rows in a grid and keeps one Row record per line, holding its widgets and
 * what decides their colours. The first setRows has the widgets built; later calls match rows to
 * them by index, so callers must keep the same order and kinds. Colouring is a separate pass over
 * the stored band and direction, which lets a palette change repaint without new data. The lookups
 * by caption read the same records.
 */
#include "gui/playerinfo/attributegroupbox.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include "gui/playerinfo/bandcolors.h"
#include "gui/playerinfo/ratingbar.h"

namespace varrow {

namespace {

enum Column { CaptionColumn, SpaceColumn, ValueColumn, ChangeColumn, ColumnCount };

QColor changeColorOf(bool better) {
    return better ? QColor(0, 128, 0) : QColor(192, 0, 0);
}

// Digits a value field is wide: two for attributes, three for abilities, five for reputations.
int fieldDigits(InfoValueKind kind) {
    switch (kind) {
        case InfoValueKind::Rating:
            return 2;
        case InfoValueKind::Ability:
            return 3;
        case InfoValueKind::Reputation:
            return 5;
        default:
            return 0;
    }
}

}  // namespace

AttributeGroupBox::AttributeGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), m_grid(new QGridLayout(this)) {
    m_grid->setContentsMargins(8, 4, 8, 6);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(0);
    m_grid->setColumnStretch(SpaceColumn, 1);
    m_grid->setAlignment(Qt::AlignTop);
}

void AttributeGroupBox::build(const std::vector<InfoRow>& rows) {
    const int lineHeight = fontMetrics().height();
    for (const InfoRow& info : rows) {
        // Gaps use up a grid row and a record too, so that record i still stands for rows[i] in
        // setRows; their widget pointers stay null.
        const int r = m_nextRow++;
        m_grid->setRowMinimumHeight(r, lineHeight);
        Row row{info.caption, info.kind, nullptr, nullptr, std::nullopt, nullptr, false};
        if (info.isGap()) {
            m_rows.push_back(row);
            continue;
        }
        m_grid->addWidget(new QLabel(info.caption, this), r, CaptionColumn);
        if (info.kind == InfoValueKind::ScoutRating) {
            row.bar = new RatingBar(this);
            m_grid->addWidget(row.bar, r, ValueColumn);
        } else if (info.kind == InfoValueKind::Text) {
            row.value = new QLabel(this);
            row.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Text spans the stretching column as well and has no fixed width, so a long value has
            // room; such a row has no change label.
            m_grid->addWidget(row.value, r, SpaceColumn, 1, 2);
        } else {
            row.value = new QLabel(this);
            row.value->setAlignment(Qt::AlignCenter);
            // One digit more than the value needs serves as padding: a Rating is as wide as three
            // zeros. The fixed width does not vary with the value shown.
            const QString digits(fieldDigits(info.kind) + 1, QLatin1Char('0'));
            row.value->setFixedWidth(fontMetrics().horizontalAdvance(digits));
            m_grid->addWidget(row.value, r, ValueColumn);
            // Hidden, and so taking no room, unless a change since an earlier save is shown.
            row.change = new QLabel(this);
            row.change->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row.change->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("+000")));
            row.change->hide();
            m_grid->addWidget(row.change, r, ChangeColumn);
        }
        m_rows.push_back(row);
    }
}

void AttributeGroupBox::setRows(const std::vector<InfoRow>& rows) {
    // An empty first list leaves m_rows empty, so the widgets are then built by the next call that
    // has rows.
    if (m_rows.empty()) build(rows);
    for (size_t i = 0; i < rows.size() && i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        const InfoRow& info = rows[i];
        // Without the reset, a rating that is now empty would keep the colour and bold type of the
        // value shown before.
        row.band.reset();
        if (row.bar) {
            row.bar->setValue(info.number, info.value);
        } else if (row.value) {
            row.value->setText(info.value);
            if (info.kind == InfoValueKind::Rating && !info.value.isEmpty())
                row.band = attributeBand(static_cast<int>(info.number), info.reversed);
        }
        if (row.change) {
            // No change hides the label, while a change of 0 leaves it visible but blank, still
            // holding its minimum width.
            const int32_t change = info.change.value_or(0);
            row.change->setText(change != 0 ? formatChangeNumber(change) : QString());
            row.change->setVisible(info.change.has_value());
            // A rise is good unless the row is reversed: +2 on a normal row and -1 on a reversed
            // one both give true. For 0 the result does not matter, as no text is shown.
            row.better = (change > 0) != info.reversed;
        }
    }
    paintValues();
}

void AttributeGroupBox::paintValues() {
    for (Row& row : m_rows) {
        if (!row.value) continue;
        // Each pass starts from the box's own palette, so a row that has lost its band goes back
        // to the plain text colour.
        QPalette colored = palette();
        QFont font = row.value->font();
        font.setBold(row.band.has_value());
        if (row.band) colored.setColor(QPalette::WindowText, bandColor(*row.band, palette()));
        row.value->setPalette(colored);
        row.value->setFont(font);
        if (row.change) {
            QPalette changed = palette();
            changed.setColor(QPalette::WindowText, changeColorOf(row.better));
            row.change->setPalette(changed);
        }
    }
}

// The label belongs to the box, and the caller only sets its text. Notes take the next free grid
// row, so setRows must have built the rows first for the notes to stand below them.
QLabel* AttributeGroupBox::addNote() {
    if (!m_noteGap) {
        m_grid->setRowMinimumHeight(m_nextRow++, fontMetrics().height());
        m_noteGap = true;
    }
    auto* label = new QLabel(this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_grid->setRowMinimumHeight(m_nextRow, fontMetrics().height());
    m_grid->addWidget(label, m_nextRow++, CaptionColumn, 1, ColumnCount);
    return label;
}

// The first row with the caption wins when it occurs twice. Rows without a caption can't be found,
// not even by an empty string.
const AttributeGroupBox::Row* AttributeGroupBox::find(const QString& caption) const {
    for (const Row& row : m_rows)
        if (!caption.isEmpty() && row.caption == caption) return &row;
    return nullptr;
}

QString AttributeGroupBox::valueText(const QString& caption) const {
    const Row* row = find(caption);
    if (!row) return QString();
    return row->bar ? row->bar->text() : row->value->text();
}

QColor AttributeGroupBox::valueColor(const QString& caption) const {
    const Row* row = find(caption);
    return row && row->band ? bandColor(*row->band, palette()) : QColor();
}

QString AttributeGroupBox::changeText(const QString& caption) const {
    const Row* row = find(caption);
    // isVisibleTo(this) asks whether the label would show along with the box, so the answer is
    // right even before the window is opened.
    return row && row->change && row->change->isVisibleTo(this) ? row->change->text() : QString();
}

QColor AttributeGroupBox::changeColor(const QString& caption) const {
    const Row* row = find(caption);
    return row && row->change && !row->change->text().isEmpty() ? changeColorOf(row->better) : QColor();
}

const RatingBar* AttributeGroupBox::ratingBar(const QString& caption) const {
    const Row* row = find(caption);
    return row ? row->bar : nullptr;
}

// paintValues sets palettes on the labels only, so it does not set off another palette change of
// the box.
void AttributeGroupBox::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) paintValues();
}

}  // namespace varrow
