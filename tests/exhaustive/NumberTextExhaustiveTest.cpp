// Every one of the 2^32 binary32 bit patterns, written and read back, and
// written as the standard library writes it. The normal suite runs a strided
// sample of the same; this one takes minutes and every core, and is built
// only when asked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/FloatConversion.h"
#include "platform/core/NumberText.h"

namespace {

constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
constexpr std::uint64_t kBlock = std::uint64_t{1} << 20;

// Runs check on every pattern, on every core. check returns nothing for a
// pattern that passes and what went wrong for one that does not; the first
// twenty are reported.
template <typename Check>
void CheckEveryPattern(const Check& check) {
    std::atomic<std::uint64_t> nextBlock{0};
    std::atomic<std::uint64_t> mismatches{0};
    std::mutex mutex;
    std::vector<std::string> examples;

    auto work = [&] {
        for (std::uint64_t block; (block = nextBlock.fetch_add(1)) < kPatterns / kBlock;) {
            for (std::uint64_t i = block * kBlock; i < (block + 1) * kBlock; ++i) {
                std::string wrong = check(static_cast<std::uint32_t>(i));
                if (wrong.empty()) {
                    continue;
                }
                mismatches.fetch_add(1);
                std::lock_guard lock(mutex);
                if (examples.size() < 20) {
                    examples.push_back(std::move(wrong));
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
    for (const std::string& wrong : examples) {
        ADD_FAILURE() << wrong;
    }
}

std::string Hex(std::uint32_t bits) {
    std::ostringstream text;
    text << "0x" << std::hex << bits;
    return text.str();
}

TEST(NumberTextExhaustive, EveryPatternReadsBackFromItsText) {
    CheckEveryPattern([](std::uint32_t bits) -> std::string {
        const float value = std::bit_cast<float>(bits);
        const std::string text = afx::FormatFloat(value);
        // A value the reading could not produce, so that a text it refused
        // cannot pass for one it read.
        float read = std::bit_cast<float>(~bits);
        const bool accepted = afx::ParseFloat(text, read);
        const auto readBits = std::bit_cast<std::uint32_t>(read);
        // A NaN is written by its sign alone, so NaNs need only stay NaNs of
        // the same sign.
        const bool same =
            std::isnan(value) ? std::isnan(read) && (readBits ^ bits) >> 31 == 0 : readBits == bits;
        if (accepted && same) {
            return {};
        }
        return Hex(bits) + " written \"" + text + "\" " +
               (accepted ? "read back as " : "refused, left at ") + Hex(readBits);
    });
}

// Every digit of every whole number and the choice between the fixed and
// the exponent form, against the standard library's own writer.
TEST(NumberTextExhaustive, EveryValueIsWrittenAsTheStandardLibraryWritesIt) {
    CheckEveryPattern([](std::uint32_t bits) -> std::string {
        const float value = std::bit_cast<float>(bits);
        if (std::isnan(value)) {
            return {};
        }
        std::array<char, 64> standard{};
        const auto end = std::to_chars(standard.data(), standard.data() + standard.size(), value);
        const std::string expected(standard.data(), end.ptr);
        const std::string written = afx::ShortestText(value);
        if (written == expected) {
            return {};
        }
        return Hex(bits) + " written \"" + written + "\", the standard library writes \"" +
               expected + "\"";
    });
}

}  // namespace
