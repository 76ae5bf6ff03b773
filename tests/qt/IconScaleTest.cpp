// The program's icon on a screen of any device pixel ratio, in the About
// box's icon control and as the main window's icon (which the window system
// shows in its title bar, task bar or switcher): at 1 the icon group's own
// 32-pixel image, pixel for pixel; above 1 (QT_SCALE_FACTOR=2, as Xft.dpi
// 192 gives) an image of as many device pixels, drawn from the icon's
// scalable picture by the build, not the 32-pixel image enlarged. Run at
// scale 1 and at scale 2, offscreen and on X11 (tests/qt/CMakeLists.txt) and
// on Wayland (scripts/checks/wayland.sh).

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "app/Orvelin.h"
#include "dialogs/OrvelinDlg.h"
#include "platform/qt/QtIcon.h"
#include "platform/vocabulary/Resources.h"
#include "resources/ResourceTables.h"
#include "tests/support/DriverQt.h"
#include "tests/support/GuiTest.h"

namespace {

constexpr int kIconSize = 32;

// Pixels compared as a painter draws them: transparent ones alike whatever
// colour they carry.
QImage Drawn(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage GroupImage32() {
    return afx::backend::DecodeIconImage(g_mainFrameIcon32);
}

// The drawing of the icon of this many pixels that the build made, if any.
std::optional<QImage> DrawingOf(int pixels) {
    for (const IconDrawing& drawing : AfxIconDrawingsOf(g_mainFrameIcon32)) {
        if (drawing.size == pixels) {
            return QImage(reinterpret_cast<const uchar*>(drawing.pixels.data()), pixels, pixels,
                          pixels * 4, QImage::Format_ARGB32)
                .copy();
        }
    }
    return std::nullopt;
}

qreal Ratio() {
    return qApp->devicePixelRatio();
}

// What the run was started at, where its test names one: a scale that did
// not reach the toolkit fails rather than tests scale 1 twice.
TEST(IconScale, TheScreenHasTheRatioTheRunAsksFor) {
    const char* expected = std::getenv("ORVELIN_EXPECT_PIXEL_RATIO");
    if (expected == nullptr) {
        GTEST_SKIP() << "no ratio asked for";
    }
    EXPECT_EQ(Ratio(), std::stod(expected));
}

// The build drew the sizes a ratio of 1.5 and 2 shows the icon at.
TEST(IconScale, TheBuildDrewTheLargerSizes) {
    for (const int pixels : {48, 64}) {
        const std::optional<QImage> drawing = DrawingOf(pixels);
        ASSERT_TRUE(drawing.has_value()) << pixels << " pixels";
        EXPECT_GT(drawing->pixelColor(pixels / 2, pixels / 8).alpha(), 0)
            << "the ring's top is drawn at " << pixels << " pixels";
        EXPECT_EQ(drawing->pixelColor(pixels / 2, pixels / 2).alpha(), 0)
            << "the hole is transparent at " << pixels << " pixels";
    }
}

// Checks an image shown at kIconSize logical pixels on this screen.
void ExpectTheIconAtThisRatio(const QImage& shown, const std::string& where) {
    const qreal ratio = Ratio();
    const int pixels = static_cast<int>(std::lround(kIconSize * ratio));
    ASSERT_EQ(shown.size(), QSize(pixels, pixels)) << where;
    const QImage group = GroupImage32();
    if (pixels == kIconSize) {
        EXPECT_EQ(Drawn(shown), Drawn(group)) << where << ": not the group's own image";
        return;
    }
    EXPECT_NE(Drawn(shown), Drawn(group.scaled(pixels, pixels))) << where << ": enlarged";
    EXPECT_NE(Drawn(shown),
              Drawn(group.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)))
        << where << ": enlarged smoothly";
    if (const std::optional<QImage> drawing = DrawingOf(pixels)) {
        EXPECT_EQ(Drawn(shown), Drawn(*drawing)) << where << ": not the drawing of its size";
    }
}

class ProgramIcon : public testing::Test {
protected:
    void SetUp() override {
        AfxGetApp()->InitApplication();
        drive::Reset();
    }
    void TearDown() override { EXPECT_EQ(drive::Unused(), std::vector<std::string>()); }
};

TEST_F(ProgramIcon, TheAboutBoxShowsItInTheScreensPixels) {
    drive::qt::OnDialog(QStringLiteral("关于 Orvelin"), [](QWidget* window) {
        QLabel* icon = nullptr;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                icon = label;
            }
        }
        ASSERT_NE(icon, nullptr) << "no icon control";
        EXPECT_EQ(icon->size(), QSize(kIconSize, kIconSize));
        const QPixmap pixmap = icon->pixmap();
        EXPECT_EQ(pixmap.devicePixelRatio(), Ratio());
        ExpectTheIconAtThisRatio(pixmap.toImage(), "the About box's icon");
        guitest::SavePicture(window, "about-icon.png");
        QTest::keyClick(window, Qt::Key_Escape);
    });
    CAboutDlg about;
    about.DoModal();
}

// What a window system gets of the window icon, as the X11 platform asks
// for it (each offered size at the screen's ratio): every image once, at its
// own size, up to the icon size in logical pixels (a task bar's), those above
// 32 pixels the drawings; and the icon at the icon size, as a title bar draws
// it, in the screen's device pixels.
TEST_F(ProgramIcon, TheMainWindowsIconOffersEachImageOnceAtItsOwnSize) {
    COrvelinDlg dialog;
    drive::qt::OnDialog(QStringLiteral("Orvelin"), [](QWidget* window) {
        const QIcon icon = window->windowIcon();
        const int largest = static_cast<int>(std::lround(kIconSize * Ratio()));
        QList<int> sent;
        for (const QSize& size : icon.availableSizes()) {
            const QImage image = icon.pixmap(size).toImage();
            ASSERT_EQ(image.width(), image.height());
            EXPECT_FALSE(sent.contains(image.width())) << image.width() << " pixels twice";
            sent.append(image.width());
            EXPECT_LE(image.width(), largest);
            if (image.width() > kIconSize) {
                const std::optional<QImage> drawing = DrawingOf(image.width());
                ASSERT_TRUE(drawing.has_value()) << image.width() << " pixels, not a drawing's";
                EXPECT_EQ(Drawn(image), Drawn(*drawing)) << image.width() << " pixels";
            }
        }
        EXPECT_TRUE(sent.contains(kIconSize)) << "the group's 32-pixel image";
        EXPECT_TRUE(sent.contains(largest)) << largest << " pixels";
        ExpectTheIconAtThisRatio(icon.pixmap(QSize(kIconSize, kIconSize)).toImage(),
                                 "the window icon");
        QTest::keyClick(window, Qt::Key_Escape);
    });
    dialog.DoModal();
}

}  // namespace

int main(int argc, char** argv) {
    AfxSetResourceHandle(&g_programResources);
    return guitest::RunAllTests(argc, argv);
}
