/*
 * Drives dialog tests through the real widgets behind a dialog's handles. main installs the
 * program's resources and then the application object before any test runs. RunDialog prepares its
 * script first, because DoModal blocks and the script's step has to act from inside that modal
 * loop.
 */
#include "tests/platform/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/qt/WidgetAccess.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestApp.h"

namespace platformtest {

QWidget* DialogWidget(const CWnd& dialog) {
    return afx::backend::WidgetOf(dialog.m_hWnd);
}

QWidget* ControlWidget(const CWnd& dialog, int id) {
    return afx::backend::WidgetOf(dialog.GetDlgItemHandle(id));
}

INT_PTR RunDialog(CDialog& dialog, const QString& caption,
                  const std::function<void(QWidget* window)>& inside) {
    guitest::ModalScript script;
    script.OnWindow(caption, [&](QWidget* window) {
        inside(window);
        // A step cut short by a failed assertion would leave the run
        // waiting for the watchdog: end it here instead.
        if (afx::backend::ModalLoopRunning(dialog.m_hWnd)) {
            ADD_FAILURE() << "the dialog was left open";
            // -2 is neither IDOK nor IDCANCEL, so a test expecting either also sees the wrong
            // result.
            dialog.EndDialog(-2);
        }
    });
    script.Start();
    const INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(script.Done()) << script.Pending();
    return result;
}

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // With no focused child, the key goes to the window itself.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

}  // namespace platformtest

int main(int argc, char** argv) {
    AfxSetResourceHandle(&g_programResources);
    testsupport::TestApp().InitApplication();
    return guitest::RunAllTests(argc, argv);
}
