#include "platform/core/NumberTextScan.h"

#include "platform/core/FloatConversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/helpers/Utf8.h"

namespace afx {

namespace {

// Midpoints between adjacent binary32 values, the only places where the
// rounding of a decimal changes, have at most 113 significant digits (odd
// multiples of 2^-150 below 2^-125). A decimal cut after more digits than
// that, with a 1 standing in for any non-zero digits cut off, rounds exactly
// as the whole decimal does, so the conversion never sees more than this.
constexpr std::size_t kKeptDigits = 120;

// Decimal exponents of the first significant digit outside this range
// overflow to infinity or underflow to zero for certain (10^39 exceeds the
// largest finite value, 10^-46 is less than half the smallest subnormal).
constexpr std::int64_t kLargestLeadingExponent = 38;
constexpr std::int64_t kSmallestLeadingExponent = -46;

// Counters of digits and the exponent stop here. A text long enough for the
// digit counters to get there cannot be held in memory, so an exponent that
// saturated still says which side of the range the number lies on.
constexpr std::int64_t kSaturation = std::int64_t{1} << 50;

enum class Kind { kDigit, kPoint, kPlus, kMinus, kExponentMark, kBlank, kLetter, kOther };

struct Symbol {
    Kind kind = Kind::kOther;
    char ascii = 0;  // the ASCII twin of a digit or letter
};

// Besides ASCII, the full-width forms that a Chinese input method types
// stand for their ASCII twins; with Chinese punctuation on, it types the
// ideographic full stop for the point, which a number has no other use for.
// Only ASCII letters make up the words inf, infinity and nan; the full-width
// e is an exponent mark and nothing else.
Symbol Classify(char32_t c) noexcept {
    if (c >= U'0' && c <= U'9') {
        return {Kind::kDigit, static_cast<char>(c)};
    }
    if (c >= U'０' && c <= U'９') {
        return {Kind::kDigit, static_cast<char>('0' + (c - U'０'))};
    }
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) {
        return {Kind::kLetter, static_cast<char>(c | 0x20)};
    }
    switch (c) {
        case U'.':
        case U'．':
        case U'。':
            return {Kind::kPoint};
        case U'+':
        case U'＋':
            return {Kind::kPlus};
        case U'-':
        case U'－':
            return {Kind::kMinus};
        case U'ｅ':
        case U'Ｅ':
            return {Kind::kExponentMark};
        case U' ':
        case U'\t':
        case U'\u3000':
            return {Kind::kBlank};
        default:
            return {};
    }
}

// The ASCII character that stands for the same in a number, or 0.
char TwinOf(Symbol symbol) noexcept {
    switch (symbol.kind) {
        case Kind::kDigit:
            return symbol.ascii;
        case Kind::kPoint:
            return '.';
        case Kind::kPlus:
            return '+';
        case Kind::kMinus:
            return '-';
        case Kind::kExponentMark:
            return 'e';
        case Kind::kBlank:
            return ' ';
        case Kind::kLetter:
        case Kind::kOther:
            break;
    }
    return 0;
}

bool IsExponentMark(Symbol symbol) noexcept {
    return symbol.kind == Kind::kExponentMark ||
           (symbol.kind == Kind::kLetter && symbol.ascii == 'e');
}

void Increment(std::int64_t& counter) noexcept {
    counter += counter < kSaturation ? 1 : 0;
}

enum class State {
    kLeadingBlanks,
    kSign,
    kInteger,
    kFraction,
    kExponentMark,
    kExponentSign,
    kExponent,
    kWord,
    kTrailingBlanks,
};

// A number as read so far: its significant digits, cut after kKeptDigits,
// and where its first significant digit stands.
struct Decimal {
    bool negative = false;
    std::array<char, kKeptDigits> digits{};
    std::size_t keptDigits = 0;
    bool nonZeroCut = false;
    std::int64_t integerDigits = 0;  // significant digits before the point
    std::int64_t leadingFractionZeros = 0;
    std::int64_t exponent = 0;
    bool negativeExponent = false;

    void AddDigit(char digit, bool inFraction) noexcept {
        if (keptDigits == 0 && digit == '0') {
            if (inFraction) {
                Increment(leadingFractionZeros);
            }
            return;
        }
        if (!inFraction) {
            Increment(integerDigits);
        }
        if (keptDigits < digits.size()) {
            digits[keptDigits++] = digit;
        } else if (digit != '0') {
            nonZeroCut = true;
        }
    }

    void AddExponentDigit(char digit) noexcept {
        exponent = std::min(exponent * 10 + (digit - '0'), kSaturation);
    }

    // The power of ten of the first significant digit.
    std::int64_t LeadingExponent() const noexcept {
        const std::int64_t written = negativeExponent ? -exponent : exponent;
        return integerDigits > 0 ? integerDigits - 1 + written
                                 : -leadingFractionZeros - 1 + written;
    }
};

float Signed(float magnitude, bool negative) noexcept {
    return negative ? -magnitude : magnitude;
}

// The value of a decimal with at least one significant digit whose leading
// exponent lies in the range the conversion has to decide.
bool Convert(const Decimal& decimal, std::int64_t leadingExponent, float& value) noexcept {
    // Sign, the kept digits, the digit standing for those cut off, and an
    // exponent of at most four characters.
    std::array<char, 1 + kKeptDigits + 1 + 1 + 4> text{};
    char* end = text.data();
    if (decimal.negative) {
        *end++ = '-';
    }
    end = std::copy_n(decimal.digits.data(), decimal.keptDigits, end);
    auto digitCount = static_cast<std::int64_t>(decimal.keptDigits);
    if (decimal.nonZeroCut) {
        *end++ = '1';
        ++digitCount;
    }
    *end++ = 'e';
    end = std::to_chars(end, text.data() + text.size(), leadingExponent - (digitCount - 1)).ptr;

    return NearestFloat(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())),
                        value);
}

