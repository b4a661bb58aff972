#include "core/base/twodecimals.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace varrow {

char* writeTwoDecimals(double value, char* out) {
    // value * 100 is off the exact product by at most half a unit in its last place, far below 1e-6
    // for a product below 2^40. Where its fraction is further than that from one half, the exact
    // product rounds to the same whole number of hundredths, so the digits are those of that number.
    const double hundredths = value * 100.0;
    if (hundredths >= 0.0 && hundredths < 1099511627776.0 && !std::signbit(value)) {
        const double whole = std::floor(hundredths);
        const double fraction = hundredths - whole;
        if (std::fabs(fraction - 0.5) > 1e-6) {
            auto n = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
            char* end = std::to_chars(out, out + TwoDecimalsRoom, n / 100).ptr;
            const auto cents = static_cast<unsigned>(n % 100);
            *end++ = '.';
            *end++ = static_cast<char>('0' + cents / 10);
            *end++ = static_cast<char>('0' + cents % 10);
            return end;
        }
    }
    return std::to_chars(out, out + TwoDecimalsRoom, value, std::chars_format::fixed, 2).ptr;
}

}  // namespace varrow
