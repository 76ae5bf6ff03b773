#pragma once

// The text form of the numbers that dialog data exchange moves between
// fields and edit boxes. Independent of the process locale.

#include <string>
#include <string_view>

namespace afx {

// Reads the whole of a UTF-8 text as one number and rounds it to the nearest
// binary32, ties to even. The number is a decimal with an optional sign,
// point and exponent, or inf, infinity or nan in any case, with blanks
// (space, tab, U+3000) around it; full-width digits, point, signs and e
// count as their ASCII twins, and the ideographic full stop U+3002 as the
// point. Returns false and leaves value untouched when
// the text is anything else. Takes time linear in the text and never
// allocates.
bool ParseFloat(std::string_view text, float& value) noexcept;

// The shortest text that ParseFloat reads back to exactly the same value, so
// that writing and reading again changes nothing: inf and -inf for the
// infinities, -0 for negative zero, nan and -nan for a NaN by its sign. A
// NaN's payload is not written: a NaN reads back as the quiet NaN of its
// sign, so that only a NaN with a payload comes back with other bits.
std::string FormatFloat(float value);

}  // namespace afx
