#pragma once

#include <QString>
#include <cstdint>

namespace varrow {

// An integer field of the search window: its value, the default Reset returns it to, and its bounds.
// With both bounds 0 the field takes any integer.
class TSpinEdit {
public:
    constexpr TSpinEdit(int32_t minValue, int32_t maxValue, int32_t defaultValue)
        : FMinValue(minValue), FMaxValue(maxValue), FDefault(defaultValue), FValue(defaultValue) {}

    int32_t MinValue() const { return FMinValue; }
    int32_t MaxValue() const { return FMaxValue; }
    int32_t Default() const { return FDefault; }
    bool IsBounded() const { return FMinValue != 0 || FMaxValue != 0; }

    int32_t Value() const { return FValue; }
    // A value set directly is brought inside the bounds, as the field does when it loses the focus.
    void SetValue(int32_t value);
    // Text as the user typed it, read the moment the search runs: a whole number is taken as it is,
    // anything else reads as the minimum.
    void SetText(const QString& text);
    void Reset() { FValue = FDefault; }

private:
    int32_t FMinValue;
    int32_t FMaxValue;
    int32_t FDefault;
    int32_t FValue;
};

// The three kinds of field the window has.
constexpr TSpinEdit UnboundedSpin() {
    return TSpinEdit(0, 0, 0);
}
constexpr TSpinEdit LowerSpin(int32_t maxValue) {
    return TSpinEdit(0, maxValue, 0);
}
constexpr TSpinEdit UpperSpin(int32_t maxValue) {
    return TSpinEdit(0, maxValue, maxValue);
}

}  // namespace varrow
