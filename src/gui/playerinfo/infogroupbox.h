#pragma once

#include <QGroupBox>
#include <QString>
#include <vector>

class QLabel;
class QScrollArea;
class QWidget;

namespace varrow {

// A group box that lists caption/value lines and nested boxes, one line under the other, and grows
// with them up to maxHeight (then its content scrolls). A caption equal to the one of the line before
// is written once, with its values on consecutive lines.
class InfoGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit InfoGroupBox(const QString& title = QString(), QWidget* parent = nullptr);

    void addLine(const QString& caption, const QString& value, bool highlight = false);
    // Places the box at the current line and takes ownership of it.
    void addBox(InfoGroupBox* box);
    // Removes every line and nested box.
    void clear();

    // Upper limit of the box's height; -1 for none.
    int maxHeight() const { return m_maxHeight; }
    void setMaxHeight(int height);

    // The step from one line to the next: 13 pixels, more when the font needs it.
    int lineHeight() const;

    const std::vector<QLabel*>& captionLabels() const { return m_captions; }
    const std::vector<QLabel*>& valueLabels() const { return m_values; }
    const std::vector<InfoGroupBox*>& boxes() const { return m_boxes; }
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Height, scroll area, value labels and nested boxes after any change.
    void relayout();
    int topMargin() const;

    QScrollArea* m_scroll;
    QWidget* m_content;
    int m_maxHeight = -1;
    // Top of the next line, in lines' pixels from the top of the content.
    int m_nextTop = 0;
    std::vector<QLabel*> m_captions;
    std::vector<QLabel*> m_values;
    std::vector<InfoGroupBox*> m_boxes;
};

}  // namespace varrow
