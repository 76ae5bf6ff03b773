#pragma once

// Times code against its floor in one run, side by side. Each round runs the
// code, the floor and the floor a second time, in an order that turns from
// round to round so that none of the three always runs first or after the
// same neighbour; the counters are the medians over the rounds of the time
// per item of each, of the code's time over the floor's (ratio) and of the
// floor's second time over its first (noise, what the ratio of two equal
// things reads as on this machine at this moment).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// code and floor each run one pass over items items.
template <typename Code, typename Floor>
void PairedRounds(benchmark::State& state, std::size_t items, const Code& code,
                  const Floor& floor) {
    std::array<std::vector<double>, 3> perItem;  // code, floor, floor again
    std::vector<double> ratio;
    std::vector<double> noise;
    std::size_t round = 0;
    for (auto _ : state) {
        std::array<double, 3> seconds{};
        for (std::size_t slot = 0; slot < 3; ++slot) {
            const std::size_t which = (round + slot) % 3;
            const auto start = std::chrono::steady_clock::now();
            if (which == 0) {
                code();
            } else {
                floor();
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            seconds[which] = took.count();
        }
        for (std::size_t which = 0; which < 3; ++which) {
            perItem[which].push_back(seconds[which] * 1e9 / static_cast<double>(items));
        }
        ratio.push_back(seconds[0] / seconds[1]);
        noise.push_back(seconds[2] / seconds[1]);
        ++round;
    }
    state.counters["ns"] = Median(perItem[0]);
    state.counters["floor_ns"] = Median(perItem[1]);
    state.counters["ratio"] = Median(ratio);
    state.counters["noise"] = Median(noise);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 3 * items));
}

}  // namespace bench
