#include "gui/widgets/statusbar.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "core/io/gamedate.h"

namespace varrow {

namespace {

QLabel* panelLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setIndent(2);
    return label;
}

}  // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("sbStatusBar"));
    setSizeGripEnabled(true);
    m_status = panelLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setAccessibleName(tr("Status"));
    m_status->setFixedWidth(statusWidth);

    // The progress bar lies over the progress text, in the same cell.
    m_progressPanel = new QWidget(this);
    auto* grid = new QGridLayout(m_progressPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    m_pbText = panelLabel(m_progressPanel);
    m_pbText->setObjectName(QStringLiteral("pbText"));
    m_pbText->setAccessibleName(tr("Players found"));
    m_progress = new QProgressBar(m_progressPanel);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setAccessibleName(tr("Progress"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(m_pbText->sizeHint().height());
    m_progress->hide();
    grid->addWidget(m_pbText, 0, 0);
    grid->addWidget(m_progress, 0, 0);

    m_dateLabel = panelLabel(this);
    m_dateLabel->setObjectName(QStringLiteral("date"));
    m_dateLabel->setAccessibleName(tr("Game date"));
    m_dateLabel->setFixedWidth(dateWidth);

    addWidget(m_status);
    addWidget(m_progressPanel, 1);
    addWidget(m_dateLabel);
}

QString StatusBar::status() const {
    return m_status->text();
}

void StatusBar::setStatus(const QString& text) {
    m_status->setText(text);
    // Never narrower than the classic panel; wide enough for a game's name with its club.
    const int needed = m_status->fontMetrics().horizontalAdvance(text) + 2 * m_status->margin() + 12;
    m_status->setFixedWidth(std::clamp(needed, statusWidth, 3 * statusWidth));
    m_status->repaint();
}

QString StatusBar::pbText() const {
    return m_pbText->text();
}

void StatusBar::setPbText(const QString& text) {
    m_pbText->setText(text);
    m_pbText->repaint();
}

QString StatusBar::dateText() const {
    return m_dateLabel->text();
}

void StatusBar::setDate(const QDate& date) {
    m_date = date;
    m_dateLabel->setText(date.isValid() ? formatDate(date) : QString());
    m_dateLabel->repaint();
}

int StatusBar::position() const {
    return m_progress->value();
}

void StatusBar::setPosition(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == m_progress->value()) return;
    m_progress->setValue(percent);
    // About thirty paints a second look smooth.
    constexpr qint64 PaintInterval = 30;
    if (m_progress->isVisible() && (!m_sincePainted.isValid() || m_sincePainted.elapsed() >= PaintInterval)) {
        m_progress->repaint();
        m_sincePainted.start();
    }
}

bool StatusBar::pbVisible() const {
    return !m_progress->isHidden();
}

void StatusBar::setPbVisible(bool visible) {
    m_progress->setValue(0);
    m_progress->setVisible(visible);
    if (!isVisible()) return;
    // Place the bar now: the load that follows keeps the event loop from doing it.
    m_progressPanel->layout()->activate();
    repaint();
}

}  // namespace varrow
