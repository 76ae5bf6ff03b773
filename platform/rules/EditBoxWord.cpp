#include "platform/rules/EditBoxWord.h"

namespace afx {

namespace {

bool IsBlank(char16_t unit) noexcept {
    return unit == u' ' || unit == u'\t' || unit == u'\u3000';
}

}  // namespace

TextRange WordAt(std::u16string_view text, std::size_t position) noexcept {
    if (text.empty()) {
        return {};
    }
    std::size_t at = position < text.size() ? position : text.size() - 1;
    // A cursor at the end of a word: the word before it, not the blanks
    // after it.
    if (at == position && at > 0 && IsBlank(text[at]) && !IsBlank(text[at - 1])) {
        --at;
    }
    const bool blankRun = IsBlank(text[at]);
    std::size_t start = at;
    while (start > 0 && IsBlank(text[start - 1]) == blankRun) {
        --start;
    }
    std::size_t end = at + 1;
    while (end < text.size() && IsBlank(text[end]) == blankRun) {
        ++end;
    }
    return {start, end};
}

}  // namespace afx
