// The main dialog's window behaviour with Qt's own windows: the About box's
// picture and default button, the system keys where a control would take
// them, the message boxes' own keys, the focus the window system gives back
// after a modal box, and the help message's picture. The system menu and its
// routing, the About box's endings, the icons and the minimized drawing are
// among the behaviour tables (tests/behaviour), on every backend (null, Qt,
// Win32, web).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

#include "app/Orvelin.h"
#include "platform/qt/QtWidgetAccess.h"
#include "tests/support/DriverQt.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ObservedDialog.h"

namespace {

using guitest::ButtonWithText;
using guitest::EditAt;
using guitest::PressKeyInWindow;
using testsupport::ExpectFieldsUntouched;
using testsupport::ObservedDialog;

const QString kCaption = QStringLiteral("Orvelin");
const QString kAboutCaption = QStringLiteral("关于 Orvelin");

std::vector<QString> BoxTexts(QWidget* dialog) {
    std::vector<QString> texts;
    for (int i = 0; i < 8; ++i) {
        texts.push_back(EditAt(dialog, i)->text());
    }
    return texts;
}

class WindowBehaviour : public testing::Test {
protected:
    void SetUp() override {
        AfxGetApp()->InitApplication();
        theApp.m_pMainWnd = &dialog;
        drive::Reset();
    }
    void TearDown() override { AfxSetResourceHandle(&g_programResources); }

    // Runs the dialog with what was queued; every step must have run. A
    // step that leaves its dialog running (cut short by a failed assertion,
    // say) fails, and the driver ends the run.
    INT_PTR Run() {
        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(drive::Unused(), std::vector<std::string>());
        return result;
    }

    // Types a design into the boxes, so that the tests can see that nothing
    // changes them.
    static void TypeDesign(QWidget* window) {
        const char* texts[] = {"310", "50", "200", "4", "25", "15", "10", "7"};
        for (int i = 0; i < 8; ++i) {
            EditAt(window, i)->setText(QString::fromUtf8(texts[i]));
        }
    }

