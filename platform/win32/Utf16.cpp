/*
 * Converts text between UTF-8 and UTF-16 one code point at a time and reports no errors: what is
 * malformed in the input becomes U+FFFD in the output. Towards UTF-16, DecodeAt reads a code point
 * and tells how far to advance; towards UTF-8, surrogate pairs are joined first and AppendUtf8
 * writes the bytes.
 */
#include "platform/win32/Utf16.h"

#include <cstdint>

namespace afx::win32 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point that starts at text[at], and how many bytes it takes; a
// malformed sequence yields the replacement character for its first byte.
char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Stays 1 on every failure, so the caller moves on by one byte and decodes again: a truncated
    // E2 82 gives two replacement characters.
    length = 1;
    if (lead < 0x80) {
        return lead;
    }
    std::size_t count = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes: C0 80 decodes to 0, below 0x80, and is
    // refused.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        count = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        return kReplacement;
    }
    if (at + count > text.size()) {
        return kReplacement;
    }
    for (std::size_t i = 1; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            return kReplacement;
        }
        value = value << 6 | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kReplacement;
    }
    length = count;
    return value;
}

// Expects a value that is no surrogate and at most 0x10FFFF, as it checks neither; U+20AC becomes
// E2 82 AC.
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
    // Enough for any input, as no sequence yields more units than it has bytes.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        const char32_t value = DecodeAt(text, at, length);
        at += length;
        if (value < 0x10000) {
            out += static_cast<char16_t>(value);
        } else {
            // U+1F600 leaves the offset 0xF600: its high bits 0x3D give 0xD83D, its low ten bits
            // 0x200 give 0xDE00.
            const char32_t offset = value - 0x10000;
            out += static_cast<char16_t>(0xD800 + (offset >> 10));
            out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
    }
    return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t unit = text[at];
        // A high surrogate makes a pair only with a low one right after it; the bounds check must
        // come before that unit is read.
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
            text[at + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[at + 1] - 0xDC00));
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
