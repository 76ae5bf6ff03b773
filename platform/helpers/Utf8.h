#pragma once

// Reading UTF-8, the encoding of every text inside the platform. Only a
// well-formed sequence is a character: whatever reads a text decides what a
// malformed one means (a number text refuses it, the conversion for the
// Win32 edge shows U+FFFD in its place).

#include <cstddef>
#include <string_view>

namespace afx {

// Decodes the sequence that starts at text[at], which must lie inside the
// text: sets c to its character and returns its length in bytes, 1 to 4.
// Returns 0, and sets c to nothing in particular, when the bytes there are
// not a well-formed sequence: a byte that starts none (a continuation byte,
// 0xF8 to 0xFF), a sequence cut short by the end of the text or by a byte
// that does not continue it, an overlong form, a surrogate (U+D800 to
// U+DFFF) or a value past U+10FFFF. Reads no byte past the length that
// the first byte announces, and none past the end of the text.
//
// Inline: the number text calls it for every character it reads.
inline std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& c) noexcept {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t least = 0;  // the smallest value that needs this length
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07u, least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (next & 0x3Fu);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    return length;
}

}  // namespace afx
