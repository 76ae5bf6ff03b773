#pragma once

// One image of an icon group, in the icon-resource format: a bitmap header
// whose height counts the image and its mask together, the colour table,
// the colour bits and the 1-bit transparency mask, rows bottom-up and each
// padded to four bytes. Every backend takes an image by the one rule of
// ReadIconImage, so that an icon is shown by all of them or by none.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

namespace afx {

// An image whose header has been checked against its bytes: every part it
// names lies inside them.
struct IconImage {
    int width = 0;
    int height = 0;  // of the image: half the header's
    int bitsPerPixel = 0;
    std::size_t colours = 0;                    // entries of the colour table
    std::span<const std::uint8_t> colourTable;  // blue, green, red, unused for each
    std::span<const std::uint8_t> colourBits;   // bottom row first
    std::span<const std::uint8_t> mask;         // bottom row first; a set bit is transparent

    // The pixel in column x of row y (0 the top row), as 0xAARRGGBB: 0 (all
    // transparent) under a set mask bit and for an index past the colour
    // table, else the table's colour, opaque.
    std::uint32_t Pixel(int x, int y) const;
};

// The image in these bytes when every backend can show it: a header of at
// least 40 bytes that the bytes hold; 1 to 256 pixels wide and high (twice
// as high in the header, bottom row first); one plane; 1, 4 or 8 bits per
// pixel, uncompressed; a colour table of at most 2, 16 or 256 entries; and
// every byte of the table, the colour bits and the mask present. Nothing
// for anything else: 24 or 32 bits per pixel, a compressed or PNG image, an
// image cut short.
std::optional<IconImage> ReadIconImage(std::span<const std::uint8_t> bytes);

// Of an icon's images, the one a window system shows at this size: the
// closest in width, the first of two as close. Null for no images.
template <class Image, class WidthOf>
const Image* ClosestToSize(std::span<const Image> images, int size, WidthOf widthOf) {
    const Image* closest = nullptr;
    for (const Image& image : images) {
        if (closest == nullptr ||
            std::abs(widthOf(image) - size) < std::abs(widthOf(*closest) - size)) {
            closest = &image;
        }
    }
    return closest;
}

}  // namespace afx
