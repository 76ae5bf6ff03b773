// CalculateTurns against the arithmetic floor (DoubleChain), each as a
// latency (every call waits for the one before) and as a throughput over a
// million independent designs.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "bench/DoubleChain.h"
#include "model/TurnCount.h"

namespace {

// A design for which the turn count equals the frequency (both 50), so that
// feeding the result back as the next frequency keeps every value the same:
// the chain runs through f * B, * K, / (OD - ID), / 2, * H and the final
// division, the longest path of the formula.
constexpr float kVoltage = 200.0f;
constexpr float kFrequency = 50.0f;
constexpr float kFluxDensity = 200.0f;
constexpr float kWaveFactor = 4.0f;
constexpr float kOuterDiameter = 25.0f;
constexpr float kInnerDiameter = 15.0f;
constexpr float kHeight = 10.0f;
constexpr double kNumerator = 1.0e6;  // kVoltage / 2 * 10000

// Benchmark 1.7's DoNotOptimize on a non-const float or double loses the
// value under GCC 12 (its "+m,r" operand: the asm is taken to overwrite a
// stack slot that was never stored); an SSE register operand hides the value
// from the optimiser just as well. Results go to the
// const overload, which only reads.
template <typename T>
void Launder(T& value) {
    asm volatile("" : "+x"(value));
}

// Only the frequency is fed back; the other arguments are constants, which
// an opaque call cannot fold.
void TurnsLatency(benchmark::State& state) {
    float frequency = kFrequency;
    for (auto _ : state) {
        frequency = CalculateTurns(kVoltage, frequency, kFluxDensity, kWaveFactor, kOuterDiameter,
                                   kInnerDiameter, kHeight);
    }
    benchmark::DoNotOptimize(std::as_const(frequency));
    if (frequency != kFrequency) {
        state.SkipWithError("the fed-back design drifted");
    }
}
BENCHMARK(TurnsLatency);

void FloorLatency(benchmark::State& state) {
    double frequency = kFrequency;
    for (auto _ : state) {
        frequency = DoubleChain(kNumerator, frequency, kFluxDensity, kWaveFactor, kOuterDiameter,
                                kInnerDiameter, kHeight);
    }
    benchmark::DoNotOptimize(std::as_const(frequency));
    if (frequency != kFrequency) {
        state.SkipWithError("the fed-back design drifted");
    }
}
BENCHMARK(FloorLatency);

// The same chain written into the loop, with no call at all. Laundering the
// operands each time round keeps the subtraction and the products from being
// hoisted out of the loop or folded.
void InlineFloorLatency(benchmark::State& state) {
    double frequency = kFrequency;
    for (auto _ : state) {
        double numerator = kNumerator;
        double fluxDensity = kFluxDensity;
        double waveFactor = kWaveFactor;
        double outerDiameter = kOuterDiameter;
        double innerDiameter = kInnerDiameter;
        double height = kHeight;
        Launder(numerator);
        Launder(fluxDensity);
        Launder(waveFactor);
        Launder(outerDiameter);
        Launder(innerDiameter);
        Launder(height);
        const double product = frequency * fluxDensity * waveFactor;
        double denominator = product / (outerDiameter - innerDiameter);
        denominator = denominator / 2.0;
        denominator = denominator * height;
        frequency = numerator / denominator;
    }
    benchmark::DoNotOptimize(std::as_const(frequency));
    if (frequency != kFrequency) {
        state.SkipWithError("the fed-back design drifted");
    }
}
BENCHMARK(InlineFloorLatency);

constexpr std::size_t kDesigns = 1 << 20;

// Designer-sized inputs (no zeros, subnormals or infinities, which can take
// slow paths in the hardware), from a fixed linear congruential sequence.
struct Designs {
    std::vector<float> voltage, frequency, fluxDensity, waveFactor, outerDiameter, innerDiameter,
        height;

    Designs() {
        std::uint64_t state = 0x2545F4914F6CDD1Du;
        auto uniform = [&state](float lo, float hi) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            const float unit = static_cast<float>(state >> 40) * 0x1p-24f;
            return lo + (hi - lo) * unit;
        };
        for (std::size_t i = 0; i < kDesigns; ++i) {
            voltage.push_back(uniform(5.0f, 1000.0f));
            frequency.push_back(uniform(1.0f, 500.0f));
            fluxDensity.push_back(uniform(50.0f, 400.0f));
            waveFactor.push_back(uniform(0.0f, 1.0f) < 0.5f ? 4.0f : 4.44f);
            const float outer = uniform(3.0f, 200.0f);
            outerDiameter.push_back(outer);
            innerDiameter.push_back(outer * uniform(0.3f, 0.9f));
            height.push_back(uniform(1.0f, 100.0f));
        }
    }
};

const Designs& SharedDesigns() {
    static const Designs designs;
    return designs;
}

void TurnsThroughput(benchmark::State& state) {
    const Designs& d = SharedDesigns();
    std::vector<float> turns(kDesigns);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kDesigns; ++i) {
            turns[i] =
                CalculateTurns(d.voltage[i], d.frequency[i], d.fluxDensity[i], d.waveFactor[i],
                               d.outerDiameter[i], d.innerDiameter[i], d.height[i]);
        }
        benchmark::DoNotOptimize(turns.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kDesigns));
}
BENCHMARK(TurnsThroughput)->Unit(benchmark::kMillisecond);

void FloorThroughput(benchmark::State& state) {
    const Designs& d = SharedDesigns();
    std::vector<double> turns(kDesigns);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kDesigns; ++i) {
            turns[i] = DoubleChain(d.voltage[i], d.frequency[i], d.fluxDensity[i], d.waveFactor[i],
                                   d.outerDiameter[i], d.innerDiameter[i], d.height[i]);
        }
        benchmark::DoNotOptimize(turns.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kDesigns));
}
BENCHMARK(FloorThroughput)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
