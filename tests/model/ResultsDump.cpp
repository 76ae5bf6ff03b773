// Writes the model's result for a fixed sequence of designs, one line each:
// the seven inputs and the turn count as binary32 bit patterns. Builds for
// different processors must write the same lines; the cross-processor check
// compares them with those of the x86-64 build.
//
//   model_results_dump [count]
//
// The designs are made in integer arithmetic only, so every processor sees
// the same inputs: figures as a designer types them, designer-sized values
// with random significands, now and then a special value in one input
// (zeros, infinities, NaNs, subnormals, the extremes), and raw random bit
// patterns. A NaN result is written
// as "nan": which NaN a processor produces, and which of two NaN operands
// it passes on, differ between processors and between x87 and SSE2.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "tests/model/FloatBits.h"
#include "tests/model/SplitMix64.h"

namespace {

using turns_test::Design;

using turns_test::SplitMix64;

// A positive binary32 value from 2^lo up to below 2^hi with a random
// significand.
std::uint32_t Scattered(SplitMix64& rng, int lo, int hi) {
    const auto exponent =
        static_cast<std::uint32_t>(127 + lo) + rng.Below(static_cast<std::uint32_t>(hi - lo));
    return (exponent << 23) | rng.Below(1u << 23);
}

// The binary32 value nearest to units / 10^decimals (ties to even), which
// reading the typed figure gives, worked out in integers.
std::uint32_t Decimal(std::uint32_t units, int decimals) {
    if (units == 0) {
        return 0;
    }
    std::uint64_t divisor = 1;
    for (int i = 0; i < decimals; ++i) {
        divisor *= 10;
    }
    // numerator / divisor = units / 10^decimals * 2^shift, in [2^23, 2^24).
    std::uint64_t numerator = units;
    int shift = 0;
    while (numerator < (divisor << 23)) {
        numerator <<= 1;
        ++shift;
    }
    while (numerator >= (divisor << 24)) {
        divisor <<= 1;
        --shift;
    }
    std::uint64_t significand = numerator / divisor;
    const std::uint64_t twiceRest = 2 * (numerator % divisor);
    if (twiceRest > divisor || (twiceRest == divisor && (significand & 1) != 0)) {
        ++significand;
    }
    if (significand == (1u << 24)) {
        significand >>= 1;
        --shift;
    }
    return (static_cast<std::uint32_t>(127 + 23 - shift) << 23) |
           (static_cast<std::uint32_t>(significand) - (1u << 23));
}

// A figure from lo to hi typed with up to maxDecimals decimals.
std::uint32_t Typed(SplitMix64& rng, std::uint32_t lo, std::uint32_t hi, int maxDecimals) {
    const int decimals = static_cast<int>(rng.Below(static_cast<std::uint32_t>(maxDecimals) + 1));
    std::uint32_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    return Decimal(lo * scale + rng.Below((hi - lo) * scale + 1), decimals);
}

constexpr std::uint32_t kWaveFactors[] = {0x40800000, 0x408E147B};  // 4, 4.44

// Figures a designer types. Exact quotients on a binary32 midpoint turn up
// among them now and then, where 64-bit-significand steps round otherwise.
Design TypedDesign(SplitMix64& rng) {
    Design d;
    d.voltage = Typed(rng, 5, 800, 1);
    d.frequency = Typed(rng, 10, 400, 0);
    d.fluxDensity = Typed(rng, 50, 350, 1);
    d.waveFactor = kWaveFactors[rng.Below(2)];
    d.outerDiameter = Typed(rng, 5, 200, 1);
    d.innerDiameter = Typed(rng, 1, 150, 1);
    d.height = Typed(rng, 3, 60, 1);
    return d;
}

// Designer-sized values with random significands: every rounding situation
// of the steps turns up among them.
Design ScatteredDesign(SplitMix64& rng) {
    Design d;
    d.voltage = Scattered(rng, 0, 10);
    d.frequency = Scattered(rng, 2, 9);
    d.fluxDensity = Scattered(rng, 4, 9);
    d.waveFactor = rng.Below(2) == 0 ? kWaveFactors[rng.Below(2)] : Scattered(rng, 0, 3);
    d.outerDiameter = Scattered(rng, 1, 8);
    // Mostly one to four binades below the outer diameter, at times equal
    // to it or anywhere in its range.
    const std::uint32_t below = d.outerDiameter - (1u << 23) - rng.Below(3u << 23);
    const std::uint32_t pick = rng.Below(16);
    d.innerDiameter = pick == 0 ? d.outerDiameter : pick == 1 ? Scattered(rng, 1, 8) : below;
    d.height = Scattered(rng, 0, 7);
    return d;
}

constexpr std::uint32_t kSpecials[] = {
    0x00000000, 0x80000000,  // zeros
    0x7F800000, 0xFF800000,  // infinities
    0x7FC00000, 0xFFC00000,  // quiet NaNs
    0x7FA00001, 0xFF812345,  // signalling NaNs
    0x00000001, 0x007FFFFF,  // subnormals
    0x00800000, 0x7F7FFFFF,  // smallest normal, largest finite
    0x799A130C, 0x03AA2425,  // 1e35, 1e-36
    0x60AD78EC, 0xC39B0000,  // 1e20, -310
};

Design Next(SplitMix64& rng) {
    const std::uint32_t kind = rng.Below(8);
    if (kind == 0) {
        return {static_cast<std::uint32_t>(rng.Next()), static_cast<std::uint32_t>(rng.Next()),
                static_cast<std::uint32_t>(rng.Next()), static_cast<std::uint32_t>(rng.Next()),
                static_cast<std::uint32_t>(rng.Next()), static_cast<std::uint32_t>(rng.Next()),
                static_cast<std::uint32_t>(rng.Next())};
    }
    Design d = kind <= 4 ? TypedDesign(rng) : ScatteredDesign(rng);
    if (rng.Below(8) == 0) {
        std::uint32_t* inputs[] = {&d.voltage,    &d.frequency,     &d.fluxDensity,
                                   &d.waveFactor, &d.outerDiameter, &d.innerDiameter,
                                   &d.height};
        *inputs[rng.Below(std::size(inputs))] = kSpecials[rng.Below(std::size(kSpecials))];
    }
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned long count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1ul << 18;
    SplitMix64 rng(0x0E5A1F0D5EEDu);
    std::string out;
    for (unsigned long i = 0; i < count; ++i) {
        const Design d = Next(rng);
        const std::uint32_t turns = turns_test::ToBits(turns_test::Turns(d));
        char line[96];
        const int length =
            std::snprintf(line, sizeof line, "%08X %08X %08X %08X %08X %08X %08X ",
                          static_cast<unsigned>(d.voltage), static_cast<unsigned>(d.frequency),
                          static_cast<unsigned>(d.fluxDensity), static_cast<unsigned>(d.waveFactor),
                          static_cast<unsigned>(d.outerDiameter),
                          static_cast<unsigned>(d.innerDiameter), static_cast<unsigned>(d.height));
        out.append(line, static_cast<std::size_t>(length));
        if (turns_test::IsNaNBits(turns)) {
            out.append("nan\n");
        } else {
            std::snprintf(line, sizeof line, "%08X\n", static_cast<unsigned>(turns));
            out.append(line);
        }
        if (out.size() > (1u << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
