// The system menu's move, by the keyboard, where no window manager moves
// windows (offscreen, and xcb on the tests' own X server): the arrow keys
// move the window and reach no control, Enter keeps the place and Escape
// goes back to where the move began, neither reaching the dialog (Escape
// would cancel it), and a click ends the move and goes where it is aimed.
// Under a window manager the move is the manager's (the packaging check
// runs it under openbox).

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/Orvelin.h"
#include "tests/support/DriverQt.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ObservedDialog.h"

namespace {

using guitest::EditAt;
using guitest::PressKeyInWindow;

const QString kCaption = QStringLiteral("Orvelin");
constexpr int kStep = 10;  // pixels an arrow key moves the window by

class KeyboardMove : public testing::Test {
protected:
    void SetUp() override {
        AfxGetApp()->InitApplication();
        theApp.m_pMainWnd = &dialog;
        drive::Reset();
    }

    // Chooses 移动 in the system menu, as a user does with Alt+Space.
    static void StartMove(QWidget* window) {
        drive::ChooseInNextPopup("移动(&M)");
        PressKeyInWindow(window, Qt::Key_Space, Qt::AltModifier);
    }

    testsupport::ObservedDialog dialog;
};

TEST_F(KeyboardMove, ArrowsMoveEnterKeepsEscapeGoesBackAndAClickLands) {
    drive::qt::OnDialog(kCaption, [&](QWidget* window) {
        QLineEdit* voltage = EditAt(window, 0);
        QLineEdit* frequency = EditAt(window, 1);
        voltage->setFocus(Qt::TabFocusReason);
        voltage->setText(QStringLiteral("3157"));
        frequency->clear();
        const QPoint opened = window->pos();

        // Left, Left, Down, Enter: moved, and the box saw none of the keys.
        StartMove(window);
        PressKeyInWindow(window, Qt::Key_Left);
        PressKeyInWindow(window, Qt::Key_Left);
        PressKeyInWindow(window, Qt::Key_Down);
        PressKeyInWindow(window, Qt::Key_Return);
        const QPoint moved = opened + QPoint(-2 * kStep, kStep);
        EXPECT_EQ(window->pos(), moved);
        EXPECT_EQ(voltage->cursorPosition(), 4);
        // The move has ended: the next click lands in the box it aims at,
        // and what is typed next goes there.
        QTest::mouseClick(frequency, Qt::LeftButton);
        EXPECT_EQ(window->focusWidget(), frequency);
        // Into the dialog's window, not the window system's focus window:
        // on X the window's activation comes when the server gets to it.
        QTest::keyClick(window->windowHandle(), '1');
        EXPECT_EQ(voltage->text(), QStringLiteral("3157"));
        EXPECT_EQ(frequency->text(), QStringLiteral("1"));
        PressKeyInWindow(window, Qt::Key_Left);
        EXPECT_EQ(window->pos(), moved);

        // Escape goes back to where this move began and cancels nothing.
        StartMove(window);
        PressKeyInWindow(window, Qt::Key_Right);
        PressKeyInWindow(window, Qt::Key_Up);
        EXPECT_EQ(window->pos(), moved + QPoint(kStep, -kStep));
        PressKeyInWindow(window, Qt::Key_Escape);
        EXPECT_EQ(window->pos(), moved);
        EXPECT_TRUE(drive::Running());

        // A click ends a move too, where the window is, and lands.
        StartMove(window);
        PressKeyInWindow(window, Qt::Key_Right);
        QTest::mouseClick(voltage, Qt::LeftButton);
        EXPECT_EQ(window->focusWidget(), voltage);
        PressKeyInWindow(window, Qt::Key_Right);
        EXPECT_EQ(window->pos(), moved + QPoint(kStep, 0));
        EXPECT_TRUE(drive::Running());

        PressKeyInWindow(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(drive::Unused(), std::vector<std::string>());
}

}  // namespace
