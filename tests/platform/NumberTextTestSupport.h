#pragma once

// What the number text tests share: bit patterns and their descriptions, and
// reading a text with the outcome described.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/NumberText.h"

namespace number_text_test {

inline std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}
inline float FromBits(std::uint32_t bits) {
    return std::bit_cast<float>(bits);
}

// Both forms of a pattern, so that a failure shows which value was meant.
inline std::string Describe(std::uint32_t bits) {
    char text[48];
    std::snprintf(text, sizeof text, "0x%08x (%.9g)", static_cast<unsigned>(bits),
                  static_cast<double>(FromBits(bits)));
    return text;
}

// The text with its non-printable bytes escaped, shortened if very long.
inline std::string Printable(std::string_view text) {
    std::string shown = "\"";
    const std::size_t limit = 160;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            shown.push_back(static_cast<char>(byte));
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    shown += "\"";
    if (text.size() > limit) {
        shown += " (" + std::to_string(text.size()) + " bytes)";
    }
    return shown;
}

inline constexpr std::uint32_t kUntouched = 0x12345678;

// 1 + 2^-24, halfway between 1 and the next float.
inline const std::string kHalfAbove1 = "1.000000059604644775390625";

// The reading of text, or a note that it was refused.
inline std::string Read(std::string_view text) {
    float value = FromBits(kUntouched);
    if (!afx::ParseFloat(text, value)) {
        return "refused, value " + Describe(Bits(value));
    }
    return Describe(Bits(value));
}

inline std::string Repeat(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

struct ReadCase {
    std::string text;
    std::uint32_t bits;
};

inline void ExpectReads(const std::vector<ReadCase>& cases) {
    for (const ReadCase& c : cases) {
        EXPECT_EQ(Read(c.text), Describe(c.bits)) << Printable(c.text);
    }
}

// Patterns at the edges of the format: the subnormal powers of two and their
// neighbours, and for every exponent the smallest, largest and middle
// significands. Positive only; callers add the sign.
inline std::vector<std::uint32_t> ExponentBoundaryPatterns() {
    std::vector<std::uint32_t> patterns;
    for (std::uint32_t bit = 0; bit < 23; ++bit) {
        patterns.push_back(std::uint32_t{1} << bit);  // subnormal powers of two
        patterns.push_back((std::uint32_t{1} << bit) - 1);
        patterns.push_back((std::uint32_t{1} << bit) + 1);
    }
    for (std::uint32_t biased = 0; biased <= 0xff; ++biased) {
        for (const std::uint32_t fraction :
             {0x000000u, 0x000001u, 0x000002u, 0x400000u, 0x7ffffeu, 0x7fffffu}) {
            patterns.push_back(biased << 23 | fraction);
        }
    }
    return patterns;
}

}  // namespace number_text_test
