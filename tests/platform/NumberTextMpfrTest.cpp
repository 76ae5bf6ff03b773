// Reading and writing the edit boxes' numbers against MPFR, the independent
// reference for correct rounding: random and long decimals, the texts at and
// around the midpoints between floats, and the shortness of what is written.

#include "platform/NumberText.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/platform/NumberTextTestSupport.h"

namespace {

using namespace number_text_test;

// The binary32 nearest to a decimal, by MPFR: correct rounding at 24 bits
// within the binary32 exponent range, subnormals included.
std::uint32_t MpfrNearest(const std::string& text) {
    const mpfr_exp_t savedMin = mpfr_get_emin();
    const mpfr_exp_t savedMax = mpfr_get_emax();
    mpfr_set_emin(-148);
    mpfr_set_emax(128);
    mpfr_t x;
    mpfr_init2(x, 24);
    char* end = nullptr;
    int ternary = mpfr_strtofr(x, text.c_str(), &end, 10, MPFR_RNDN);
    ternary = mpfr_subnormalize(x, ternary, MPFR_RNDN);
    const float value = mpfr_get_flt(x, MPFR_RNDN);
    const bool whole = end == text.c_str() + text.size();
    mpfr_clear(x);
    mpfr_set_emin(savedMin);
    mpfr_set_emax(savedMax);
    EXPECT_TRUE(whole) << "MPFR stopped early in " << Printable(text);
    return Bits(value);
}
// -----------------------------------------------------------------------------
// Differential reading against MPFR

// The text as a Chinese input method types it in full-width mode, with the
// point it types for "." (the full-width one, or the ideographic full stop
// of its Chinese punctuation).
std::string FullWidth(std::string_view text, std::string_view point) {
    std::string wide;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            wide += "\xef\xbc";
            wide.push_back(static_cast<char>(0x90 + (c - '0')));
        } else if (c == '.') {
            wide += point;
        } else if (c == '+') {
            wide += "＋";
        } else if (c == '-') {
            wide += "－";
        } else if (c == 'e') {
            wide += "ｅ";
        } else if (c == 'E') {
            wide += "Ｅ";
        } else {
            wide.push_back(c);
        }
    }
    return wide;
}

// A decimal of the given number of digits, with a point somewhere or none,
// scaled to lie near 10^magnitude. Some digit strings are made of runs of
// 0s and 9s, which come close to the boundaries between floats.
std::string RandomDecimal(std::mt19937_64& random, int digitCount, int magnitude) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> percent(0, 99);
    const bool runs = percent(random) < 20;
    std::string digits;
    for (int i = 0; i < digitCount; ++i) {
        digits.push_back(
            static_cast<char>('0' + (runs ? (percent(random) < 50 ? 0 : 9) : digit(random))));
    }
    const int point = percent(random) < 25
                          ? digitCount
                          : std::uniform_int_distribution<int>(0, digitCount)(random);
    std::string text;
    if (percent(random) < 30) {
        text.push_back('-');
    } else if (percent(random) < 10) {
        text.push_back('+');
    }
    text += digits.substr(0, static_cast<std::size_t>(point));
    if (point < digitCount || percent(random) < 10) {
        text += ".";
    }
    text += digits.substr(static_cast<std::size_t>(point));
    const int exponent = magnitude - (point - 1);
    if (exponent != 0 || percent(random) < 50) {
        text += percent(random) < 50 ? "e" : "E";
        if (exponent >= 0 && percent(random) < 30) {
            text += "+";
        }
        text += std::to_string(exponent);
    }
    return text;
}

void ExpectAgreesWithMpfr(const std::string& text, bool alsoFullWidth) {
    const std::uint32_t expected = MpfrNearest(text);
    EXPECT_EQ(Read(text), Describe(expected)) << Printable(text);
    if (alsoFullWidth) {
        for (const std::string_view point : {"．", "。"}) {
            const std::string wide = FullWidth(text, point);
            EXPECT_EQ(Read(wide), Describe(expected)) << Printable(wide);
        }
    }
}

TEST(ParseFloatTest, AgreesWithMpfrOnRandomDecimals) {
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> shortLength(1, 40);
    std::uniform_int_distribution<int> longLength(100, 800);
    // From well below half the smallest subnormal to well above the largest
    // float; now and then far outside.
    std::uniform_int_distribution<int> nearRange(-50, 42);
    std::uniform_int_distribution<int> farRange(-400, 400);
    for (int i = 0; i < 250000; ++i) {
        const int magnitude = percent(random) < 5 ? farRange(random) : nearRange(random);
        const std::string text = RandomDecimal(random, shortLength(random), magnitude);
        ExpectAgreesWithMpfr(text, i % 8 == 0);
        if (HasFailure()) {
            return;
        }
    }
    for (int i = 0; i < 500; ++i) {
        const std::string text = RandomDecimal(random, longLength(random), nearRange(random));
        ExpectAgreesWithMpfr(text, i % 8 == 0);
        if (HasFailure()) {
            return;
        }
    }
}

// The exact decimal of the value halfway between the float with these
// (positive, finite) bits and the next one up, as digits and the power of ten
// of the first digit.
void ExactMidpoint(std::uint32_t bits, std::string& digits, long& leadingExponent) {
    const std::uint32_t biased = bits >> 23;
    const std::uint32_t fraction = bits & 0x7fffff;
    const std::uint64_t significand = biased == 0 ? fraction : (fraction | 0x800000);
    const long ulpExponent = biased == 0 ? -149 : static_cast<long>(biased) - 150;
    mpfr_t midpoint;
    mpfr_init2(midpoint, 64);
    mpfr_set_ui(midpoint, static_cast<unsigned long>(2 * significand + 1), MPFR_RNDN);
    mpfr_mul_2si(midpoint, midpoint, ulpExponent - 1, MPFR_RNDN);
    // Midpoints have at most 113 significant digits, so 130 are exact.
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, 130, midpoint, MPFR_RNDN);
    digits = text;
    mpfr_free_str(text);
    mpfr_clear(midpoint);
    digits.erase(digits.find_last_not_of('0') + 1);
    leadingExponent = static_cast<long>(exponent) - 1;
}

