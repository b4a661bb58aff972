#include "gui/playerinfo/ratingbar.h"

#include <QPainter>
#include <algorithm>

namespace varrow {

RatingBar::RatingBar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RatingBar::setValue(double percent, const QString& text) {
    m_percent = std::clamp(percent, 0.0, 100.0);
    m_text = text;
    setToolTip(text);
    update();
}

QSize RatingBar::sizeHint() const {
    // Room for "100.00 %" and a little air.
    return {fontMetrics().horizontalAdvance(QStringLiteral("100.00 %")) + 10, fontMetrics().height()};
}

void RatingBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 1, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(frame);
    if (!m_text.isEmpty()) {
        QRect filled = frame.adjusted(1, 1, 0, 0);
        filled.setWidth(static_cast<int>(filled.width() * m_percent / 100.0));
        QColor fill = palette().color(QPalette::Highlight);
        fill.setAlpha(110);
        painter.fillRect(filled, fill);
    }
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(frame, Qt::AlignCenter, m_text);
}

}  // namespace varrow
