// The program's windows have no maximize or minimize box, and a request to
// maximize one or make it full screen (Qt's own title bar on Wayland offers a
// maximize button whatever the flags) leaves it in its normal state at its
// own fixed size. On Wayland a window that does not take the size the
// compositor configures loses the connection, which ends the program: the
// Wayland check runs these against a headless Weston.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

#include "resources/Resource.h"
#include "tests/qt/DialogTestSupport.h"
#include "tests/support/DriverQt.h"
#include "tests/support/GuiTest.h"

namespace {

using platformtest::RunDialog;

const QString kMainCaption = QStringLiteral("Orvelin");
const QString kAboutCaption = QStringLiteral("关于 Orvelin");
constexpr Qt::WindowStates kLarge = Qt::WindowMaximized | Qt::WindowFullScreen;

// Asks the window for each large state as the title bar's button does, and
// waits (with a watchdog) until it is back in its normal state at its size.
void ExpectItStaysNormal(QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    const QSize size = window->size();
    ASSERT_EQ(window->minimumSize(), size);
    ASSERT_EQ(window->maximumSize(), size);
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    const std::function<void()> requests[] = {
        [&] { handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized); },
        [&] { handle->setWindowStates(handle->windowStates() | Qt::WindowFullScreen); },
        [&] { window->showMaximized(); },
    };
    for (const auto& request : requests) {
        request();
        const bool back = guitest::WaitUntil("the window back in its normal state", [&] {
            return !(handle->windowStates() & kLarge) && window->size() == size &&
                   window->minimumSize() == size && window->maximumSize() == size;
        });
        EXPECT_TRUE(back) << "states " << int(handle->windowStates()) << ", " << window->width()
                          << " × " << window->height();
        // A frame drawn now must be one the window system takes.
        window->repaint();
        EXPECT_TRUE(window->isVisible());
    }
}

TEST(WindowState, TheDialogsStayNormalAtTheirSizeWhenAskedToMaximize) {
    const std::pair<UINT, QString> dialogs[] = {{IDD_ORVELIN_DIALOG, kMainCaption},
                                                {IDD_ABOUTBOX, kAboutCaption}};
    for (const auto& [id, caption] : dialogs) {
        SCOPED_TRACE(caption.toStdString());
        CDialog dialog(id);
        RunDialog(dialog, caption, [&](QWidget* window) {
            ExpectItStaysNormal(window);
            QTest::keyClick(window, Qt::Key_Escape);
        });
    }
}

TEST(WindowState, AMessageBoxStaysNormalAtItsSizeWhenAskedToMaximize) {
    CDialog dialog(IDD_ORVELIN_DIALOG);
    bool seen = false;
    drive::qt::OnMessageBox([&](QMessageBox* box) {
        seen = true;
        ExpectItStaysNormal(box);
        box->buttons().front()->click();
    });
    RunDialog(dialog, kMainCaption, [&](QWidget* window) {
        dialog.MessageBox("310");
        QTest::keyClick(window, Qt::Key_Escape);
    });
    EXPECT_TRUE(seen);
}

}  // namespace
