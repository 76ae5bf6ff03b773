#pragma once

// Helpers shared by the turn-count tests: designs held as binary32 bit
// patterns, so that a table states exactly which value it means, and failure
// text that shows both the pattern and its decimal value.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/TurnCount.h"

namespace turns_test {

inline float FromBits(std::uint32_t bits) {
    return std::bit_cast<float>(bits);
}
inline std::uint32_t ToBits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

inline bool IsNaNBits(std::uint32_t bits) {
    return (bits & 0x7FFFFFFFu) > 0x7F800000u;
}

// "0x429B0000 (77.5)": nine significant digits identify any binary32 value.
inline std::string Describe(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "0x%08X (%.9g)", static_cast<unsigned>(ToBits(value)),
                  static_cast<double>(value));
    return text;
}
inline std::string DescribeBits(std::uint32_t bits) {
    return Describe(FromBits(bits));
}

// The seven inputs, in the order CalculateTurns takes them.
struct Design {
    std::uint32_t voltage;
    std::uint32_t frequency;
    std::uint32_t fluxDensity;
    std::uint32_t waveFactor;
    std::uint32_t outerDiameter;
    std::uint32_t innerDiameter;
    std::uint32_t height;
};

inline Design DesignOf(float voltage, float frequency, float fluxDensity, float waveFactor,
                       float outerDiameter, float innerDiameter, float height) {
    return {ToBits(voltage),       ToBits(frequency),     ToBits(fluxDensity), ToBits(waveFactor),
            ToBits(outerDiameter), ToBits(innerDiameter), ToBits(height)};
}

// Calls fn(V, f, B, K, OD, ID, H) with the design's values.
template <typename Fn>
auto Apply(Fn&& fn, const Design& d) {
    return fn(FromBits(d.voltage), FromBits(d.frequency), FromBits(d.fluxDensity),
              FromBits(d.waveFactor), FromBits(d.outerDiameter), FromBits(d.innerDiameter),
              FromBits(d.height));
}

inline float Turns(const Design& d) {
    return Apply(CalculateTurns, d);
}

inline std::string Describe(const Design& d) {
    return "V=" + DescribeBits(d.voltage) + " f=" + DescribeBits(d.frequency) +
           " B=" + DescribeBits(d.fluxDensity) + " K=" + DescribeBits(d.waveFactor) +
           " OD=" + DescribeBits(d.outerDiameter) + " ID=" + DescribeBits(d.innerDiameter) +
           " H=" + DescribeBits(d.height);
}

}  // namespace turns_test
