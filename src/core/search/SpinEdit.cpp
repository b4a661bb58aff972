/*
 * Stores an integer field's value, clamping a number set directly to its bounds but leaving typed
 * numbers unclamped.
 */
#include "search/SpinEdit.h"

#include <algorithm>

namespace varrow {

void TSpinEdit::SetValue(int32_t value) {
    FValue = IsBounded() ? std::clamp(value, FMinValue, FMaxValue) : value;
}

void TSpinEdit::SetText(const QString& text) {
    bool ok = false;
    const int32_t value = text.toInt(&ok);
    FValue = ok ? value : FMinValue;
}

}  // namespace varrow
