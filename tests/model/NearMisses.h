#pragma once

// Formulas that come close to the turn count but are not it. The first four
// have the same exact value for every finite design and differ from the real
// one only in how and where they round; the last is the slip of multiplying
// where the formula divides. A test that passes for one of them as well as
// for the real formula does not pin the formula down.

#include <cstdint>
#include <limits>

#include "tests/model/ExtendedFormat.h"
#include "tests/model/FloatBits.h"
#include "tests/model/TurnCountCases.h"

namespace turns_test {

enum class NearMiss {
    kBinary32Steps,           // every step in float
    kExtendedSteps,           // every step with a 64-bit significand
    kUnroundedNumerator,      // the final division takes V / 2 * 10000 unstored
    kClosedForm,              // 10000 V (OD - ID) / (f B K H) in double
    kMultipliedByDifference,  // the product times the difference, not over it
};

inline const char* NameOf(NearMiss m) {
    switch (m) {
        case NearMiss::kBinary32Steps:
            return "binary32 steps";
        case NearMiss::kExtendedSteps:
            return "64-bit-significand steps";
        case NearMiss::kUnroundedNumerator:
            return "unrounded numerator";
        case NearMiss::kClosedForm:
            return "closed form in binary64";
        case NearMiss::kMultipliedByDifference:
            return "multiplied by the difference";
    }
    return "?";
}

namespace near_miss {

// One statement per step keeps the order visible; the test targets are built
// with -ffp-contract=off, so none of them is fused either.

inline float Binary32Steps(float v, float f, float b, float k, float od, float id, float h) {
    float n = v / 2.0f;
    n = n * 10000.0f;
    float den = f * b;
    den = den * k;
    const float difference = od - id;
    den = den / difference;
    den = den / 2.0f;
    den = den * h;
    return n / den;
}

// Every step with a 64-bit significand, as ExtendedFormat.h carries it out;
// the x87 format's wider exponent range does not matter here, since no
// binary64 step of the formula overflows.
inline float ExtendedStepsAtFullPrecision(float v, float f, float b, float k, float od, float id,
                                          float h) {
    using extended::Div;
    using extended::Mul;
    using extended::Sub;
    using X = extended::Value;
    X scaled = Div(X{v}, X{2});
    scaled = Mul(scaled, X{10000});
    const float n = static_cast<float>(scaled);
    X den = Mul(X{f}, X{b});
    den = Mul(den, X{k});
    den = Div(den, Sub(X{od}, X{id}));
    den = Div(den, X{2});
    den = Mul(den, X{h});
    return static_cast<float>(Div(X{n}, den));
}

inline float ExtendedSteps(float v, float f, float b, float k, float od, float id, float h) {
    return extended::AtFullPrecision(ExtendedStepsAtFullPrecision, v, f, b, k, od, id, h);
}

inline double Denominator(float f, float b, float k, float od, float id, float h) {
    double den = double{f} * double{b};
    den = den * double{k};
    den = den / (double{od} - double{id});
    den = den / 2.0;
    return den * double{h};
}

inline float UnroundedNumerator(float v, float f, float b, float k, float od, float id, float h) {
    double n = double{v} / 2.0;
    n = n * 10000.0;
    return static_cast<float>(n / Denominator(f, b, k, od, id, h));
}

inline float ClosedForm(float v, float f, float b, float k, float od, float id, float h) {
    double top = 10000.0 * double{v};
    top = top * (double{od} - double{id});
    double bottom = double{f} * double{b};
    bottom = bottom * double{k};
    bottom = bottom * double{h};
    return static_cast<float>(top / bottom);
}

inline float MultipliedByDifference(float v, float f, float b, float k, float od, float id,
                                    float h) {
    double n = double{v} / 2.0;
    n = n * 10000.0;
    const float stored = static_cast<float>(n);
    double den = double{f} * double{b};
    den = den * double{k};
    den = den * (double{od} - double{id});
    den = den / 2.0;
    den = den * double{h};
    return static_cast<float>(double{stored} / den);
}

}  // namespace near_miss

inline float Evaluate(NearMiss m, const Design& d) {
    switch (m) {
        case NearMiss::kBinary32Steps:
            return Apply(near_miss::Binary32Steps, d);
        case NearMiss::kExtendedSteps:
            return Apply(near_miss::ExtendedSteps, d);
        case NearMiss::kUnroundedNumerator:
            return Apply(near_miss::UnroundedNumerator, d);
        case NearMiss::kClosedForm:
            return Apply(near_miss::ClosedForm, d);
        case NearMiss::kMultipliedByDifference:
            return Apply(near_miss::MultipliedByDifference, d);
    }
    return std::numeric_limits<float>::quiet_NaN();
}

// Designs on which one near-miss gives a different stored result from the
// formula, with both results. Designer-sized ones were found by running the
// near-misses against the MPFR reference over typed values.
struct NearMissCase {
    const char* name;
    NearMiss nearMiss;
    Design design;
    std::uint32_t turns;          // the formula
    std::uint32_t nearMissTurns;  // the near-miss
};

inline constexpr NearMissCase kNearMissCases[] = {
    // clang-format off
    {"product exceeds binary32 range, so float steps underflow to +0", NearMiss::kBinary32Steps,
        {in::k310, in::k1e20, in::k1e20, in::k4, in::k25, in::k15, in::k10}, 0x06CE07C4, 0x00000000},
    {"float steps round the last bit down", NearMiss::kBinary32Steps,
        {in::k12, in::k20, in::k100, in::k4, in::k16, in::k9_6, in::k6_3}, 0x4173CF3C, 0x4173CF3B},
    // 691.0 104.6 214 4.44 86 57.6 26.8
    {"sine-wave design, float steps one unit low", NearMiss::kBinary32Steps,
        {0x442CC000, 0x42D13333, 0x43560000, 0x408E147B, 0x42AC0000, 0x42666666, 0x41D66666},
        0x42935ABC, 0x42935ABB},
    // 792 119 99.8 4 195.2 132.7 21.1
    {"square-wave design, float steps one unit high", NearMiss::kBinary32Steps,
        {0x44460000, 0x42EE0000, 0x42C7999A, 0x40800000, 0x43433333, 0x4304B333, 0x41A8CCCD},
        0x43F6EB5F, 0x43F6EB60},

    {"exact quotient at a binary32 midpoint, extended steps round up", NearMiss::kExtendedSteps,
        {in::k314_3, in::k95, in::k175, in::k4, in::k26_8, in::k6_7, in::k10_5}, 0x42B4F34B, 0x42B4F34C},
    // 63 15 153 4 6 4.4 12
    {"small core, extended steps one unit low", NearMiss::kExtendedSteps,
        {0x427C0000, 0x41700000, 0x43190000, 0x40800000, 0x40C00000, 0x408CCCCD, 0x41400000},
        0x411267BD, 0x411267BC},
    // 748 230 200 4 197.8 110.7 5
    {"large core, extended steps one unit low", NearMiss::kExtendedSteps,
        {0x443B0000, 0x43660000, 0x43480000, 0x40800000, 0x4345CCCD, 0x42DD6666, 0x40A00000},
        0x44310A4D, 0x44310A4C},

    {"N rounded at its store changes the last bit", NearMiss::kUnroundedNumerator,
        {in::k12345_6, in::k20, in::k150, in::k4_44, in::k25, in::k15, in::k10}, 0x4610D1E0, 0x4610D1DF},
    {"an unstored N does not overflow", NearMiss::kUnroundedNumerator,
        {in::k1e35, in::k50, in::k200, in::k4, in::k25, in::k15, in::k10}, out::kPlusInf, 0x789A130C},
    {"an unstored N does not overflow at the first voltage that should", NearMiss::kUnroundedNumerator,
        {in::kFirstInfiniteNumeratorV, in::k50, in::k200, in::k4, in::k25, in::k15, in::k10},
        out::kPlusInf, 0x7851B717},
    // 19.8 398 275 4 104.5 84.6 20
    {"designer voltage with decimals, unstored N one unit low", NearMiss::kUnroundedNumerator,
        {0x419E6666, 0x43C70000, 0x43898000, 0x40800000, 0x42D10000, 0x42A93333, 0x41A00000},
        0x3EE66668, 0x3EE66667},

    {"closed form loses the overflow of N", NearMiss::kClosedForm,
        {in::k1e35, in::k50, in::k200, in::k4, in::k25, in::k15, in::k10}, out::kPlusInf, 0x789A130C},
    {"closed form turns infinity over infinity into +0", NearMiss::kClosedForm,
        {in::k1e35, in::k50, in::k200, in::k4, in::k25, in::k25, in::k10}, out::kDefaultNaN, 0x00000000},
    // 529.6 93 208 4 89 31.1 30
    {"designer inputs, closed form one unit low", NearMiss::kClosedForm,
        {0x44046666, 0x42BA0000, 0x43500000, 0x40800000, 0x42B20000, 0x41F8CCCD, 0x41F00000},
        0x4304194E, 0x4304194D},
    // 297 80 299 4 38.4 11.9 55
    {"integer voltage, closed form one unit low", NearMiss::kClosedForm,
        {0x43948000, 0x42A00000, 0x43958000, 0x40800000, 0x4219999A, 0x413E6666, 0x425C0000},
        0x416F4C35, 0x416F4C34},

    {"multiplying by the difference gives about 0.775", NearMiss::kMultipliedByDifference,
        {in::k310, in::k50, in::k200, in::k4, in::k25, in::k15, in::k10}, 0x429B0000, 0x3F466666},
    {"equal diameters: a zero denominator instead of an infinite one", NearMiss::kMultipliedByDifference,
        {in::k310, in::k50, in::k200, in::k4, in::k25, in::k25, in::k10}, out::kPlusZero, out::kPlusInf},
    // 370 346 331.5 4.44 177 152.2 13.6
    {"sine-wave design, multiplied by the difference", NearMiss::kMultipliedByDifference,
        {0x43B90000, 0x43AD0000, 0x43A5C000, 0x408E147B, 0x43310000, 0x43183333, 0x4159999A},
        0x4153FA82, 0x3CB07706},
    // clang-format on
};

// The table is only useful if every row tells the two apart, and every
// near-miss is told apart somewhere.
constexpr bool EveryRowSeparates() {
    for (const NearMissCase& c : kNearMissCases) {
        if (c.turns == c.nearMissTurns) {
            return false;
        }
    }
    return true;
}
constexpr bool EveryNearMissHasARow() {
    for (NearMiss m :
         {NearMiss::kBinary32Steps, NearMiss::kExtendedSteps, NearMiss::kUnroundedNumerator,
          NearMiss::kClosedForm, NearMiss::kMultipliedByDifference}) {
        bool found = false;
        for (const NearMissCase& c : kNearMissCases) {
            found = found || c.nearMiss == m;
        }
        if (!found) {
            return false;
        }
    }
    return true;
}
static_assert(EveryRowSeparates());
static_assert(EveryNearMissHasARow());

}  // namespace turns_test
