#include <gtest/gtest.h>

#include "tests/model/FloatBits.h"
#include "tests/model/TurnCountCases.h"

namespace turns_test {
namespace {

// Rows run in table order and each is compared bit for bit: the sign of a
// zero and the pattern of a NaN are part of the result.
TEST(TurnCount, EdgeCasesMatchBitForBit) {
    for (const TurnCase& c : kEdgeCases) {
        const float turns = Turns(c.design);
        EXPECT_EQ(ToBits(turns), c.turns)
            << c.name << "\n  inputs:   " << Describe(c.design)
            << "\n  expected: " << DescribeBits(c.turns) << "\n  actual:   " << Describe(turns);
    }
}

}  // namespace
}  // namespace turns_test
