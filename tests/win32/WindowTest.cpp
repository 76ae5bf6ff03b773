// The program's windows on the Win32 backend, driven through the window
// system's input queue: what the dialog manager, the system menu and the
// message boxes do with the program's dialogs.

#include <gtest/gtest.h>

#include <oleacc.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/rules/EditBoxLength.h"
#include "tests/support/DriverWin32.h"
#include "tests/support/Win32Input.h"
#include "tests/support/Win32Reading.h"
#include "tests/win32/Program.h"

namespace {

using namespace win32test;
using Step = std::function<void(HWND window)>;

const program::Ids& Ids() {
    return program::ControlIds();
}

HWND Item(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    EXPECT_NE(item, nullptr) << "control " << id;
    return item;
}

// Runs the program with what was queued; its exit status. Every step and
// answer must have been taken.
int RunProgram() {
    const int status = program::Run();
    EXPECT_EQ(drive::Unused(), std::vector<std::string>());
    drive::Reset();
    return status;
}

// Runs the program with one step in its main window: what it does there,
// what it checks once the window system has delivered that, and Escape,
// which ends the program normally.
void RunEndingWithEscape(const Step& act, const Step& lastChecks = {}) {
    drive::win32::OnDialog(program::MainCaption(), [&](HWND dialog) {
        if (act) {
            act(dialog);
            drive::win32::Settle();
        }
        if (lastChecks) {
            lastChecks(dialog);
        }
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(RunProgram(), 0);
}

// The width of an icon's colour image, in pixels.
int IconWidth(HICON icon) {
    ICONINFO info{};
    if (icon == nullptr || !GetIconInfo(icon, &info)) {
        return 0;
    }
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor) {
        DeleteObject(info.hbmColor);
    }
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

TEST(MainWindow, BuiltFromTheTemplateInTheSongFace) {
    RunEndingWithEscape({}, [](HWND dialog) {
        // The first tab stop has the focus, and it is the default button.
        EXPECT_EQ(GetFocus(), Item(dialog, Ids().help));
        EXPECT_EQ(LOWORD(SendMessageW(dialog, DM_GETDEFID, 0, 0)), Ids().help);
        EXPECT_EQ(ClassOf(Item(dialog, Ids().calculate)), "Button");
        for (const int field : Ids().fields) {
            HWND edit = Item(dialog, field);
            EXPECT_EQ(ClassOf(edit), "Edit");
            // The platform's limit, not Wine's default of 30,000 characters.
            EXPECT_EQ(static_cast<std::size_t>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0)),
                      afx::kEditBoxLimit);
        }
        auto* font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
        LOGFONTW face{};
        ASSERT_TRUE(GetObjectW(font, sizeof face, &face));
        EXPECT_EQ(std::wstring(face.lfFaceName), L"宋体");
        HDC screen = GetDC(nullptr);
        EXPECT_EQ(face.lfHeight, -MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72));
        ReleaseDC(nullptr, screen);
        // The big icon at the system's size, the small one from the group's
        // 16-pixel image.
        EXPECT_EQ(IconWidth(reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, ICON_BIG, 0))),
                  GetSystemMetrics(SM_CXICON));
        EXPECT_EQ(
            IconWidth(reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0))),
            16);
    });
}

// 310 V, 50 kHz, 200 mT, K 4, a ring of 25 by 15 by 10 mm: 77.5 turns,
// typed as a user types, from the first box on with the Tab key.
TEST(MainWindow, TypedDesignGivesItsTurnCount) {
    const auto type = [](HWND dialog) {
        const wchar_t* values[] = {L"310", L"50", L"200", L"4", L"25", L"15", L"10"};
        // The first box's "0" deleted (the classic edit control has no
        // Ctrl+A); Tab selects the others' whole text.
        Click(Item(dialog, Ids().fields[0]));
        PressKey(VK_END);
        PressKey(VK_BACK);
        for (const wchar_t* value : values) {
            TypeText(value);
            PressKey(VK_TAB);
        }
        Click(Item(dialog, Ids().calculate));
    };
    RunEndingWithEscape(type, [](HWND dialog) {
        EXPECT_EQ(TextOf(Item(dialog, Ids().turns)), "77.5");
        EXPECT_EQ(TextOf(Item(dialog, Ids().fields[0])), "310");
    });
}

