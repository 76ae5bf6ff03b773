// The application's message loop (CWinApp::Run) runs until its main window
// goes, and no longer: the platform ends it then, not the window system when
// it sees no window left.

#include <gtest/gtest.h>

#include "platform/core/Dialog.h"
#include "resources/Resource.h"
#include "tests/behaviour/BehaviourTest.h"
#include "tests/support/Driver.h"
#include "tests/support/TestApp.h"

namespace {

const std::string kAboutCaption = "关于 Orvelin";

using EventLoop = behaviour::BehaviourTest;

// A main window that is a dialog run from inside the loop, as a program
// whose InitInstance returns TRUE would start one.
TEST_F(EventLoop, EndsWhenTheMainWindowGoesAndNotBefore) {
    CWinApp& app = testsupport::TestApp();
    CDialog main(IDD_ABOUTBOX);
    CDialog other(IDD_ABOUTBOX);
    app.m_pMainWnd = &main;
    INT_PTR otherResult = 0;
    INT_PTR mainResult = 0;
    // Another dialog that goes first leaves the loop running; the main
    // window's going ends it.
    drive::OnDialog(kAboutCaption, [] { drive::Press(drive::Key::Escape); });
    drive::OnDialog(kAboutCaption, [] { drive::Press(drive::Key::Enter); });
    drive::Post([&] {
        otherResult = other.DoModal();
        drive::Post([&] { mainResult = main.DoModal(); });
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(otherResult, IDCANCEL);
    EXPECT_EQ(mainResult, IDOK);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

// Without a main window there is nothing to wait for.
TEST_F(EventLoop, DoesNotRunWithoutAMainWindow) {
    CWinApp& app = testsupport::TestApp();
    app.m_pMainWnd = nullptr;
    EXPECT_EQ(app.Run(), 0);
}

}  // namespace
