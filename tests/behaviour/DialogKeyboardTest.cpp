// The keyboard in a dialog built from the main dialog's template: the first
// focus, the tab order, Enter, Escape and F1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/Resource.h"
#include "tests/behaviour/BehaviourTest.h"
#include "tests/support/Driver.h"
#include "tests/support/KeyboardDialog.h"
#include "tests/support/TestApp.h"

namespace {

using behaviour::RunDialog;
using drive::Key;
using testsupport::CKeyboardDialog;

// Runs a CKeyboardDialog for real and checks what each key does to it. RunDialog opens the dialog
// and calls the step, which sends keys and reads the focus through the driver. The run gives back
// its result once the dialog has ended, so a step finishes with a key that closes it. The dialog
// notes button presses in its clicks list, which tells a pressed button from one that merely had
// the focus.
const std::string kCaption = "Orvelin";

// The identifier of the control that has the focus, or "nothing".
std::string FocusOf() {
    const int focus = drive::FocusedId();
    return focus == 0 ? "nothing" : std::to_string(focus);
}

// Written as texts to compare directly with FocusOf. The second entry, 2, is IDCANCEL.
const std::vector<std::string> kTabOrder = {"101",  "2",    "1000", "1001", "1002", "1003",
                                            "1004", "1005", "1006", "1007", "1008"};

using DialogKeyboard = behaviour::BehaviourTest;

TEST_F(DialogKeyboard, FirstTabStopHasTheFocusWhenTheDialogOpens) {
    CKeyboardDialog dialog;
    RunDialog(dialog, kCaption, [&] {
        EXPECT_EQ(FocusOf(), "101");
        drive::Press(Key::Escape);
    });
}

TEST_F(DialogKeyboard, TabVisitsExactlyTheTabStopsInTemplateOrderAndComesBack) {
    CKeyboardDialog dialog;
    RunDialog(dialog, kCaption, [&] {
        std::vector<std::string> forward{FocusOf()};
        // Eleven Tabs from 101 give twelve entries: 101, 2, 1000 and so on to 1008, then 101
        // again.
        for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
            drive::Press(Key::Tab);
            forward.push_back(FocusOf());
        }
        std::vector<std::string> expected = kTabOrder;
        expected.push_back(kTabOrder.front());
        EXPECT_EQ(forward, expected);

        // The focus is back on 101 here, so the first Shift+Tab wraps to 1008 and the eleventh
        // returns to 101: the reversed list with nothing added.
        std::vector<std::string> backward;
        for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
            drive::Press(Key::ShiftTab);
            backward.push_back(FocusOf());
        }
        expected.assign(kTabOrder.rbegin(), kTabOrder.rend());
        EXPECT_EQ(backward, expected);
        // Moving the focus over a button must not press it.
        EXPECT_TRUE(dialog.clicks.empty());
        drive::Press(Key::Escape);
    });
}

struct EnterCase {
    const char* name;
    int focus;  // the control that has the focus when Enter is pressed
    // The whole expected list, so a second press of the same button fails too.
    std::vector<int> clicks;

    friend void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }
};

class EnterKey : public behaviour::BehaviourTest, public testing::WithParamInterface<EnterCase> {};

// Enter presses the default push button, unless a push button has the focus:
// that one is pressed instead.
TEST_P(EnterKey, PressesTheDefaultButtonOrTheFocusedButton) {
    CKeyboardDialog dialog;
    const INT_PTR result = RunDialog(dialog, kCaption, [&] {
        // Gives the box a text that Enter could disturb; it is read back after the key.
        drive::Type(IDC_FREQUENCY, "50");
        drive::Focus(GetParam().focus);
        ASSERT_EQ(FocusOf(), std::to_string(GetParam().focus));
        drive::Press(Key::Enter);
        EXPECT_EQ(drive::Text(IDC_FREQUENCY), "50");
        drive::Press(Key::Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.clicks, GetParam().clicks);
}

// The three edit box rows expect the default button, Help. HelpButton cannot tell the two rules
// apart, as Help is both focused and default; CalculateButton can.
INSTANTIATE_TEST_SUITE_P(
    Focus, EnterKey,
    testing::Values(EnterCase{"FirstEditBox", IDC_VOLTAGE, {IDC_SHOW_HELP}},
                    EnterCase{"EditBoxOfTheLowerRow", IDC_OUTER_DIAMETER, {IDC_SHOW_HELP}},
                    EnterCase{"ResultBox", IDC_TURNS, {IDC_SHOW_HELP}},
                    EnterCase{"HelpButton", IDC_SHOW_HELP, {IDC_SHOW_HELP}},
                    EnterCase{"CalculateButton", IDC_CALCULATE, {IDC_CALCULATE}}),
    [](const testing::TestParamInfo<EnterCase>& info) { return info.param.name; });

TEST_F(DialogKeyboard, EnterOnTheCancelButtonCancels) {
    CKeyboardDialog dialog;
    const INT_PTR result = RunDialog(dialog, kCaption, [&] {
        drive::Focus(IDCANCEL);
        ASSERT_EQ(FocusOf(), "2");
        // Enter itself ends this run, so no Escape follows.
        drive::Press(Key::Enter);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(dialog.clicks.empty());
}

TEST_F(DialogKeyboard, EscapeCancelsWhereverTheFocusIs) {
    for (int focus : {IDC_SHOW_HELP, IDC_VOLTAGE, IDC_TURNS, IDC_CALCULATE}) {
        // A new dialog for each focus, so clicks starts empty every time.
        CKeyboardDialog dialog;
        const INT_PTR result = RunDialog(dialog, kCaption, [&] {
            drive::Focus(focus);
            ASSERT_EQ(FocusOf(), std::to_string(focus));
            drive::Press(Key::Escape);
        });
        EXPECT_EQ(result, IDCANCEL) << "focus on " << focus;
        EXPECT_TRUE(dialog.clicks.empty()) << "focus on " << focus;
    }
}

TEST_F(DialogKeyboard, F1SendsTheHelpCommandToTheApplication) {
    CKeyboardDialog dialog;
    // The application object outlives this dialog, so only the growth of its counter is compared.
    const int before = testsupport::TestApp().helpCommands;
    int during = -1;
    RunDialog(dialog, kCaption, [&] {
        drive::Focus(IDC_HEIGHT);
        drive::Press(Key::F1);
        // Taken before Escape, so the count belongs to F1 alone. The initial -1 would show that
        // the step never got here.
        during = testsupport::TestApp().helpCommands - before;
        EXPECT_TRUE(drive::Running()) << "the dialog goes on";
        drive::Press(Key::Escape);
    });
    EXPECT_EQ(during, 1);
    EXPECT_TRUE(dialog.clicks.empty());
}

}  // namespace
