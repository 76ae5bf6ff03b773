// The main dialog's window behaviour: the system menu and its About entry,
// the About box, the help message, the icons and the minimized drawing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Orvelin.h"
#include "platform/core/DC.h"
#include "tests/behaviour/BehaviourTest.h"
#include "tests/behaviour/MainDialogBoxes.h"
#include "tests/support/Driver.h"
#include "tests/support/ObservedDialog.h"

namespace {

using drive::Key;
using testsupport::ExpectFieldsUntouched;
using testsupport::ObservedDialog;

using behaviour::BoxTexts;

const std::string& kCaption = behaviour::kMainCaption;
const std::string kAboutCaption = "关于 Orvelin";

// Each test gets a new main dialog, recorded as the application's main window here because DoModal
// is called directly and the program's own start does not run.
class WindowBehaviour : public behaviour::BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        AfxGetApp()->InitApplication();
        theApp.m_pMainWnd = &dialog;
    }
    void TearDown() override {
        // Some tests point the platform at a module on their own stack. The program's module is
        // put back so that the next test does not start with a pointer to a module that has gone.
        AfxSetResourceHandle(&g_programResources);
        BehaviourTest::TearDown();
    }

    INT_PTR Run(std::function<void()> step) {
        return behaviour::RunDialog(dialog, kCaption, std::move(step));
    }

    // Types a design into the boxes, so that the tests can see that nothing
    // changes them.
    static void TypeDesign() {
        // The eighth box is the result. The first seven values would calculate to 77.5, so a 7
        // still standing there shows that nothing calculated.
        behaviour::TypeIntoBoxes({"310", "50", "200", "4", "25", "15", "10", "7"});
    }

    ObservedDialog dialog;
};

TEST_F(WindowBehaviour, TheSystemMenuEndsWithASeparatorAndTheAboutEntry) {
    Run([&] {
        CMenu* menu = dialog.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        const std::vector<MenuItem>& entries = menu->m_hMenu->items;
        ASSERT_GE(entries.size(), 2u);
        EXPECT_EQ(entries[entries.size() - 2].id, 0u);  // the separator
        EXPECT_EQ(entries.back().id, UINT_PTR{IDM_ABOUTBOX});
        EXPECT_EQ(entries.back().text, "关于 Orvelin(&A)...");
        EXPECT_TRUE(drive::HasWindowIcon());
        drive::Press(Key::Escape);
    });
}

struct ClosingCase {
    const char* name;
    void (*close)();
};

class ClosingTheAboutBox : public WindowBehaviour,
                           public testing::WithParamInterface<ClosingCase> {};

