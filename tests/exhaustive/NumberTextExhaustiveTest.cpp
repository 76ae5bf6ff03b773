// Every one of the 2^32 binary32 bit patterns, written and read back. The
// normal suite runs a strided sample of the same; this one takes minutes and
// every core, and is built only when asked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/NumberText.h"

namespace {

constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
constexpr std::uint64_t kBlock = std::uint64_t{1} << 20;

struct Mismatch {
    std::uint32_t bits;
    std::string text;
    bool read;
    std::uint32_t readBits;
};

TEST(NumberTextExhaustive, EveryPatternReadsBackFromItsText) {
    std::atomic<std::uint64_t> nextBlock{0};
    std::atomic<std::uint64_t> mismatches{0};
    std::mutex mutex;
    std::vector<Mismatch> examples;

    auto work = [&] {
        for (std::uint64_t block; (block = nextBlock.fetch_add(1)) < kPatterns / kBlock;) {
            for (std::uint64_t i = block * kBlock; i < (block + 1) * kBlock; ++i) {
                const auto bits = static_cast<std::uint32_t>(i);
                const float value = std::bit_cast<float>(bits);
                const std::string text = afx::FormatFloat(value);
                // A value the reading could not produce, so that a text it
                // refused cannot pass for one it read.
                float read = std::bit_cast<float>(~bits);
                const bool accepted = afx::ParseFloat(text, read);
                const auto readBits = std::bit_cast<std::uint32_t>(read);
                // Every NaN is written alike, so NaNs need only stay NaNs.
                const bool same = std::isnan(value) ? std::isnan(read) : readBits == bits;
                if (accepted && same) {
                    continue;
                }
                mismatches.fetch_add(1);
                std::lock_guard lock(mutex);
                if (examples.size() < 20) {
                    examples.push_back({bits, text, accepted, readBits});
                }
            }
        }
    };

    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back(work);
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%llu patterns on %u threads in %.1f s\n",
                static_cast<unsigned long long>(kPatterns), threads, took.count());

    EXPECT_EQ(nextBlock.load(), kPatterns / kBlock + threads);  // every block was taken
    EXPECT_EQ(mismatches.load(), 0u);
    for (const Mismatch& m : examples) {
        ADD_FAILURE() << std::hex << "0x" << m.bits << " written \"" << m.text << "\" "
                      << (m.read ? "read back as 0x" : "refused, left at 0x") << m.readBits;
    }
}

}  // namespace