TEST(ParseFloatTest, AgreesWithMpfrAtAndAroundMidpoints) {
    std::mt19937_64 random(1222);
    std::vector<std::uint32_t> patterns = {0x00000000, 0x00000001, 0x007ffffe, 0x007fffff,
                                           0x00800000, 0x3f800000, 0x7f7ffffe, 0x7f7fffff};
    std::uniform_int_distribution<std::uint32_t> finite(0, 0x7f7fffff);
    for (int i = 0; i < 5000; ++i) {
        patterns.push_back(finite(random));
    }
    std::uniform_int_distribution<std::uint32_t> subnormal(0, 0x007fffff);
    for (int i = 0; i < 1000; ++i) {
        patterns.push_back(subnormal(random));
    }
    for (const std::uint32_t bits : patterns) {
        std::string digits;
        long leadingExponent = 0;
        ExactMidpoint(bits, digits, leadingExponent);
        const std::string scale = "e" + std::to_string(leadingExponent);
        const std::string mantissa = digits.substr(0, 1) + "." + digits.substr(1);
        std::string below = mantissa;
        below.back() = static_cast<char>(below.back() - 1);
        for (const std::string& text : {
                 mantissa + scale,
                 mantissa + "0000000000001" + scale,
                 mantissa + Repeat("0", 200) + "1" + scale,
                 below + "9999999999999" + scale,
                 below + Repeat("9", 200) + scale,
                 "-" + mantissa + scale,
                 "-" + below + Repeat("9", 200) + scale,
             }) {
            ExpectAgreesWithMpfr(text, false);
        }
        if (HasFailure()) {
            return;
        }
    }
}
// -----------------------------------------------------------------------------
// Writing

// The fewest significant digits of a decimal that reads back to the
// (finite, non-zero) value: for each count, the decimals of that many digits
// just below and just above the value are tried.
int FewestDigits(std::uint32_t bits) {
    const float value = FromBits(bits);
    mpfr_t x;
    mpfr_init2(x, 24);
    mpfr_set_flt(x, std::fabs(value), MPFR_RNDN);
    int count = 1;
    for (; count < 9; ++count) {
        bool found = false;
        for (const mpfr_rnd_t direction : {MPFR_RNDD, MPFR_RNDU}) {
            mpfr_exp_t exponent = 0;
            char* digits =
                mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(count), x, direction);
            const std::string text = std::string(std::signbit(value) ? "-" : "") + "0." + digits +
                                     "e" + std::to_string(exponent);
            mpfr_free_str(digits);
            found = found || MpfrNearest(text) == bits;
        }
        if (found) {
            break;
        }
    }
    mpfr_clear(x);
    return count;
}

// Checks the text of a finite, non-zero value: MPFR reads it back to the
// same value, and it is as short as it can be. A text with a point or an
// exponent carries the fewest significant digits; an integer is written in
// full only when that is no longer than the shortest exponent form.
void ExpectShortest(std::uint32_t bits, const std::string& text) {
    ASSERT_EQ(Describe(MpfrNearest(text)), Describe(bits)) << "written as " << text;
    const int fewest = FewestDigits(bits);
    const std::size_t exponentMark = text.find('e');
    if (exponentMark != std::string::npos || text.find('.') != std::string::npos) {
        int significant = 0;
        for (const char c : text.substr(0, exponentMark)) {
            if ((c >= '1' && c <= '9') || (significant > 0 && c == '0')) {
                ++significant;
            }
        }
        EXPECT_EQ(significant, fewest) << Describe(bits) << " written as " << text;
        return;
    }
    mpfr_t written;
    mpfr_t exact;
    mpfr_init2(written, 256);
    mpfr_init2(exact, 24);
    mpfr_set_str(written, text.c_str(), 10, MPFR_RNDN);
    mpfr_set_flt(exact, FromBits(bits), MPFR_RNDN);
    EXPECT_TRUE(mpfr_equal_p(written, exact)) << Describe(bits) << " written as " << text;
    mpfr_clear(written);
    mpfr_clear(exact);
    // Integers stay below 10^39, so the exponent takes "e+" and two digits.
    const std::size_t exponentForm =
        (text[0] == '-' ? 1 : 0) + static_cast<std::size_t>(fewest) + (fewest > 1 ? 1 : 0) + 4;
    EXPECT_LE(text.size(), exponentForm) << Describe(bits) << " written as " << text;
}
TEST(FormatFloatTest, WritesTheShortestTextAtPowersOfTwoAndExponentBoundaries) {
    for (const std::uint32_t bits : ExponentBoundaryPatterns()) {
        for (const std::uint32_t sign : {0x00000000u, 0x80000000u}) {
            const float value = FromBits(sign | bits);
            if (std::isfinite(value) && value != 0) {
                ExpectShortest(sign | bits, afx::FormatFloat(value));
            }
        }
    }
}

TEST(FormatFloatTest, WritesTheShortestTextForRandomValues) {
    std::mt19937_64 random(2212);
    std::uniform_int_distribution<std::uint32_t> any;
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t bits = any(random);
        if (std::isfinite(FromBits(bits)) && FromBits(bits) != 0) {
            ExpectShortest(bits, afx::FormatFloat(FromBits(bits)));
        }
        if (HasFailure()) {
            return;
        }
    }
}
}  // namespace