// The About box runs inside SendMessage, so the comparison after it is made only once the box has
// closed. The step for the box is queued further down but still before DoModal, which runs both.
TEST_P(ClosingTheAboutBox, LeavesTheMainDialogAsItWas) {
    std::vector<std::string> before;
    drive::OnDialog(kCaption, [&] {
        TypeDesign();
        before = BoxTexts();
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
        EXPECT_EQ(BoxTexts(), before);
        drive::Press(Key::Escape);
    });
    drive::OnDialog(kAboutCaption, [&] {
        EXPECT_EQ(drive::StaticTexts(),
                  (std::vector<std::string>{"Orvelin 1.0 版", "版权所有 (C) 2026",
                                            "Email:orvelin@example.com"}));
        EXPECT_EQ(drive::Text(IDOK), "确定");
        EXPECT_EQ(drive::FocusedId(), IDOK);
        // Owned by the main dialog, which takes no input meanwhile.
        EXPECT_EQ(drive::OwnerCaption(), kCaption);
        GetParam().close();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ExpectFieldsUntouched(dialog);
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTheAboutBox,
                         testing::Values(ClosingCase{"OkButton", [] { drive::Click(IDOK); }},
                                         ClosingCase{"Enter", [] { drive::Press(Key::Enter); }},
                                         ClosingCase{"Escape", [] { drive::Press(Key::Escape); }},
                                         ClosingCase{"CloseBox", [] { drive::CloseBox(); }}),
                         [](const testing::TestParamInfo<ClosingCase>& info) {
                             return info.param.name;
                         });

// Windows keeps the low four bits of a system command for its own use, so they do not tell
// commands apart: 0x10 & 0xFFF0 and 0x1F & 0xFFF0 are both 0x10. All sixteen values must therefore
// open the box.
TEST_F(WindowBehaviour, EveryCommandFrom0x10To0x1FOpensTheAboutBox) {
    int opened = 0;
    drive::OnDialog(kCaption, [&] {
        for (UINT command = 0x10; command <= 0x1F; ++command) {
            dialog.SendMessage(WM_SYSCOMMAND, command);
        }
        drive::Press(Key::Escape);
    });
    // One step for each command. Each SendMessage returns only after its box has closed, so the
    // boxes open one after another and do not pile up.
    for (int i = 0; i < 16; ++i) {
        drive::OnDialog(kAboutCaption, [&] {
            ++opened;
            drive::Press(Key::Escape);
        });
    }
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(opened, 16);
}

TEST_F(WindowBehaviour, AltSpaceShowsTheSystemMenuWhoseAboutEntryOpensTheAboutBox) {
    bool aboutOpened = false;
    // The choice has to be arranged before Alt+Space is pressed, as the menu waits for an answer
    // while it is open.
    drive::ChooseInNextPopup("关于 Orvelin(&A)...");
    drive::OnDialog(kCaption, [&] {
        drive::Press(Key::AltSpace);
        drive::Press(Key::Escape);
    });
    drive::OnDialog(kAboutCaption, [&] {
        aboutOpened = true;
        drive::Press(Key::Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(drive::Popups().size(), 1u);
    behaviour::ExpectSystemMenu(drive::Popups()[0].entries,
                                {"移动(&M)", "关闭(&C)\tAlt+F4", "-", "关于 Orvelin(&A)..."});
    EXPECT_TRUE(aboutOpened);
}

TEST_F(WindowBehaviour, CloseInTheRightClickMenuEndsTheDialog) {
    drive::ChooseInNextPopup("关闭(&C)\tAlt+F4");
    // The step presses no Escape: only the chosen entry can end the run, and it must do so with
    // IDCANCEL.
    EXPECT_EQ(Run([] { drive::RightClick(); }), IDCANCEL);
    ExpectFieldsUntouched(dialog);
}

// Where nothing can move the window (a page's dialog), its move is greyed;
// everywhere else it can be chosen.
TEST_F(WindowBehaviour, TheMoveIsGreyedOnlyWhereNothingCanMoveTheWindow) {
    // Closing the menu without a choice leaves the dialog running, so the Escape that follows goes
    // to the dialog and ends it.
    drive::DismissNextPopup();
    EXPECT_EQ(Run([] {
                  drive::RightClick();
                  drive::Press(Key::Escape);
              }),
              IDCANCEL);
    ASSERT_EQ(drive::Popups().size(), 1u);
    EXPECT_EQ(drive::Popups()[0].grayed, behaviour::kInABrowser
                                             ? std::vector<std::string>{"移动(&M)"}
                                             : std::vector<std::string>{});
}

TEST_F(WindowBehaviour, CloseFromTheSystemMenuEndsTheDialogWithCancel) {
    EXPECT_EQ(Run([&] { dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE); }), IDCANCEL);
}

// Enter in an edit box goes to the dialog's default button, which is the help button here. The
// typed design must survive both the message and the Enter that opened it.
TEST_F(WindowBehaviour, EnterInAnEditBoxShowsTheHelpMessageAndChangesNothing) {
    std::vector<std::string> before;
    std::string text;
    // Queued before the run, because the message box opens inside the press of Enter and holds it
    // until it is answered. The text is copied out so that it can be compared after the run.
    drive::AnswerNextMessageBox([&](const drive::MessageBoxRecord& box) {
        text = box.text;
        EXPECT_EQ(box.caption, kCaption);
        EXPECT_EQ(box.icon, drive::BoxIcon::None);
        EXPECT_EQ(box.buttons, std::vector<std::string>{"确定"});
    });
    EXPECT_EQ(Run([&] {
                  TypeDesign();
                  before = BoxTexts();
                  drive::Focus(IDC_WAVE_FACTOR);
                  drive::Press(Key::Enter);
                  EXPECT_EQ(BoxTexts(), before);
                  drive::Press(Key::Escape);
              }),
              IDCANCEL);
    EXPECT_EQ(text, COrvelinDlg::kHelpText);
    // Compared with the literal as well as with the constant, so that a changed constant does not
    // pass unnoticed.
    EXPECT_EQ(text,
              "有问题请发Email：orvelin@example.com或直接联系本程序作者;"
              "多谢大家使用，我编这个目的是帮助大家设计变压器更方便");
    EXPECT_EQ(text.find('\n'), std::string::npos);
    ExpectFieldsUntouched(dialog);
}

TEST_F(WindowBehaviour, F1ShowsThatThereIsNoHelpFile) {
    std::string text;
    drive::AnswerNextMessageBox([&](const drive::MessageBoxRecord& box) { text = box.text; });
    Run([] {
        drive::Press(Key::F1);
        drive::Press(Key::Escape);
    });
    EXPECT_EQ(text, "本程序没有帮助文件。");
}

TEST_F(WindowBehaviour, TheMinimizedWindowDrawsTheIconCentred) {
    if (behaviour::kInABrowser) {
        GTEST_SKIP() << "a dialog in a page is never minimized, and keeps its size";
    }
    // The offsets follow (size - 32 + 1) / 2 for an icon 32 pixels wide: 100 gives 69 / 2 = 34,
    // 101 gives 70 / 2 = 35, 32 gives 1 / 2 = 0 and 0 gives -31 / 2 = -15.
    struct Case {
        int size;
        int offset;
    };
    // The division truncates toward zero: 16 gives -7, where flooring would
    // give -8.
    const Case cases[] = {{100, 34}, {101, 35}, {32, 0}, {16, -7}, {0, -15}};
    // The offset for the size the window has: a window system that keeps a
    // minimized window at a size of its own (Win32: no client area at all)
    // does not take the size asked for.
    const auto offsetFor = [&](int size) {
        for (const Case& c : cases) {
            if (c.size == size) {
                return c.offset;
            }
        }
        // A failure here is not fatal: the 0 returned keeps the loop going, and the other sizes
        // are still checked.
        ADD_FAILURE() << "the minimized window is " << size << " pixels, no size of the table";
        return 0;
    };
    Run([&] {
        drive::Minimize();
        // Every width is paired with every height, 25 sizes in all, so that an offset worked out
        // from the wrong side shows up: 100 x 16 must give 34 and -7, not the reverse.
        for (const Case& width : cases) {
            for (const Case& height : cases) {
                drive::SetClientSize(width.size, height.size);
                CRect client;
                dialog.GetClientRect(&client);
                EXPECT_TRUE(drive::ShowsIconAt(offsetFor(client.Width()),
                                               offsetFor(client.Height()), dialog.m_hIcon))
                    << width.size << " x " << height.size << ", given " << client.Width() << " x "
                    << client.Height();
            }
        }
        // A minimized window takes no keys: closed as from the taskbar.
        dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    });
}

TEST_F(WindowBehaviour, TheAboutBoxShowsTheProgramsIconAtTheIconSize) {
    std::vector<int> shown;
    drive::OnDialog(kCaption, [&] {
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
        drive::Press(Key::Escape);
    });
    drive::OnDialog(kAboutCaption, [&] {
        shown = drive::IconControlWidths();
        drive::Press(Key::Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Comparing whole lists checks the count too: exactly one icon control, as wide as the
    // system's icon size.
    EXPECT_EQ(shown, std::vector<int>{GetSystemMetrics(SM_CXICON)});
}

TEST_F(WindowBehaviour, TheDragIconIsTheProgramsIcon) {
    // The dialog is never run here: the icon is already there once the object is built, and the
    // message is answered without a window. The null check comes first, because two missing icons
    // would compare equal.
    ASSERT_NE(dialog.m_hIcon, nullptr);
    EXPECT_EQ(dialog.m_hIcon, AfxGetApp()->LoadIcon(IDR_MAINFRAME));
    EXPECT_EQ(reinterpret_cast<HCURSOR>(dialog.SendMessage(WM_QUERYDRAGICON)), dialog.m_hIcon);
}

// A module like the program's, with one template or string changed.
struct AlteredModule {
    // The template is copied before its style is changed, so the program's own resources stay as
    // they are. dialogs[0] points at the mainTemplate of this very object, so a copied or moved
    // AlteredModule would still point into the old one, and the object must outlive the run that
    // uses it. A removedStyle of 0 changes no style.
    explicit AlteredModule(DWORD removedStyle, bool withStrings) {
        mainTemplate = *AfxFindDialogTemplate(&g_programResources, IDD_ORVELIN_DIALOG);
        mainTemplate.style &= ~removedStyle;
        dialogs[0] = {IDD_ORVELIN_DIALOG, 0x0804, &mainTemplate};
        dialogs[1] = {IDD_ABOUTBOX, 0x0804,
                      AfxFindDialogTemplate(&g_programResources, IDD_ABOUTBOX)};
        module = g_programResources;
        module.dialogs = dialogs;
        if (!withStrings) {
            module.strings = {};
        }
    }
    DialogTemplate mainTemplate;
    DialogResource dialogs[2];
    ResourceModule module;
};

TEST_F(WindowBehaviour, WithoutASystemMenuTheIconsAreStillSet) {
    if (behaviour::kInABrowser) {
        GTEST_SKIP() << "a page's window icon is the site's own, made when it is built: without "
                        "the system menu's caption icon a dialog shows none";
    }
    AlteredModule altered(WS_SYSMENU, true);
    AfxSetResourceHandle(&altered.module);
    EXPECT_EQ(Run([&] {
                  EXPECT_EQ(dialog.GetSystemMenu(FALSE), nullptr);
                  EXPECT_TRUE(drive::HasWindowIcon());
                  drive::Press(Key::Escape);
              }),
              IDCANCEL);
}

TEST_F(WindowBehaviour, WithoutTheAboutTextNeitherSeparatorNorEntryIsAdded) {
    AlteredModule altered(0, false);
    AfxSetResourceHandle(&altered.module);
    EXPECT_EQ(Run([&] {
                  CMenu* menu = dialog.GetSystemMenu(FALSE);
                  ASSERT_NE(menu, nullptr);
                  // The full menu has a single separator, the one before the About entry, so an
                  // entry with id 0 here would be one added without its text.
                  for (const MenuItem& entry : menu->m_hMenu->items) {
                      EXPECT_NE(entry.id, 0u) << "a separator before " << entry.text;
                      EXPECT_NE(entry.id, UINT_PTR{IDM_ABOUTBOX});
                  }
                  drive::Press(Key::Escape);
              }),
              IDCANCEL);
}

}  // namespace
