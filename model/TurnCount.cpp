#include "model/TurnCount.h"

#include <cfloat>
#include <limits>

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "the turn count is defined on IEEE 754 binary32 and binary64");

#if defined(__FAST_MATH__)
#error "the turn count must not be built with -ffast-math: it changes the results"
#endif

// Every step below must be one binary64 operation. A compiler that evaluates
// double expressions in a wider format changes results in their last bit, so
// such a target is refused, with one exception: the x87 unit of 32-bit x86,
// where the build declares (ORVELIN_X87_PRECISION_SET_AT_START) that every
// executable linking the model sets the unit's precision control to 53 bits
// at process start. Each x87 operation then rounds to a 53-bit significand,
// and since no step of the formula leaves the binary64 exponent range for
// finite inputs, the results are the binary64 ones.
#if defined(__i386__) && !defined(__SSE2_MATH__) && defined(FLT_EVAL_METHOD) && \
    FLT_EVAL_METHOD == 2 && defined(ORVELIN_X87_PRECISION_SET_AT_START)
#define ORVELIN_X87_DOUBLES 1
#elif !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "excess precision: build with SSE2 doubles, or set the x87 precision at start and say so"
#endif

namespace {

// Held as binary32 and widened exactly, as the formula defines them.
constexpr float kTwo = 2.0f;              // 0x40000000
constexpr float kTenThousand = 10000.0f;  // 0x461C4000

// The two stores of the formula, each rounding a binary64 value to binary32.
// On the x87 unit a value may stay in a register with its wider significand
// however it is cast, as the compiler sees fit; only a store to a binary32
// memory slot is sure to round it, so there the store is made volatile.
inline float StoreBinary32(double value) noexcept {
#if defined(ORVELIN_X87_DOUBLES)
    const volatile float stored = static_cast<float>(value);
    return stored;
#else
    return static_cast<float>(value);
#endif
}

}  // namespace

float CalculateTurns(float voltage, float frequency, float fluxDensity, float waveFactor,
                     float outerDiameter, float innerDiameter, float height) noexcept {
    // The numerator: half the voltage times 10000, rounded to binary32 as it
    // is stored. The final division uses this rounded value, and a voltage
    // from about 6.8e34 up overflows here to an infinity.
    const double halfVoltage = static_cast<double>(voltage) / static_cast<double>(kTwo);
    const double scaledVoltage = halfVoltage * static_cast<double>(kTenThousand);
    const float numerator = StoreBinary32(scaledVoltage);

    // The denominator stays in binary64 throughout: the product alone may
    // exceed the binary32 range.
    const double fluxProduct = static_cast<double>(frequency) * static_cast<double>(fluxDensity);
    const double product = fluxProduct * static_cast<double>(waveFactor);
    const double difference =
        static_cast<double>(outerDiameter) - static_cast<double>(innerDiameter);
    const double perDifference = product / difference;
    const double halved = perDifference / static_cast<double>(kTwo);
    const double denominator = halved * static_cast<double>(height);

    return StoreBinary32(static_cast<double>(numerator) / denominator);
}
