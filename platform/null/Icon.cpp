// Icons: the null backend draws nothing, but it takes an icon only from
// images a window system could decode, and keeps their sizes.

#include <cstring>
#include <memory>
#include <optional>

#include "platform/Backend.h"
#include "platform/IconSize.h"
#include "platform/null/State.h"

namespace afx::backend {

namespace {

constexpr std::size_t kInfoHeaderSize = 40;

std::uint32_t Little32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint32_t Big32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 3]);
}

std::uint16_t Little16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// The size of a PNG image, from its header chunk.
std::optional<Size> PngSize(std::span<const std::uint8_t> image) {
    constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (image.size() < 24 || std::memcmp(image.data(), kSignature, sizeof kSignature) != 0 ||
        std::memcmp(image.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = Big32(image, 16);
    const std::uint32_t height = Big32(image, 20);
    if (width == 0 || height == 0 || width > 256 || height > 256) {
        return std::nullopt;
    }
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

// The size of an image in the icon-resource format, when the image holds all
// the bytes its header claims: the colour table, the colour bits and the
// mask, rows padded to 32 bits.
std::optional<Size> BitmapSize(std::span<const std::uint8_t> image) {
    if (image.size() < kInfoHeaderSize || Little32(image, 0) != kInfoHeaderSize) {
        return std::nullopt;
    }
    const auto width = static_cast<std::int32_t>(Little32(image, 4));
    const auto doubledHeight = static_cast<std::int32_t>(Little32(image, 8));
    const std::uint16_t bitCount = Little16(image, 14);
    const std::uint32_t coloursUsed = Little32(image, 32);
    if (width <= 0 || width > 256 || doubledHeight <= 0 || doubledHeight > 512 ||
        doubledHeight % 2 != 0) {
        return std::nullopt;
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) {
        return std::nullopt;
    }
    const std::uint64_t height = static_cast<std::uint64_t>(doubledHeight) / 2;
    const std::uint64_t colours =
        bitCount > 8 ? 0 : (coloursUsed != 0 ? coloursUsed : (1u << bitCount));
    if (colours > (1u << (bitCount > 8 ? 0 : bitCount))) {
        return std::nullopt;
    }
    const std::uint64_t colourRow = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
    const std::uint64_t maskRow = (static_cast<std::uint64_t>(width) + 31) / 32 * 4;
    const std::uint64_t needed = kInfoHeaderSize + colours * 4 + (colourRow + maskRow) * height;
    if (needed > image.size()) {
        return std::nullopt;
    }
    return Size{width, static_cast<int>(height)};
}

// Icons live as long as the process: the platform may keep them in a cache
// across sessions, and a test's Reset must not take them away.
std::vector<std::unique_ptr<Icon>>& Icons() {
    static std::vector<std::unique_ptr<Icon>> icons;
    return icons;
}

}  // namespace

Icon* CreateIcon(std::span<const std::span<const std::uint8_t>> images) {
    auto icon = std::make_unique<Icon>();
    for (std::span<const std::uint8_t> image : images) {
        std::optional<Size> size = PngSize(image);
        if (!size) {
            size = BitmapSize(image);
        }
        if (size) {
            icon->images.push_back(*size);
        }
    }
    if (icon->images.empty()) {
        return nullptr;
    }
    Icons().push_back(std::move(icon));
    return Icons().back().get();
}

int IconSize() {
    return kIconSize;
}

}  // namespace afx::backend
