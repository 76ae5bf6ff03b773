#pragma once

// The main dialog's template in the binary form the dialog manager reads,
// for the Windows start-up floor. Kept apart from the file that includes
// <windows.h>: the resource tables speak the platform's own Win32-like names,
// which cannot stand beside the system's.

#include <cstdint>
#include <vector>

std::vector<std::uint16_t> StartupFloorTemplate();
