#pragma once

namespace varrow {

// Room enough for any value written by writeTwoDecimals.
constexpr int TwoDecimalsRoom = 400;

// Writes the value with two decimals and a point ("57.40", "-0.50"), exactly the characters of
// std::to_chars(..., std::chars_format::fixed, 2), into out, which has room for TwoDecimalsRoom
// characters; returns the end of what was written.
//
// A list of every player writes a rating each row. Most values are worked out with one multiplication
// and integer digits; only a value too close to halfway between two hundredths for that to be certain
// (and a huge, negative or odd one) takes the general conversion.
char* writeTwoDecimals(double value, char* out);

}  // namespace varrow
