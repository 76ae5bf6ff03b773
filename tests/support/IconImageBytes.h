#pragma once

// Images in the icon-resource format, made by the tests: a 40-byte bitmap
// header whose height counts the image and its mask, the colour table, the
// colour bits and the mask, rows padded to four bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

// Where the header's fields lie.
inline constexpr std::size_t kIconHeaderSize = 0;
inline constexpr std::size_t kIconWidth = 4;
inline constexpr std::size_t kIconHeight = 8;
inline constexpr std::size_t kIconPlanes = 12;
inline constexpr std::size_t kIconBitsPerPixel = 14;
inline constexpr std::size_t kIconCompression = 16;
inline constexpr std::size_t kIconColoursUsed = 32;

inline void PutLittle16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutLittle32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    PutLittle16(bytes, at, static_cast<std::uint16_t>(value));
    PutLittle16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// An image of this size and depth with the whole colour table (none past 8
// bits per pixel); the table, the colour bits and the mask all zero: black
// where the window system draws it.
inline Bytes IconImageBytes(int width, int height, int bitsPerPixel) {
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    const auto depth = static_cast<std::size_t>(bitsPerPixel);
    const std::size_t table = depth <= 8 ? (std::size_t{1} << depth) * 4 : 0;
    const std::size_t colourRow = (w * depth + 31) / 32 * 4;
    const std::size_t maskRow = (w + 31) / 32 * 4;
    Bytes bytes(40 + table + (colourRow + maskRow) * h);
    PutLittle32(bytes, kIconHeaderSize, 40);
    PutLittle32(bytes, kIconWidth, static_cast<std::uint32_t>(width));
    PutLittle32(bytes, kIconHeight, static_cast<std::uint32_t>(2 * height));
    PutLittle16(bytes, kIconPlanes, 1);
    PutLittle16(bytes, kIconBitsPerPixel, static_cast<std::uint16_t>(bitsPerPixel));
    return bytes;
}

// The first bytes of a PNG image of this size, as an icon group may hold
// one: the signature and the header chunk.
inline Bytes PngStart(int size) {
    Bytes bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int i = 0; i < 2; ++i) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(size >> shift));
        }
    }
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // depth, RGBA, CRC left out
    return bytes;
}

}  // namespace testsupport