    ObservedDialog dialog;
};

// With no window manager (offscreen, and xcb on the tests' own X server)
// the dialogs open where the platform puts them: the main dialog centred in
// the screen's work area, the About box centred over it (within a pixel).
TEST_F(WindowBehaviour, WithoutAWindowManagerOpensCentredAndTheAboutBoxOverIt) {
    QRect mainFrame;
    QRect aboutFrame;
    QRect workArea;
    drive::qt::OnDialog(kCaption, [&](QWidget* window) {
        mainFrame = window->frameGeometry();
        workArea = window->screen()->availableGeometry();
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    drive::qt::OnDialog(kAboutCaption, [&](QWidget* about) {
        aboutFrame = about->frameGeometry();
        ButtonWithText(about, QStringLiteral("确定"))->click();
    });
    EXPECT_EQ(Run(), IDCANCEL);
    const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 2; };
    std::printf("%s: work area %d, %d %dx%d; main dialog %d, %d %dx%d; About box %d, %d %dx%d\n",
                qPrintable(QGuiApplication::platformName()), workArea.x(), workArea.y(),
                workArea.width(), workArea.height(), mainFrame.x(), mainFrame.y(),
                mainFrame.width(), mainFrame.height(), aboutFrame.x(), aboutFrame.y(),
                aboutFrame.width(), aboutFrame.height());
    EXPECT_TRUE(near(mainFrame.center(), workArea.center()));
    EXPECT_TRUE(near(aboutFrame.center(), mainFrame.center()));
    EXPECT_NE(mainFrame.topLeft(), workArea.topLeft());
}

// What the behaviour tables cannot see: the About box is Qt's modal widget
// with 确定 as its default button. Its picture and the help message's go to
// the artifacts.
TEST_F(WindowBehaviour, TheAboutBoxIsTheModalWidgetWithItsOkAsTheDefaultButton) {
    drive::qt::OnDialog(kCaption, [&](QWidget* window) {
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
        QTest::keyClick(ButtonWithText(window, QStringLiteral("帮助")), Qt::Key_Return);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    drive::qt::OnDialog(kAboutCaption, [&](QWidget* about) {
        QPushButton* ok = ButtonWithText(about, QStringLiteral("确定"));
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(QApplication::activeModalWidget(), about);
        guitest::SavePicture(about, "about-box.png");
        ok->click();
    });
    drive::qt::OnMessageBox([&](QMessageBox* box) {
        guitest::SavePicture(box, "help-message.png");
        box->buttons().front()->click();
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

const std::vector<std::string> kMainSystemMenu = {"移动(&M)", "关闭(&C)\tAlt+F4", "-",
                                                  "关于 Orvelin(&A)..."};
const std::vector<std::string> kBoxSystemMenu = {"移动(&M)", "关闭(&C)\tAlt+F4"};

// The system keys belong to the window: the control with the focus never
// sees them, though a push button would take Alt+Space as Space and an edit
// box would type a space over its selection.
struct SystemKeyCase {
    const char* name;
    QWidget* (*control)(QWidget* window);

    friend void PrintTo(const SystemKeyCase& c, std::ostream* os) { *os << c.name; }
};

class SystemKeysWithTheFocusOn : public WindowBehaviour,
                                 public testing::WithParamInterface<SystemKeyCase> {};

TEST_P(SystemKeysWithTheFocusOn, OpenTheSystemMenuAndCloseTheDialogAndReachNoControl) {
    // A message box that comes is a failure, not a hang.
    drive::DismissNextPopup();
    drive::qt::OnDialog(kCaption, [&](QWidget* window) {
        TypeDesign(window);
        QWidget* control = GetParam().control(window);
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::TabFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->selectAll();
        }
        const std::vector<QString> before = BoxTexts(window);
        PressKeyInWindow(window, Qt::Key_Space, Qt::AltModifier);
        ASSERT_EQ(drive::Popups().size(), 1u);
        EXPECT_EQ(drive::Popups().front().entries, kMainSystemMenu);
        EXPECT_EQ(BoxTexts(window), before);
        EXPECT_EQ(window->focusWidget(), control);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            EXPECT_EQ(edit->selectedText(), edit->text());
        }
        EXPECT_TRUE(drive::MessageBoxes().empty());
        EXPECT_TRUE(window->isVisible());
        PressKeyInWindow(window, Qt::Key_F4, Qt::AltModifier);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_TRUE(drive::MessageBoxes().empty());
    ExpectFieldsUntouched(dialog);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SystemKeysWithTheFocusOn,
    testing::Values(SystemKeyCase{"EditBox", [](QWidget* w) -> QWidget* { return EditAt(w, 2); }},
                    SystemKeyCase{"ResultBox", [](QWidget* w) -> QWidget* { return EditAt(w, 7); }},
                    SystemKeyCase{"HelpButton",
                                  [](QWidget* w) -> QWidget* { return ButtonWithText(w, "帮助"); }},
                    SystemKeyCase{"CancelButton",
                                  [](QWidget* w) -> QWidget* { return ButtonWithText(w, "取消"); }},
                    SystemKeyCase{
                        "CalculateButton",
                        [](QWidget* w) -> QWidget* { return ButtonWithText(w, "计算结果"); }}),
    [](const testing::TestParamInfo<SystemKeyCase>& info) { return info.param.name; });

TEST_F(WindowBehaviour, InTheAboutBoxAltSpaceOpensItsSystemMenuAndAltF4ClosesIt) {
    bool aboutStillOpen = false;
    drive::qt::OnDialog(kCaption, [&](QWidget* window) {
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    // Alt+F4 must end the About box's run: the driver fails the test if it
    // is left running after the step.
    drive::qt::OnDialog(kAboutCaption, [&](QWidget* about) {
        EXPECT_EQ(about->focusWidget(), ButtonWithText(about, "确定"));
        PressKeyInWindow(about, Qt::Key_Space, Qt::AltModifier);
        aboutStillOpen = about->isVisible();
        PressKeyInWindow(about, Qt::Key_F4, Qt::AltModifier);
    });
    drive::DismissNextPopup();
    EXPECT_EQ(Run(), IDCANCEL);
    ASSERT_EQ(drive::Popups().size(), 1u);
    EXPECT_EQ(drive::Popups().front().entries, kBoxSystemMenu);
    EXPECT_TRUE(aboutStillOpen) << "Alt+Space pressed 确定";
}

// The three message boxes of the program, each opened from the main dialog.
struct MessageBoxCase {
    const char* name;
    void (*open)(QWidget* window);
    const char* text;

    friend void PrintTo(const MessageBoxCase& c, std::ostream* os) { *os << c.name; }
};

const MessageBoxCase kMessageBoxes[] = {
    {"HelpMessage",
     [](QWidget* w) { PressKeyInWindow(w, Qt::Key_Return); },  // the focus is on 帮助
     "有问题请发Email：orvelin@example.com或直接联系本程序作者;"
     "多谢大家使用，我编这个目的是帮助大家设计变压器更方便"},
    {"F1Message", [](QWidget* w) { PressKeyInWindow(w, Qt::Key_F1); }, "本程序没有帮助文件。"},
    {"Prompt",
     [](QWidget* w) {
         EditAt(w, 1)->setText(QStringLiteral("abc"));
         ButtonWithText(w, QStringLiteral("计算结果"))->click();
     },
     "请输入一个数字。"},
};

class MessageBoxKeys : public WindowBehaviour,
                       public testing::WithParamInterface<MessageBoxCase> {};

// A message box's close command answers it as its close box does.
TEST_P(MessageBoxKeys, AltSpaceOpensItsSystemMenuAndAltF4ClosesIt) {
    int boxes = 0;
    drive::qt::OnDialog(kCaption, [&](QWidget* window) {
        GetParam().open(window);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    drive::DismissNextPopup();
    drive::qt::OnMessageBox([&](QMessageBox* box) {
        ++boxes;
        EXPECT_EQ(box->text(), QString::fromUtf8(GetParam().text));
        PressKeyInWindow(box, Qt::Key_Space, Qt::AltModifier);
        EXPECT_TRUE(box->isVisible()) << "Alt+Space pressed 确定";
        PressKeyInWindow(box, Qt::Key_F4, Qt::AltModifier);
        if (box->isVisible()) {
            ADD_FAILURE() << "Alt+F4 left the box open";
            box->buttons().front()->click();
        }
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(boxes, 1);
    ASSERT_EQ(drive::Popups().size(), 1u);
    EXPECT_EQ(drive::Popups().front().entries, kBoxSystemMenu);
}

TEST_P(MessageBoxKeys, CloseInItsSystemMenuClosesIt) {
    drive::qt::OnDialog(kCaption, [&](QWidget* window) {
        GetParam().open(window);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    drive::ChooseInNextPopup("关闭(&C)\tAlt+F4");
    drive::qt::OnMessageBox([&](QMessageBox* box) {
        PressKeyInWindow(box, Qt::Key_Space, Qt::AltModifier);
        if (box->isVisible()) {
            ADD_FAILURE() << "the menu's Close left the box open";
            box->buttons().front()->click();
        }
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxKeys, testing::ValuesIn(kMessageBoxes),
                         [](const testing::TestParamInfo<MessageBoxCase>& info) {
                             return info.param.name;
                         });

// Whether a window manager runs or not, a closed modal box leaves its owner
// active, with the focus where it was or where the exchange put it, and
// typed keys go there.
TEST_F(WindowBehaviour, AfterTheHelpMessageTheDialogTakesTheKeysAgain) {
    drive::qt::OnDialog(kCaption, [&](QWidget* window) {
        QWidget* help = ButtonWithText(window, QStringLiteral("帮助"));
        ASSERT_TRUE(guitest::WaitUntilActive(window));
        ASSERT_EQ(QApplication::focusWidget(), help);
        PressKeyInWindow(window, Qt::Key_Return);
        ASSERT_TRUE(guitest::WaitUntilActive(window))
            << "active: " << QApplication::activeWindow()
            << ", focus window: " << QGuiApplication::focusWindow();
        EXPECT_EQ(QApplication::focusWidget(), help);
        EXPECT_TRUE(guitest::PressKeyInFocusWindow(Qt::Key_Tab));
        EXPECT_EQ(QApplication::focusWidget(), ButtonWithText(window, "取消"));
        QTest::keyClick(window, Qt::Key_Escape);
    });
    drive::qt::OnMessageBox([&](QMessageBox* box) {
        EXPECT_TRUE(guitest::WaitUntilActive(box));
        EXPECT_TRUE(guitest::PressKeyInFocusWindow(Qt::Key_Return));
        if (box->isVisible()) {
            ADD_FAILURE() << "Enter left the box open";
            box->buttons().front()->click();
        }
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(WindowBehaviour, AfterThePromptTheRejectedBoxTakesWhatIsTyped) {
    drive::qt::OnDialog(kCaption, [&](QWidget* window) {
        TypeDesign(window);
        QLineEdit* frequency = EditAt(window, 1);
        frequency->setText(QStringLiteral("abc"));
        QWidget* calculate = ButtonWithText(window, QStringLiteral("计算结果"));
        calculate->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(guitest::WaitUntilActive(window));
        PressKeyInWindow(window, Qt::Key_Return);
        ASSERT_TRUE(guitest::WaitUntilActive(window))
            << "active: " << QApplication::activeWindow()
            << ", focus window: " << QGuiApplication::focusWindow();
        EXPECT_EQ(QApplication::focusWidget(), frequency);
        EXPECT_EQ(frequency->selectedText(), frequency->text());
        EXPECT_TRUE(guitest::TypeIntoFocusWindow(QStringLiteral("60")));
        EXPECT_EQ(frequency->text(), QStringLiteral("60"));
        QTest::keyClick(window, Qt::Key_Escape);
    });
    drive::qt::OnMessageBox([&](QMessageBox* box) {
        EXPECT_EQ(box->text(), QStringLiteral("请输入一个数字。"));
        box->buttons().front()->click();
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(WindowBehaviour, AfterTheAboutBoxTheDialogTakesTheKeysAgain) {
    drive::qt::OnDialog(kCaption, [&](QWidget* window) {
        QLineEdit* height = EditAt(window, 6);
        height->setFocus(Qt::TabFocusReason);
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
        ASSERT_TRUE(guitest::WaitUntilActive(window))
            << "active: " << QApplication::activeWindow()
            << ", focus window: " << QGuiApplication::focusWindow();
        EXPECT_EQ(QApplication::focusWidget(), height);
        height->selectAll();
        EXPECT_TRUE(guitest::TypeIntoFocusWindow(QStringLiteral("12")));
        EXPECT_EQ(height->text(), QStringLiteral("12"));
        QTest::keyClick(window, Qt::Key_Escape);
    });
    // Enter must end the About box's run: the driver fails the test if it is
    // left running after the step.
    drive::qt::OnDialog(kAboutCaption, [&](QWidget* about) {
        EXPECT_TRUE(guitest::WaitUntilActive(about));
        EXPECT_TRUE(guitest::PressKeyInFocusWindow(Qt::Key_Return));
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

}  // namespace

int main(int argc, char** argv) {
    AfxSetResourceHandle(&g_programResources);
    return guitest::RunAllTests(argc, argv);
}

namespace {

// Hands each menu that is shown, while it is, to a function.
class MenuReader : public QObject {
public:
    explicit MenuReader(std::function<void(QMenu*)> read) : m_read(std::move(read)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                m_read(menu);
            }
        }
        return false;
    }

private:
    std::function<void(QMenu*)> m_read;
};

// What a screen reader reads: the system menu's entries by their names
// alone, their shortcuts apart; the About box's icon by the program's name;
// both dialogs as modal dialogs while they run.
TEST_F(WindowBehaviour, ScreenReadersReadEntryNamesWithoutShortcutsAndModalDialogs) {
    std::vector<std::pair<QString, QString>> entries;  // name, shortcut
    QString iconName = QStringLiteral("(no icon)");
    const auto expectModalDialog = [](QWidget* window) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Dialog);
        EXPECT_TRUE(accessible->state().modal);
    };
    drive::DismissNextPopup();
    drive::qt::OnDialog(kCaption, [&](QWidget* window) {
        expectModalDialog(window);
        // Read once the menu is shown, before the driver dismisses it.
        MenuReader reader([&](QMenu* popup) {
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(popup);
            for (int i = 0; menu != nullptr && i < menu->childCount(); ++i) {
                QAccessibleInterface* entry = menu->child(i);
                if (entry->role() != QAccessible::Separator) {
                    entries.emplace_back(entry->text(QAccessible::Name),
                                         entry->text(QAccessible::Accelerator));
                }
            }
        });
        PressKeyInWindow(window, Qt::Key_Space, Qt::AltModifier);
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    drive::qt::OnDialog(kAboutCaption, [&](QWidget* about) {
        expectModalDialog(about);
        for (QLabel* label : about->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                iconName = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            }
        }
        ButtonWithText(about, QStringLiteral("确定"))->click();
    });
    EXPECT_EQ(Run(), IDCANCEL);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].first, QStringLiteral("移动(M)"));
    EXPECT_EQ(entries[1],
              (std::pair<QString, QString>{QStringLiteral("关闭(C)"), QStringLiteral("Alt+F4")}));
    EXPECT_EQ(entries[2].first, QStringLiteral("关于 Orvelin(A)..."));
    EXPECT_EQ(iconName, QStringLiteral("Orvelin"));
}

}  // namespace
