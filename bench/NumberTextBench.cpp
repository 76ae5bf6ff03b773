/*
 * Times afx::ParseFloat and afx::FormatFloat with Google Benchmark. Two cases run through a fixed
 * mix of short inputs; two others build one long text before the timed loop and hand it to a
 * shared reader, which reports the size the linear fit is made against. Results pass through
 * DoNotOptimize, or the compiler could drop work whose outcome is unused.
 */
#include "platform/core/NumberText.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

void ParseTypical(benchmark::State& state) {
    const std::vector<std::string> texts = {
        "0", "77.5", "310", "0.33333334", "-1.25e-3", "７７．５", " 3.4028235e+38 ", "inf"};
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            float value = 0;
            benchmark::DoNotOptimize(afx::ParseFloat(text, value));
            benchmark::DoNotOptimize(value);
            bytes += text.size();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    // One iteration reads all eight texts, so each counts as an item.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(ParseTypical);

// Reads one text over and over, counting its bytes, so that the fit shows how
// the time grows with the length.
void TimeReading(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        float value = 0;
        benchmark::DoNotOptimize(afx::ParseFloat(text, value));
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(state.range(0));
}

// Reading time must grow with the length of the text and no faster.
void ParseLongDigits(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    std::string text = "1.";
    // Stepping by 7 visits all ten digits before repeating: 3, 0, 7, 4 and so on. The prefix
    // counts towards the length, so 16 leaves 14 digits.
    for (std::size_t i = 0; text.size() < length; ++i) {
        text.push_back(static_cast<char>('0' + (i * 7 + 3) % 10));
    }
    TimeReading(state, text);
}
BENCHMARK(ParseLongDigits)->RangeMultiplier(16)->Range(16, 1 << 20)->Complexity(benchmark::oN);

// The argument counts blanks, not bytes: in UTF-8 each takes three, so 16 blanks and the
// twelve-byte number make 60 bytes.
void ParseFullWidthBlanks(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += "\u3000";
    }
    text += "７７．５";
    TimeReading(state, text);
}
BENCHMARK(ParseFullWidthBlanks)->RangeMultiplier(16)->Range(16, 1 << 18)->Complexity(benchmark::oN);

void Format(benchmark::State& state) {
    // The last two are the largest finite float and, after rounding, the smallest subnormal.
    const std::vector<float> values = {0.0f,      77.5f,         310.0f, 1.0f / 3.0f,
                                       -1.25e-3f, 3.4028235e38f, 1e-45f};
    for (auto _ : state) {
        for (const float value : values) {
            benchmark::DoNotOptimize(afx::FormatFloat(value));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(Format);

}  // namespace
