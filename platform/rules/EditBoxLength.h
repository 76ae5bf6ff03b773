#pragma once

// An edit box holds at most kEditBoxLimit characters, counted in UTF-16
// units as the edit controls count them. Typing stops at the limit (the
// control's own maximum length). A text pasted, dropped or committed by an
// input method, once cut at its first line break (SingleLineText.h), goes in
// whole in place of the selection, or not at all: a number cut to fit could
// read as another value (a halfway case decided by a digit beyond the cut),
// so a text that would take the box past the limit is refused, the box left
// as it was, and the refusal signalled as the window system signals one.
//
// 4,096 holds any number worth typing (the longest exact decimal expansion
// of a single-precision value is about 150 characters, and a halfway case
// is decided within about 120 significant digits), and keeps the system's
// own edit control quick: under Wine it takes time that grows with the
// square of the line's length, 15 ms a key at 4,096 characters and over a
// second at 40,000 (bench/EditPasteWin32.cpp). The program's own text
// (SetWindowText) is not limited; it writes short numbers only.

#include <cstddef>
#include <string_view>

namespace afx {

inline constexpr std::size_t kEditBoxLimit = 4096;

// Whether a text of `incoming` UTF-16 units goes in, in place of `selected`
// of the box's `length` units: when the box then holds no more than the
// limit. A box already past the limit (the program's text) takes a text no
// longer than the selection it replaces.
constexpr bool FitsInEditBox(std::size_t length, std::size_t selected,
                             std::size_t incoming) noexcept {
    const std::size_t kept = length - (selected < length ? selected : length);
    return incoming <= selected || kept + incoming <= kEditBoxLimit;
}

// The length in UTF-16 units of a UTF-8 text: a character beyond the Basic
// Multilingual Plane (four bytes) counts two.
std::size_t Utf16Length(std::string_view utf8) noexcept;

}  // namespace afx
