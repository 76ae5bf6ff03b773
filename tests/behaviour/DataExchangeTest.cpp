// Dialog data exchange in a dialog of this test's own: three edit boxes and
// three float fields.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/DataExchange.h"
#include "platform/core/NumberText.h"
#include "tests/behaviour/BehaviourTest.h"
#include "tests/support/Driver.h"
#include "tests/support/ResourceScope.h"
#include "tests/support/TestDialogTemplate.h"

namespace {

using behaviour::RunDialog;
using testsupport::ResourceScope;

// Checks that UpdateData moves values between edit boxes and float fields in both directions, and
// what happens when a box holds no number or a control does not exist. The fixture installs a
// module holding just one small dialog; each test opens it through RunDialog, whose step types,
// exchanges and then presses Escape, since DoModal returns only after the dialog ends. Results
// that need the live window, such as focus and box texts, are taken inside the step, and the
// message box records are examined afterwards.
constexpr UINT kTemplateId = 310;
constexpr int kFirstBox = 1100;
// Sizes m_fields and bounds the loops; kItems must list as many boxes, with consecutive IDs from
// kFirstBox.
constexpr int kBoxes = 3;
// Must equal the caption given to kTemplate, because the driver finds the dialog by it.
const std::string kCaption = "Exchange";

constexpr DialogItemTemplate kItems[] = {
    testsupport::TestEditBox(kFirstBox, 5, 60),
    testsupport::TestEditBox(kFirstBox + 1, 25, 60),
    testsupport::TestEditBox(kFirstBox + 2, 45, 60),
};
constexpr DialogTemplate kTemplate = testsupport::TestDialogTemplate("Exchange", 80, 70, kItems);
constexpr DialogResource kDialogs[] = {{kTemplateId, 0, &kTemplate}};
// Only dialogs are supplied. The string table is empty, so the message text expected below cannot
// come from this module.
constexpr ResourceModule kModule{kDialogs, {}, {}, {}, nullptr};

class CExchangeDialog : public CDialog {
public:
    CExchangeDialog() : CDialog(kTemplateId) {}

    // Distinct starting values show which fields a failed read left alone.
    float m_fields[kBoxes] = {7, 8, 9};

protected:
    // One routine serves both directions, with pDX carrying which one. Box kFirstBox + i is tied
    // to m_fields[i], and the loop goes on to the later boxes after a bad one.
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        for (int i = 0; i < kBoxes; ++i) {
            DDX_Text(pDX, kFirstBox + i, m_fields[i]);
        }
    }
};

std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < kBoxes; ++i) {
        texts.push_back(drive::Text(kFirstBox + i));
    }
    return texts;
}

// Expected texts come from the platform's own formatter, so these tests check which text reaches
// which box, not how a float is spelled.
std::vector<std::string> Formatted(const float (&fields)[kBoxes]) {
    std::vector<std::string> texts;
    for (float field : fields) {
        texts.push_back(afx::FormatFloat(field));
    }
    return texts;
}

// Comparing bit patterns keeps the check exact: -0.0f and 0.0f differ here although == calls them
// equal.
std::vector<std::uint32_t> Bits(const float (&fields)[kBoxes]) {
    std::vector<std::uint32_t> bits;
    for (float field : fields) {
        bits.push_back(std::bit_cast<std::uint32_t>(field));
    }
    return bits;
}

// Every message box that opens is recorded and closed with its button: a
// second box must not hang the test either.
class DataExchange : public behaviour::BehaviourTest {
protected:
    // The base class resets the driver first; the standing answer is set after that so that it
    // holds for this test.
    void SetUp() override {
        BehaviourTest::SetUp();
        drive::AnswerEveryMessageBox();
    }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so it outlives
    // every dialog a test body opens.
    ResourceScope m_resources{&kModule};
};

TEST_F(DataExchange, WritingPutsEachFieldsTextIntoItsOwnBox) {
    CExchangeDialog dialog;
    dialog.m_fields[0] = 0.1f;
    dialog.m_fields[1] = -2.5e-7f;
    dialog.m_fields[2] = 16777216.0f;
    RunDialog(dialog, kCaption, [&] {
        // The first exchange, from OnInitDialog.
        EXPECT_EQ(BoxTexts(), Formatted(dialog.m_fields));

        // Negative zero, the largest finite and smallest normal floats, infinities and NaN, then
        // plain values that must replace the texts of the set before.
        const float sets[][kBoxes] = {
            {-0.0f, 3.4028235e38f, 1.17549435e-38f},
            {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
             std::numeric_limits<float>::quiet_NaN()},
            {1.0f, 2.0f, 3.0f},
        };
        for (const auto& set : sets) {
            std::copy(std::begin(set), std::end(set), std::begin(dialog.m_fields));
            EXPECT_TRUE(dialog.UpdateData(FALSE));
            EXPECT_EQ(BoxTexts(), Formatted(set));
        }
        drive::Press(drive::Key::Escape);
    });
    EXPECT_TRUE(drive::MessageBoxes().empty());
}

