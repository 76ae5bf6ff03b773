#pragma once

// The path the program was started by, as the process start found it: the
// window system's session is opened with it, and failures are reported
// under its last part.

#include <string_view>

namespace afx {

// Kept from the process start on (the path itself is not copied).
void SetProgramPath(const char* path);
// The path, or "orvelin" before the process start has set one.
const char* ProgramPath();
// The name the program was started by: its path's last part.
std::string_view ProgramName();

}  // namespace afx
