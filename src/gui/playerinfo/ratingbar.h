#pragma once

#include <QString>
#include <QWidget>

namespace varrow {

// A scout-rating percentage drawn as a bar, its text written at the right beside it.
class RatingBar : public QWidget {
    Q_OBJECT

public:
    explicit RatingBar(QWidget* parent = nullptr);

    // percent from 0 to 100 sets the filled part; text is written as given.
    void setValue(double percent, const QString& text);
    double percent() const { return m_percent; }
    QString text() const { return m_text; }

    QSize sizeHint() const override;
    // Where the bar is drawn: the width left of the text.
    QRect barRect() const;
    int textWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_percent = 0;
    QString m_text;
};

}  // namespace varrow
