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

int RatingBar::textWidth() const {
    // Room for the widest percentage, "100.00 %", in the user's locale.
    return fontMetrics().horizontalAdvance(QStringLiteral("100.00 %")) + fontMetrics().averageCharWidth();
}

QSize RatingBar::sizeHint() const {
    // The bar beside the text, at least as long as the text is wide.
    const int gap = fontMetrics().averageCharWidth();
    return {2 * textWidth() + gap, fontMetrics().height()};
}

QRect RatingBar::barRect() const {
    const int gap = fontMetrics().averageCharWidth();
    return QRect(0, 1, std::max(0, width() - textWidth() - gap), height() - 2);
}

void RatingBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The bar stands left of its text, never under it, so the text reads the same at any percentage.
    const QRect frame = barRect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(frame);
    if (!m_text.isEmpty()) {
        QRect filled = frame.adjusted(1, 1, 0, 0);
        filled.setWidth(static_cast<int>(filled.width() * m_percent / 100.0));
        painter.fillRect(filled, palette().color(QPalette::Highlight));
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(width() - textWidth(), 0, textWidth(), height()),
                     Qt::AlignRight | Qt::AlignVCenter, m_text);
}

}  // namespace varrow
