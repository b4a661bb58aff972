#pragma once

#include <QString>
#include <cstdint>

namespace varrow {

// An integer field of the search window: its value, the default Reset returns it to, and its bounds.
// With both bounds 0 the field takes any integer.
class IntegerField {
public:
    constexpr IntegerField(int32_t minValue, int32_t maxValue, int32_t defaultValue)
        : m_minValue(minValue), m_maxValue(maxValue), m_default(defaultValue), m_value(defaultValue) {}

    int32_t minValue() const { return m_minValue; }
    int32_t maxValue() const { return m_maxValue; }
    int32_t defaultValue() const { return m_default; }
    bool isBounded() const { return m_minValue != 0 || m_maxValue != 0; }

    int32_t value() const { return m_value; }
    // A value set directly is brought inside the bounds, as the field does when it loses the focus.
    void setValue(int32_t value);
    // Text as the user typed it, read the moment the search runs: a whole number is taken as it is,
    // anything else reads as the minimum.
    void setText(const QString& text);
    void reset() { m_value = m_default; }

private:
    int32_t m_minValue;
    int32_t m_maxValue;
    int32_t m_default;
    int32_t m_value;
};

// The three kinds of field the window has.
constexpr IntegerField unboundedSpin() {
    return IntegerField(0, 0, 0);
}
constexpr IntegerField lowerSpin(int32_t maxValue) {
    return IntegerField(0, maxValue, 0);
}
constexpr IntegerField upperSpin(int32_t maxValue) {
    return IntegerField(0, maxValue, maxValue);
}

}  // namespace varrow
