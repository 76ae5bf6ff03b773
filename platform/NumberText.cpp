#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace afx {

namespace {

// The ASCII twin of a character a number may hold, or 0. Besides ASCII, the
// full-width forms that a Chinese input method types count as their twins.
char NumberCharacter(char32_t c) {
    if (c < 0x80) {
        const char ascii = static_cast<char>(c);
        if ((ascii >= '0' && ascii <= '9') || ascii == '.' || ascii == '+' || ascii == '-' ||
            ascii == ' ' || ascii == '\t') {
            return ascii;
        }
        if ((ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z')) {
            return ascii;  // exponent marks and the words inf, infinity and nan
        }
        return 0;
    }
    if (c >= U'０' && c <= U'９') {
        return static_cast<char>('0' + (c - U'０'));
    }
    switch (c) {
        case U'．':
            return '.';
        case U'＋':
            return '+';
        case U'－':
            return '-';
        case U'ｅ':
            return 'e';
        case U'Ｅ':
            return 'E';
        case U'\u3000':
            return ' ';
        default:
            return 0;
    }
}

// Decodes one UTF-8 sequence at text[at]; returns its length, or 0 when it
// is not well formed (overlong, surrogate, truncated or out of range).
std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& c) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    return length;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
           });
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What the scan of a decimal learned, for deciding the value when the
// conversion reports it out of range.
struct DecimalShape {
    bool negative = false;
    // The power of ten of the first significant digit, saturated; only its
    // sign matters.
    std::int64_t leadingExponent = 0;
};

// Checks that text (ASCII, trimmed, no sign) is digits with an optional
// point and an optional exponent, and finds the power of ten of its first
// significant digit.
bool ScanDecimal(std::string_view text, DecimalShape& shape) {
    constexpr std::int64_t kSaturation = std::int64_t{1} << 50;
    std::size_t at = 0;
    std::int64_t integerDigits = 0;  // significant digits before the point
    std::int64_t leadingFractionZeros = 0;
    bool seenSignificant = false;
    bool anyDigit = false;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        anyDigit = true;
        seenSignificant = seenSignificant || text[at] != '0';
        if (seenSignificant && integerDigits < kSaturation) {
            ++integerDigits;
        }
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            anyDigit = true;
            if (!seenSignificant && text[at] == '0') {
                leadingFractionZeros = std::min(leadingFractionZeros + 1, kSaturation);
            }
            seenSignificant = seenSignificant || text[at] != '0';
        }
    }
    if (!anyDigit) {
        return false;
    }
    std::int64_t exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at] == '-';
            ++at;
        }
        if (at == text.size() || !IsDigit(text[at])) {
            return false;
        }
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            exponent = std::min(exponent * 10 + (text[at] - '0'), kSaturation);
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (at != text.size()) {
        return false;
    }
    shape.leadingExponent =
        integerDigits > 0 ? integerDigits - 1 + exponent : -leadingFractionZeros - 1 + exponent;
    return true;
}

}  // namespace

bool ParseFloat(std::string_view text, float& value) noexcept {
    // The text in ASCII: every character must belong to a number. The copy
    // is made once, so reading stays linear in the text's length.
    std::string ascii;
    try {
        ascii.reserve(text.size());
    } catch (...) {
        return false;
    }
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, at, c);
        const char twin = length != 0 ? NumberCharacter(c) : 0;
        if (twin == 0) {
            return false;
        }
        ascii.push_back(twin);
        at += length;
    }

    std::string_view number = ascii;
    const auto first = number.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return false;
    }
    number = number.substr(first, number.find_last_not_of(" \t") - first + 1);

    DecimalShape shape;
    std::string_view unsignedPart = number;
    if (unsignedPart.front() == '+' || unsignedPart.front() == '-') {
        shape.negative = unsignedPart.front() == '-';
        unsignedPart.remove_prefix(1);
    }
    if (EqualsIgnoringCase(unsignedPart, "inf") || EqualsIgnoringCase(unsignedPart, "infinity")) {
        value = shape.negative ? -std::numeric_limits<float>::infinity()
                               : std::numeric_limits<float>::infinity();
        return true;
    }
    if (EqualsIgnoringCase(unsignedPart, "nan")) {
        value = shape.negative ? -std::numeric_limits<float>::quiet_NaN()
                               : std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    if (!ScanDecimal(unsignedPart, shape)) {
        return false;
    }

    // from_chars takes a minus sign but no plus sign.
    const std::string_view digits = shape.negative ? number : unsignedPart;
    float parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (error == std::errc::result_out_of_range) {
        // The conversion leaves the value alone when it overflows or
        // underflows to zero; which of the two it was follows from where the
        // first significant digit stands.
        parsed = shape.leadingExponent >= 0 ? std::numeric_limits<float>::infinity() : 0.0f;
        parsed = shape.negative ? -parsed : parsed;
    } else if (error != std::errc() || end != digits.data() + digits.size()) {
        return false;
    }
    value = parsed;
    return true;
}

std::string FormatFloat(float value) {
    if (std::isnan(value)) {
        return "nan";
    }
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace afx
