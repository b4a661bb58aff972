#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "core/base/twodecimals.h"

using namespace varrow;

namespace {

std::string mine(double value) {
    char text[TwoDecimalsRoom];
    return std::string(text, writeTwoDecimals(value, text));
}

std::string library(double value) {
    char text[TwoDecimalsRoom];
    return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr);
}

}  // namespace

TEST(TwoDecimals, ReadsAsTheLibraryConversion) {
    // Exact halves round to even in the library, and decimal halves are not exact in binary.
    const double cases[] = {0.0,
                            -0.0,
                            0.004,
                            0.005,
                            0.015,
                            0.125,
                            0.375,
                            1.005,
                            2.675,
                            12.125,
                            12.135,
                            57.4,
                            99.995,
                            100.0,
                            0.994999,
                            0.995,
                            1e-300,
                            -1.5,
                            -12.125,
                            1e9,
                            1e11,
                            1.0995e10,
                            1e20,
                            1e300,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (double value : cases) EXPECT_EQ(mine(value), library(value)) << value;

    // Every multiple of 1/1024 up to 200: each eighth is a tie between two hundredths.
    for (int i = 0; i <= 200 * 1024; ++i) ASSERT_EQ(mine(i / 1024.0), library(i / 1024.0)) << i;

    // Ratings are sums of many small fractions: any double of that range.
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> ratings(0.0, 100.0);
    for (int i = 0; i < 200000; ++i) {
        const double value = ratings(random);
        ASSERT_EQ(mine(value), library(value)) << value;
    }
}
