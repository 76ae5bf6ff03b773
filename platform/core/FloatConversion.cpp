#include "platform/core/FloatConversion.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <system_error>

// {fmt} is used header-only: the one function below is all the program takes
// from it, and no build then needs a compiled {fmt} for its target.
#define FMT_HEADER_ONLY
// No locale: the number text is the same in every locale, and the browser's
// build would carry the whole of the C++ locale machinery for nothing.
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include <fast_float/fast_float.h>
#include <fmt/format.h>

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
    const auto written = fmt::format_to_n(text.data(), text.size(), "{}", value);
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

// An integer is written in full, exactly, as printf's %.0f writes it: above
// 2^24 its shortest digits padded with zeros would be another number.
std::string FixedForm(float value, const ShortestDigits& d) {
    const auto count = static_cast<int>(d.digits.size());
    if (d.leadingExponent >= count - 1) {
        return fmt::format("{:.0f}", value);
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
