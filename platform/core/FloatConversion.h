#pragma once

// The correctly rounded conversions between binary32 values and decimal
// text that the number text is built on. Every build uses the same two
// libraries for them (fast_float for reading, {fmt}'s shortest digits for
// writing), so that the browser's build, whose standard library has no
// floating-point from_chars or to_chars, runs exactly the code that the
// desktop builds run and their tests check.

#include <cstddef>
#include <string>
#include <string_view>

namespace afx {

// Texts from this length up are not read by NearestFloat: fast_float stops
// counting an exponent's digits at 2^28, and counts the digits before and
// after the point towards the same exponent, so that the sum is right only
// for texts well short of that.
inline constexpr std::size_t kLongestDecimal = std::size_t{1} << 26;

// Reads an ASCII decimal as fast_float reads it: an optional minus sign,
// digits with or without a point (at least one digit, on either side of it),
// and an optional exponent (e or E, an optional sign, digits); and rounds it
// to the nearest binary32, ties to even: one too large reads as infinity, one
// too small as zero, both with the decimal's sign. Returns false and leaves
// value untouched for any other text, and for one of kLongestDecimal bytes
// or more.
bool NearestFloat(std::string_view decimal, float& value) noexcept;

// The shortest text that reads back to exactly this value, laid out as the
// standard library's std::to_chars lays it out: in fixed or in exponent form
// (e, a sign, at least two exponent digits), whichever is shorter, fixed on a
// tie. Infinities are inf and -inf, zeros 0 and -0. Not for a NaN.
std::string ShortestText(float value);

}  // namespace afx
