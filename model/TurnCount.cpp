#include "model/TurnCount.h"

#include <cfloat>
#include <limits>

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "the turn count is defined on IEEE 754 binary32 and binary64");

#if defined(__FAST_MATH__)
#error "the turn count must not be built with -ffast-math: it changes the results"
#endif

// Every step below must be one binary64 operation. A compiler that evaluates
// double expressions in a wider format (x87 without a 53-bit precision
// setting) changes results in their last bit, so such a target is refused.
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "this target evaluates floating point in excess precision; build with SSE2 doubles"
#endif

namespace {

// Held as binary32 and widened exactly, as the formula defines them.
constexpr float kTwo = 2.0f;              // 0x40000000
constexpr float kTenThousand = 10000.0f;  // 0x461C4000

}  // namespace

float CalculateTurns(float voltage, float frequency, float fluxDensity, float waveFactor,
                     float outerDiameter, float innerDiameter, float height) noexcept {
    // The numerator: half the voltage times 10000, rounded to binary32 as it
    // is stored. The final division uses this rounded value, and a voltage
    // from about 6.8e34 up overflows here to an infinity.
    const double halfVoltage = static_cast<double>(voltage) / static_cast<double>(kTwo);
    const double scaledVoltage = halfVoltage * static_cast<double>(kTenThousand);
    const float numerator = static_cast<float>(scaledVoltage);

    // The denominator stays in binary64 throughout: the product alone may
    // exceed the binary32 range.
    const double fluxProduct = static_cast<double>(frequency) * static_cast<double>(fluxDensity);
    const double product = fluxProduct * static_cast<double>(waveFactor);
    const double difference =
        static_cast<double>(outerDiameter) - static_cast<double>(innerDiameter);
    const double perDifference = product / difference;
    const double halved = perDifference / static_cast<double>(kTwo);
    const double denominator = halved * static_cast<double>(height);

    return static_cast<float>(static_cast<double>(numerator) / denominator);
}
