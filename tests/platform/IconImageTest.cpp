// Reading one image of the icon-resource format: the one rule by which every
// backend takes an image, and its pixels.

#include "platform/helpers/IconImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "tests/support/IconImageBytes.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

using afx::IconImage;
using afx::ReadIconImage;
using testsupport::Bytes;
using testsupport::PutLittle16;
using testsupport::PutLittle32;

// Bytes placed at the very end of readable memory, right before a page that
// cannot be read: a reader that reads one byte too far crashes the test.
// Where there are no such pages, the bytes are copied to the heap as they
// are.
class GuardedBytes {
public:
    explicit GuardedBytes(const Bytes& bytes) : m_size(bytes.size()) {
#if __has_include(<sys/mman.h>)
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        m_readable = (bytes.size() + page - 1) / page * page + page;
        m_length = m_readable + page;
        void* memory =
            mmap(nullptr, m_length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            ADD_FAILURE() << "mmap failed";
            m_size = 0;
            return;
        }
        m_memory = static_cast<std::uint8_t*>(memory);
        mprotect(m_memory + m_readable, page, PROT_NONE);
        m_start = m_memory + m_readable - bytes.size();
#else
        m_heap = std::make_unique<std::uint8_t[]>(bytes.size() + 1);
        m_start = m_heap.get();
#endif
        if (!bytes.empty()) {
            std::memcpy(m_start, bytes.data(), bytes.size());
        }
    }
    ~GuardedBytes() {
#if __has_include(<sys/mman.h>)
        if (m_memory != nullptr) {
            munmap(m_memory, m_length);
        }
#endif
    }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    std::span<const std::uint8_t> span() const {
        return {m_start, m_size};
    }

private:
    std::uint8_t* m_memory = nullptr;
    std::unique_ptr<std::uint8_t[]> m_heap;
    std::uint8_t* m_start = nullptr;
    std::size_t m_size = 0;
    std::size_t m_readable = 0;
    std::size_t m_length = 0;
};

// Whether the reader takes the bytes, read where nothing follows them.
bool Takes(const Bytes& bytes) {
    const GuardedBytes guarded(bytes);
    return ReadIconImage(guarded.span()).has_value();
}

// Every pixel, top row first.
std::vector<std::uint32_t> Pixels(const Bytes& bytes) {
    const GuardedBytes guarded(bytes);
    const std::optional<IconImage> image = ReadIconImage(guarded.span());
    if (!image) {
        ADD_FAILURE() << "the image is not taken";
        return {};
    }
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            pixels.push_back(image->Pixel(x, y));
        }
    }
    return pixels;
}

// 3 x 2 pixels, 1 bit per pixel. Rows are stored bottom-up and padded to
// four bytes; the padding bits and bytes hold junk that must be ignored.
//   top row:    1 0 1
//   bottom row: 0 1 (1, masked out)
// clang-format off
const Bytes kOneBit = {
    // header: size 40, width 3, height 2 x 2, 1 plane, 1 bit, no compression
    0x28, 0, 0, 0,  0x03, 0, 0, 0,  0x04, 0, 0, 0,  0x01, 0,  0x01, 0,
    0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,
    // colour table: blue, green, red, unused
    0x10, 0x20, 0x30, 0x00,  // 0
    0xF0, 0x80, 0x00, 0x00,  // 1
    // colour bits: bottom row 011, top row 101
    0x7F, 0xEE, 0xEE, 0xEE,
    0xBF, 0xEE, 0xEE, 0xEE,
    // mask: bottom row 001 (the last pixel is transparent), top row 000
    0x3F, 0xEE, 0xEE, 0xEE,
    0x1F, 0xEE, 0xEE, 0xEE,
};

// 3 x 2 pixels, 4 bits per pixel, a colour table of three colours.
//   top row:    2 0(masked out) 1
//   bottom row: 0 2 15 (outside the table)
const Bytes kFourBit = {
    // header: as above with 4 bits per pixel and 3 colours used
    0x28, 0, 0, 0,  0x03, 0, 0, 0,  0x04, 0, 0, 0,  0x01, 0,  0x04, 0,
    0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0x03, 0, 0, 0,  0, 0, 0, 0,
    0x00, 0x00, 0xFF, 0x00,  // 0 red
    0x00, 0xFF, 0x00, 0x00,  // 1 green
    0xFF, 0x00, 0x00, 0x00,  // 2 blue
    0x02, 0xF7, 0xEE, 0xEE,  // bottom row 0 2 15
    0x20, 0x17, 0xEE, 0xEE,  // top row 2 0 1
    0x00, 0x00, 0x00, 0x00,  // bottom row mask
    0x40, 0x00, 0x00, 0x00,  // top row mask: the middle pixel
};
// clang-format on

// 2 x 1 pixels, 8 bits per pixel, the whole table of 256 colours: colour i
// is (i, 255 - i, 7).
Bytes EightBit() {
    Bytes bytes = testsupport::IconImageBytes(2, 1, 8);
    for (std::size_t i = 0; i < 256; ++i) {
        bytes[40 + 4 * i] = 7;
        bytes[40 + 4 * i + 1] = static_cast<std::uint8_t>(255 - i);
        bytes[40 + 4 * i + 2] = static_cast<std::uint8_t>(i);
    }
    bytes[40 + 1024] = 200;
    bytes[40 + 1024 + 1] = 255;
    return bytes;
}

constexpr std::uint32_t kTransparent = 0;

