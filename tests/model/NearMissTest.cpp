#include <gtest/gtest.h>

#include "tests/model/FloatBits.h"
#include "tests/model/NearMisses.h"

namespace turns_test {
namespace {

// Each row holds both results, so a fault in a near-miss's own code (which
// would make the row prove nothing) fails here as well as a formula that has
// drifted towards the near-miss.
TEST(TurnCountNearMiss, FormulaAndNearMissGiveTheirOwnResults) {
    for (const NearMissCase& c : kNearMissCases) {
        const float turns = Turns(c.design);
        const float nearMiss = Evaluate(c.nearMiss, c.design);
        EXPECT_EQ(ToBits(turns), c.turns)
            << c.name << "\n  inputs:   " << Describe(c.design)
            << "\n  expected: " << DescribeBits(c.turns) << "\n  actual:   " << Describe(turns)
            << "\n  (" << NameOf(c.nearMiss) << " gives " << DescribeBits(c.nearMissTurns) << ")";
        EXPECT_EQ(ToBits(nearMiss), c.nearMissTurns)
            << c.name << ": " << NameOf(c.nearMiss) << "\n  inputs:   " << Describe(c.design)
            << "\n  expected: " << DescribeBits(c.nearMissTurns)
            << "\n  actual:   " << Describe(nearMiss);
    }
}

}  // namespace
}  // namespace turns_test