// The window menu is the system's own; the program's entries come at its
// end (whatever the system puts before them), and choosing About opens the
// About box modally over the main window, which gets its focus back after.
TEST(MainWindow, SystemMenuEndsWithAboutWhichRunsModally) {
    HWND mainWindow = nullptr;
    const Step openAbout = [&](HWND dialog) {
        // Queued after the main window's step, whose run comes first.
        drive::win32::OnDialog(program::AboutCaption(), [&](HWND about) {
            EXPECT_EQ(GetWindow(about, GW_OWNER), mainWindow);
            EXPECT_FALSE(IsWindowEnabled(mainWindow));
            EXPECT_EQ(GetFocus(), GetDlgItem(about, IDOK));
            // The icon control shows the program's icon.
            HWND icon = nullptr;
            for (HWND child = GetWindow(about, GW_CHILD); child != nullptr;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                    icon = child;
                }
            }
            ASSERT_NE(icon, nullptr);
            EXPECT_NE(SendMessageW(icon, STM_GETICON, 0, 0), 0);
            PressKey(VK_RETURN);
        });
        mainWindow = dialog;
        const std::vector<MenuEntryRecord> entries = MenuEntries(GetSystemMenu(dialog, FALSE));
        ASSERT_GE(entries.size(), 2u);
        EXPECT_TRUE(entries[entries.size() - 2].separator);
        EXPECT_EQ(entries.back().id, Ids().aboutCommand);
        EXPECT_EQ(entries.back().text, program::AboutEntryText());
        // From the third box, through the keyboard's menu: the
        // menu's loop reads the keys queued after the one that
        // opens it.
        Click(Item(dialog, Ids().fields[2]));
        PressAltKey(VK_SPACE);
        PressKey(VK_UP);  // from the first entry round to the last
        PressKey(VK_RETURN);
    };
    RunEndingWithEscape(openAbout, [](HWND dialog) {
        EXPECT_TRUE(IsWindowEnabled(dialog));
        EXPECT_EQ(GetFocus(), Item(dialog, Ids().fields[2]));
    });
}

