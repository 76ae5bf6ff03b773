// The same model on the x87 unit, in a binary that does NOT link the start-up
// precision setting: the unit keeps its default 64-bit significands.
//
// This test exists to show that the setting matters. It expects the wrong
// results: should it ever get the right ones, then the other x87 build,
// which links the setting, no longer proves that the setting is what makes
// it right. It needs an optimised build, where the model's doubles stay in
// registers from step to step; unoptimised code stores every double to
// memory after each step, which rounds it to binary64 (twice rounded, so
// not always as one rounding would be), and these designs come out right.

#include <gtest/gtest.h>

#include "platform/start/FloatPrecision.h"
#include "tests/model/FloatBits.h"
#include "tests/model/NearMisses.h"
#include "tests/model/TurnCountCases.h"

namespace turns_test {
namespace {

TEST(WithoutPrecisionSetting, TheUnitRunsAtSixtyFourBits) {
    EXPECT_EQ(afx::DoublePrecisionBits(), 64);
}

// The exact quotient lies on a binary32 midpoint; binary64 steps land just
// below it, 64-bit-significand steps on or above it.
TEST(WithoutPrecisionSetting, TheMidpointCaseRoundsUp) {
    const Design d = {in::k314_3, in::k95, in::k175, in::k4, in::k26_8, in::k6_7, in::k10_5};
    EXPECT_EQ(ToBits(Turns(d)), 0x42B4F34Cu) << "binary64 steps give 0x42B4F34B";
}

// On every design that tells the formula apart from 64-bit-significand
// steps, the model without the setting gives that near-miss's result.
TEST(WithoutPrecisionSetting, TheModelComputesTheExtendedNearMiss) {
    for (const NearMissCase& c : kNearMissCases) {
        if (c.nearMiss != NearMiss::kExtendedSteps) {
            continue;
        }
        const float turns = Turns(c.design);
        EXPECT_EQ(ToBits(turns), c.nearMissTurns)
            << c.name << "\n  inputs:   " << Describe(c.design)
            << "\n  expected: " << DescribeBits(c.nearMissTurns) << " (the near-miss)"
            << "\n  actual:   " << Describe(turns)
            << "\n  (with the setting: " << DescribeBits(c.turns) << ")";
    }
}

}  // namespace
}  // namespace turns_test
