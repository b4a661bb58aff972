/*
 * Stacks caption and value lines, and nested boxes of the same kind, in a scroll area inside a
 * group box. Each addition goes in at m_nextTop, which then moves down, and ends in relayout. That
 * sets the box's height from its content and aligns the values to the right edge.
 */
#include "gui/playerinfo/infogroupbox.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace varrow {

namespace {

constexpr int ClassicLineHeight = 13;
constexpr int LeftMargin = 8;
constexpr int BottomMargin = 8;
// The group box's frame takes this much of its width beside the scroll area.
constexpr int FrameWidth = 14;
// Value labels end this far inside the scroll area; nested boxes leave the same room.
constexpr int RightInset = 2;

}  // namespace

InfoGroupBox::InfoGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), m_scroll(new QScrollArea(this)), m_content(new QWidget) {
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setWidgetResizable(false);
    m_scroll->setWidget(m_content);
    relayout();
}

int InfoGroupBox::lineHeight() const {
    return std::max(ClassicLineHeight, fontMetrics().height());
}

int InfoGroupBox::topMargin() const {
    return lineHeight() + 3;
}

void InfoGroupBox::addLine(const QString& caption, const QString& value, bool highlight) {
    // Lines in a row with the same caption show it once, beside the first value.
    if (m_captions.empty() || m_captions.back()->text() != caption) {
        auto* label = new QLabel(caption, m_content);
        label->setTextFormat(Qt::PlainText);
        label->adjustSize();
        label->move(0, m_nextTop);
        label->show();
        m_captions.push_back(label);
    }
    auto* label = new QLabel(value, m_content);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setProperty("highlighted", highlight);
    if (highlight) label->setForegroundRole(QPalette::Link);
    label->adjustSize();
    // The left edge is provisional; relayout moves the value to the right.
    label->move(0, m_nextTop);
    label->show();
    m_values.push_back(label);
    m_nextTop += lineHeight();
    relayout();
}

void InfoGroupBox::addBox(InfoGroupBox* box) {
    // Hands the box over to m_content. setParent hides a widget, hence the show() below. The
    // height is read once here, so the box should be filled before it is added.
    box->setParent(m_content);
    box->move(0, m_nextTop);
    box->show();
    m_boxes.push_back(box);
    m_nextTop += box->height() + RightInset;
    relayout();
}

// Deletes the nested boxes too, so pointers to them must not be used afterwards.
void InfoGroupBox::clear() {
    for (QLabel* label : m_captions) delete label;
    for (QLabel* label : m_values) delete label;
    for (InfoGroupBox* box : m_boxes) delete box;
    m_captions.clear();
    m_values.clear();
    m_boxes.clear();
    m_nextTop = 0;
    relayout();
}

void InfoGroupBox::setMaxHeight(int height) {
    m_maxHeight = height;
    relayout();
}

void InfoGroupBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    relayout();
}

void InfoGroupBox::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) relayout();
}

void InfoGroupBox::relayout() {
    int height = m_nextTop + topMargin() + BottomMargin;
    if (m_maxHeight != -1) height = std::min(height, m_maxHeight);
    // Setting the height can trigger resizeEvent and so relayout again; the test ends that loop
    // once the height is right.
    if (this->height() != height || minimumHeight() != height) setFixedHeight(height);

    const int areaWidth = std::max(0, width() - FrameWidth);
    const int areaHeight = std::max(0, height - topMargin() - BottomMargin);
    m_scroll->setGeometry(LeftMargin, topMargin(), areaWidth, areaHeight);
    // The scroll bar takes its width from the lines once they no longer fit.
    const bool scrolls = m_nextTop > areaHeight;
    const int clientWidth =
        std::max(0, areaWidth - (scrolls ? m_scroll->verticalScrollBar()->sizeHint().width() : 0));
    m_content->resize(clientWidth, m_nextTop);

    for (QLabel* label : m_values) label->move(clientWidth - label->width() - RightInset, label->y());
    // The new width makes a nested box lay itself out again through its own resizeEvent.
    for (InfoGroupBox* box : m_boxes) box->resize(clientWidth - RightInset, box->height());
}

}  // namespace varrow
