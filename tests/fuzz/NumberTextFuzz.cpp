// Fuzzes the number text: the reader on any bytes at all, and the writer on
// any bit pattern. libFuzzer hands the input over in a buffer of exactly its
// size, so AddressSanitizer stops any read beyond the text.
//
// What must hold:
// - a text the reader refuses leaves the value untouched;
// - a text it accepts, written back and read again, gives the same bits
//   (a NaN stays a NaN of the same sign), and writing that value again
//   gives the same text;
// - where the text is plain ASCII once its full-width forms are taken as
//   their ASCII twins, the C library's strtof in the "C" locale agrees on
//   whether it is one number and on its value;
// - the first four bytes as a bit pattern are written to a text that reads
//   back to that pattern (a NaN to one of the same sign).

#include <locale.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/core/NumberText.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "number text: %s; text (%zu bytes): \"%.*s\"\n", what, text.size(),
                 static_cast<int>(std::min<std::size_t>(text.size(), 200)), text.data());
    std::abort();
}

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// A NaN is written by its sign alone.
bool Same(float a, float b) {
    return std::isnan(a) ? std::isnan(b) && std::signbit(a) == std::signbit(b) : Bits(a) == Bits(b);
}

// The text with its full-width forms as their ASCII twins: digits, point,
// signs and the exponent mark, and U+3000 as a space. Anything else that is
// not ASCII makes the text unfit for the comparison with strtof.
bool AsAscii(std::string_view text, std::string& ascii) {
    ascii.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ascii += static_cast<char>(c);
            continue;
        }
        if (text.size() - i < 3) {
            return false;
        }
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        const auto b2 = static_cast<unsigned char>(text[i + 2]);
        if (c == 0xE3 && b1 == 0x80 && b2 == 0x80) {
            ascii += ' ';
        } else if (c == 0xEF && b1 == 0xBC && b2 >= 0x90 && b2 <= 0x99) {
            ascii += static_cast<char>('0' + (b2 - 0x90));
        } else if (c == 0xEF && b1 == 0xBC && (b2 == 0x8B || b2 == 0x8D || b2 == 0x8E)) {
            ascii += b2 == 0x8B ? '+' : b2 == 0x8D ? '-' : '.';
        } else if ((c == 0xEF && b1 == 0xBD && b2 == 0x85) ||
                   (c == 0xEF && b1 == 0xBC && b2 == 0xA5)) {
            ascii += 'e';
        } else {
            return false;
        }
        i += 2;
    }
    return true;
}

// What strtof makes of an ASCII text, blanks around it allowed: whether the
// whole of it is one number, and which. Hexadecimal numbers and NaN payloads
// are strtof's own; the comparison leaves such texts out.
bool ComparableWithStrtof(const std::string& ascii) {
    for (char c : ascii) {
        const auto u = static_cast<unsigned char>(c);
        if (!(u == '\t' || (u >= 0x20 && u < 0x7F)) || c == 'x' || c == 'X' || c == '(') {
            return false;
        }
    }
    return true;
}

bool StrtofReads(const std::string& ascii, float& value) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    std::size_t begin = 0;
    std::size_t end = ascii.size();
    while (begin < end && (ascii[begin] == ' ' || ascii[begin] == '\t')) {
        ++begin;
    }
    while (end > begin && (ascii[end - 1] == ' ' || ascii[end - 1] == '\t')) {
        --end;
    }
    if (begin == end) {
        return false;
    }
    const std::string number = ascii.substr(begin, end - begin);
    char* stop = nullptr;
    value = strtof_l(number.c_str(), &stop, c);
    return stop == number.c_str() + number.size();
}

void CheckReading(std::string_view text) {
    constexpr std::uint32_t kUntouched = 0x7FA5A5A5;  // a NaN no reading gives
    float value = std::bit_cast<float>(kUntouched);
    const bool accepted = afx::ParseFloat(text, value);
    if (!accepted) {
        if (Bits(value) != kUntouched) {
            Fail("a refused text changed the value", text);
        }
    } else {
        const std::string written = afx::FormatFloat(value);
        float again = 0;
        if (!afx::ParseFloat(written, again) || !Same(again, value)) {
            Fail("the written text does not read back to the value", text);
        }
        if (afx::FormatFloat(again) != written) {
            Fail("writing the value again gives another text", text);
        }
    }

    std::string ascii;
    if (!AsAscii(text, ascii) || !ComparableWithStrtof(ascii)) {
        return;
    }
    float expected = 0;
    const bool number = StrtofReads(ascii, expected);
    if (number != accepted) {
        Fail(accepted ? "accepted a text strtof does not read whole"
                      : "refused a text strtof reads as one number",
             text);
    }
    if (number && !Same(value, expected)) {
        Fail("read another value than strtof", text);
    }
}

void CheckWriting(std::uint32_t bits) {
    const float value = std::bit_cast<float>(bits);
    const std::string text = afx::FormatFloat(value);
    float read = 0;
    if (text.size() > 15 || !afx::ParseFloat(text, read) || !Same(read, value)) {
        char pattern[16];
        std::snprintf(pattern, sizeof pattern, "0x%08X", static_cast<unsigned>(bits));
        Fail(pattern, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckReading(text);
    if (size >= 4) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        CheckWriting(bits);
    }
    return 0;
}
