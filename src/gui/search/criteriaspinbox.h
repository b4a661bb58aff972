#pragma once

#include <QSpinBox>

namespace varrow {

// An integer field of the criteria window. Bounds of 0 and 0 mean the field takes any integer, so a
// range can be set up in any order. Any text can be typed: a whole number is taken (brought inside the
// bounds), anything else reads as the field's minimum. Enter and Escape are reported to the window,
// which treats them as OK and Cancel.
class CriteriaSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit CriteriaSpinBox(QWidget* parent = nullptr);

    // minimum and maximum as the criteria give them; both 0 is the unbounded field.
    void setFieldBounds(int minimum, int maximum);
    int fieldMinimum() const { return m_fieldMinimum; }
    int fieldMaximum() const { return m_fieldMaximum; }
    bool isBounded() const { return m_fieldMinimum != 0 || m_fieldMaximum != 0; }

signals:
    void enterPressed();
    void escapePressed();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_fieldMinimum = 0;
    int m_fieldMaximum = 0;
};

}  // namespace varrow
