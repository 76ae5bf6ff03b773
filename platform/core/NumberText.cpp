#include "platform/core/NumberText.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "platform/core/FloatConversion.h"
#include "platform/core/NumberTextScan.h"

namespace afx {

namespace {

bool IsAsciiBlank(char c) noexcept {
    return c == ' ' || c == '\t';
}

// A number as it is mostly typed: ASCII, with ASCII blanks around it. The
// text between the blanks, its sign taken off (fast_float takes no plus),
// goes straight to the conversion, which refuses it unless the whole of it
// is one unsigned decimal. The conversion reads no other decimal than the
// number text does, so what it reads is read as the number text reads it;
// what it refuses (a word, a blank inside, a text of another form) is left
// to the scan.
bool ReadPlainDecimal(std::string_view text, float& value) noexcept {
    const char* first = text.data();
    const char* last = first + text.size();
    for (; first != last && IsAsciiBlank(*first); ++first) {
    }
    for (; last != first && IsAsciiBlank(last[-1]); --last) {
    }
    if (first == last) {
        return false;
    }
    const bool negative = *first == '-';
    if (negative || *first == '+') {
        ++first;
    }
    float magnitude = 0;
    if (first == last || *first == '-' ||
        !NearestFloat(std::string_view(first, static_cast<std::size_t>(last - first)), magnitude)) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

// Full-width texts this long or shorter are read through their ASCII twin;
// longer ones are scanned. Every number of a box's ordinary length fits.
constexpr std::size_t kLongestTwin = 64;

}  // namespace

bool ParseFloat(std::string_view text, float& value) noexcept {
    if (ReadPlainDecimal(text, value)) {
        return true;
    }
    std::array<char, kLongestTwin> twin;
    std::size_t length = 0;
    if (AsciiTwin(text, twin, length) && ReadPlainDecimal({twin.data(), length}, value)) {
        return true;
    }
    return ScanNumberText(text, value);
}

std::string FormatFloat(float value) {
    // Only a NaN's sign is written, not its payload: reading gives the
    // quiet NaN of either sign, and the formula passes a NaN on or makes
    // the processor's default NaN, so that none of the program's has one.
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    return ShortestText(value);
}

}  // namespace afx
