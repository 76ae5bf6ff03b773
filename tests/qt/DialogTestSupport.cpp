#include "tests/qt/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "platform/qt/QtWidgetAccess.h"
#include "tests/support/DriverQt.h"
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
    // The driver ends a dialog that its step left running (a step cut short
    // by a failed assertion, say), and fails the test.
    drive::qt::OnDialog(caption, inside);
    const INT_PTR result = dialog.DoModal();
    EXPECT_EQ(drive::Unused(), std::vector<std::string>());
    return result;
}

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

}  // namespace platformtest

int main(int argc, char** argv) {
    AfxSetResourceHandle(&g_programResources);
    testsupport::TestApp().InitApplication();
    return guitest::RunAllTests(argc, argv);
}
