#pragma once

// Designs whose turn count is known bit for bit, shared by the model's own
// tests and by the check of the MPFR reference.

#include <cstdint>

#include "tests/model/FloatBits.h"

namespace turns_test {

// Inputs as binary32 bit patterns; a name's digits spell the decimal a
// designer types, with the nearest binary32 value where that is not exact.
namespace in {
inline constexpr std::uint32_t kZero = 0x00000000;      // +0
inline constexpr std::uint32_t k4 = 0x40800000;         // 4
inline constexpr std::uint32_t k4_44 = 0x408E147B;      // 4.44
inline constexpr std::uint32_t k6_3 = 0x40C9999A;       // 6.3
inline constexpr std::uint32_t k6_7 = 0x40D66666;       // 6.7
inline constexpr std::uint32_t k9_6 = 0x4119999A;       // 9.6
inline constexpr std::uint32_t k10 = 0x41200000;        // 10
inline constexpr std::uint32_t k10_5 = 0x41280000;      // 10.5
inline constexpr std::uint32_t k12 = 0x41400000;        // 12
inline constexpr std::uint32_t k15 = 0x41700000;        // 15
inline constexpr std::uint32_t k16 = 0x41800000;        // 16
inline constexpr std::uint32_t k20 = 0x41A00000;        // 20
inline constexpr std::uint32_t k25 = 0x41C80000;        // 25
inline constexpr std::uint32_t k26_8 = 0x41D66666;      // 26.8
inline constexpr std::uint32_t k40 = 0x42200000;        // 40
inline constexpr std::uint32_t k50 = 0x42480000;        // 50
inline constexpr std::uint32_t k95 = 0x42BE0000;        // 95
inline constexpr std::uint32_t k100 = 0x42C80000;       // 100
inline constexpr std::uint32_t k150 = 0x43160000;       // 150
inline constexpr std::uint32_t k175 = 0x432F0000;       // 175
inline constexpr std::uint32_t k200 = 0x43480000;       // 200
inline constexpr std::uint32_t k310 = 0x439B0000;       // 310
inline constexpr std::uint32_t kMinus310 = 0xC39B0000;  // -310
inline constexpr std::uint32_t k314_3 = 0x439D2666;     // 314.3
inline constexpr std::uint32_t k12345_6 = 0x4640E666;   // 12345.6
inline constexpr std::uint32_t k1e20 = 0x60AD78EC;      // 1e20
inline constexpr std::uint32_t k1e35 = 0x799A130C;      // 1e35
inline constexpr std::uint32_t k1e_36 = 0x03AA2425;     // 1e-36
// The largest voltage whose numerator (V / 2 * 10000) still rounds to a
// finite binary32 value, and the next one up.
inline constexpr std::uint32_t kLastFiniteNumeratorV = 0x7951B716;     // about 6.80564667e34
inline constexpr std::uint32_t kFirstInfiniteNumeratorV = 0x7951B717;  // about 6.80564717e34
}  // namespace in

// Results.
namespace out {
inline constexpr std::uint32_t kPlusZero = 0x00000000;
inline constexpr std::uint32_t kMinusZero = 0x80000000;
inline constexpr std::uint32_t kPlusInf = 0x7F800000;
inline constexpr std::uint32_t kMinusInf = 0xFF800000;
// The processor's default NaN (the result of 0/0 or inf/inf), narrowed to
// binary32. x86 processors set its sign bit; 64-bit ARM ones do not.
#if defined(__x86_64__) || defined(__i386__)
inline constexpr std::uint32_t kDefaultNaN = 0xFFC00000;
#elif defined(__aarch64__)
inline constexpr std::uint32_t kDefaultNaN = 0x7FC00000;
#elif defined(__wasm__)
// WebAssembly leaves a NaN result's sign to the machine it runs on: on x86
// the engines' division gives x86's.
inline constexpr std::uint32_t kDefaultNaN = 0xFFC00000;
#else
#error "state this processor's default NaN"
#endif
}  // namespace out

struct TurnCase {
    const char* name;
    Design design;
    std::uint32_t turns;
};

// The order matters once: the row after "zero voltage and zero height" shows
// that its NaN does not reach the next calculation.
inline constexpr TurnCase kEdgeCases[] = {
    // clang-format off
    {"square wave, exact result 77.5",
        {in::k310, in::k50, in::k200, in::k4, in::k25, in::k15, in::k10}, 0x429B0000},
    {"sine-wave coefficient 4.44",
        {in::k310, in::k50, in::k200, in::k4_44, in::k25, in::k15, in::k10}, 0x428BA3BF},
    {"twice the difference gives twice the turns",
        {in::k310, in::k50, in::k200, in::k4, in::k40, in::k20, in::k10}, 0x431B0000},
    {"all inputs zero: 0/0 in product over difference",
        {in::kZero, in::kZero, in::kZero, in::kZero, in::kZero, in::kZero, in::kZero}, out::kDefaultNaN},
    {"equal diameters: infinite denominator gives +0",
        {in::k310, in::k50, in::k200, in::k4, in::k25, in::k25, in::k10}, out::kPlusZero},
    {"zero height: zero denominator gives +inf",
        {in::k310, in::k50, in::k200, in::k4, in::k25, in::k15, in::kZero}, out::kPlusInf},
    {"swapped diameters give negative turns",
        {in::k310, in::k50, in::k200, in::k4, in::k15, in::k25, in::k10}, 0xC29B0000},
    {"zero voltage gives +0",
        {in::kZero, in::k50, in::k200, in::k4, in::k25, in::k15, in::k10}, out::kPlusZero},
    {"zero voltage over a negative denominator gives -0",
        {in::kZero, in::k50, in::k200, in::k4, in::k15, in::k25, in::k10}, out::kMinusZero},
    {"zero voltage and zero height: 0/0 in the final division",
        {in::kZero, in::k50, in::k200, in::k4, in::k25, in::k15, in::kZero}, out::kDefaultNaN},
    {"a NaN from the previous calculation leaves no trace",
        {in::k310, in::k50, in::k200, in::k4, in::k25, in::k15, in::k10}, 0x429B0000},
    {"N overflows at the store although the exact T is finite",
        {in::k1e35, in::k50, in::k200, in::k4, in::k25, in::k15, in::k10}, out::kPlusInf},
    {"largest voltage with a finite N",
        {in::kLastFiniteNumeratorV, in::k50, in::k200, in::k4, in::k25, in::k15, in::k10}, 0x7851B716},
    {"smallest voltage whose N overflows",
        {in::kFirstInfiniteNumeratorV, in::k50, in::k200, in::k4, in::k25, in::k15, in::k10}, out::kPlusInf},
    {"infinite N over infinite denominator gives the default NaN",
        {in::k1e35, in::k50, in::k200, in::k4, in::k25, in::k25, in::k10}, out::kDefaultNaN},
    {"T overflows at the final store",
        {in::k310, in::k50, in::k200, in::k4, in::k25, in::k15, in::k1e_36}, out::kPlusInf},
    {"negative voltage over zero height gives -inf",
        {in::kMinus310, in::k50, in::k200, in::k4, in::k25, in::k15, in::kZero}, out::kMinusInf},
    {"product exceeds binary32 range",
        {in::k310, in::k1e20, in::k1e20, in::k4, in::k25, in::k15, in::k10}, 0x06CE07C4},
    {"final division uses the stored N, not the binary64 one",
        {in::k12345_6, in::k20, in::k150, in::k4_44, in::k25, in::k15, in::k10}, 0x4610D1E0},
    {"binary64 quotient just below a binary32 midpoint",
        {in::k314_3, in::k95, in::k175, in::k4, in::k26_8, in::k6_7, in::k10_5}, 0x42B4F34B},
    {"binary64 steps round differently from binary32 steps",
        {in::k12, in::k20, in::k100, in::k4, in::k16, in::k9_6, in::k6_3}, 0x4173CF3C},
    // clang-format on
};

}  // namespace turns_test
