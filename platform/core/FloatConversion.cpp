#include "platform/core/FloatConversion.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <system_error>

// {fmt} is used header-only, with its format string compiled: the one call
// below is all the program takes from it, so that only its writer of a float's
// shortest digits is built in (the runtime formatter would bring every
// argument type's writer along, half of the browser's build), and no build
// needs a compiled {fmt} for its target.
#define FMT_HEADER_ONLY
// No locale: the number text is the same in every locale, and the browser's
// build would carry the whole of the C++ locale machinery for nothing.
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include <fast_float/fast_float.h>
#include <fmt/compile.h>

namespace afx {

bool NearestFloat(std::string_view decimal, float& value) noexcept {
    // fast_float also reads inf and nan, which are not decimals.
    const std::size_t first = decimal.starts_with('-') ? 1 : 0;
    if (decimal.size() <= first || decimal[first] < '0' || decimal[first] > '9') {
        return false;
    }
    float converted = 0;
    const char* const end = decimal.data() + decimal.size();
    const auto [stop, error] = fast_float::from_chars(decimal.data(), end, converted,
                                                      fast_float::chars_format::scientific);
    // Too large or too small a decimal rounds to infinity or zero; versions
    // of fast_float that also report it as out of range still round it so.
    if ((error != std::errc() && error != std::errc::result_out_of_range) || stop != end) {
        return false;
    }
    value = converted;
    return true;
}

namespace {

// A finite, non-zero value's shortest digits d1 d2 ... dn, without leading or
// trailing zeros, and the power of ten of d1.
struct ShortestDigits {
    bool negative = false;
    std::string digits;
    int leadingExponent = 0;
};

// {fmt} writes the shortest digits in a layout of its own (fixed for powers
// of ten from -4 to 15, exponent form otherwise); they are read back out of
// its text, which is all its public interface gives.
ShortestDigits DigitsOf(float value) {
    std::array<char, 64> text{};
    const auto written = fmt::format_to_n(text.data(), text.size(), FMT_COMPILE("{}"), value);
    const std::string_view shown(text.data(), written.size);

    ShortestDigits result;
    int pointAt = -1;
    int exponent = 0;
    std::size_t at = 0;
    if (at < shown.size() && shown[at] == '-') {
        result.negative = true;
        ++at;
    }
    for (; at < shown.size() && shown[at] != 'e'; ++at) {
        if (shown[at] == '.') {
            pointAt = static_cast<int>(result.digits.size());
        } else {
            result.digits.push_back(shown[at]);
        }
    }
    if (at < shown.size()) {
        int exponentSign = 1;
        for (++at; at < shown.size(); ++at) {
            if (shown[at] == '-') {
                exponentSign = -1;
            } else if (shown[at] != '+') {
                exponent = exponent * 10 + (shown[at] - '0');
            }
        }
        exponent *= exponentSign;
    }
    if (pointAt < 0) {
        pointAt = static_cast<int>(result.digits.size());
    }
    // The power of ten of the first digit shown, then of the first
    // significant one.
    int leading = pointAt - 1 + exponent;
    const std::size_t firstSignificant = result.digits.find_first_not_of('0');
    leading -= static_cast<int>(firstSignificant);
    result.digits.erase(0, firstSignificant);
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    result.leadingExponent = leading;
    return result;
}

std::string ExponentForm(const ShortestDigits& d) {
    std::string text = d.negative ? "-" : "";
    text += d.digits.front();
    if (d.digits.size() > 1) {
        text += '.';
        text.append(d.digits, 1);
    }
    text += d.leadingExponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(d.leadingExponent);
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

// Every digit of a finite float that is a whole number: its significand,
// doubled or halved by its power of two. The largest float has 39 digits.
std::string WholeNumberDigits(float value) {
    int exponent = 0;
    const float fraction = std::frexp(std::fabs(value), &exponent);
    // value = significand * 2^exponent, with a significand of 24 bits.
    auto significand = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
    exponent -= 24;
    for (; exponent < 0; ++exponent) {
        significand >>= 1;  // a whole number: only zero bits go
    }
    std::array<std::uint8_t, 40> digits{};  // least significant first
    std::size_t count = 0;
    for (; significand != 0; significand /= 10) {
        digits[count++] = static_cast<std::uint8_t>(significand % 10);
    }
    for (; exponent > 0; --exponent) {
        unsigned carry = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned doubled = digits[i] * 2u + carry;
            digits[i] = static_cast<std::uint8_t>(doubled % 10);
            carry = doubled / 10;
        }
        if (carry != 0) {
            digits[count++] = static_cast<std::uint8_t>(carry);
        }
    }
    std::string text;
    for (std::size_t i = count; i > 0; --i) {
        text += static_cast<char>('0' + digits[i - 1]);
    }
    return text;
}

// A whole number is written in full, exactly, as printf's %.0f writes it:
// above 2^24 its shortest digits padded with zeros would be another number.
std::string FixedForm(float value, const ShortestDigits& d) {
    const auto count = static_cast<int>(d.digits.size());
    if (d.leadingExponent >= count - 1) {
        std::string text = d.negative ? "-" : "";
        text += WholeNumberDigits(value);
        return text;
    }
    std::string text = d.negative ? "-" : "";
    if (d.leadingExponent >= 0) {
        const auto whole = static_cast<std::size_t>(d.leadingExponent + 1);
        text.append(d.digits, 0, whole);
        text += '.';
        text.append(d.digits, whole);
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-d.leadingExponent - 1), '0');
        text += d.digits;
    }
    return text;
}

}  // namespace

std::string ShortestText(float value) {
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    if (value == 0) {
        return std::signbit(value) ? "-0" : "0";
    }
    const ShortestDigits digits = DigitsOf(value);
    std::string fixed = FixedForm(value, digits);
    std::string exponent = ExponentForm(digits);
    return exponent.size() < fixed.size() ? exponent : fixed;
}

}  // namespace afx
