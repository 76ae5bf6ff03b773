#include "platform/core/FloatConversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

// {fmt} is used header-only, and only for dragonbox::to_decimal, its
// shortest digits of a float as an integer and a power of ten: laying them
// out is done here, for the text is laid out as std::to_chars lays it out
// and not as {fmt} does. Taking the digits back out of {fmt}'s own text cost
// three quarters of the time of writing a value. The function lives in
// {fmt}'s detail namespace, where a later {fmt} may change it; every build
// takes the same copy of the headers (cmake/FloatConversionLibraries.cmake).
// Nothing else of {fmt} is built in, and no build needs a compiled {fmt}.
#define FMT_HEADER_ONLY
// No locale: the number text is the same in every locale, and the browser's
// build would carry the whole of the C++ locale machinery for nothing.
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace afx {

namespace {

bool IsDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

}  // namespace

bool NearestFloat(std::string_view decimal, float& value) noexcept {
    if (decimal.size() >= kLongestDecimal) {
        return false;
    }
    // fast_float also reads inf and nan, which are not decimals.
    const std::size_t first = decimal.starts_with('-') ? 1 : 0;
    if (decimal.size() <= first || !(IsDigit(decimal[first]) || decimal[first] == '.')) {
        return false;
    }
    float converted = 0;
    const char* const end = decimal.data() + decimal.size();
    const auto [stop, error] =
        fast_float::from_chars(decimal.data(), end, converted, fast_float::chars_format::general);
    // Too large or too small a decimal rounds to infinity or zero; versions
    // of fast_float that also report it as out of range still round it so.
    if ((error != std::errc() && error != std::errc::result_out_of_range) || stop != end) {
        return false;
    }
    value = converted;
    return true;
}

namespace {

// Sign, nine digits, point, e, sign and two exponent digits; or sign and
// the fifteen digits of a whole number at most as long as its exponent form.
constexpr std::size_t kLongestText = 16;

char* WriteExponent(char* out, int exponent) noexcept {
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    // A float's leading digit stands between 10^-45 and 10^38.
    const int magnitude = std::abs(exponent);
    *out++ = static_cast<char>('0' + magnitude / 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}

// The exact value of a whole, finite float below 2^64, from its bits:
// significand times a power of two, of which only zero bits are shifted out.
std::uint64_t WholeValue(float magnitude) noexcept {
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 23);
    const std::uint64_t significand = (bits & 0x7fffffu) | 0x800000u;  // normal: it is >= 1
    const int shift = biased - 150;
    return shift >= 0 ? significand << shift : significand >> -shift;
}

}  // namespace

// The shortest digits d1 d2 ... dn, times 10^exponent, are laid out in fixed
// or in exponent form, whichever is shorter, fixed on a tie. Both forms'
// lengths follow from n and the leading digit's power of ten, so only the
// chosen one is written. A whole number in fixed form is written exactly, as
// printf's %.0f writes it (above 2^24 its shortest digits padded with zeros
// would be another number), and has at least as many digits as the power of
// ten of its shortest digits' first: from 10^15 up its fixed form is longer
// than any exponent form (at most nine digits, point and four), and it is
// never worked out.
std::string ShortestText(float value) {
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    if (value == 0) {
        return std::signbit(value) ? "-0" : "0";
    }
    const float magnitude = std::fabs(value);
    auto [significand, exponent] = fmt::detail::dragonbox::to_decimal(magnitude);
    // Most of its paths take trailing zeros off; the one that does not
    // leaves none in every case seen, but does not promise it.
    for (; significand % 10 == 0; significand /= 10) {
        ++exponent;
    }
    std::array<char, 10> digitText{};
    char* const digitsEnd =
        std::to_chars(digitText.data(), digitText.data() + digitText.size(), significand).ptr;
    const auto count = static_cast<int>(digitsEnd - digitText.data());
    const int leading = exponent + count - 1;

    std::array<char, kLongestText> text{};
    char* out = text.data();
    if (std::signbit(value)) {
        *out++ = '-';
    }
    const int exponentLength = count + (count > 1 ? 1 : 0) + 4;
    std::array<char, 20> wholeText{};
    int fixedLength = 0;
    char* wholeEnd = nullptr;
    if (leading >= count - 1) {
        if (leading < 15) {
            wholeEnd = std::to_chars(wholeText.data(), wholeText.data() + wholeText.size(),
                                     WholeValue(magnitude))
                           .ptr;
            fixedLength = static_cast<int>(wholeEnd - wholeText.data());
        } else {
            fixedLength = exponentLength + 1;  // longer, however long
        }
    } else if (leading >= 0) {
        fixedLength = count + 1;
    } else {
        fixedLength = 1 - leading + count;  // "0.", -leading - 1 zeros, the digits
    }

    if (exponentLength < fixedLength) {
        *out++ = digitText[0];
        if (count > 1) {
            *out++ = '.';
            out = std::copy(digitText.data() + 1, digitsEnd, out);
        }
        out = WriteExponent(out, leading);
    } else if (wholeEnd != nullptr) {
        out = std::copy(wholeText.data(), wholeEnd, out);
    } else if (leading >= 0) {
        char* const point = digitText.data() + leading + 1;
        out = std::copy(digitText.data(), point, out);
        *out++ = '.';
        out = std::copy(point, digitsEnd, out);
    } else {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -leading - 1, '0');
        out = std::copy(digitText.data(), digitsEnd, out);
    }
    return std::string(text.data(), out);
}

}  // namespace afx
