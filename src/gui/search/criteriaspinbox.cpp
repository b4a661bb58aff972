#include "gui/search/criteriaspinbox.h"

#include <QKeyEvent>
#include <QLocale>
#include <limits>

namespace varrow {

CriteriaSpinBox::CriteriaSpinBox(QWidget* parent) : QSpinBox(parent) {
    setFieldBounds(0, 0);
    setAccelerated(true);
}

void CriteriaSpinBox::setFieldBounds(int minimum, int maximum) {
    m_fieldMinimum = minimum;
    m_fieldMaximum = maximum;
    if (isBounded())
        setRange(minimum, maximum);
    else
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

QValidator::State CriteriaSpinBox::validate(QString&, int&) const {
    // Whatever is typed stays in the field until it loses the focus; the value read meanwhile is the
    // one valueFromText gives.
    return QValidator::Acceptable;
}

int CriteriaSpinBox::valueFromText(const QString& text) const {
    const QString trimmed = text.trimmed();
    bool ok = false;
    int value = locale().toInt(trimmed, &ok);
    if (!ok) value = trimmed.toInt(&ok);
    if (!ok) return m_fieldMinimum;
    // A number outside the bounds is brought back inside by QSpinBox itself.
    return value;
}

void CriteriaSpinBox::fixup(QString& input) const {
    input = textFromValue(valueFromText(input));
}

void CriteriaSpinBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit enterPressed();
            return;
        case Qt::Key_Escape:
            emit escapePressed();
            return;
        default:
            QSpinBox::keyPressEvent(event);
    }
}

}  // namespace varrow