bool IsWord(const std::array<char, 8>& word, std::size_t length) noexcept {
    const std::string_view text(word.data(), length);
    return text == "inf" || text == "infinity" || text == "nan";
}

}  // namespace

// Reads in one pass, with no allocation: the only copy is the bounded text
// handed to the conversion.
bool ScanNumberText(std::string_view text, float& value) noexcept {
    Decimal decimal;
    std::array<char, 8> word{};
    std::size_t wordLength = 0;
    bool anyDigit = false;
    State state = State::kLeadingBlanks;

    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, at, c);
        if (length == 0) {
            return false;
        }
        at += length;
        const Symbol symbol = Classify(c);

        switch (state) {
            case State::kLeadingBlanks:
            case State::kSign:
                if (symbol.kind == Kind::kBlank && state == State::kLeadingBlanks) {
                    continue;
                }
                if ((symbol.kind == Kind::kPlus || symbol.kind == Kind::kMinus) &&
                    state == State::kLeadingBlanks) {
                    decimal.negative = symbol.kind == Kind::kMinus;
                    state = State::kSign;
                    continue;
                }
                if (symbol.kind == Kind::kDigit) {
                    decimal.AddDigit(symbol.ascii, false);
                    anyDigit = true;
                    state = State::kInteger;
                    continue;
                }
                if (symbol.kind == Kind::kPoint) {
                    state = State::kFraction;
                    continue;
                }
                if (symbol.kind == Kind::kLetter) {
                    word[wordLength++] = symbol.ascii;
                    state = State::kWord;
                    continue;
                }
                return false;

            case State::kInteger:
            case State::kFraction:
                if (symbol.kind == Kind::kDigit) {
                    decimal.AddDigit(symbol.ascii, state == State::kFraction);
                    anyDigit = true;
                    continue;
                }
                if (symbol.kind == Kind::kPoint && state == State::kInteger) {
                    state = State::kFraction;
                    continue;
                }
                if (!anyDigit) {
                    return false;
                }
                if (IsExponentMark(symbol)) {
                    state = State::kExponentMark;
                    continue;
                }
                if (symbol.kind == Kind::kBlank) {
                    state = State::kTrailingBlanks;
                    continue;
                }
                return false;

            case State::kExponentMark:
                if (symbol.kind == Kind::kPlus || symbol.kind == Kind::kMinus) {
                    decimal.negativeExponent = symbol.kind == Kind::kMinus;
                    state = State::kExponentSign;
                    continue;
                }
                [[fallthrough]];
            case State::kExponentSign:
            case State::kExponent:
                if (symbol.kind == Kind::kDigit) {
                    decimal.AddExponentDigit(symbol.ascii);
                    state = State::kExponent;
                    continue;
                }
                if (symbol.kind == Kind::kBlank && state == State::kExponent) {
                    state = State::kTrailingBlanks;
                    continue;
                }
                return false;

            case State::kWord:
                if (symbol.kind == Kind::kLetter && wordLength < word.size()) {
                    word[wordLength++] = symbol.ascii;
                    continue;
                }
                if (symbol.kind == Kind::kBlank) {
                    state = State::kTrailingBlanks;
                    continue;
                }
                return false;

            case State::kTrailingBlanks:
                if (symbol.kind == Kind::kBlank) {
                    continue;
                }
                return false;
        }
    }

    switch (state) {
        case State::kLeadingBlanks:
        case State::kSign:
        case State::kExponentMark:
        case State::kExponentSign:
            return false;
        case State::kInteger:
        case State::kFraction:
        case State::kExponent:
        case State::kWord:
        case State::kTrailingBlanks:
            break;
    }
    if (wordLength > 0) {
        if (!IsWord(word, wordLength)) {
            return false;
        }
        value = Signed(word[0] == 'n' ? std::numeric_limits<float>::quiet_NaN()
                                      : std::numeric_limits<float>::infinity(),
                       decimal.negative);
        return true;
    }
    if (!anyDigit) {
        return false;
    }

    if (decimal.keptDigits == 0) {
        value = Signed(0.0f, decimal.negative);
        return true;
    }
    const std::int64_t leadingExponent = decimal.LeadingExponent();
    if (leadingExponent > kLargestLeadingExponent) {
        value = Signed(std::numeric_limits<float>::infinity(), decimal.negative);
        return true;
    }
    if (leadingExponent < kSmallestLeadingExponent) {
        value = Signed(0.0f, decimal.negative);
        return true;
    }
    return Convert(decimal, leadingExponent, value);
}

bool AsciiTwin(std::string_view text, std::span<char> twin, std::size_t& length) noexcept {
    length = 0;
    bool changed = false;
    for (std::size_t at = 0; at < text.size(); ++length) {
        if (length == twin.size()) {
            return false;
        }
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            twin[length] = static_cast<char>(byte);
            ++at;
            continue;
        }
        char32_t c = 0;
        const std::size_t bytes = DecodeUtf8(text, at, c);
        if (bytes == 0) {
            return false;
        }
        at += bytes;
        const char ascii = TwinOf(Classify(c));
        if (ascii == 0) {
            return false;
        }
        twin[length] = ascii;
        changed = true;
    }
    return changed;
}

}  // namespace afx
