// The leak criterion of the soak test on made-up heaps: warm-ups of every
// shape pass, leaks as small as one 32-byte block a round fail.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <random>
#include <span>
#include <vector>

#include "tests/soak/HeapTrend.h"

namespace {

// The trend's windows are then rounds 5000 to 7499 and 7500 to 9999; the rounds named in the cases
// below are placed against these bounds.
constexpr std::size_t kRounds = 10000;
constexpr double kBase = 2.9e6;

// A heap sampled after each round: a level, the texts on show (up to a few
// kilobytes, now and then a long one of tens), plus what `extra` adds.
std::vector<std::size_t> Session(const std::function<double(std::size_t round)>& extra,
                                 std::uint32_t seed = 7) {
    // A fixed seed makes the noise repeat from run to run, so a failing case can be run again as
    // it was.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> texts(0, 3000);
    std::bernoulli_distribution longText(0.01);
    std::vector<std::size_t> heap(kRounds);
    for (std::size_t round = 0; round < kRounds; ++round) {
        const double shown = texts(random) + (longText(random) ? 40000 : 0);
        // The sum must not fall below zero, as it becomes unsigned. The shrinking case takes off
        // at most 2 * 9999 = 19998 bytes, far less than kBase.
        heap[round] = static_cast<std::size_t>(std::llround(kBase + shown + extra(round)));
    }
    return heap;
}

// A one-time growth that is never given back; round `at` itself already has it.
double Step(std::size_t round, std::size_t at, double bytes) {
    return round >= at ? bytes : 0;
}

TEST(HeapTrend, FitsTheSlopeOfAStraightLine) {
    std::vector<std::size_t> heap;
    for (std::size_t round = 0; round < 1000; ++round) {
        heap.push_back(1000000 + 48 * round);
    }
    const std::span<const std::size_t> all(heap);
    EXPECT_DOUBLE_EQ(soak::BytesPerRound(all), 48);
    EXPECT_DOUBLE_EQ(soak::BytesPerRound(all.subspan(500)), 48);
    EXPECT_DOUBLE_EQ(soak::LaterTrend(all), 48);
    EXPECT_EQ(soak::BytesPerRound(all.subspan(999)), 0);  // one sample: no trend
    EXPECT_EQ(soak::BytesPerRound({}), 0);
    // Three samples make a quarter of 0, so the first window is empty and gives 0, which is less
    // than the 48 fitted over the other two samples.
    EXPECT_EQ(soak::LaterTrend(all.first(3)), 0);
}

TEST(HeapTrend, WarmUpsAndNoiseAreNoLeak) {
    // A step at 4000 comes before both windows, and one at 7500 falls exactly between them, so
    // each window is level. The step at the last round touches only the last window. The slow
    // cache still gains about 0.1 bytes a round at 5000, well under the limit of 8.
    const struct {
        const char* what;
        std::function<double(std::size_t)> extra;
    } cases[] = {
        {"level", [](std::size_t) { return 0.0; }},
        // Font caches warming, as seen with Noto CJK beside AR PL UMing.
        {"30 KB between rounds 200 and 300",
         [](std::size_t r) { return r < 200   ? 0.0
                                    : r < 300 ? 300.0 * (r - 200)
                                              : 30000.0; }},
        {"100 KB at round 4000", [](std::size_t r) { return Step(r, 4000, 100000); }},
        {"30 KB at round 7500, mid second half",
         [](std::size_t r) { return Step(r, 7500, 30000); }},
        {"40 KB at the last round", [](std::size_t r) { return Step(r, kRounds - 1, 40000); }},
        {"a cache that fills ever slower",
         [](std::size_t r) { return 40000 * (1 - std::exp(-static_cast<double>(r) / 800)); }},
        {"a heap that shrinks", [](std::size_t r) { return -2.0 * static_cast<double>(r); }},
    };
    for (const auto& c : cases) {
        // Several seeds, so that a verdict does not hang on one lucky run of noise.
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            const std::vector<std::size_t> heap = Session(c.extra, seed);
            EXPECT_FALSE(soak::Leaks(heap))
                << c.what << ": " << soak::LaterTrend(heap) << " bytes a round";
        }
    }
}

TEST(HeapTrend, SmallSteadyLeaksAreCaught) {
    // The slowest leak here is 32 bytes every other round, 16 a round and twice the limit; the
    // About box case makes 2048 / 100, about 20. The leak from halfway starts just where the first
    // window does, so both windows rise by 32.
    const struct {
        const char* what;
        std::function<double(std::size_t)> extra;
    } cases[] = {
        {"32 bytes every round", [](std::size_t r) { return 32.0 * static_cast<double>(r); }},
        {"64 bytes every round", [](std::size_t r) { return 64.0 * static_cast<double>(r); }},
        {"32 bytes every other round",
         [](std::size_t r) { return 32.0 * static_cast<double>(r / 2); }},
        {"2 KB with every hundredth round's About box",
         [](std::size_t r) { return 2048.0 * static_cast<double>(r / 100); }},
        {"32 bytes a round after a 30 KB warm-up",
         [](std::size_t r) { return Step(r, 250, 30000) + 32.0 * static_cast<double>(r); }},
        {"a leak that starts halfway",
         [](std::size_t r) {
             // The test comes before the subtraction because r is unsigned: below 5000 the
             // difference would wrap to a huge number.
             return r < kRounds / 2 ? 0.0 : 32.0 * static_cast<double>(r - kRounds / 2);
         }},
    };
    for (const auto& c : cases) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            const std::vector<std::size_t> heap = Session(c.extra, seed);
            EXPECT_TRUE(soak::Leaks(heap))
                << c.what << ": " << soak::LaterTrend(heap) << " bytes a round";
        }
    }
}

}  // namespace
