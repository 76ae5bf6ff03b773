// An edit box's length limit: a text pasted goes in whole or not at all,
// never cut to fit, and typing stops at the limit. In a dialog of this
// test's own, with one box.

#include <gtest/gtest.h>

#include <string>

#include "platform/rules/EditBoxLength.h"
#include "tests/behaviour/BehaviourTest.h"
#include "tests/support/Driver.h"
#include "tests/support/ResourceScope.h"
#include "tests/support/TestDialogTemplate.h"

namespace {

using behaviour::RunDialog;
using testsupport::ResourceScope;

constexpr UINT kTemplateId = 320;
constexpr int kBox = 1200;
const std::string kCaption = "Length";
constexpr std::size_t kLimit = afx::kEditBoxLimit;

constexpr DialogItemTemplate kItems[] = {testsupport::TestEditBox(kBox, 5, 60)};
constexpr DialogTemplate kTemplate = testsupport::TestDialogTemplate("Length", 80, 30, kItems);
constexpr DialogResource kDialogs[] = {{kTemplateId, 0, &kTemplate}};
constexpr ResourceModule kModule{kDialogs, {}, {}, {}, nullptr};

std::string Digits(std::size_t count) {
    return std::string(count, '7');
}

struct PasteCase {
    const char* name;
    std::string held;    // the box's text before
    std::string pasted;  // the clipboard's
    std::string after;   // the box's text after

    friend void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }
};

class EditBoxLength : public behaviour::BehaviourTest {
protected:
    ResourceScope m_resources{&kModule};
};

class PastingIntoABox : public EditBoxLength, public testing::WithParamInterface<PasteCase> {};

TEST_P(PastingIntoABox, GoesInWholeOrNotAtAll) {
    const PasteCase& c = GetParam();
    CDialog dialog(kTemplateId);
    std::string after;
    RunDialog(dialog, kCaption, [&] {
        drive::Type(kBox, c.held);
        drive::PasteAtEnd(kBox, c.pasted);
        after = drive::Text(kBox);
        drive::Press(drive::Key::Escape);
    });
    // Compared by length first: a failing megabyte is not printed whole.
    EXPECT_EQ(after.size(), c.after.size());
    EXPECT_TRUE(after == c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PastingIntoABox,
    testing::Values(
        PasteCase{"AShortNumber", "", "310", "310"},
        PasteCase{"AfterWhatTheBoxHolds", "3.", "14", "3.14"},
        PasteCase{"FillingTheBoxExactly", "12", Digits(kLimit - 2), "12" + Digits(kLimit - 2)},
        PasteCase{"OneOverTheLimit", "12", Digits(kLimit - 1), "12"},
        PasteCase{"AMillionDigits", "", Digits(1000000), ""},
        PasteCase{"AMillionDigitsIntoAFullBox", Digits(kLimit), Digits(1000000), Digits(kLimit)},
        // Only the first line goes in, so only it counts.
        PasteCase{"AShortFirstLineOfALongText", "", "42\r\n" + Digits(1000000), "42"}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST_F(EditBoxLength, TypingStopsAtTheLimit) {
    CDialog dialog(kTemplateId);
    std::string belowTheLimit;
    std::string atTheLimit;
    RunDialog(dialog, kCaption, [&] {
        drive::Type(kBox, Digits(kLimit - 1));
        drive::TypeAtEnd(kBox, "12");
        belowTheLimit = drive::Text(kBox);
        drive::TypeAtEnd(kBox, "3");
        atTheLimit = drive::Text(kBox);
        drive::Press(drive::Key::Escape);
    });
    EXPECT_TRUE(belowTheLimit == Digits(kLimit - 1) + "1") << belowTheLimit.size();
    EXPECT_TRUE(atTheLimit == Digits(kLimit - 1) + "1") << atTheLimit.size();
}

}  // namespace
