#pragma once

// The correctly rounded conversions between binary32 values and decimal
// text that the number text is built on. Every build uses the same two
// libraries for them (fast_float for reading, {fmt}'s shortest digits for
// writing), so that the browser's build, whose standard library has no
// floating-point from_chars or to_chars, runs exactly the code that the
// desktop builds run and their tests check.

#include <string>
#include <string_view>

namespace afx {

// Reads a decimal in the form [-]digits e[-]digits, as the number text hands
// it over, and rounds it to the nearest binary32, ties to even: one too large
// reads as infinity, one too small as zero, both with the decimal's sign.
// Returns false and leaves value untouched for any other text.
bool NearestFloat(std::string_view decimal, float& value) noexcept;

// The shortest text that reads back to exactly this value, laid out as the
// standard library's std::to_chars lays it out: in fixed or in exponent form
// (e, a sign, at least two exponent digits), whichever is shorter, fixed on a
// tie. Infinities are inf and -inf, zeros 0 and -0. Not for a NaN.
std::string ShortestText(float value);

}  // namespace afx
