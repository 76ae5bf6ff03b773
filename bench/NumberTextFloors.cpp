// The number text against the libraries' own conversions, in the same run
// (bench/PairedRounds.h): reading against fast_float::from_chars on the same
// texts, writing against std::to_chars and a string made of its text, on the
// same values. ns is ours per value, floor_ns the library's; ratio and noise
// as PairedRounds.h says.

#include <benchmark/benchmark.h>
#include <fast_float/fast_float.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/PairedRounds.h"
#include "platform/core/NumberText.h"

namespace {

std::string StandardText(float value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

// The text as a Chinese input method types it in full-width mode.
std::string FullWidth(std::string_view ascii) {
    std::string wide;
    for (const char c : ascii) {
        if (c >= '0' && c <= '9') {
            wide += "\xef\xbc";
            wide.push_back(static_cast<char>(0x90 + (c - '0')));
        } else {
            wide += c == '.' ? "．" : c == '-' ? "－" : c == '+' ? "＋" : "ｅ";
        }
    }
    return wide;
}

// Values of the size a designer types and reads: half typed figures of one
// to seven significant digits with the point anywhere from 10^-4 to 10^3,
// half any float from 0.001 to 10^6, whose shortest texts have up to nine
// digits; a fixed linear congruential sequence draws them.
struct OrdinaryValues {
    std::vector<float> values;
    std::vector<std::string> texts;
    std::vector<std::string> fullWidthTexts;

    OrdinaryValues() {
        std::uint64_t state = 0x9E3779B97F4A7C15u;
        auto next = [&state](std::uint64_t bound) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            return (state >> 33) % bound;
        };
        constexpr std::size_t kCount = 1 << 16;
        for (std::size_t i = 0; i < kCount; ++i) {
            float value = 0;
            if (i % 2 == 0) {
                std::uint64_t digits = 1 + next(9);
                for (std::uint64_t n = next(7); n > 0; --n) {
                    digits = digits * 10 + next(10);
                }
                const std::string typed =
                    std::to_string(digits) + "e" + std::to_string(static_cast<int>(next(8)) - 4);
                std::from_chars(typed.data(), typed.data() + typed.size(), value);
            } else {
                const std::uint64_t low = 0x3a83126f;   // 0.001
                const std::uint64_t high = 0x49742400;  // 10^6
                const auto bits = static_cast<std::uint32_t>(low + next(high - low));
                value = std::bit_cast<float>(bits);
            }
            values.push_back(next(4) == 0 ? -value : value);
            texts.push_back(StandardText(values.back()));
            fullWidthTexts.push_back(FullWidth(texts.back()));
            float read = 0;
            float readWide = 0;
            agree = agree && afx::FormatFloat(values.back()) == texts.back() &&
                    afx::ParseFloat(texts.back(), read) && read == values.back() &&
                    afx::ParseFloat(fullWidthTexts.back(), readWide) && readWide == read;
        }
    }

    // Whether ours and the libraries give the same texts and values, so that
    // the two do the same work.
    bool agree = true;
};

const OrdinaryValues& Ordinary() {
    static const OrdinaryValues values;
    return values;
}

void ReadOurs(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        float value = 0;
        benchmark::DoNotOptimize(afx::ParseFloat(text, value));
        benchmark::DoNotOptimize(value);
    }
}

void ReadFastFloat(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        float value = 0;
        benchmark::DoNotOptimize(
            fast_float::from_chars(text.data(), text.data() + text.size(), value));
        benchmark::DoNotOptimize(value);
    }
}

void WriteOurs(const std::vector<float>& values) {
    for (const float value : values) {
        benchmark::DoNotOptimize(afx::FormatFloat(value));
    }
}

void WriteStandard(const std::vector<float>& values) {
    for (const float value : values) {
        std::array<char, 32> text{};
        const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
        benchmark::DoNotOptimize(std::string(text.data(), end));
    }
}

void ReadOrdinary(benchmark::State& state) {
    const OrdinaryValues& o = Ordinary();
    if (!o.agree) {
        state.SkipWithError("ours and the library disagree on the values");
        return;
    }
    bench::PairedRounds(
        state, o.texts.size(), [&] { ReadOurs(o.texts); }, [&] { ReadFastFloat(o.texts); });
}
BENCHMARK(ReadOrdinary);

// Ours on the full-width twins, the library on the ASCII texts.
void ReadOrdinaryFullWidth(benchmark::State& state) {
    const OrdinaryValues& o = Ordinary();
    if (!o.agree) {
        state.SkipWithError("ours and the library disagree on the values");
        return;
    }
    bench::PairedRounds(
        state, o.texts.size(), [&] { ReadOurs(o.fullWidthTexts); },
        [&] { ReadFastFloat(o.texts); });
}
BENCHMARK(ReadOrdinaryFullWidth);

void WriteOrdinary(benchmark::State& state) {
    const OrdinaryValues& o = Ordinary();
    if (!o.agree) {
        state.SkipWithError("ours and the library disagree on the values");
        return;
    }
    bench::PairedRounds(
        state, o.values.size(), [&] { WriteOurs(o.values); }, [&] { WriteStandard(o.values); });
}
BENCHMARK(WriteOrdinary);

// One value written over and over.
void WriteOne(benchmark::State& state, float value) {
    const std::vector<float> values(4096, value);
    bench::PairedRounds(
        state, values.size(), [&] { WriteOurs(values); }, [&] { WriteStandard(values); });
}
BENCHMARK_CAPTURE(WriteOne, largest, 3.4028235e38f);
BENCHMARK_CAPTURE(WriteOne, whole_2p24, 16777216.0f);
BENCHMARK_CAPTURE(WriteOne, third, 1.0f / 3.0f);
BENCHMARK_CAPTURE(WriteOne, smallest, 1e-45f);

// A long digit string read over and over; bytes per second are the counters
// over the bytes of one read.
void ReadLongDigits(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    std::string text = "1.";
    for (std::size_t i = 0; text.size() < length; ++i) {
        text.push_back(static_cast<char>('0' + (i * 7 + 3) % 10));
    }
    const std::vector<std::string> texts((std::size_t{1} << 20) / length + 1, text);
    bench::PairedRounds(
        state, texts.size(), [&] { ReadOurs(texts); }, [&] { ReadFastFloat(texts); });
    state.counters["GB/s"] = static_cast<double>(length) / state.counters["ns"];
    state.counters["floor_GB/s"] = static_cast<double>(length) / state.counters["floor_ns"];
}
BENCHMARK(ReadLongDigits)->RangeMultiplier(64)->Range(16, 1 << 20);

}  // namespace
