#pragma once

// The numbers of the Windows resource types the program's resources use,
// and the string table's blocking, for the tests that read compiled
// resources back.

#include <cstdint>

namespace resource_types {

inline constexpr std::uint16_t kIcon = 3;
inline constexpr std::uint16_t kDialog = 5;
inline constexpr std::uint16_t kString = 6;
inline constexpr std::uint16_t kIconGroup = 14;
inline constexpr std::uint16_t kVersion = 16;
inline constexpr std::uint16_t kManifest = 24;

// Strings 16n to 16n + 15 are block n + 1 of the string table.
inline constexpr std::uint16_t StringBlock(std::uint32_t stringId) {
    return static_cast<std::uint16_t>(stringId / 16 + 1);
}

}  // namespace resource_types
