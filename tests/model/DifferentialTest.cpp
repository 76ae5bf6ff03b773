#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/model/FloatBits.h"
#include "tests/model/NearMisses.h"
#include "tests/model/ReferenceTurns.h"
#include "tests/model/SplitMix64.h"
#include "tests/model/TurnCountCases.h"

namespace turns_test {
namespace {

// MPFR has one NaN without sign or payload, so a NaN result is compared for
// being a NaN; which NaN the hardware passes on through a commutative step is
// the compiler's choice anyway. Everything else, zeros included, compares by
// its bit pattern.
bool SameResult(float expected, float actual) {
    if (std::isnan(expected) || std::isnan(actual)) {
        return std::isnan(expected) && std::isnan(actual);
    }
    return ToBits(expected) == ToBits(actual);
}

float Reference(const Design& d) {
    return Apply(ReferenceTurns, d);
}

// Before the reference judges the model, it has to reproduce the results
// that were worked out independently of both.
TEST(TurnCountReference, ReproducesKnownResults) {
    for (const TurnCase& c : kEdgeCases) {
        const float expected = FromBits(c.turns);
        const float reference = Reference(c.design);
        EXPECT_TRUE(SameResult(expected, reference))
            << c.name << "\n  inputs:    " << Describe(c.design)
            << "\n  expected:  " << Describe(expected) << "\n  reference: " << Describe(reference);
    }
    for (const NearMissCase& c : kNearMissCases) {
        const float expected = FromBits(c.turns);
        const float reference = Reference(c.design);
        EXPECT_TRUE(SameResult(expected, reference))
            << c.name << "\n  inputs:    " << Describe(c.design)
            << "\n  expected:  " << Describe(expected) << "\n  reference: " << Describe(reference);
    }
}

using Rng = turns_test::SplitMix64;

// The binary32 value nearest to units / 10^decimals, read from its decimal
// text the way a typed figure is read.
float Decimal(std::int64_t units, int decimals) {
    std::string text = std::to_string(units);
    if (decimals > 0) {
        const auto width = static_cast<std::size_t>(decimals) + 1;
        if (text.size() < width) {
            text.insert(0, width - text.size(), '0');
        }
        text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    float value = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A value from lo to hi typed with up to maxDecimals decimals.
float Typed(Rng& rng, std::int32_t lo, std::int32_t hi, int maxDecimals) {
    const int decimals = rng.Between(0, maxDecimals);
    std::int32_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    return Decimal(rng.Between(lo * scale, hi * scale), decimals);
}

float TypedWaveFactor(Rng& rng) {
    static constexpr float kCommon[] = {4.0f, 4.44f, 4.4f, 2.22f, 1.11f, 1.0f, 2.0f};
    if (rng.OneIn(5)) {
        return Typed(rng, 1, 5, 3);
    }
    return kCommon[rng.Below(std::size(kCommon))];
}

// A ring core as catalogues list them: inner diameter 30 to 95 per cent of
// the outer one, one decimal each.
Design TypedDesign(Rng& rng) {
    // One statement per draw: the order in which function arguments are
    // evaluated differs between compilers, and a seed must give the same
    // designs with every one.
    const float voltage = Typed(rng, 5, 1000, 2);
    const float frequency = Typed(rng, 1, 500, 1);
    const float fluxDensity = Typed(rng, 50, 400, 1);
    const float waveFactor = TypedWaveFactor(rng);
    const float outer = Typed(rng, 3, 200, 1);
    const std::int32_t outerTenths = static_cast<std::int32_t>(std::lround(outer * 10.0f));
    const float inner = Decimal(std::max(1, outerTenths * rng.Between(30, 95) / 100), 1);
    const float height = Typed(rng, 1, 100, 2);
    return DesignOf(voltage, frequency, fluxDensity, waveFactor, outer, inner, height);
}

std::uint32_t* Field(Design& d, std::uint32_t i) {
    std::uint32_t* const fields[] = {&d.voltage,    &d.frequency,     &d.fluxDensity,
                                     &d.waveFactor, &d.outerDiameter, &d.innerDiameter,
                                     &d.height};
    return fields[i];
}

// Any finite binary32 value; one in eight is a subnormal or a zero.
std::uint32_t AnyFinite(Rng& rng) {
    const auto random = static_cast<std::uint32_t>(rng.Next());
    const std::uint32_t sign = random & 0x80000000u;
    const std::uint32_t significand = random & 0x007FFFFFu;
    const std::uint32_t exponent = rng.OneIn(8) ? 0u : rng.Below(255);
    return sign | (exponent << 23) | significand;
}

Design AnyMagnitude(Rng& rng) {
    Design d{};
    for (std::uint32_t i = 0; i < 7; ++i) {
        *Field(d, i) = AnyFinite(rng);
    }
    return d;
}

// A typed design with each input, one time in three, replaced by what
// change makes of it.
template <class Change>
Design TypedWithSomeInputsChanged(Rng& rng, Change change) {
    Design d = TypedDesign(rng);
    for (std::uint32_t i = 0; i < 7; ++i) {
        if (rng.OneIn(3)) {
            *Field(d, i) = change(rng, *Field(d, i));
        }
    }
    return d;
}

Design MixedMagnitude(Rng& rng) {
    return TypedWithSomeInputsChanged(rng, [](Rng& r, std::uint32_t) { return AnyFinite(r); });
}

Design FlippedSigns(Rng& rng) {
    return TypedWithSomeInputsChanged(rng,
                                      [](Rng&, std::uint32_t bits) { return bits ^ 0x80000000u; });
}

// A typed design moved by powers of two so that T lands in a chosen binade,
// mostly next to the subnormal range or to overflow: the significands stay
// those of typed values, and only the final store's range handling changes.
Design ScaledToStoreLimits(Rng& rng) {
    Design d = TypedDesign(rng);
    const double estimate = Apply(near_miss::ClosedForm, d);
    std::int32_t target = 0;
    switch (rng.Below(3)) {
        case 0:
            target = rng.Between(-152, -124);
            break;
        case 1:
            target = rng.Between(125, 129);
            break;
        default:
            target = rng.Between(-152, 129);
            break;
    }
    std::int32_t shift = target - std::ilogb(estimate);
    // Raising V or both diameters raises T; raising f, B, K or H lowers it.
    // Each input moves at most so far that it stays a normal number and N
    // stays finite.
    const std::uint32_t start = rng.Below(6);
    for (std::uint32_t step = 0; step < 6 && shift != 0; ++step) {
        const std::uint32_t knob = (start + step) % 6;
        const std::int32_t direction = (knob == 0 || knob == 5) ? 1 : -1;
        const float value = FromBits(knob == 5 ? d.outerDiameter : *Field(d, knob));
        const std::int32_t exponent = std::ilogb(value);
        const std::int32_t up = (knob == 0 ? 100 : 125) - exponent;
        const std::int32_t down = -125 - exponent;
        std::int32_t move = direction * shift;
        if (step < 5) {
            move = move * rng.Between(0, 100) / 100;
        }
        move = std::clamp(move, down, up);
        if (knob == 5) {
            d.outerDiameter = ToBits(std::ldexp(FromBits(d.outerDiameter), move));
            d.innerDiameter = ToBits(std::ldexp(FromBits(d.innerDiameter), move));
        } else {
            *Field(d, knob) = ToBits(std::ldexp(value, move));
        }
        shift -= direction * move;
    }
    return d;
}

Design SpecialInputs(Rng& rng) {
    static constexpr std::uint32_t kSpecial[] = {
        0x00000000, 0x80000000,  // zeros
        0x7F800000, 0xFF800000,  // infinities
        0x7FC00000, 0xFFC00000,  // quiet NaNs
        0x7FA00001, 0xFF812345,  // signalling NaNs
        0x7F7FFFFF, 0xFF7FFFFF,  // largest finite
        0x00800000, 0x80800000,  // smallest normal
        0x00000001, 0x80000001,  // smallest subnormal
        0x3F800000, 0xBF800000,  // +-1
    };
    Design d = TypedDesign(rng);
    const std::uint32_t count = 1 + rng.Below(3);
    for (std::uint32_t n = 0; n < count; ++n) {
        *Field(d, rng.Below(7)) = kSpecial[rng.Below(std::size(kSpecial))];
    }
    return d;
}

Design SignedZeros(Rng& rng) {
    return TypedWithSomeInputsChanged(
        rng, [](Rng& r, std::uint32_t) { return r.OneIn(2) ? 0x00000000u : 0x80000000u; });
}

// The difference: zero with either sign, one unit, negative, infinite.
Design DiameterCases(Rng& rng) {
    Design d = TypedDesign(rng);
    switch (rng.Below(6)) {
        case 0:
            d.innerDiameter = d.outerDiameter;
            break;
        case 1:
            std::swap(d.innerDiameter, d.outerDiameter);
            break;
        case 2:
            d.innerDiameter = d.outerDiameter + (rng.OneIn(2) ? 1 : -1);
            break;
        case 3:
            d.innerDiameter = d.outerDiameter ^ 0x80000000u;
            break;
        case 4:
            d.outerDiameter = rng.OneIn(2) ? 0x00000000u : 0x80000000u;
            d.innerDiameter = rng.OneIn(2) ? 0x00000000u : 0x80000000u;
            break;
        default:
            d.outerDiameter = rng.OneIn(2) ? 0x7F800000u : 0xFF800000u;
            d.innerDiameter = rng.OneIn(2) ? d.outerDiameter : TypedDesign(rng).innerDiameter;
            break;
    }
    if (rng.OneIn(4)) {
        *Field(d, rng.OneIn(2) ? 0 : 6) = 0x00000000u;  // V or H zero as well
    }
    return d;
}

// Voltages a few units either side of the last one whose N is finite.
Design NumeratorOverflow(Rng& rng) {
    Design d = TypedDesign(rng);
    d.voltage = static_cast<std::uint32_t>(static_cast<std::int32_t>(in::kFirstInfiniteNumeratorV) +
                                           rng.Between(-4, 3));
    if (rng.OneIn(2)) {
        d.voltage ^= 0x80000000u;
    }
    return d;
}

// An odd number from lo to hi; lo <= hi and the range holds one.
std::int32_t Odd(Rng& rng, std::int32_t lo, std::int32_t hi) {
    return 2 * rng.Between(lo / 2, (hi - 1) / 2) + 1;
}

float PowerOfTwo(std::int32_t exponent) {
    return std::ldexp(1.0f, exponent);
}

// Designs whose exact quotient of N by the exact denominator is halfway
// between two binary32 values while the binary64 denominator is inexact. The
// binary64 quotient then lies within a few units of its last place of the
// midpoint, on a side that depends on every rounding before it, so a step
// done in another order or precision flips the stored result on a good share
// of these designs (one in five for 64-bit significands); on typed designs
// such a change shows a few times in a million.
//
// With odd parts q (of f B K H), a (of V / q) and d (of the difference), the
// exact T is 625 a d times a power of two: N = 5000 V = 625 q a 2^k is exact
// when 625 q a < 2^24, and 625 a d is chosen with exactly 25 bits, odd.
Design MidpointQuotient(Rng& rng) {
    constexpr std::int32_t kExactV = (1 << 24) / 625;  // 625 q a stays below 2^24
    std::int32_t odd[4];
    std::int32_t q = 1;
    for (std::int32_t& o : odd) {
        o = Odd(rng, 1, 15);
        if (q * o > kExactV / 3) {
            o = 1;
        }
        q *= o;
    }
    std::int32_t a = 1;
    std::int32_t lo = 0;
    std::int32_t hi = 0;
    do {
        a = Odd(rng, 1, std::min(kExactV / q, 255));
        lo = ((1 << 24) + 625 * a - 1) / (625 * a);
        hi = ((1 << 25) - 1) / (625 * a);
    } while (lo + (lo % 2 == 0 ? 1 : 0) > hi);
    const std::int32_t d = Odd(rng, lo, hi);

    const std::int32_t diffExponent = rng.Between(-12, -6);
    const std::int32_t inner = rng.Between(0, 1000);
    float outerDiameter = std::ldexp(static_cast<float>(d + inner), diffExponent);
    float innerDiameter = std::ldexp(static_cast<float>(inner), diffExponent);
    if (rng.OneIn(4)) {
        std::swap(outerDiameter, innerDiameter);
    }
    float voltage = std::ldexp(static_cast<float>(q * a), rng.Between(-6, 2));
    if (rng.OneIn(4)) {
        voltage = -voltage;
    }
    const float frequency = std::ldexp(static_cast<float>(odd[0]), rng.Between(0, 5));
    const float fluxDensity = std::ldexp(static_cast<float>(odd[1]), rng.Between(2, 6));
    const float waveFactor = std::ldexp(static_cast<float>(odd[2]), rng.Between(-2, 1));
    const float height = std::ldexp(static_cast<float>(odd[3]), rng.Between(-2, 3));
    return DesignOf(voltage, frequency, fluxDensity, waveFactor, outerDiameter, innerDiameter,
                    height);
}

// Exact ties at the two stores, which must round to even: V * 5000 halfway
// between two binary32 values, or (with f, B, K, H and the difference powers
// of two, so that the denominator is exact) a quotient in the subnormal range
// whose dropped bits are often exactly one half.
Design TiesAtStores(Rng& rng) {
    Design d = TypedDesign(rng);
    if (rng.OneIn(2)) {
        // 625 V odd with 25 bits makes 5000 V = 8 * 625 V a midpoint.
        d.voltage =
            ToBits(std::ldexp(static_cast<float>(Odd(rng, 26844, 53687)), rng.Between(-12, 12)));
        return d;
    }
    const float numerator = static_cast<float>(double{FromBits(d.voltage)} * 5000.0);
    const std::int32_t diffExponent = rng.Between(0, 7);
    const std::int32_t target = rng.Between(-150, -126);
    const std::int32_t total = std::ilogb(numerator) + 1 + diffExponent - target;
    const std::int32_t ef = total / 4 + rng.Between(-8, 8);
    const std::int32_t eb = total / 4 + rng.Between(-8, 8);
    const std::int32_t ek = total / 4 + rng.Between(-8, 8);
    d.frequency = ToBits(PowerOfTwo(ef));
    d.fluxDensity = ToBits(PowerOfTwo(eb));
    d.waveFactor = ToBits(PowerOfTwo(ek));
    d.height = ToBits(PowerOfTwo(total - ef - eb - ek));
    d.outerDiameter = ToBits(3.0f * PowerOfTwo(diffExponent - 1));
    d.innerDiameter = ToBits(PowerOfTwo(diffExponent - 1));
    return d;
}

struct Generator {
    const char* name;
    Design (*make)(Rng&);
};

constexpr Generator kGenerators[] = {
    {"typed", TypedDesign},
    {"typed, scaled to the store's limits", ScaledToStoreLimits},
    {"typed, flipped signs", FlippedSigns},
    {"any magnitude", AnyMagnitude},
    {"typed with some of any magnitude", MixedMagnitude},
    {"special inputs", SpecialInputs},
    {"signed zeros", SignedZeros},
    {"diameter cases", DiameterCases},
    {"numerator overflow boundary", NumeratorOverflow},
    {"quotient at a binary32 midpoint", MidpointQuotient},
    {"ties at the stores", TiesAtStores},
};

// What the reference gave, to show that the generators reach every kind of
// result and not just ordinary numbers.
enum Outcome { kNaN, kInfinite, kPositiveZero, kNegativeZero, kSubnormal, kTopBinade, kNormal };
constexpr const char* kOutcomeNames[] = {"NaN",       "infinite",   "+0",    "-0",
                                         "subnormal", "top binade", "normal"};

Outcome Classify(float t) {
    const std::uint32_t bits = ToBits(t) & 0x7FFFFFFFu;
    if (std::isnan(t)) {
        return kNaN;
    }
    if (std::isinf(t)) {
        return kInfinite;
    }
    if (bits == 0) {
        return std::signbit(t) ? kNegativeZero : kPositiveZero;
    }
    if (bits < 0x00800000u) {
        return kSubnormal;
    }
    return bits >= 0x7F000000u ? kTopBinade : kNormal;
}

struct Mismatch {
    const char* generator;
    std::uint64_t index;
    Design design;
    float reference;
    float model;
};

std::uint64_t SettingOr(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 0) : fallback;
}

// Each block of designs draws from its own stream, derived from the seed and
// the block's number, so a run's designs do not depend on how many threads
// share the work.
TEST(TurnCountReference, AgreesOnRandomDesigns) {
    const std::uint64_t seed = SettingOr("ORVELIN_REFERENCE_SEED", 0x5EED0F7u);
    const std::uint64_t designs = SettingOr("ORVELIN_REFERENCE_DESIGNS", 1u << 22);
    constexpr std::uint64_t kBlock = 4096;
    const std::uint64_t blocks = (designs + kBlock - 1) / kBlock;
    const unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::printf("seed 0x%llX (set ORVELIN_REFERENCE_SEED to repeat), %llu designs, %u threads\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(designs),
                threads);

    std::atomic<std::uint64_t> nextBlock{0};
    std::atomic<std::uint64_t> mismatches{0};
    std::mutex mutex;
    std::vector<Mismatch> shown;
    std::uint64_t outcomes[std::size(kOutcomeNames)] = {};

    const auto started = std::chrono::steady_clock::now();
    auto work = [&] {
        std::uint64_t local[std::size(kOutcomeNames)] = {};
        for (std::uint64_t block = nextBlock++; block < blocks; block = nextBlock++) {
            Rng rng(seed ^ (block * 0xD1B54A32D192ED03u));
            const std::uint64_t end = std::min(designs, (block + 1) * kBlock);
            for (std::uint64_t index = block * kBlock; index < end; ++index) {
                const Generator& g = kGenerators[rng.Below(std::size(kGenerators))];
                const Design d = g.make(rng);
                const float reference = Reference(d);
                const float model = Turns(d);
                ++local[Classify(reference)];
                if (!SameResult(reference, model)) {
                    ++mismatches;
                    const std::lock_guard lock(mutex);
                    if (shown.size() < 1000) {
                        shown.push_back({g.name, index, d, reference, model});
                    }
                }
            }
        }
        const std::lock_guard lock(mutex);
        for (std::size_t i = 0; i < std::size(local); ++i) {
            outcomes[i] += local[i];
        }
    };
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i) {
        pool.emplace_back(work);
    }
    for (std::thread& t : pool) {
        t.join();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;

    std::printf("%.2f s;", elapsed.count());
    for (std::size_t i = 0; i < std::size(kOutcomeNames); ++i) {
        std::printf(" %s %llu", kOutcomeNames[i], static_cast<unsigned long long>(outcomes[i]));
    }
    std::printf("\n");

    EXPECT_EQ(mismatches.load(), 0u) << "seed 0x" << std::hex << seed;
    // The lowest-numbered ones, so that a run shows the same ones whatever
    // the threads' timing.
    std::sort(shown.begin(), shown.end(),
              [](const Mismatch& a, const Mismatch& b) { return a.index < b.index; });
    shown.resize(std::min<std::size_t>(shown.size(), 20));
    for (const Mismatch& m : shown) {
        ADD_FAILURE() << "design " << m.index << " (" << m.generator << "), seed 0x" << std::hex
                      << seed << "\n  inputs:    " << Describe(m.design)
                      << "\n  reference: " << Describe(m.reference)
                      << "\n  model:     " << Describe(m.model);
    }
    if (designs >= (1u << 16)) {
        for (std::size_t i = 0; i < std::size(kOutcomeNames); ++i) {
            EXPECT_GT(outcomes[i], 0u) << "no design gave a " << kOutcomeNames[i] << " result";
        }
    }
}

}  // namespace
}  // namespace turns_test
