/*
 * Converts between UTF-8 and UTF-16 one character at a time, with malformed input replaced rather
 * than refused, so that both directions give a result for whatever text they get.
 */
#include "platform/win32/Win32Utf16.h"

#include <cstdint>

#include "platform/helpers/Utf8.h"

namespace afx::win32 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The lead byte tells the length and each later byte carries six bits: 0x20AC takes the third
// branch and becomes E2 82 AC. Surrogates are not checked here, so the caller must replace them
// first.
void AppendUtf8(std::string& out, char32_t value) {
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | value >> 6);
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | value >> 12);
        out += static_cast<char>(0x80 | (value >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | value >> 18);
        out += static_cast<char>(0x80 | (value >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (value >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for well-formed text, as no character takes more UTF-16 units than UTF-8 bytes.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t value = 0;
        std::size_t length = DecodeUtf8(text, at, value);
        if (length == 0) {
            // One replacement character for the first byte of a malformed
            // sequence; the next byte may start a character again.
            value = kReplacement;
            length = 1;
        }
        at += length;
        if (value < 0x10000) {
            out += static_cast<char16_t>(value);
        } else {
            // A surrogate pair carries 20 bits, ten in each half: 0x1F600 gives offset 0xF600,
            // whose halves 0x3D and 0x200 make D83D DE00.
            const char32_t offset = value - 0x10000;
            out += static_cast<char16_t>(0xD800 + (offset >> 10));
            out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
    }
    return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    // Only a first guess: one unit can take up to three bytes, and the string then grows.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t unit = text[at];
        // The length is tested before the next unit is read, so a high surrogate at the end of the
        // text falls to the replacement branch.
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
            text[at + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[at + 1] - 0xDC00));
            // The low half is used up too; the loop's own step then passes the high one.
            ++at;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace afx::win32
