// Icons: decoding one image of the icon-resource format, and loading the
// program's icon group.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "app/Resource.h"
#include "platform/Resources.h"
#include "platform/WinApp.h"
#include "platform/qt/Icon.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes placed at the very end of readable memory, right before a page that
// cannot be read: a decoder that reads one byte too far crashes the test.
class GuardedBytes {
public:
    explicit GuardedBytes(const Bytes& bytes) {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        m_readable = (bytes.size() + page - 1) / page * page + page;
        m_length = m_readable + page;
        void* memory =
            mmap(nullptr, m_length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            ADD_FAILURE() << "mmap failed";
            return;
        }
        m_memory = static_cast<std::uint8_t*>(memory);
        mprotect(m_memory + m_readable, page, PROT_NONE);
        m_start = m_memory + m_readable - bytes.size();
        if (!bytes.empty()) {
            std::memcpy(m_start, bytes.data(), bytes.size());
        }
        m_size = bytes.size();
    }
    ~GuardedBytes() {
        if (m_memory != nullptr) {
            munmap(m_memory, m_length);
        }
    }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    std::span<const std::uint8_t> span() const { return {m_start, m_size}; }

private:
    std::uint8_t* m_memory = nullptr;
    std::uint8_t* m_start = nullptr;
    std::size_t m_size = 0;
    std::size_t m_readable = 0;
    std::size_t m_length = 0;
};

QImage Decode(const Bytes& bytes) {
    const GuardedBytes guarded(bytes);
    return afx::backend::DecodeIconImage(guarded.span());
}

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Offsets in the image header.
constexpr std::size_t kHeaderSize = 0;
constexpr std::size_t kWidth = 4;
constexpr std::size_t kHeight = 8;
constexpr std::size_t kBitCount = 14;
constexpr std::size_t kCompression = 16;
constexpr std::size_t kColorsUsed = 32;

// 3 x 2 pixels, 1 bit per pixel. Rows are stored bottom-up and padded to
// four bytes; the padding bits and bytes hold junk that must be ignored.
//   top row:    1 0 1
//   bottom row: 0 1 (1, masked out)
// clang-format off
const Bytes kOneBit = {
    // header: size 40, width 3, height 2 x 2, 1 plane, 1 bit, no compression
    0x28, 0, 0, 0,  0x03, 0, 0, 0,  0x04, 0, 0, 0,  0x01, 0,  0x01, 0,
    0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,
    // palette: blue, green, red, reserved
    0x10, 0x20, 0x30, 0x00,  // 0
    0xF0, 0x80, 0x00, 0x00,  // 1
    // colour bits: bottom row 011, top row 101
    0x7F, 0xEE, 0xEE, 0xEE,
    0xBF, 0xEE, 0xEE, 0xEE,
    // mask: bottom row 001 (the last pixel is transparent), top row 000
    0x3F, 0xEE, 0xEE, 0xEE,
    0x1F, 0xEE, 0xEE, 0xEE,
};

// 3 x 2 pixels, 4 bits per pixel, a palette of three colours.
//   top row:    2 0(masked out) 1
//   bottom row: 0 2 15 (outside the palette)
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

constexpr QRgb kTransparent = 0;

std::vector<QRgb> Pixels(const QImage& image) {
    std::vector<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A QImage may keep colour under zero alpha, so 0x00FFFFFF becomes 0 here; otherwise
            // two equally invisible pixels would compare as different.
            pixels.push_back(qAlpha(pixel) == 0 ? kTransparent : pixel);
        }
    }
    return pixels;
}

TEST(DecodeIconImage, OneBitImageTakesItsColoursFromThePaletteTopRowFirst) {
    const QImage image = Decode(kOneBit);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(3, 2));
    const QRgb c0 = qRgb(0x30, 0x20, 0x10);
    const QRgb c1 = qRgb(0x00, 0x80, 0xF0);
    EXPECT_EQ(Pixels(image), (std::vector<QRgb>{c1, c0, c1, c0, c1, kTransparent}));
}

TEST(DecodeIconImage, FourBitImageMasksPixelsAndIndicesOutsideThePalette) {
    const QImage image = Decode(kFourBit);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(3, 2));
    const QRgb red = qRgb(0xFF, 0, 0), green = qRgb(0, 0xFF, 0), blue = qRgb(0, 0, 0xFF);
    EXPECT_EQ(Pixels(image),
              (std::vector<QRgb>{blue, kTransparent, green, red, blue, kTransparent}));
}

