// The keyboard in a real dialog built from the main dialog's template: the
// first focus, the tab order, Enter, Escape and F1, and the names that
// assistive technology reads.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/Resource.h"
#include "tests/platform/DialogTestSupport.h"

namespace {

using platformtest::ControlWidget;
using platformtest::PressKey;
using platformtest::RunDialog;

// Every RunDialog call below passes this caption along with the dialog and the steps to carry out
// in its window.
const QString kCaption = QStringLiteral("Orvelin");

// The main dialog's template under a dialog of this test's own, which records
// the clicks of its Help and Calculate buttons.
class CKeyboardDialog : public CDialog {
public:
    CKeyboardDialog() : CDialog(IDD_ORVELIN_DIALOG) {}

    // Control identifiers in the order the clicks arrive, so a test can check both which button
    // was pressed and how often. The dialog object outlives RunDialog, so the list can still be
    // read after the window has closed.
    std::vector<int> clicks;

protected:
    void OnHelpButton() { clicks.push_back(IDC_SHOW_HELP); }
    void OnCalculateButton() { clicks.push_back(IDC_CALCULATE); }

    DECLARE_MESSAGE_MAP()
};

// Only the two recorded buttons have entries here. A click on any other control, such as IDCANCEL,
// goes on to CDialog's own handling and leaves no trace in clicks.
BEGIN_MESSAGE_MAP(CKeyboardDialog, CDialog)
    ON_BN_CLICKED(IDC_SHOW_HELP, &CKeyboardDialog::OnHelpButton)
    ON_BN_CLICKED(IDC_CALCULATE, &CKeyboardDialog::OnCalculateButton)
END_MESSAGE_MAP()

// The identifier of the control that has the focus, or a note of what has it.
std::string FocusOf(const CWnd& dialog, QWidget* window) {
    // This is the focus within the given window, and it is null when no child has it. The null
    // check in the loop keeps a missing control from matching a missing focus, and qobject_cast
    // passes null through, so that case ends as "nothing".
    QWidget* focus = window->focusWidget();
    for (int id :
         {IDC_SHOW_HELP, IDCANCEL, IDC_VOLTAGE, IDC_FREQUENCY, IDC_FLUX_DENSITY, IDC_WAVE_FACTOR,
          IDC_OUTER_DIAMETER, IDC_INNER_DIAMETER, IDC_HEIGHT, IDC_TURNS, IDC_CALCULATE}) {
        if (focus != nullptr && ControlWidget(dialog, id) == focus) {
            return std::to_string(id);
        }
    }
    if (qobject_cast<QLabel*>(focus) != nullptr) {
        return "a static text";
    }
    return focus ? "an unknown widget" : "nothing";
}

// The tab stops as FocusOf spells them, starting with the Help button (101) and Cancel (2). They
// are literals, so a changed identifier in the resource header makes the comparisons fail.
const std::vector<std::string> kTabOrder = {"101",  "2",    "1000", "1001", "1002", "1003",
                                            "1004", "1005", "1006", "1007", "1008"};

TEST(DialogKeyboard, FirstTabStopHasTheFocusWhenTheDialogOpens) {
    CKeyboardDialog dialog;
    RunDialog(dialog, kCaption, [&](QWidget* window) {
        EXPECT_EQ(FocusOf(dialog, window), "101");
        EXPECT_EQ(QApplication::focusWidget(), ControlWidget(dialog, IDC_SHOW_HELP));
        PressKey(window, Qt::Key_Escape);
    });
}

TEST(DialogKeyboard, TabVisitsExactlyTheTabStopsInTemplateOrderAndComesBack) {
    CKeyboardDialog dialog;
    RunDialog(dialog, kCaption, [&](QWidget* window) {
        // The starting focus is recorded before the first Tab. Eleven tab stops then give twelve
        // entries, and the last must be "101" again, which proves the wrap-around. An extra stop
        // on a label would show up as "a static text".
        std::vector<std::string> forward{FocusOf(dialog, window)};
        for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
            PressKey(window, Qt::Key_Tab);
            forward.push_back(FocusOf(dialog, window));
        }
        std::vector<std::string> expected = kTabOrder;
        expected.push_back(kTabOrder.front());
        EXPECT_EQ(forward, expected);

        // The focus is back on "101" here, so the first Shift+Tab must wrap to "1008" and the
        // eleventh must land on "101". That is exactly kTabOrder reversed, with no extra entry for
        // the start.
        std::vector<std::string> backward;
        for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
            PressKey(window, Qt::Key_Tab, Qt::ShiftModifier);
            backward.push_back(FocusOf(dialog, window));
        }
        expected.assign(kTabOrder.rbegin(), kTabOrder.rend());
        EXPECT_EQ(backward, expected);
        // Moving the focus across the buttons in both directions must not press them.
        EXPECT_TRUE(dialog.clicks.empty());
        PressKey(window, Qt::Key_Escape);
    });
}

struct EnterCase {
    const char* name;
    int focus;  // the control that has the focus when Enter is pressed
    // The clicks expected from a single Enter. With an edit box focused this is the default
    // button, IDC_SHOW_HELP.
    std::vector<int> clicks;

