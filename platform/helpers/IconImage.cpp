#include "platform/helpers/IconImage.h"

#include "platform/helpers/LittleEndian.h"

namespace afx {

namespace {

// Where the header's fields lie.
constexpr std::size_t kHeaderSize = 0;
constexpr std::size_t kWidth = 4;
constexpr std::size_t kHeight = 8;
constexpr std::size_t kPlanes = 12;
constexpr std::size_t kBitsPerPixel = 14;
constexpr std::size_t kCompression = 16;
constexpr std::size_t kColoursUsed = 32;
constexpr std::size_t kSmallestHeader = 40;

constexpr std::int32_t kLargestSide = 256;

std::size_t RowBytes(std::size_t width, std::size_t bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

bool IsSet(std::span<const std::uint8_t> bits, std::size_t bit) {
    return ((unsigned{bits[bit / 8]} >> (7 - bit % 8)) & 1u) != 0;
}

}  // namespace

std::uint32_t IconImage::Pixel(int x, int y) const {
    const auto column = static_cast<std::size_t>(x);
    const auto row = static_cast<std::size_t>(height - 1 - y);  // stored bottom-up
    const auto w = static_cast<std::size_t>(width);
    const auto depth = static_cast<std::size_t>(bitsPerPixel);
    if (IsSet(mask.subspan(row * RowBytes(w, 1)), column)) {
        return 0;
    }
    const std::span<const std::uint8_t> line = colourBits.subspan(row * RowBytes(w, depth));
    const std::size_t bit = column * depth;
    const std::size_t index =
        (unsigned{line[bit / 8]} >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
    if (index >= colours) {
        return 0;
    }
    const std::span<const std::uint8_t> entry = colourTable.subspan(index * 4, 4);
    return 0xFF000000u | static_cast<std::uint32_t>(entry[2]) << 16 |
           static_cast<std::uint32_t>(entry[1]) << 8 | entry[0];
}

std::optional<IconImage> ReadIconImage(std::span<const std::uint8_t> bytes) {
    // A header that claims more than the bytes hold is refused before any
    // size is added to it.
    if (bytes.size() < kSmallestHeader) {
        return std::nullopt;
    }
    const std::uint32_t headerSize = ReadLittle32(bytes, kHeaderSize);
    if (headerSize < kSmallestHeader || headerSize > bytes.size()) {
        return std::nullopt;
    }
    const auto width = static_cast<std::int32_t>(ReadLittle32(bytes, kWidth));
    const auto doubledHeight = static_cast<std::int32_t>(ReadLittle32(bytes, kHeight));
    const std::uint16_t bitsPerPixel = ReadLittle16(bytes, kBitsPerPixel);
    if (width <= 0 || width > kLargestSide || doubledHeight <= 0 ||
        doubledHeight > 2 * kLargestSide || doubledHeight % 2 != 0 ||
        ReadLittle16(bytes, kPlanes) != 1 || ReadLittle32(bytes, kCompression) != 0 ||
        (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8)) {
        return std::nullopt;
    }
    const std::uint32_t coloursUsed = ReadLittle32(bytes, kColoursUsed);
    const std::uint32_t tableSize = std::uint32_t{1} << bitsPerPixel;
    const std::uint32_t colours = coloursUsed != 0 ? coloursUsed : tableSize;
    if (colours > tableSize) {
        return std::nullopt;
    }
    // At most 256 rows of 256 bytes and 1024 bytes of colour table: none of
    // these sums can wrap around.
    const auto height = static_cast<std::size_t>(doubledHeight / 2);
    const auto w = static_cast<std::size_t>(width);
    const std::size_t tableBytes = std::size_t{colours} * 4;
    const std::size_t colourBytes = RowBytes(w, bitsPerPixel) * height;
    const std::size_t maskBytes = RowBytes(w, 1) * height;
    if (bytes.size() - headerSize < tableBytes + colourBytes + maskBytes) {
        return std::nullopt;
    }
    IconImage image;
    image.width = width;
    image.height = static_cast<int>(height);
    image.bitsPerPixel = bitsPerPixel;
    image.colours = colours;
    image.colourTable = bytes.subspan(headerSize, tableBytes);
    image.colourBits = bytes.subspan(headerSize + tableBytes, colourBytes);
    image.mask = bytes.subspan(headerSize + tableBytes + colourBytes, maskBytes);
    return image;
}

}  // namespace afx
