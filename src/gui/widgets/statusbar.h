#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QStatusBar>

class QLabel;
class QProgressBar;

namespace varrow {

// The main window's status bar: the status text (panel 0), a progress text with a progress bar over
// it (panel 1) and the game date (panel 2). Every setter paints at once, so the texts show while a
// long operation holds the user-interface thread, without running the event loop.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int statusWidth = 150;
    static constexpr int dateWidth = 100;

    explicit StatusBar(QWidget* parent = nullptr);

    QString status() const;
    void setStatus(const QString& text);
    QString pbText() const;
    void setPbText(const QString& text);
    // A null date empties the panel; any other shows as dd.mm.yyyy.
    QDate date() const { return m_date; }
    QString dateText() const;
    void setDate(const QDate& date);
    // The progress bar's position, 0 to 100. A change paints at once when the bar has not been painted
    // for a moment: a load steps through every percent of every table, thousands of steps, and
    // painting each one would take longer than the load itself.
    int position() const;
    void setPosition(int percent);
    // Showing or hiding the bar first sets it back to 0.
    bool pbVisible() const;
    void setPbVisible(bool visible);

private:
    QLabel* m_status;
    QWidget* m_progressPanel;
    QLabel* m_pbText;
    QProgressBar* m_progress;
    QLabel* m_dateLabel;
    QDate m_date;
    // Since the progress bar was last painted.
    QElapsedTimer m_sincePainted;
};

}  // namespace varrow
