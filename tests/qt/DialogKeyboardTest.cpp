// The keyboard in a real dialog built from the main dialog's template: the
// window system's focus when it opens, and the names that assistive
// technology reads. The tab order, Enter, Escape and F1 are among the
// behaviour tables (tests/behaviour), on every backend (null, Qt, Win32, web).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "resources/Resource.h"
#include "tests/qt/DialogTestSupport.h"
#include "tests/support/GuiTest.h"
#include "tests/support/KeyboardDialog.h"

namespace {

using platformtest::ControlWidget;
using platformtest::PressKey;
using platformtest::RunDialog;
using testsupport::CKeyboardDialog;

const QString kCaption = QStringLiteral("Orvelin");

// The behaviour tables see the dialog's focus; this is the application's,
// once the window system has made the dialog active.
TEST(DialogKeyboard, FirstTabStopHasTheApplicationsFocusOnceTheDialogIsActive) {
    CKeyboardDialog dialog;
    RunDialog(dialog, kCaption, [&](QWidget* window) {
        // On X the window becomes active when the server says so, which on a
        // loaded machine can come after the window is shown.
        EXPECT_TRUE(guitest::WaitUntilActive(window));
        EXPECT_EQ(QApplication::focusWidget(), ControlWidget(dialog, IDC_SHOW_HELP));
        PressKey(window, Qt::Key_Escape);
    });
}

TEST(DialogAccessibility, EditBoxesAreNamedByTheirLabelsAndButtonsByTheirTexts) {
    const struct {
        int id;
        const char* name;
    } named[] = {
        {IDC_VOLTAGE, "输入电压V"},
        {IDC_FREQUENCY, "工作频率KHZ"},
        {IDC_FLUX_DENSITY, "磁通密度mT"},
        {IDC_WAVE_FACTOR, "波形系数K"},
        {IDC_OUTER_DIAMETER, "磁环外径mm"},
        {IDC_INNER_DIAMETER, "磁环内径mm"},
        {IDC_HEIGHT, "磁环高度mm"},
        {IDC_TURNS, "匝数T"},
        {IDC_SHOW_HELP, "帮助"},
        {IDCANCEL, "取消"},
        {IDC_CALCULATE, "计算结果"},
    };
    CKeyboardDialog dialog;
    RunDialog(dialog, kCaption, [&](QWidget* window) {
        for (const auto& control : named) {
            QWidget* widget = ControlWidget(dialog, control.id);
            ASSERT_NE(widget, nullptr) << control.id;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr) << control.id;
            EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(control.name))
                << control.id;
            if (qobject_cast<QLineEdit*>(widget) != nullptr) {
                EXPECT_EQ(widget->accessibleName(), QString::fromUtf8(control.name));
            }
        }
        PressKey(window, Qt::Key_Escape);
    });
}

}  // namespace