    // GoogleTest finds this overload by argument-dependent lookup and prints the case name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }
};

class EnterKey : public testing::TestWithParam<EnterCase> {};

// Enter presses the default push button, unless a push button has the focus:
// that one is pressed instead.
TEST_P(EnterKey, PressesTheDefaultButtonOrTheFocusedButton) {
    CKeyboardDialog dialog;
    std::vector<QString> boxes;
    const INT_PTR result = RunDialog(dialog, kCaption, [&](QWidget* window) {
        auto* edit = qobject_cast<QLineEdit*>(ControlWidget(dialog, IDC_FREQUENCY));
        ASSERT_NE(edit, nullptr);
        // The text is set before Enter so that the check after it can show that the key left the
        // edit box's content alone.
        edit->setText(QStringLiteral("50"));
        ControlWidget(dialog, GetParam().focus)->setFocus(Qt::TabFocusReason);
        // Without this check, a control that refused the focus would let the case pass or fail for
        // the wrong reason.
        ASSERT_EQ(FocusOf(dialog, window), std::to_string(GetParam().focus));
        PressKey(window, Qt::Key_Return);
        EXPECT_EQ(edit->text(), QStringLiteral("50"));
        // Enter must leave the dialog open, so Escape is what ends it, and the result below has to
        // be IDCANCEL.
        PressKey(window, Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.clicks, GetParam().clicks);
}

// The last argument turns each case's name into the test name, so names must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Focus, EnterKey,
    testing::Values(EnterCase{"FirstEditBox", IDC_VOLTAGE, {IDC_SHOW_HELP}},
                    EnterCase{"EditBoxOfTheLowerRow", IDC_OUTER_DIAMETER, {IDC_SHOW_HELP}},
                    EnterCase{"ResultBox", IDC_TURNS, {IDC_SHOW_HELP}},
                    EnterCase{"HelpButton", IDC_SHOW_HELP, {IDC_SHOW_HELP}},
                    EnterCase{"CalculateButton", IDC_CALCULATE, {IDC_CALCULATE}}),
    [](const testing::TestParamInfo<EnterCase>& info) { return info.param.name; });

TEST(DialogKeyboard, EnterOnTheCancelButtonCancels) {
    CKeyboardDialog dialog;
    const INT_PTR result = RunDialog(dialog, kCaption, [&](QWidget* window) {
        ControlWidget(dialog, IDCANCEL)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(FocusOf(dialog, window), "2");
        // No Escape follows: Enter alone has to close the dialog through the focused Cancel
        // button.
        PressKey(window, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(dialog.clicks.empty());
}

TEST(DialogKeyboard, EscapeCancelsWhereverTheFocusIs) {
    for (int focus : {IDC_SHOW_HELP, IDC_VOLTAGE, IDC_TURNS, IDC_CALCULATE}) {
        // Each pass closes its dialog, so each focus position gets a new one with an empty click
        // list.
        CKeyboardDialog dialog;
        const INT_PTR result = RunDialog(dialog, kCaption, [&](QWidget* window) {
            ControlWidget(dialog, focus)->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(FocusOf(dialog, window), std::to_string(focus));
            PressKey(window, Qt::Key_Escape);
        });
        EXPECT_EQ(result, IDCANCEL) << "focus on " << focus;
        EXPECT_TRUE(dialog.clicks.empty()) << "focus on " << focus;
    }
}

TEST(DialogKeyboard, F1SendsTheHelpCommandToTheApplication) {
    CKeyboardDialog dialog;
    // The counter belongs to the application object, not to this dialog, so only the difference
    // from this starting value is meaningful.
    const int before = platformtest::TestApp().helpCommands;
    // Stays at -1 if the steps never reach the count, which the final check then tells apart from
    // a count of zero.
    int during = -1;
    RunDialog(dialog, kCaption, [&](QWidget* window) {
        ControlWidget(dialog, IDC_HEIGHT)->setFocus(Qt::TabFocusReason);
        PressKey(window, Qt::Key_F1);
        // Counted while the dialog is still open, before Escape, so the command must have arrived
        // through F1 itself.
        during = platformtest::TestApp().helpCommands - before;
        EXPECT_TRUE(window->isVisible()) << "the dialog goes on";
        PressKey(window, Qt::Key_Escape);
    });
    EXPECT_EQ(during, 1);
    EXPECT_TRUE(dialog.clicks.empty());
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
            // This is the interface that assistive technology queries, so the name is checked as a
            // screen reader would receive it.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr) << control.id;
            EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(control.name))
                << control.id;
            // Qt can also derive an edit box's name from a buddy label. This second check requires
            // the name to be set on the widget itself; buttons are exempt because their name can
            // come from their text.
            if (qobject_cast<QLineEdit*>(widget) != nullptr) {
                EXPECT_EQ(widget->accessibleName(), QString::fromUtf8(control.name));
            }
        }
        PressKey(window, Qt::Key_Escape);
    });
}

}  // namespace
