#pragma once

// Ends the test binary when one test runs longer than a minute: a modal
// window that nothing closes would otherwise hang the run. Needs no window
// system, so that every backend's tests can use it.

namespace guitest {

// Installs the watchdog as a listener of GoogleTest's; call once, after
// testing::InitGoogleTest.
void InstallWatchdog();

}  // namespace guitest
