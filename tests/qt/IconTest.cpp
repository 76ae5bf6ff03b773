// Icons on Qt: the images of an icon, and loading the program's icon group.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/WinApp.h"
#include "platform/helpers/IconImage.h"
#include "platform/qt/QtIcon.h"
#include "platform/vocabulary/Resources.h"
#include "resources/Resource.h"
#include "resources/ResourceTables.h"
#include "tests/support/IconImageBytes.h"

namespace {

constexpr QRgb kTransparent = 0;

std::vector<QRgb> Pixels(const QImage& image) {
    std::vector<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            pixels.push_back(qAlpha(pixel) == 0 ? kTransparent : pixel);
        }
    }
    return pixels;
}

// The Qt image of an icon image holds the pixels that the portable reader
// reads, transparency included; an image the reader does not take is none.
TEST(DecodeIconImage, HoldsThePixelsTheReaderReads) {
    for (const IconGroupEntry& entry : g_mainFrameIconEntries) {
        const IconImageResource* resource = AfxFindIconImage(&g_programResources, entry.imageId);
        ASSERT_NE(resource, nullptr);
        const std::optional<afx::IconImage> read = afx::ReadIconImage(resource->bits);
        ASSERT_TRUE(read.has_value());
        const QImage image = afx::backend::DecodeIconImage(resource->bits);
        ASSERT_EQ(image.size(), QSize(read->width, read->height));
        std::vector<QRgb> expected;
        for (int y = 0; y < read->height; ++y) {
            for (int x = 0; x < read->width; ++x) {
                expected.push_back(read->Pixel(x, y));
            }
        }
        EXPECT_EQ(Pixels(image), expected) << int{entry.width} << " pixels";
        EXPECT_NE(std::count(expected.begin(), expected.end(), kTransparent), 0);
    }
    EXPECT_TRUE(afx::backend::DecodeIconImage(testsupport::IconImageBytes(32, 32, 24)).isNull());
}

// The application whose LoadIcon is tested; its window system is never
// started.
CWinApp g_app;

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
        EXPECT_NE(std::count(pixels.begin(), pixels.end(), kTransparent),
                  static_cast<long>(pixels.size()));
    }
    EXPECT_EQ(afx::backend::IconImage(icon, 16).width(), 16);
    EXPECT_EQ(afx::backend::IconImage(icon, 32).width(), 32);
}

TEST_F(ProgramIcon, NoSuchGroupIsNull) {
    CWinApp* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->LoadIcon(IDR_MAINFRAME + 1), nullptr);
    // An image's own identifier names no group.
    EXPECT_EQ(app->LoadIcon(1), nullptr);
    AfxSetResourceHandle(nullptr);
    EXPECT_EQ(app->LoadIcon(IDR_MAINFRAME), nullptr);
}

}  // namespace
