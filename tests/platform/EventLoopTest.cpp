// The application's message loop (CWinApp::Run) runs until its main window
// goes, and no longer: the platform ends it then, not the window system when
// it sees no window left.

#include <gtest/gtest.h>

#include <QTimer>

#include "app/Resource.h"
#include "tests/platform/DialogTestSupport.h"
#include "tests/support/GuiTest.h"

namespace {

using platformtest::PressKey;
using platformtest::TestApp;

const QString kAboutCaption = QStringLiteral("关于 Orvelin");

// A main window that is a dialog run from inside the loop, as a program
// whose InitInstance returns TRUE would start one.
TEST(EventLoop, EndsWhenTheMainWindowGoesAndNotBefore) {
    CWinApp& app = TestApp();
    CDialog main(IDD_ABOUTBOX);
    CDialog other(IDD_ABOUTBOX);
    app.m_pMainWnd = &main;
    INT_PTR otherResult = 0;
    INT_PTR mainResult = 0;
    guitest::ModalScript script;
    // Another dialog that goes first leaves the loop running; the main
    // window's going ends it.
    script.OnWindow(kAboutCaption, [](QWidget* window) { PressKey(window, Qt::Key_Escape); })
        .OnWindow(kAboutCaption, [](QWidget* window) { PressKey(window, Qt::Key_Return); });
    script.Start();
    QTimer::singleShot(0, [&] {
        otherResult = other.DoModal();
        QTimer::singleShot(0, [&] { mainResult = main.DoModal(); });
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(script.Done()) << script.Pending();
    EXPECT_EQ(otherResult, IDCANCEL);
    EXPECT_EQ(mainResult, IDOK);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

// Without a main window there is nothing to wait for.
TEST(EventLoop, DoesNotRunWithoutAMainWindow) {
    CWinApp& app = TestApp();
    app.m_pMainWnd = nullptr;
    EXPECT_EQ(app.Run(), 0);
}

}  // namespace
