#pragma once

// Numbers as the resource formats store them: least significant byte first.
// The caller has made sure that the bytes are there.

#include <cstddef>
#include <cstdint>
#include <span>

namespace afx {

inline std::uint16_t ReadLittle16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

inline std::uint32_t ReadLittle32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(ReadLittle16(bytes, at)) |
           static_cast<std::uint32_t>(ReadLittle16(bytes, at + 2)) << 16;
}

}  // namespace afx
