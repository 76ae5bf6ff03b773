/*
 * Cuts text at its first line break for three character types through one template; the views
 * returned point into the caller's text, which must outlive them.
 */
#include "platform/rules/SingleLineText.h"

namespace afx {

namespace {

template <class Char>
std::basic_string_view<Char> BeforeFirstBreak(std::basic_string_view<Char> text) noexcept {
    constexpr Char kBreaks[] = {Char('\r'), Char('\n')};
    // Without a break, find_first_of gives npos and substr keeps the whole text.
    return text.substr(0, text.find_first_of(std::basic_string_view<Char>(kBreaks, 2)));
}

}  // namespace

std::string_view FirstLine(std::string_view text) noexcept {
    return BeforeFirstBreak(text);
}

std::u16string_view FirstLine(std::u16string_view text) noexcept {
    return BeforeFirstBreak(text);
}

std::wstring_view FirstLine(std::wstring_view text) noexcept {
    return BeforeFirstBreak(text);
}

}  // namespace afx