TEST(DecodeIconImage, LongerHeaderPutsThePaletteAfterIt) {
    Bytes longer(kOneBit.begin(), kOneBit.begin() + 40);
    longer.insert(longer.end(), {0xAB, 0xAB, 0xAB, 0xAB});
    longer.insert(longer.end(), kOneBit.begin() + 40, kOneBit.end());
    PutU32(longer, kHeaderSize, 44);
    EXPECT_EQ(Pixels(Decode(longer)), Pixels(Decode(kOneBit)));
}

TEST(DecodeIconImage, EveryTruncationGivesANullImage) {
    for (const Bytes* complete : {&kOneBit, &kFourBit}) {
        for (std::size_t size = 0; size < complete->size(); ++size) {
            const Bytes cut(complete->begin(), complete->begin() + static_cast<long>(size));
            EXPECT_TRUE(Decode(cut).isNull()) << size << " of " << complete->size() << " bytes";
        }
    }
}

struct Damage {
    const char* what;
    std::size_t at;
    std::uint32_t value;
    bool word;  // a 16-bit field
};

TEST(DecodeIconImage, MalformedHeadersGiveANullImage) {
    const Damage damages[] = {
        {"header shorter than its fields", kHeaderSize, 39, false},
        {"header past the end", kHeaderSize, 0xFFFFFFF8u, false},
        {"zero width", kWidth, 0, false},
        {"negative width", kWidth, 0xFFFFFFFDu, false},
        {"width beyond the icon sizes", kWidth, 257, false},
        {"width the bytes cannot hold", kWidth, 256, false},
        {"zero height", kHeight, 0, false},
        {"odd height: no mask half", kHeight, 3, false},
        {"negative (top-down) height", kHeight, 0xFFFFFFFCu, false},
        {"height beyond the icon sizes", kHeight, 514, false},
        {"height the bytes cannot hold", kHeight, 512, false},
        {"no bits per pixel", kBitCount, 0, true},
        {"two bits per pixel", kBitCount, 2, true},
        {"24 bits per pixel", kBitCount, 24, true},
        {"32 bits per pixel", kBitCount, 32, true},
        {"run-length compression", kCompression, 1, false},
        {"palette beyond 8 bits", kColorsUsed, 257, false},
        {"palette past the end", kColorsUsed, 0xFFFFFFFFu, false},
        {"palette the bytes cannot hold", kColorsUsed, 3, false},
    };
    for (const Damage& damage : damages) {
        Bytes bytes = kOneBit;
        if (damage.word) {
            PutU16(bytes, damage.at, static_cast<std::uint16_t>(damage.value));
        } else {
            PutU32(bytes, damage.at, damage.value);
        }
        EXPECT_TRUE(Decode(bytes).isNull()) << damage.what;
    }
}

// The resource handle outlives a test, so the previous one is restored for whatever runs next.
class ProgramIcon : public testing::Test {
protected:
    void SetUp() override {
        m_previous = AfxGetResourceHandle();
        AfxSetResourceHandle(&g_programResources);
    }
    void TearDown() override { AfxSetResourceHandle(m_previous); }

private:
    HINSTANCE m_previous = nullptr;
};

TEST_F(ProgramIcon, LoadsOnceAndGivesTheSameHandleEveryTime) {
    CWinApp* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    const HICON icon = app->LoadIcon(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(app->LoadIcon(IDR_MAINFRAME), icon);
    // Both images of the group, each with some visible pixels.
    ASSERT_EQ(icon->images.size(), 2u);
    EXPECT_EQ(icon->images[0].size(), QSize(32, 32));
    EXPECT_EQ(icon->images[1].size(), QSize(16, 16));
    for (const QImage& image : icon->images) {
        const std::vector<QRgb> pixels = Pixels(image);
        // Fails only if all pixels are transparent, such as 256 of 256 in the 16 x 16 image.
        EXPECT_NE(std::count(pixels.begin(), pixels.end(), kTransparent),
                  static_cast<long>(pixels.size()));
    }
    // The smaller image is second in the group, so returning the first one regardless of size
    // fails here.
    EXPECT_EQ(afx::backend::IconImage(icon, 16).width(), 16);
    EXPECT_EQ(afx::backend::IconImage(icon, 32).width(), 32);
}

TEST_F(ProgramIcon, NoSuchGroupIsNull) {
    CWinApp* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->LoadIcon(IDR_MAINFRAME + 1), nullptr);
    // An image's own identifier names no group.
    EXPECT_EQ(app->LoadIcon(1), nullptr);
    // Without a resource handle even the existing group must give null, also when an earlier test
    // has already loaded it.
    AfxSetResourceHandle(nullptr);
    EXPECT_EQ(app->LoadIcon(IDR_MAINFRAME), nullptr);
}

}  // namespace
