// The application icon's images, decoded as the system would read them: the
// group's entries, each image's header and palette, and the transparency mask
// against the picture's geometry (a ring, transparent around it and in its
// hole).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/vocabulary/Resources.h"
#include "resources/Resource.h"

namespace {

std::uint32_t Read(std::span<const std::uint8_t> bits, std::size_t at, std::size_t bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = bytes; i-- > 0;) {
        value = value << 8 | bits[at + i];
    }
    return value;
}

// An icon image of 4 bits a pixel: header, 16 palette entries, colour bits,
// mask; rows bottom-up and padded to 32 bits.
class IconImage {
public:
    IconImage(std::span<const std::uint8_t> bits, int size) : bits_(bits), size_(size) {}

    int ColourIndex(int x, int y) const {
        const std::uint8_t pair = bits_[kColourBits + Row(y) * ColourRowBytes() + x / 2];
        return x % 2 == 0 ? pair >> 4 : pair & 0xF;
    }
    bool Transparent(int x, int y) const {
        const std::size_t maskBits = kColourBits + size_ * ColourRowBytes();
        return (bits_[maskBits + Row(y) * MaskRowBytes() + x / 8] & (0x80 >> x % 8)) != 0;
    }

private:
    static constexpr std::size_t kColourBits = 40 + 16 * 4;
    std::size_t Row(int y) const { return static_cast<std::size_t>(size_ - 1 - y); }
    std::size_t ColourRowBytes() const { return (size_ * 4 + 31) / 32 * 4; }
    std::size_t MaskRowBytes() const { return (size_ + 31) / 32 * 4; }

    std::span<const std::uint8_t> bits_;
    std::size_t size_;
};

// The standard 16-colour palette. Each entry is stored as blue, green, red
// and 0, which reads as the little-endian word 0x00RRGGBB.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Per image, radii from the centre in pixels: inside `hole` and beyond
// `outside` nothing is drawn; from `ringFrom` to `ringTo` all is ring.
struct ExpectedImage {
    BYTE size;
    WORD imageId;
    DWORD bytes;
    double hole, ringFrom, ringTo, outside;
};

constexpr ExpectedImage kImages[] = {
    {32, 1, 744, 4.5, 7.5, 13.5, 15.5},
    {16, 2, 296, 2.5, 4.0, 6.5, 8.0},
};

TEST(MainFrameIcon, GroupListsTheLargeThenTheSmallImageIn16Colours) {
    const IconGroupResource* group = AfxFindIconGroup(&g_programResources, IDR_MAINFRAME);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->entries.size(), std::size(kImages));
    for (std::size_t i = 0; i < std::size(kImages); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        const IconGroupEntry& entry = group->entries[i];
        EXPECT_EQ(entry.width, kImages[i].size);
        EXPECT_EQ(entry.height, kImages[i].size);
        EXPECT_EQ(entry.colorCount, 16);
        EXPECT_EQ(entry.planes, 1);
        EXPECT_EQ(entry.bitCount, 4);
        EXPECT_EQ(entry.bytesInRes, kImages[i].bytes);
        EXPECT_EQ(entry.imageId, kImages[i].imageId);
    }
}

TEST(MainFrameIcon, ImagesAreWellFormedRingsOnATransparentGround) {
    for (const ExpectedImage& expected : kImages) {
        SCOPED_TRACE(testing::Message() << "image " << expected.imageId);
        const IconImageResource* image = AfxFindIconImage(&g_programResources, expected.imageId);
        ASSERT_NE(image, nullptr);
        const std::span<const std::uint8_t> bits = image->bits;
        ASSERT_EQ(bits.size(), expected.bytes);

        const int size = expected.size;
        EXPECT_EQ(Read(bits, 0, 4), 40u);                        // biSize
        EXPECT_EQ(Read(bits, 4, 4), std::uint32_t(size));        // biWidth
        EXPECT_EQ(Read(bits, 8, 4), std::uint32_t(2 * size));    // biHeight: colour and mask
        EXPECT_EQ(Read(bits, 12, 2), 1u);                        // biPlanes
        EXPECT_EQ(Read(bits, 14, 2), 4u);                        // biBitCount
        EXPECT_EQ(Read(bits, 16, 4), 0u);                        // biCompression
        EXPECT_EQ(Read(bits, 20, 4), expected.bytes - 40 - 64);  // biSizeImage
        for (std::size_t at = 24; at < 40; at += 4) {
            EXPECT_EQ(Read(bits, at, 4), 0u) << "header offset " << at;
        }
        for (std::size_t i = 0; i < kPalette.size(); ++i) {
            EXPECT_EQ(Read(bits, 40 + 4 * i, 4), kPalette[i]) << "palette entry " << i;
        }

        const IconImage icon(bits, size);
        const double centre = (size - 1) / 2.0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
                const double radius = std::hypot(x - centre, y - centre);
                if (radius < expected.hole || radius > expected.outside) {
                    EXPECT_TRUE(icon.Transparent(x, y));
                }
                if (radius >= expected.ringFrom && radius <= expected.ringTo) {
                    EXPECT_FALSE(icon.Transparent(x, y));
                }
                // Under the mask the colour must be black, or the screen
                // behind would be inverted rather than shown.
                if (icon.Transparent(x, y)) {
                    EXPECT_EQ(icon.ColourIndex(x, y), 0);
                }
            }
        }
    }
}

}  // namespace
