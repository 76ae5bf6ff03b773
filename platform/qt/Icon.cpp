/*
 * Turns the bytes of icon images into ARGB images and keeps the icons made from them.
 * DecodeIconImage accepts uncompressed palette images of 1, 4 or 8 bits with a transparency mask,
 * and DecodeAll drops whatever it refuses. CreateIcon stores the result in a list that owns every
 * icon until FreeIcons. Lookups by size pick the closest width and do not scale.
 */
#include "platform/qt/Icon.h"

#include <QPixmap>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/Resources.h"

namespace afx::backend {

namespace {

// Little-endian: 78 56 34 12 reads as 0x12345678. Nothing is checked here, so the caller must know
// that four bytes exist at the offset.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Rows are padded to whole 32-bit units: 32 pixels at 1 bit take 4 bytes, 33 take 8.
std::size_t RowBytes(std::size_t width, std::size_t bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

}  // namespace

QImage DecodeIconImage(std::span<const std::uint8_t> bits) {
    constexpr std::size_t kInfoHeaderSize = 40;
    // A header that claims more than the bytes hold is refused before any
    // offset is added to it: where size_t is 32 bits wide the sums below
    // would wrap around and pass the size check.
    if (bits.size() < kInfoHeaderSize || ReadU32(bits, 0) < kInfoHeaderSize ||
        ReadU32(bits, 0) > bits.size()) {
        return {};
    }
    const std::size_t headerSize = ReadU32(bits, 0);
    const auto width = static_cast<std::int32_t>(ReadU32(bits, 4));
    // The stored height counts the color rows and the mask rows together, so an icon 32 high says
    // 64; an odd value is refused below.
    const auto doubledHeight = static_cast<std::int32_t>(ReadU32(bits, 8));
    const std::uint16_t bitCount = ReadU16(bits, 14);
    const std::uint32_t compression = ReadU32(bits, 16);
    if (width <= 0 || width > 256 || doubledHeight <= 0 || doubledHeight > 512 ||
        doubledHeight % 2 != 0 || compression != 0 ||
        (bitCount != 1 && bitCount != 4 && bitCount != 8)) {
        return {};
    }
    const std::size_t height = static_cast<std::size_t>(doubledHeight / 2);
    const std::uint32_t colorsUsed = ReadU32(bits, 32);
    // Zero means a full palette, such as 16 colors at 4 bits.
    const std::size_t colors = colorsUsed != 0 ? colorsUsed : std::size_t{1} << bitCount;
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t colorRow = RowBytes(w, bitCount);
    const std::size_t maskRow = RowBytes(w, 1);
    const std::size_t paletteAt = headerSize;
    const std::size_t colorAt = paletteAt + colors * 4;
    const std::size_t maskAt = colorAt + colorRow * height;
    // Everything the loop reads lies below this end. For 32 by 32 at 4 bits with a 40-byte header
    // and 16 colors, colors start at 104, the mask at 616, and the end is 744. The color count is
    // tested as well because a huge one could wrap the sums where size_t is 32 bits.
    if (colors > 256 || maskAt + maskRow * height > bits.size()) {
        return {};
    }

    QImage image(width, static_cast<int>(height), QImage::Format_ARGB32);
    for (std::size_t row = 0; row < height; ++row) {
        // Rows are stored bottom-up.
        const std::size_t y = height - 1 - row;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t bit = x * bitCount;
            const std::uint8_t byte = bits[colorAt + row * colorRow + bit / 8];
            // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1
            // by 0.
            const std::size_t index = (byte >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
            const bool transparent = (bits[maskAt + row * maskRow + x / 8] >> (7 - x % 8)) & 1;
            // A palette may be shorter than the bit depth allows; an index past it would read
            // color rows as palette entries, so the pixel is left transparent.
            if (transparent || index >= colors) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const std::size_t entry = paletteAt + index * 4;
            // Palette entries are stored blue, green, red.
            line[x] = qRgb(bits[entry + 2], bits[entry + 1], bits[entry]);
        }
    }
    return image;
}

namespace {

// The closest of these images to the size.
const QImage* Closest(const std::vector<QImage>& images, int size) {
    const QImage* best = nullptr;
    for (const QImage& image : images) {
        // Strictly less, so the earlier image wins a tie: for size 24, 16 and 32 are equally
        // close.
        if (best == nullptr || std::abs(image.width() - size) < std::abs(best->width() - size)) {
            best = &image;
        }
    }
    return best;
}

std::vector<QImage> DecodeAll(std::span<const std::span<const std::uint8_t>> images) {
    std::vector<QImage> decoded;
    for (const std::span<const std::uint8_t> bits : images) {
        if (QImage image = DecodeIconImage(bits); !image.isNull()) {
            decoded.push_back(std::move(image));
        }
    }
    return decoded;
}

std::vector<std::unique_ptr<Icon>>& Icons() {
    static std::vector<std::unique_ptr<Icon>> icons;
    return icons;
}

}  // namespace

QImage IconImage(const Icon* icon, int size) {
    const QImage* best = icon ? Closest(icon->images, size) : nullptr;
    return best ? *best : QImage();
}

const QIcon& IconOf(Icon* icon) {
    static const QIcon none;
    if (icon == nullptr) {
        return none;
    }
    // Built on first use and kept in the icon; later calls return the same object.
    if (icon->icon.isNull()) {
        for (const QImage& image : icon->images) {
            icon->icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon->icon;
}

QImage StaticIconImage(std::uint16_t groupId, int size) {
    const std::vector<QImage> decoded =
        DecodeAll(AfxIconGroupImages(AfxGetResourceHandle(), groupId));
    const QImage* best = Closest(decoded, size);
    // Returned by value because the decoded images go with this call; the copy shares their
    // pixels.
    return best ? *best : QImage();
}

Icon* CreateIcon(std::span<const std::span<const std::uint8_t>> images) {
    auto icon = std::make_unique<Icon>();
    icon->images = DecodeAll(images);
    if (icon->images.empty()) {
        return nullptr;
    }
    // The list holds pointers to the icons, so the returned address stays valid as the list grows.
    return Icons().emplace_back(std::move(icon)).get();
}

int IconSize() {
    return kIconSize;
}

// Every pointer from CreateIcon, and every reference IconOf gave for one, is dead after this.
void FreeIcons() {
    Icons().clear();
}

}  // namespace afx::backend
