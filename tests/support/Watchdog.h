#pragma once

// Ends the test binary when it runs past its time budget, naming the test
// that was running: a modal window that nothing closes would otherwise hang
// the run until CTest ends it, saying nothing of where. The budget is CTest's
// for the test (ORVELIN_TEST_TIMEOUT, set beside its TIMEOUT by
// tests/CMakeLists.txt), so a slow machine has all of it and no single test
// is held to a limit of its own. Needs no window system, so that every
// backend's tests can use it.

#include <chrono>
#include <optional>

namespace guitest {

// The budget that ORVELIN_TEST_TIMEOUT names, a whole number of seconds;
// nullopt when it is unset or names none.
std::optional<std::chrono::seconds> WatchdogBudget(const char* setting);

// When the watchdog ends the binary: a tenth of the budget before it runs
// out, which leaves the test's wrappers (its X server, its session bus) the
// time to start and to end before CTest would.
std::chrono::milliseconds WatchdogLimit(std::chrono::seconds budget);

// Installs the watchdog as a listener of GoogleTest's; call once, after
// testing::InitGoogleTest. Without a budget (a test binary started by hand)
// it takes CTest's usual one for the suite's tests, five minutes.
void InstallWatchdog();

}  // namespace guitest
