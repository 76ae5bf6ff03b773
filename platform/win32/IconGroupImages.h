#pragma once

// The images of one of the program's icon groups, for an icon control of a
// dialog template. Kept apart from the files that include <windows.h>: the
// resource look-ups speak the platform's own Win32-like names.

#include <cstdint>
#include <span>
#include <vector>

namespace afx::win32 {

// Empty when the resource module holds no such group.
std::vector<std::span<const std::uint8_t>> IconGroupImages(std::uint16_t groupId);

}  // namespace afx::win32
