#pragma once

// Arithmetic with 64-bit significands, rounded to nearest with ties to even,
// as the x87 unit of x86 processors carries it at full precision: the
// near-miss that holds every step in that format needs it on every processor
// the tests run on.
//
// Where long double is the x87 format, the steps are the hardware's own,
// run with the unit's precision control at 64 bits. Where long double is
// binary128, each step is rounded to odd in binary128 from its exact error,
// then to 64 bits: with 113 bits against 64, that double rounding is the
// correct rounding.

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace turns_test::extended {

using Value = long double;

#if LDBL_MANT_DIG == 64

inline Value Mul(Value a, Value b) {
    return a * b;
}
inline Value Div(Value a, Value b) {
    return a / b;
}
inline Value Sub(Value a, Value b) {
    return a - b;
}

// An empty statement that, as far as the compiler knows, reads and writes x.
template <typename T>
void PassThrough(T& x) {
    __asm__ __volatile__("" : "+m"(x));
}

// The x87 unit's control word, read and written with the unit's own
// instructions, as glibc's <fpu_control.h> does; Windows has no such header.
inline std::uint16_t X87ControlWord() {
    std::uint16_t word;
    __asm__ __volatile__("fnstcw %0" : "=m"(word));
    return word;
}
inline void SetX87ControlWord(std::uint16_t word) {
    __asm__ __volatile__("fldcw %0" : : "m"(word));
}
// The precision-control field; both bits set select 64-bit significands.
inline constexpr std::uint16_t kX87PrecisionControl = 0x0300;

// Calls steps(args...) with the x87 unit at 64 bits. The unit rounds to its
// precision control, not to the type: in a process that runs it at 53 bits,
// as the program does on 32-bit x86 without SSE2 math, long double steps
// would come out as binary64 ones. The arguments pass through an empty
// statement after the setting and the result through one before the control
// is restored, so the compiler cannot move any step outside.
template <typename Steps, typename... Args>
float AtFullPrecision(Steps steps, Args... args) {
    const std::uint16_t saved = X87ControlWord();
    SetX87ControlWord(saved | kX87PrecisionControl);
    (PassThrough(args), ...);
    float result = steps(args...);
    PassThrough(result);
    SetX87ControlWord(saved);
    return result;
}

#elif LDBL_MANT_DIG == 113

static_assert(std::endian::native == std::endian::little, "binary128 is read as two 64-bit words");

// A binary128 value as its low and high 64-bit words.
struct Words {
    std::uint64_t low;
    std::uint64_t high;
};
inline Words WordsOf(Value x) {
    Words w;
    std::memcpy(&w, &x, sizeof w);
    return w;
}
inline Value ValueOf(Words w) {
    Value x;
    std::memcpy(&x, &w, sizeof x);
    return x;
}

// r is the binary128 rounding of an exact value that lies above r where
// direction is positive, below it where negative, and at r where zero.
// Returns the exact value rounded to odd: of r and its neighbour towards the
// exact value, the one whose last significand bit is set.
inline Value ToOdd(Value r, Value direction) {
    if (direction == 0 || (WordsOf(r).low & 1u) != 0) {
        return r;
    }
    return std::nextafter(r, direction > 0 ? std::numeric_limits<Value>::infinity()
                                           : -std::numeric_limits<Value>::infinity());
}

// x rounded to a 64-bit significand, to nearest with ties to even: of the
// 112 fraction bits of binary128, 63 are kept.
inline Value To64Bits(Value x) {
    constexpr std::uint64_t kLastKept = std::uint64_t{1} << 49;
    constexpr std::uint64_t kHalf = kLastKept >> 1;
    Words w = WordsOf(x);
    const std::uint64_t dropped = w.low & (kLastKept - 1);
    w.low &= ~(kLastKept - 1);
    if (dropped > kHalf || (dropped == kHalf && (w.low & kLastKept) != 0)) {
        w.low += kLastKept;
        // A carry out of the significand moves into the exponent, as it must.
        w.high += w.low == 0 ? 1u : 0u;
    }
    return ValueOf(w);
}

// Each error below is exact: the error of a rounded product, the remainder
// of a rounded quotient and the error of a rounded difference (by the
// two-sum of Knuth) are all representable while nothing underflows.
inline Value Mul(Value a, Value b) {
    const Value r = a * b;
    return To64Bits(ToOdd(r, std::fma(a, b, -r)));
}
inline Value Div(Value a, Value b) {
    const Value r = a / b;
    const Value remainder = std::fma(-r, b, a);
    return To64Bits(ToOdd(r, b > 0 ? remainder : -remainder));
}
inline Value Sub(Value a, Value b) {
    const Value r = a - b;
    const Value bPart = r - a;
    const Value aPart = r - bPart;
    const Value error = (a - aPart) + (-b - bPart);
    return To64Bits(ToOdd(r, error));
}

template <typename Steps, typename... Args>
float AtFullPrecision(Steps steps, Args... args) {
    return steps(args...);
}

#else
#error "no 64-bit-significand arithmetic for this long double"
#endif

}  // namespace turns_test::extended
