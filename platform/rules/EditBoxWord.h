#pragma once

// The word of an edit box that a double-click selects. A box holds a number,
// which is one word however it is written (77.5, -1.25e-3, ７７。５): words
// break only at blanks, as the classic edit box breaks them.

#include <cstddef>
#include <string_view>

namespace afx {

struct TextRange {
    std::size_t start = 0;
    std::size_t end = 0;  // one past the last unit
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The run of non-blanks, or of blanks, that holds the character at position
// (the one after a cursor there; the last one for a cursor at the end).
// Blanks are space, tab and the ideographic space. Positions are UTF-16
// units; an empty text gives an empty range.
TextRange WordAt(std::u16string_view text, std::size_t position) noexcept;

}  // namespace afx