constexpr std::uint32_t Opaque(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

TEST(ReadIconImage, EachDepthTakesItsColoursFromTheTableTopRowFirst) {
    const std::uint32_t c0 = Opaque(0x30, 0x20, 0x10);
    const std::uint32_t c1 = Opaque(0x00, 0x80, 0xF0);
    EXPECT_EQ(Pixels(kOneBit), (std::vector<std::uint32_t>{c1, c0, c1, c0, c1, kTransparent}));
    // Masked pixels and indices past the table are transparent.
    const std::uint32_t red = Opaque(0xFF, 0, 0), green = Opaque(0, 0xFF, 0),
                        blue = Opaque(0, 0, 0xFF);
    EXPECT_EQ(Pixels(kFourBit),
              (std::vector<std::uint32_t>{blue, kTransparent, green, red, blue, kTransparent}));
    EXPECT_EQ(Pixels(EightBit()),
              (std::vector<std::uint32_t>{Opaque(200, 55, 7), Opaque(255, 0, 7)}));
}

TEST(ReadIconImage, ALongerHeaderPutsTheTableAfterIt) {
    Bytes longer(kOneBit.begin(), kOneBit.begin() + 40);
    longer.insert(longer.end(), {0xAB, 0xAB, 0xAB, 0xAB});
    longer.insert(longer.end(), kOneBit.begin() + 40, kOneBit.end());
    PutLittle32(longer, testsupport::kIconHeaderSize, 44);
    EXPECT_EQ(Pixels(longer), Pixels(kOneBit));
}

TEST(ReadIconImage, NoImageCutShortIsTaken) {
    for (const Bytes& complete : {kOneBit, kFourBit, EightBit()}) {
        EXPECT_TRUE(Takes(complete));
        for (std::size_t size = 0; size < complete.size(); ++size) {
            const Bytes cut(complete.begin(), complete.begin() + static_cast<long>(size));
            EXPECT_FALSE(Takes(cut)) << size << " of " << complete.size() << " bytes";
        }
    }
}

struct Damage {
    const char* what;
    std::size_t at;
    std::uint32_t value;
    bool word;  // a 16-bit field
};

// The one-bit image with one field changed: what no backend may take.
TEST(ReadIconImage, AHeaderOutsideTheRuleIsNotTaken) {
    using namespace testsupport;
    const Damage damages[] = {
        {"header shorter than its fields", kIconHeaderSize, 39, false},
        {"header past the end", kIconHeaderSize, 0xFFFFFFF8u, false},
        {"zero width", kIconWidth, 0, false},
        {"negative width", kIconWidth, 0xFFFFFFFDu, false},
        {"width beyond the icon sizes", kIconWidth, 257, false},
        {"width the bytes cannot hold", kIconWidth, 256, false},
        {"zero height", kIconHeight, 0, false},
        {"odd height: no mask half", kIconHeight, 3, false},
        {"negative (top-down) height", kIconHeight, 0xFFFFFFFCu, false},
        {"height beyond the icon sizes", kIconHeight, 514, false},
        {"height the bytes cannot hold", kIconHeight, 512, false},
        {"no plane", kIconPlanes, 0, true},
        {"two planes", kIconPlanes, 2, true},
        {"no bits per pixel", kIconBitsPerPixel, 0, true},
        {"two bits per pixel", kIconBitsPerPixel, 2, true},
        {"16 bits per pixel", kIconBitsPerPixel, 16, true},
        {"24 bits per pixel", kIconBitsPerPixel, 24, true},
        {"32 bits per pixel", kIconBitsPerPixel, 32, true},
        {"run-length compression", kIconCompression, 1, false},
        {"bit fields", kIconCompression, 3, false},
        {"more colours than 1 bit tells apart", kIconColoursUsed, 3, false},
        {"colour table past the end", kIconColoursUsed, 0xFFFFFFFFu, false},
    };
    EXPECT_TRUE(Takes(kOneBit));
    for (const Damage& damage : damages) {
        Bytes bytes = kOneBit;
        if (damage.word) {
            PutLittle16(bytes, damage.at, static_cast<std::uint16_t>(damage.value));
        } else {
            PutLittle32(bytes, damage.at, damage.value);
        }
        EXPECT_FALSE(Takes(bytes)) << damage.what;
    }
}

// Whole images of the kinds an icon group may hold besides the three
// depths: taken by no backend, even where a window system could show them.
TEST(ReadIconImage, DepthsPastEightBitsAndPngAreNotTaken) {
    for (const int depth : {1, 4, 8}) {
        EXPECT_TRUE(Takes(testsupport::IconImageBytes(32, 32, depth))) << depth;
    }
    for (const int depth : {16, 24, 32}) {
        EXPECT_FALSE(Takes(testsupport::IconImageBytes(32, 32, depth))) << depth;
    }
    EXPECT_FALSE(Takes(testsupport::PngStart(32)));
}

TEST(ClosestToSize, TakesTheClosestWidthAndTheFirstOfTwoAsClose) {
    struct Case {
        std::vector<int> widths;
        int size;
        int closest;  // index; -1 for none
    };
    const Case cases[] = {
        {{32, 16}, 32, 0}, {{16, 32}, 32, 1}, {{16, 48}, 32, 0}, {{48, 16}, 32, 0},
        {{16, 40}, 32, 1}, {{16}, 32, 0},     {{}, 32, -1},      {{16, 32}, 16, 0},
    };
    for (const Case& c : cases) {
        const int* closest = afx::ClosestToSize(std::span<const int>(c.widths), c.size,
                                                [](int width) { return width; });
        EXPECT_EQ(closest ? static_cast<int>(closest - c.widths.data()) : -1, c.closest)
            << c.size << " of " << testing::PrintToString(c.widths);
    }
}

}  // namespace
