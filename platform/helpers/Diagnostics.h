#pragma once

// What the platform tells a developer or user about a failure they can do
// something about: one line on standard error for each, naming the program,
// what failed and which one, as in "orvelin: dialog template not found: 102".

#include <string_view>

namespace afx {

void ReportFailure(std::string_view what, std::string_view which);
void ReportFailure(std::string_view what, long long which);

// No display could be opened: reports which one was tried.
void ReportNoDisplay(std::string_view tried);
// The same, from inside the window system's start: reports and ends the
// process with status 1 at once, since the window system's half-made state
// is no longer safe to tear down.
[[noreturn]] void FailNoDisplay(std::string_view tried);

// The exit status of a program that could not show its main window.
inline constexpr int kNoWindowExitStatus = 1;

}  // namespace afx
