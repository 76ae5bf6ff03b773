// The number text's conversions against the standard library's, where the
// standard library has them: the text is laid out as std::to_chars lays it
// out, and a decimal reads as std::from_chars reads it. The browser's build,
// whose library has neither, runs the number text's tables on the same code.

#include "platform/core/FloatConversion.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/platform/NumberTextTestSupport.h"

namespace {

using namespace number_text_test;

std::string StandardText(float value) {
    std::array<char, 64> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

// Every power of two and its neighbours, and a random sample of all finite
// patterns of both signs.
std::vector<std::uint32_t> SamplePatterns() {
    std::vector<std::uint32_t> patterns = ExponentBoundaryPatterns();
    std::mt19937_64 random(1616);
    std::uniform_int_distribution<std::uint32_t> any;
    for (int i = 0; i < 200000; ++i) {
        patterns.push_back(any(random));
    }
    return patterns;
}

TEST(FloatConversionTest, WritesAsTheStandardLibrary) {
    for (const std::uint32_t bits : SamplePatterns()) {
        for (const std::uint32_t sign : {0x00000000u, 0x80000000u}) {
            const float value = FromBits(sign ^ bits);
            if (std::isnan(value)) {
                continue;
            }
            ASSERT_EQ(afx::ShortestText(value), StandardText(value)) << Describe(sign ^ bits);
        }
    }
}

TEST(FloatConversionTest, ReadsAsTheStandardLibrary) {
    std::mt19937_64 random(1617);
    std::uniform_int_distribution<int> digitCount(1, 120);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-170, 60);
    for (int i = 0; i < 100000; ++i) {
        std::string text = i % 2 ? "-" : "";
        const int count = digitCount(random);
        // A point before any digit, between two or after the last, or none.
        const int point = i % 3 ? std::uniform_int_distribution<int>(0, count)(random) : -1;
        for (int n = 0; n <= count; ++n) {
            if (n == point) {
                text += '.';
            }
            if (n < count) {
                text += static_cast<char>('0' + digit(random));
            }
        }
        text += i % 5 ? 'e' : 'E';
        text += std::to_string(exponent(random));
        float expected = FromBits(kUntouched);
        const auto [stop, error] =
            std::from_chars(text.data(), text.data() + text.size(), expected);
        if (error == std::errc::result_out_of_range) {
            continue;  // the standard library leaves the value alone there
        }
        ASSERT_EQ(stop, text.data() + text.size());
        float value = FromBits(kUntouched);
        ASSERT_TRUE(afx::NearestFloat(text, value)) << text;
        ASSERT_EQ(Describe(Bits(value)), Describe(Bits(expected))) << text;
    }
}

TEST(FloatConversionTest, RefusesWhatIsNotADecimal) {
    for (const char* text :
         {"",       "-",    ".",    "-.",    ".e5", "e5",   "1e",  "1e+",  "1.5.", "1..5",
          "1.5e3 ", " 1e3", "1e3x", "1e5.5", "1,5", "0x10", "inf", "-nan", "+1e3", "--1"}) {
        float value = FromBits(kUntouched);
        EXPECT_FALSE(afx::NearestFloat(text, value)) << Printable(text);
        EXPECT_EQ(Bits(value), kUntouched) << Printable(text);
    }
}

}  // namespace