// The templates give 0, 0: the main dialog opens centred in the work area,
// the About box centred over it (within a pixel: an odd leftover).
TEST(MainWindow, OpensCentredInTheWorkAreaAndTheAboutBoxOverIt) {
    RECT mainFrame{};
    RECT aboutFrame{};
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    const auto centre = [](const RECT& r) {
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    RunEndingWithEscape([&](HWND dialog) {
        GetWindowRect(dialog, &mainFrame);
        // Queued after the main window's step, whose run comes first.
        drive::win32::OnDialog(program::AboutCaption(), [&](HWND about) {
            GetWindowRect(about, &aboutFrame);
            PressKey(VK_RETURN);
        });
        PostMessageW(dialog, WM_SYSCOMMAND, Ids().aboutCommand, 0);
    });
    const auto text = [](const RECT& r) {
        return std::to_string(r.left) + ", " + std::to_string(r.top) + " - " +
               std::to_string(r.right) + ", " + std::to_string(r.bottom);
    };
    std::printf("work area %s; main dialog %s; About box %s\n", text(workArea).c_str(),
                text(mainFrame).c_str(), text(aboutFrame).c_str());
    EXPECT_NEAR(centre(mainFrame).x, centre(workArea).x, 1) << text(mainFrame);
    EXPECT_NEAR(centre(mainFrame).y, centre(workArea).y, 1) << text(mainFrame);
    EXPECT_NEAR(centre(aboutFrame).x, centre(mainFrame).x, 1) << text(aboutFrame);
    EXPECT_NEAR(centre(aboutFrame).y, centre(mainFrame).y, 1) << text(aboutFrame);
    EXPECT_GT(mainFrame.left, workArea.left);
}

struct BoxSeen {
    std::string text;
    std::string caption;
    HWND owner = nullptr;
    bool ownerEnabled = true;
};

Step Record(std::vector<BoxSeen>& boxes) {
    return [&boxes](HWND box) {
        HWND owner = GetWindow(box, GW_OWNER);
        boxes.push_back({MessageBoxText(box), TextOf(box), owner,
                         owner != nullptr && IsWindowEnabled(owner) != FALSE});
        PressKey(VK_RETURN);
    };
}

TEST(MainWindow, HelpButtonShowsTheHelpMessage) {
    std::vector<BoxSeen> boxes;
    HWND mainWindow = nullptr;
    drive::win32::OnMessageBox(Record(boxes));
    RunEndingWithEscape(
        [&](HWND dialog) {
            mainWindow = dialog;
            Click(Item(dialog, Ids().help));
        },
        [](HWND dialog) { EXPECT_EQ(GetFocus(), Item(dialog, Ids().help)); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, program::HelpText());
    EXPECT_EQ(boxes[0].owner, mainWindow);
    EXPECT_FALSE(boxes[0].ownerEnabled);
}

// Enter presses the focused push button, and in an edit box the default
// one: Help both times.
TEST(MainWindow, EnterOnHelpAndInABoxShowsTheHelpMessage) {
    std::vector<BoxSeen> boxes;
    drive::win32::OnMessageBox(Record(boxes));
    drive::win32::OnMessageBox(Record(boxes));
    RunEndingWithEscape(
        [&](HWND dialog) {
            PressKey(VK_RETURN);
            drive::win32::Settle();
            EXPECT_EQ(boxes.size(), 1u);
            Click(Item(dialog, Ids().fields[4]));
            TypeText(L"3");
            PressKey(VK_RETURN);
        },
        [](HWND dialog) { EXPECT_EQ(GetFocus(), Item(dialog, Ids().fields[4])); });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, program::HelpText());
    EXPECT_EQ(boxes[1].text, program::HelpText());
}

TEST(MainWindow, F1SaysThereIsNoHelpFile) {
    std::vector<BoxSeen> boxes;
    drive::win32::OnMessageBox(Record(boxes));
    RunEndingWithEscape([](HWND dialog) {
        Click(Item(dialog, Ids().fields[0]));
        PressKey(VK_F1);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, program::NoHelpFileText());
    EXPECT_EQ(boxes[0].caption, program::ApplicationName());
}

// Every way of closing the main window ends the program normally.
TEST(MainWindow, EveryEndingExitsWithStatusZero) {
    const struct {
        const char* name;
        void (*close)(HWND dialog);
    } endings[] = {
        {"Escape", [](HWND) { PressKey(VK_ESCAPE); }},
        {"Escape in a box",
         [](HWND dialog) {
             Click(Item(dialog, Ids().fields[3]));
             PressKey(VK_ESCAPE);
         }},
        {"Cancel clicked", [](HWND dialog) { Click(Item(dialog, Ids().cancel)); }},
        {"Alt+F4", [](HWND) { PressAltKey(VK_F4); }},
        {"the close box",
         [](HWND dialog) {
             const POINT close = NonClientPoint(dialog, HTCLOSE);
             ASSERT_GE(close.x, 0) << "no close box found";
             ClickAt(close);
         }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        drive::win32::OnDialog(program::MainCaption(), ending.close);
        EXPECT_EQ(RunProgram(), 0);
    }
}

// Each edit box is named for assistive technology by its label, which
// follows it in the template (so the system's own rule, the static text
// before a control, would name it by the wrong label), when a client asks
// for the box's object; the rest of the object is the system's: its role,
// its value (the box's text) and its window. Asked twice, to show that the
// name stays once the first answer is given.
TEST(MainWindow, EditBoxesAreNamedByTheirLabels) {
    const struct {
        int field;
        const wchar_t* label;
    } boxes[] = {{Ids().fields[0], L"输入电压V"}, {Ids().fields[6], L"磁环高度mm"}};
    RunEndingWithEscape({}, [&](HWND dialog) {
        CoInitialize(nullptr);
        for (int ask = 0; ask < 2; ++ask) {
            for (const auto& box : boxes) {
                SCOPED_TRACE(testing::Message() << "ask " << ask << ", box " << box.field);
                const HWND edit = Item(dialog, box.field);
                IAccessible* accessible = nullptr;
                ASSERT_EQ(AccessibleObjectFromWindow(edit, static_cast<DWORD>(OBJID_CLIENT),
                                                     __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&accessible)),
                          S_OK);
                VARIANT self;
                VariantInit(&self);
                self.vt = VT_I4;
                self.lVal = CHILDID_SELF;
                BSTR name = nullptr;
                ASSERT_EQ(accessible->get_accName(self, &name), S_OK);
                ASSERT_NE(name, nullptr);
                EXPECT_EQ(std::wstring(name), box.label);
                SysFreeString(name);

                VARIANT role;
                VariantInit(&role);
                EXPECT_EQ(accessible->get_accRole(self, &role), S_OK);
                EXPECT_EQ(role.vt, VT_I4);
                EXPECT_EQ(role.lVal, ROLE_SYSTEM_TEXT);
                BSTR value = nullptr;
                if (accessible->get_accValue(self, &value) == S_OK && value != nullptr) {
                    wchar_t text[64] = {};
                    GetWindowTextW(edit, text, 64);
                    EXPECT_EQ(std::wstring(value), text);
                }
                SysFreeString(value);
                HWND behind = nullptr;
                EXPECT_EQ(WindowFromAccessibleObject(accessible, &behind), S_OK);
                EXPECT_EQ(behind, edit);
                accessible->Release();
            }
        }
        CoUninitialize();
    });
}

// A paste goes in whole or not at all: one longer than the box's limit is
// refused (the system's control would paste as much as fits), by each of
// the keys that paste; one that fills the box exactly goes in.
TEST(MainWindow, APasteGoesInWholeOrNotAtAll) {
    struct Case {
        std::size_t digits;
        WORD modifier;
        WORD key;
        int length;  // the box's, after
    };
    const Case cases[] = {
        {40000, VK_CONTROL, 'V', 0},
        {afx::kEditBoxLimit + 1, VK_SHIFT, VK_INSERT, 0},
        {afx::kEditBoxLimit, VK_CONTROL, 'V', static_cast<int>(afx::kEditBoxLimit)},
        {afx::kEditBoxLimit, VK_SHIFT, VK_INSERT, static_cast<int>(afx::kEditBoxLimit)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.digits << " digits, key " << c.key);
        const std::wstring digits(c.digits, L'7');
        const auto paste = [&](HWND dialog) {
            SetClipboardText(dialog, digits);
            Click(Item(dialog, Ids().fields[1]));
            // The box's "0" deleted, so that the paste is all it holds. Not
            // with Ctrl+A: the classic edit control (the program carries no
            // manifest that asks for Common Controls 6) has no such key.
            PressKey(VK_END);
            PressKey(VK_BACK);
            PressKeyWith(c.modifier, c.key);
        };
        RunEndingWithEscape(paste, [&](HWND dialog) {
            EXPECT_EQ(GetWindowTextLengthW(Item(dialog, Ids().fields[1])), c.length);
        });
    }
}

// A quit request that arrives inside a modal run ends the runs and stays
// for the loop outside them.
TEST(MainWindow, QuitInsideTheAboutBoxIsPassedOutward) {
    // Each step leaves its dialog running: the quit request ends the runs.
    drive::win32::OnEveryDialog(program::MainCaption(), [](HWND dialog) {
        PostMessageW(dialog, WM_SYSCOMMAND, Ids().aboutCommand, 0);
    });
    drive::win32::OnEveryDialog(program::AboutCaption(), [](HWND) { PostQuitMessage(7); });
    EXPECT_EQ(RunProgram(), 0);
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

}  // namespace
