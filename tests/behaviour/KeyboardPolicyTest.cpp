// The dialog keys of the program's two dialogs, each with the focus on each
// kind of control: what the key does, what it shows, and whether the dialog
// goes on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Orvelin.h"
#include "dialogs/OrvelinDlg.h"
#include "tests/behaviour/BehaviourTest.h"
#include "tests/support/Driver.h"

namespace {

using drive::Key;

// Runs one table of key presses against the main dialog and the About box. Each row names the
// dialog, the control with the focus and the key, then what must follow: the result, the message
// boxes, the popup menu and the turns box. The test prepares the answers to the expected boxes and
// popups first, runs the dialog with a step that presses the key, and compares the driver's
// records once DoModal has returned. A key that leaves the dialog open is followed by Escape, so
// each run ends.
const char* const kNoHelpFile = "本程序没有帮助文件。";
// The main dialog's menu is the About box's two entries with a separator and the About command
// added. The tab divides a label from its shortcut text.
const std::vector<std::string> kMainMenu = {"移动(&M)", "关闭(&C)\tAlt+F4", "-",
                                            "关于 Orvelin(&A)..."};
const std::vector<std::string> kAboutMenu = {"移动(&M)", "关闭(&C)\tAlt+F4"};

enum class Which { Main, About };

// One row of the table. An empty list means that nothing of that kind may appear, not that it goes
// unchecked.
struct KeyCase {
    const char* name;
    Which dialog;
    int focus;
    Key key;
    INT_PTR ends;                           // the result the key ends the run with; 0: goes on
    std::vector<std::string> messages;      // the texts of the boxes it shows
    std::vector<std::string> popupEntries;  // the menu it pops up; empty for none
    bool calculates = false;                // the turns box shows the (empty) design's result

    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class KeyboardPolicy : public behaviour::BehaviourTest,
                       public testing::WithParamInterface<KeyCase> {
protected:
    // The base class sets up first, then the application, both before the test body builds a
    // dialog.
    void SetUp() override {
        BehaviourTest::SetUp();
        AfxGetApp()->InitApplication();
    }
};

TEST_P(KeyboardPolicy, EachKeyDoesWhatItShouldWhereverTheFocusIs) {
    const KeyCase& c = GetParam();
    if (behaviour::kInABrowser && c.key == Key::AltF4) {
        GTEST_SKIP() << behaviour::kBrowserKeepsAltF4;
    }
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
        drive::AnswerNextMessageBox();
    }
    if (!c.popupEntries.empty()) {
        drive::DismissNextPopup();
    }
    bool running = true;
    std::string turns;
    const auto press = [&] {
        drive::Focus(c.focus);
        ASSERT_EQ(drive::FocusedId(), c.focus);
        drive::Press(c.key);
        running = drive::Running();
        if (c.dialog == Which::Main && running) {
            turns = drive::Text(IDC_TURNS);
        }
        if (running) {
            drive::Press(Key::Escape);
        }
    };
    INT_PTR result = 0;
    if (c.dialog == Which::Main) {
        COrvelinDlg dialog;
        theApp.m_pMainWnd = &dialog;
        drive::OnDialog("Orvelin", press);
        result = dialog.DoModal();
    } else {
        CAboutDlg about;
        drive::OnDialog("关于 Orvelin", press);
        result = about.DoModal();
    }
    EXPECT_EQ(running, c.ends == 0) << "whether the dialog goes on";
    EXPECT_EQ(result, c.ends == 0 ? IDCANCEL : c.ends);
    std::vector<std::string> shown;
    for (const drive::MessageBoxRecord& box : drive::MessageBoxes()) {
        shown.push_back(box.text);
    }
    EXPECT_EQ(shown, c.messages);
    std::vector<std::string> entries;
    if (!drive::Popups().empty()) {
        entries = drive::Popups().back().entries;
    }
    EXPECT_EQ(drive::Popups().size(), c.popupEntries.empty() ? 0u : 1u);
    behaviour::ExpectSystemMenu(entries, c.popupEntries);
    if (c.dialog == Which::Main && c.ends == 0) {
        // 0 / 0 gives x86's default NaN, whose sign bit is set.
        EXPECT_EQ(turns, c.calculates ? "-nan" : "0");
    }
}

// Taken from the dialog class, so the rows follow a change to the help text.
const std::string kHelp = COrvelinDlg::kHelpText;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardPolicy,
    testing::Values(
        // F1: the platform's help command, which says there is no help file.
        KeyCase{"F1InAnEditBox", Which::Main, IDC_VOLTAGE, Key::F1, 0, {kNoHelpFile}, {}},
        KeyCase{"F1OnHelp", Which::Main, IDC_SHOW_HELP, Key::F1, 0, {kNoHelpFile}, {}},
        KeyCase{"F1OnCancel", Which::Main, IDCANCEL, Key::F1, 0, {kNoHelpFile}, {}},
        KeyCase{"F1OnCalculate", Which::Main, IDC_CALCULATE, Key::F1, 0, {kNoHelpFile}, {}},
        KeyCase{"F1OnAboutsOk", Which::About, IDOK, Key::F1, 0, {kNoHelpFile}, {}},
        // Alt+Space: the system menu, as a popup.
        KeyCase{"AltSpaceInAnEditBox", Which::Main, IDC_VOLTAGE, Key::AltSpace, 0, {}, kMainMenu},
        KeyCase{"AltSpaceOnHelp", Which::Main, IDC_SHOW_HELP, Key::AltSpace, 0, {}, kMainMenu},
        KeyCase{"AltSpaceOnCancel", Which::Main, IDCANCEL, Key::AltSpace, 0, {}, kMainMenu},
        KeyCase{"AltSpaceOnCalculate", Which::Main, IDC_CALCULATE, Key::AltSpace, 0, {}, kMainMenu},
        KeyCase{"AltSpaceOnAboutsOk", Which::About, IDOK, Key::AltSpace, 0, {}, kAboutMenu},
        // Shift+F10 and the Menu key: the system menu too, where a window
        // manager keeps Alt+Space (in an edit box they open the box's menu).
        KeyCase{"ShiftF10OnHelp", Which::Main, IDC_SHOW_HELP, Key::ShiftF10, 0, {}, kMainMenu},
        KeyCase{"ShiftF10OnCancel", Which::Main, IDCANCEL, Key::ShiftF10, 0, {}, kMainMenu},
        KeyCase{"ShiftF10OnCalculate", Which::Main, IDC_CALCULATE, Key::ShiftF10, 0, {}, kMainMenu},
        KeyCase{"ShiftF10OnAboutsOk", Which::About, IDOK, Key::ShiftF10, 0, {}, kAboutMenu},
        KeyCase{"MenuKeyOnHelp", Which::Main, IDC_SHOW_HELP, Key::MenuKey, 0, {}, kMainMenu},
        KeyCase{"MenuKeyOnCancel", Which::Main, IDCANCEL, Key::MenuKey, 0, {}, kMainMenu},
        KeyCase{"MenuKeyOnCalculate", Which::Main, IDC_CALCULATE, Key::MenuKey, 0, {}, kMainMenu},
        KeyCase{"MenuKeyOnAboutsOk", Which::About, IDOK, Key::MenuKey, 0, {}, kAboutMenu},
        // Alt+F4: the close command, which cancels.
        KeyCase{"AltF4InAnEditBox", Which::Main, IDC_VOLTAGE, Key::AltF4, IDCANCEL, {}, {}},
        KeyCase{"AltF4OnHelp", Which::Main, IDC_SHOW_HELP, Key::AltF4, IDCANCEL, {}, {}},
        KeyCase{"AltF4OnCancel", Which::Main, IDCANCEL, Key::AltF4, IDCANCEL, {}, {}},
        KeyCase{"AltF4OnCalculate", Which::Main, IDC_CALCULATE, Key::AltF4, IDCANCEL, {}, {}},
        KeyCase{"AltF4OnAboutsOk", Which::About, IDOK, Key::AltF4, IDCANCEL, {}, {}},
        // Enter: the focused push button, or else the default one (Help).
        KeyCase{"EnterInAnEditBox", Which::Main, IDC_VOLTAGE, Key::Enter, 0, {kHelp}, {}},
        KeyCase{"EnterOnHelp", Which::Main, IDC_SHOW_HELP, Key::Enter, 0, {kHelp}, {}},
        KeyCase{"EnterOnCancel", Which::Main, IDCANCEL, Key::Enter, IDCANCEL, {}, {}},
        KeyCase{"EnterOnCalculate", Which::Main, IDC_CALCULATE, Key::Enter, 0, {}, {}, true},
        KeyCase{"EnterOnAboutsOk", Which::About, IDOK, Key::Enter, IDOK, {}, {}},
        // Escape: cancels.
        KeyCase{"EscapeInAnEditBox", Which::Main, IDC_VOLTAGE, Key::Escape, IDCANCEL, {}, {}},
        KeyCase{"EscapeOnHelp", Which::Main, IDC_SHOW_HELP, Key::Escape, IDCANCEL, {}, {}},
        KeyCase{"EscapeOnCancel", Which::Main, IDCANCEL, Key::Escape, IDCANCEL, {}, {}},
        KeyCase{"EscapeOnCalculate", Which::Main, IDC_CALCULATE, Key::Escape, IDCANCEL, {}, {}},
        KeyCase{"EscapeOnAboutsOk", Which::About, IDOK, Key::Escape, IDCANCEL, {}, {}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

}  // namespace