struct ReadCase {
    const char* name;
    std::vector<std::string> typed;
    BOOL result;
    std::vector<float> fields;  // after the read; the fields start at 7, 8, 9
    int reported;               // the box reported, -1 for none

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in failures.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ReadingTheBoxes : public DataExchange, public testing::WithParamInterface<ReadCase> {};

// For MiddleBad, "2.5", "x1" and "1e3" turn 7, 8, 9 into 2.5, 8, 1000: the bad box keeps its old
// field, the third is still read, the result is FALSE and box 1101 is reported.
TEST_P(ReadingTheBoxes, ReadsEveryGoodBoxAndReportsOnlyTheFirstBadOne) {
    const ReadCase& c = GetParam();
    CExchangeDialog dialog;
    // Neither TRUE nor FALSE, so the comparison fails if the step never runs.
    BOOL result = -1;
    int focus = 0;
    std::string selected;
    RunDialog(dialog, kCaption, [&] {
        for (int i = 0; i < kBoxes; ++i) {
            drive::Type(kFirstBox + i, c.typed[static_cast<std::size_t>(i)]);
        }
        // Starting on the first box means a report on a later one must move the focus.
        drive::Focus(kFirstBox);
        result = dialog.UpdateData(TRUE);
        focus = drive::FocusedId();
        selected = focus == 0 ? std::string() : drive::SelectedText(focus);
        // Reading changes no box.
        EXPECT_EQ(BoxTexts(), c.typed);
        drive::Press(drive::Key::Escape);
    });
    EXPECT_EQ(result, c.result);
    const float expected[kBoxes] = {c.fields[0], c.fields[1], c.fields[2]};
    EXPECT_EQ(Bits(dialog.m_fields), Bits(expected));
    const std::vector<drive::MessageBoxRecord> boxes = drive::MessageBoxes();
    if (c.reported < 0) {
        EXPECT_TRUE(boxes.empty());
        return;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "请输入一个数字。");
    EXPECT_EQ(boxes[0].buttons.size(), 1u);
    EXPECT_EQ(boxes[0].ownerCaption, kCaption);
    // The box that could not be read has the focus, its whole text selected
    // for the user to type over.
    EXPECT_EQ(focus, kFirstBox + c.reported);
    EXPECT_EQ(selected, c.typed[static_cast<std::size_t>(c.reported)]);
}

// In TwoBad both "x1" and "y2" fail, so 8 and 9 stay, yet one message appears, for index 1. The
// lambda turns each row's name into a test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTheBoxes,
    testing::Values(ReadCase{"AllGood", {"2.5", "-4", "1e3"}, TRUE, {2.5f, -4.0f, 1000.0f}, -1},
                    ReadCase{"FirstBad", {"x1", "-4", "1e3"}, FALSE, {7.0f, -4.0f, 1000.0f}, 0},
                    ReadCase{"MiddleBad", {"2.5", "x1", "1e3"}, FALSE, {2.5f, 8.0f, 1000.0f}, 1},
                    ReadCase{"LastBad", {"2.5", "-4", "4..0"}, FALSE, {2.5f, -4.0f, 9.0f}, 2},
                    ReadCase{"TwoBad", {"2.5", "x1", "y2"}, FALSE, {2.5f, 8.0f, 9.0f}, 1}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST_F(DataExchange, TheReportBelongsToTheDialog) {
    CExchangeDialog dialog;
    RunDialog(dialog, kCaption, [&] {
        drive::Type(kFirstBox + 1, "abc");
        EXPECT_FALSE(dialog.UpdateData(TRUE));
        drive::Press(drive::Key::Escape);
    });
    ASSERT_EQ(drive::MessageBoxes().size(), 1u);
    EXPECT_EQ(drive::MessageBoxes()[0].ownerCaption, kCaption);
    // The window is gone once DoModal has returned, and the dialog object must not keep its
    // handle.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

// A dialog whose exchange names a box and a control its template lacks.
class CMisnamedExchangeDialog : public CExchangeDialog {
public:
    // The template's IDs run from 1100 to 1102, so 1107 is absent, as is 1200.
    static constexpr int kMissingBox = kFirstBox + 7;
    static constexpr int kMissingButton = 1200;
    CButton m_button;

protected:
    // The missing box comes before the missing button, which fixes the order of the expected error
    // lines.
    void DoDataExchange(CDataExchange* pDX) override {
        CExchangeDialog::DoDataExchange(pDX);
        DDX_Text(pDX, kMissingBox, m_missing);
        DDX_Control(pDX, kMissingButton, m_button);
    }

private:
    float m_missing = 1;
};

TEST_F(DataExchange, AControlTheTemplateLacksIsReportedOnEveryPassAndTheOthersStillMove) {
    CMisnamedExchangeDialog dialog;
    // Capture starts before the dialog opens, so that the opening exchange's lines are included.
    testing::internal::CaptureStderr();
    BOOL read = FALSE;
    RunDialog(dialog, kCaption, [&] {
        // The other two boxes still hold the texts written at opening, so every existing box is
        // readable.
        drive::Type(kFirstBox, "42");
        read = dialog.UpdateData(TRUE);
        drive::Press(drive::Key::Escape);
    });
    // The platform's own lines, without the window system's chatter.
    std::string errors;
    std::istringstream captured(testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(captured, line);) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        if (line.rfind("orvelin: ", 0) == 0) {
            errors += line + "\n";
        }
    }

    // A control that is not there is the program's fault, not the user's:
    // the reading goes on without it and without a message box.
    EXPECT_TRUE(read);
    EXPECT_EQ(dialog.m_fields[0], 42.0f);
    EXPECT_TRUE(drive::MessageBoxes().empty());
    const std::string box = "orvelin: control not found in dialog " + std::to_string(kTemplateId) +
                            ": " + std::to_string(CMisnamedExchangeDialog::kMissingBox) + "\n";
    const std::string button = "orvelin: control not found in dialog " +
                               std::to_string(kTemplateId) + ": " +
                               std::to_string(CMisnamedExchangeDialog::kMissingButton) + "\n";
    // Once when the dialog opens (fields to boxes), once for the reading.
    EXPECT_EQ(errors, box + button + box + button);
}

}  // namespace
