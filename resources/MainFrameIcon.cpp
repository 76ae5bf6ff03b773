// The application icon: a ferrite ring core seen from above, lit from the
// upper left, with copper turns wound across it; transparent around the ring
// and in its hole. The pictures are drawn below one letter per pixel and turned
// into icon images when the program is compiled.

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "resources/ResourceTables.h"

namespace {

struct PaletteColour {
    BYTE red;
    BYTE green;
    BYTE blue;
};

// The standard 16-colour palette, in palette order.
constexpr PaletteColour kPalette[16] = {
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
};

// The letter of each palette colour, at its index: upper case for the dark
// colours, lower case for the bright ones. k black, R dark red, G dark green,
// Y dark yellow, B dark blue, M dark magenta, C dark cyan, S silver, D dark
// grey, r red, g green, y yellow, b blue, m magenta, c cyan, w white.
constexpr std::string_view kLegend = "kRGYBMCSDrgybmcw";
static_assert(kLegend.size() == std::size(kPalette));

// A pixel that shows what lies behind the icon.
constexpr char kTransparent = '.';

template <std::size_t N>
using Picture = std::array<std::string_view, N>;

// Ferrite in dark grey with a silver highlight and black edges; the turns in
// yellow and dark yellow with dark red sides. One row of pixels a line, the
// top row first.
// clang-format off
constexpr Picture<32> kRingCore32 = {
    "................................",
    "............kkkkkkkk............",
    ".........kkkDDDDDDDDkkk.........",
    "........kkSSDDDDDDDDDDkk........",
    "......kkSSDDDDDDDDDDDDDDkk......",
    ".....kkSSDDDDDDDDDDDDDDDDkk.....",
    "....kkSSDDDDDDDDDDDDDDDDDDkk....",
    "....kSSDDDDDDDkkDDDDDDDDDDDk....",
    "...kSSDDDDDkkkkkkkkDDDDDDDDDk...",
    "..kkSDDDDDkkkkkkkkkkDDDDDDDDkk..",
    "..kSDDDDDkkkkk....kkDDDDDDDDkk..",
    "..kSDDDDkkkk........kDDDDDDDkk..",
    ".kDDDDDDkkk..........kDDDDDDkkk.",
    ".kDDDDDDkkk..........kkDDDDDDkk.",
    ".RRRRRRRRRR..........RRRRRRRRRR.",
    ".yyyyyyyyyy..........yyyyyyyyyy.",
    ".YYYYYYYYYY..........YYYYYYYYYY.",
    ".RRRRRRRRRR..........RRRRRRRRRR.",
    ".kDDDDDDkkk..........kkDDDDDkkk.",
    ".kDDDDDDDkRy........yRSDDDDDkkk.",
    "..kDDDDDDRyyY......YYyRDDDDkkk..",
    "..kDDDDDRyyYRkRyYRkRYYyRDDDkkk..",
    "..kkDDDRyyYRDkRyYRkSRYYyRDkkkk..",
    "...kDDRyyYRDDDRyYRDDDRYyyRkkk...",
    "....kRyyYRDDDDRyYRDDDDRYyyRk....",
    "....RyyYRDDDDDRyYRDDDDDRYYyR....",
    ".....yYRDDDDDDRyYRDDDDkkRYY.....",
    "......RkDDDDDDRyYRDDkkkkkR......",
    "........kkkkkDRyYRkkkkkk........",
    ".........kkkkkRyYRkkkkk.........",
    "............kkRyYRkk............",
    "................................",
};

constexpr Picture<16> kRingCore16 = {
    "......kkkk......",
    "....kkSSDDkk....",
    "...kSSDDDDDDk...",
    "..kSDDDDDDDDDk..",
    ".kSDDDkkkkDDDDk.",
    ".kSDDk....kDDDk.",
    "kDDDk......kDDDk",
    "yyyyy......yyyyy",
    "YYYYY......YYYYY",
    "kDDDk......kDDDk",
    ".kDDDk....kDDDk.",
    ".kDDDDkyYkDDDDk.",
    "..kDDDDyYDDDDk..",
    "...kDDDyYDDDk...",
    "....kkkyYkkk....",
    "......kyYk......",
};
// clang-format on

// Bitmap rows are padded to a multiple of 32 bits.
constexpr std::size_t RowBytes(std::size_t bits) {
    return (bits + 31) / 32 * 4;
}

constexpr std::size_t kHeaderBytes = 40;
constexpr std::size_t kPaletteBytes = std::size(kPalette) * 4;
constexpr std::size_t kBitsPerPixel = 4;

constexpr std::size_t ColourBytes(std::size_t size) {
    return RowBytes(size * kBitsPerPixel) * size;
}
constexpr std::size_t MaskBytes(std::size_t size) {
    return RowBytes(size) * size;
}
constexpr std::size_t ImageBytes(std::size_t size) {
    return kHeaderBytes + kPaletteBytes + ColourBytes(size) + MaskBytes(size);
}

static_assert(ImageBytes(32) == 744);
static_assert(ImageBytes(16) == 296);

// A transparent pixel has colour 0 under its mask bit, so that drawing the
// icon leaves the background as it is.
constexpr std::uint8_t PaletteIndex(char pixel) {
    if (pixel == kTransparent) {
        return 0;
    }
    const std::size_t index = kLegend.find(pixel);
    if (index == std::string_view::npos) {
        throw std::invalid_argument("icon picture: a letter that names no palette colour");
    }
    return static_cast<std::uint8_t>(index);
}

// The icon image of a square picture of N x N pixels: the bitmap header (its
// height counts the colour bitmap and the mask together), the palette, the
// colour bits two pixels a byte and the mask one pixel a bit, both bottom row
// first, the leftmost pixel in the high bits.
template <std::size_t N>
constexpr std::array<std::uint8_t, ImageBytes(N)> BuildIconImage(const Picture<N>& picture) {
    static_assert(N % 2 == 0, "two pixels to a byte");
    std::array<std::uint8_t, ImageBytes(N)> image{};
    std::size_t at = 0;
    const auto put = [&](std::size_t value, std::size_t bytes) {
        for (std::size_t i = 0; i < bytes; ++i) {
            image[at++] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    };

    put(kHeaderBytes, 4);                   // biSize
    put(N, 4);                              // biWidth
    put(2 * N, 4);                          // biHeight
    put(1, 2);                              // biPlanes
    put(kBitsPerPixel, 2);                  // biBitCount
    put(0, 4);                              // biCompression: uncompressed
    put(ColourBytes(N) + MaskBytes(N), 4);  // biSizeImage
    put(0, 4);                              // biXPelsPerMeter
    put(0, 4);                              // biYPelsPerMeter
    put(0, 4);                              // biClrUsed: the whole palette
    put(0, 4);                              // biClrImportant: all of it

    for (const PaletteColour& colour : kPalette) {
        put(colour.blue, 1);
        put(colour.green, 1);
        put(colour.red, 1);
        put(0, 1);
    }

    for (std::size_t row = N; row-- > 0;) {
        const std::string_view line = picture[row];
        if (line.size() != N) {
            throw std::invalid_argument("icon picture: a row of the wrong width");
        }
        for (std::size_t x = 0; x < N; x += 2) {
            image[at + x / 2] =
                static_cast<std::uint8_t>(PaletteIndex(line[x]) << 4 | PaletteIndex(line[x + 1]));
        }
        at += RowBytes(N * kBitsPerPixel);
    }

    for (std::size_t row = N; row-- > 0;) {
        const std::string_view line = picture[row];
        for (std::size_t x = 0; x < N; ++x) {
            if (line[x] == kTransparent) {
                image[at + x / 8] = static_cast<std::uint8_t>(image[at + x / 8] | 0x80 >> x % 8);
            }
        }
        at += RowBytes(N);
    }
    return image;
}

}  // namespace

constinit const std::array<std::uint8_t, 744> g_mainFrameIcon32 = BuildIconImage(kRingCore32);
constinit const std::array<std::uint8_t, 296> g_mainFrameIcon16 = BuildIconImage(kRingCore16);

// The group lists the large image first.
constinit const std::array<IconGroupEntry, 2> g_mainFrameIconEntries{{
    {32, 32, 16, 1, kBitsPerPixel, ImageBytes(32), kMainFrameIcon32Id},
    {16, 16, 16, 1, kBitsPerPixel, ImageBytes(16), kMainFrameIcon16Id},
}};
