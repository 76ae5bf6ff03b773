#pragma once

// The general reader of the number text, one character at a time, and the
// ASCII twin of a text in full-width forms. NumberText.cpp hands a text
// straight to the conversion when it can, and to these when it cannot.

#include <cstddef>
#include <span>
#include <string_view>

namespace afx {

// Reads a text exactly as ParseFloat does (NumberText.h), whatever its length
// and form: in one pass, with no allocation, keeping no more significant
// digits than decide the rounding.
bool ScanNumberText(std::string_view text, float& value) noexcept;

// Writes into twin the text with its full-width digits, point, signs and
// exponent marks, its ideographic full stops and its ideographic spaces as
// the ASCII characters they stand for (0-9 . + - e and a space), one for
// one, and sets length to its length: a text that reads as a number reads
// as the same number as its twin, and one that is refused is refused as its
// twin. Returns false, with twin and length of no use, when the text has a
// character that is none of these and not ASCII, is not well-formed UTF-8,
// has more characters than twin holds, or is all ASCII already.
bool AsciiTwin(std::string_view text, std::span<char> twin, std::size_t& length) noexcept;

}  // namespace afx
