/*
 * Stores numbers clamped to the bounds but parsed text unclamped: with bounds 0 to 200, 500
 * becomes 200 or stays 500.
 */
#include "core/search/integerfield.h"

#include <algorithm>

namespace varrow {

void IntegerField::setValue(int32_t value) {
    m_value = isBounded() ? std::clamp(value, m_minValue, m_maxValue) : value;
}

void IntegerField::setText(const QString& text) {
    bool ok = false;
    const int32_t value = text.toInt(&ok);
    m_value = ok ? value : m_minValue;
}

}  // namespace varrow
