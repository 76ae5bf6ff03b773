// The Qt-side tests' way between a dialog's windows and their widgets, both
// ways round.

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/qt/QtWidgetAccess.h"
#include "resources/Resource.h"
#include "tests/qt/DialogTestSupport.h"

namespace {

using afx::backend::WidgetOf;
using afx::backend::WindowOf;

TEST(WidgetAccess, EachWidgetOfADialogLeadsBackToItsWindow) {
    CDialog dialog(IDD_ORVELIN_DIALOG);
    platformtest::RunDialog(dialog, QStringLiteral("Orvelin"), [&](QWidget* window) {
        EXPECT_EQ(WindowOf(window), dialog.m_hWnd);
        EXPECT_EQ(WidgetOf(dialog.m_hWnd), window);
        // The round trip starts from the control's handle, so a lookup that answered with the
        // dialog's own window for a child widget would fail here.
        for (int id : {IDC_SHOW_HELP, IDCANCEL, IDC_VOLTAGE, IDC_TURNS, IDC_CALCULATE}) {
            const HWND control = dialog.GetDlgItemHandle(id);
            ASSERT_NE(control, nullptr) << id;
            EXPECT_EQ(WindowOf(WidgetOf(control)), control) << id;
            EXPECT_EQ(WidgetOf(control)->window(), window) << id;
        }
        // A widget that belongs to no dialog has no window to lead back to, so the answer is null,
        // as it is for a null widget.
        const QWidget stranger;
        EXPECT_EQ(WindowOf(&stranger), nullptr);
        EXPECT_EQ(WindowOf(nullptr), nullptr);
        EXPECT_TRUE(afx::backend::ModalLoopRunning(dialog.m_hWnd));
        // Ending comes last and from inside the running loop: the loop must count as ended at
        // once, before RunDialog has returned.
        dialog.EndDialog(IDCANCEL);
        EXPECT_FALSE(afx::backend::ModalLoopRunning(dialog.m_hWnd)) << "told to end";
    });
    EXPECT_EQ(WidgetOf(nullptr), nullptr);
}

}  // namespace
