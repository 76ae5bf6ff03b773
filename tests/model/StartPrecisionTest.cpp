// The precision setting made at process start, in a test binary that links it
// the way the program does (32-bit x86 with x87 doubles).

#include <gtest/gtest.h>

#include "platform/start/FloatPrecision.h"

namespace {

// Built during static initialisation, like every static object of the
// program: the setting must already be in force then.
struct PrecisionAtStaticInit {
    int bits = afx::DoublePrecisionBits();
};
const PrecisionAtStaticInit g_atStaticInit;

TEST(StartPrecision, IsFiftyThreeBitsBeforeStaticObjectsAreBuilt) {
    EXPECT_EQ(g_atStaticInit.bits, 53);
}

TEST(StartPrecision, IsStillFiftyThreeBitsWhenTheTestsRun) {
    EXPECT_EQ(afx::DoublePrecisionBits(), 53);
}

}  // namespace
