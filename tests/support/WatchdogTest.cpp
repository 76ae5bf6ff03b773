// The watchdog takes the budget CTest has for the test, and ends a test that
// hangs, naming it. The hanging test is disabled in the suite's own run;
// tests/support/CMakeLists.txt runs it alone, with a budget of a second.

#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

struct BudgetCase {
    const char* setting;
    std::optional<seconds> budget;
};

TEST(Watchdog, TakesTheBudgetCTestHasAndNoOther) {
    const BudgetCase cases[] = {
        {"300", seconds(300)},   {"3600", seconds(3600)}, {"1", seconds(1)},
        {nullptr, std::nullopt}, {"", std::nullopt},      {"0", std::nullopt},
        {"-5", std::nullopt},    {"60s", std::nullopt},   {" 60", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const BudgetCase& c : cases) {
        EXPECT_EQ(guitest::WatchdogBudget(c.setting), c.budget)
            << "ORVELIN_TEST_TIMEOUT=" << (c.setting ? c.setting : "(unset)");
    }
}

// Long budgets are not cut to a minute of any test's; the watchdog speaks a
// little before CTest ends the test.
TEST(Watchdog, EndsTheBinaryATenthBeforeTheBudgetRunsOut) {
    EXPECT_EQ(guitest::WatchdogLimit(seconds(300)), milliseconds(270'000));
    EXPECT_EQ(guitest::WatchdogLimit(seconds(3600)), milliseconds(3'240'000));
    EXPECT_EQ(guitest::WatchdogLimit(seconds(3)), milliseconds(2'700));
}

TEST(WatchdogHang, DISABLED_NeverEnds) {
    for (;;) {
        std::this_thread::sleep_for(seconds(1));
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    guitest::InstallWatchdog();
    return RUN_ALL_TESTS();
}
