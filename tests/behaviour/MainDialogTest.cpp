// The main dialog driven for real: boxes typed into, buttons pressed, keys
// sent.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Orvelin.h"
#include "dialogs/OrvelinDlg.h"
#include "tests/behaviour/BehaviourTest.h"
#include "tests/behaviour/MainDialogBoxes.h"
#include "tests/support/Driver.h"

namespace {

using behaviour::BoxTexts;
using behaviour::kBoxIds;
using behaviour::TypeIntoBoxes;

// Drives the program's COrvelinDlg as a user would: the steps type into its boxes, click
// Calculate, and read back the texts and the focus. The MainDialog fixture owns the dialog object
// and runs it through Run, whose step has to end the dialog. Texts are checked while the window is
// there; the object's fields can also be read after the run, because the object outlives its
// window. The last test opens no dialog and compares the message map with the template instead.
const std::string& kCaption = behaviour::kMainCaption;
// Also the index of the turns box in kBoxIds and BoxTexts: entries 0 to 6 are inputs, entry 7 is
// the result.
constexpr int kInputBoxes = 7;

// Results are compared by their bits because a NaN is unequal even to itself, and because == takes
// 0 and -0 as the same.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

void Calculate() {
    drive::Click(IDC_CALCULATE);
}

class MainDialog : public behaviour::BehaviourTest {
protected:
    void SetUp() override {
        // This override replaces the base's SetUp, so it has to call it.
        BehaviourTest::SetUp();
        AfxGetApp()->InitApplication();
    }

    // Runs the dialog; the step runs once it is running.
    INT_PTR Run(std::function<void()> step) {
        return behaviour::RunDialog(dialog, kCaption, std::move(step));
    }

    // Each test gets a new fixture and with it a new dialog, so no field carries over from an
    // earlier case.
    COrvelinDlg dialog;
};

TEST_F(MainDialog, OpensWithEveryBoxAtZeroAndTheFocusOnHelp) {
    EXPECT_EQ(Run([] {
                  // Eight texts, one for each box, the turns box included.
                  EXPECT_EQ(BoxTexts(), std::vector<std::string>(std::size(kBoxIds), "0"));
                  EXPECT_EQ(drive::FocusedId(), IDC_SHOW_HELP);
                  drive::Press(drive::Key::Escape);
              }),
              IDCANCEL);
}

struct CalculateCase {
    const char* name;
    // The eighth text is what the turns box holds before Calculate.
    std::vector<std::string> typed;  // boxes 1000 to 1007
    std::string shownTurns;
    // The exact float, which the shown text may round: 69.81982 stands for 0x428BA3BF.
    std::uint32_t turnsBits;
    std::vector<std::string> shownInputs;  // empty: as typed
};

class CalculateThroughTheDialog : public MainDialog,
                                  public testing::WithParamInterface<CalculateCase> {};

TEST_P(CalculateThroughTheDialog, WritesTheTurnCountAndRewritesEveryBox) {
    const CalculateCase& c = GetParam();
    EXPECT_EQ(Run([&] {
                  TypeIntoBoxes(c.typed);
                  Calculate();
                  const std::vector<std::string> shown = BoxTexts();
                  EXPECT_EQ(shown[kInputBoxes], c.shownTurns);
                  const std::vector<std::string> inputs(shown.begin(), shown.begin() + kInputBoxes);
                  // Calculate rewrites the inputs too. Where a row gives no shownInputs, they must
                  // come back as typed; the eighth text is left out, since the result replaces it.
                  const std::vector<std::string> expected =
                      c.shownInputs.empty()
                          ? std::vector<std::string>(c.typed.begin(), c.typed.begin() + kInputBoxes)
                          : c.shownInputs;
                  EXPECT_EQ(inputs, expected);
                  drive::Press(drive::Key::Escape);
              }),
              IDCANCEL);
    // Escape does not read the boxes again, so the field still holds what Calculate left there.
    EXPECT_EQ(Bits(dialog.m_fTurns), c.turnsBits)
        << std::hex << "0x" << Bits(dialog.m_fTurns) << " = " << dialog.m_fTurns;
}

const std::string k0 = "0";

// SquareWave is the base row, and most others change one thing in it. SineWave changes only the
// wave factor: 77.5 * 4 / 4.44 is 69.81982. An old result of 123 or nan must still give 77.5. The
// bits 0x429B0000 are 64 * 1.2109375 = 77.5, 0x7F800000 is infinity, and 0xFFC00000 is a NaN with
// its sign bit set, hence "-nan".
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculateThroughTheDialog,
    testing::Values(
        CalculateCase{
            "SquareWave", {"310", "50", "200", "4", "25", "15", "10", "0"}, "77.5", 0x429B0000, {}},
        CalculateCase{"SineWave",
                      {"310", "50", "200", "4.44", "25", "15", "10", "0"},
                      "69.81982",
                      0x428BA3BF,
                      {}},
        CalculateCase{"AllZeros", {k0, k0, k0, k0, k0, k0, k0, k0}, "-nan", 0xFFC00000, {}},
        CalculateCase{"LeadingZeroAndExponentAreRewritten",
                      {"0310", "5e1", "200.000", "+4", "25", "15", "1e1", "0"},
                      "77.5",
                      0x429B0000,
                      {"310", "50", "200", "4", "25", "15", "10"}},
        CalculateCase{"OldResultNeverCounts",
                      {"310", "50", "200", "4", "25", "15", "10", "123"},
                      "77.5",
                      0x429B0000,
                      {}},
        CalculateCase{"OldNaNResultNeverCounts",
                      {"310", "50", "200", "4", "25", "15", "10", "nan"},
                      "77.5",
                      0x429B0000,
                      {}},
        CalculateCase{"EqualDiametersGiveZero",
                      {"310", "50", "200", "4", "25", "25", "10", "0"},
                      "0",
                      0x00000000,
                      {}},
        CalculateCase{"NoHeightGivesInfinity",
                      {"310", "50", "200", "4", "25", "15", "0", "0"},
                      "inf",
                      0x7F800000,
                      {}},
        CalculateCase{"FullWidthDigitsAsAnInputMethodTypes",
                      {"３１０", "５０", "２００", "４", "２５", "１５", "１０", "0"},
                      "77.5",
                      0x429B0000,
                      {"310", "50", "200", "4", "25", "15", "10"}}),
    [](const testing::TestParamInfo<CalculateCase>& info) { return info.param.name; });

TEST_F(MainDialog, ASecondCalculateWithoutEditsGivesTheSameBits) {
    std::uint32_t first = 0;
    Run([&] {
        TypeIntoBoxes({"314.3", "95", "175", "4", "26.8", "6.7", "10.5", "0"});
        Calculate();
        first = Bits(dialog.m_fTurns);
        const std::vector<std::string> shown = BoxTexts();
        // The second click starts from the boxes as the first one rewrote them, its result (about
        // 90.475) among them. Neither the rewriting nor the old result may shift the new one.
        Calculate();
        EXPECT_EQ(BoxTexts(), shown);
        drive::Press(drive::Key::Escape);
    });
    EXPECT_EQ(first, 0x42B4F34Bu);
    EXPECT_EQ(Bits(dialog.m_fTurns), first);
}

TEST_F(MainDialog, ABoxThatIsNotANumberIsReportedOnceAndTheOthersAreStillRead) {
    int prompts = 0;
    // Set up before the run, because the message box comes up inside Calculate, while the step is
    // still waiting for the click to return.
    drive::AnswerNextMessageBox([&](const drive::MessageBoxRecord& box) {
        ++prompts;
        EXPECT_EQ(box.text, "请输入一个数字。");
        EXPECT_EQ(box.caption, kCaption);
        EXPECT_EQ(box.buttons.size(), 1u);
        EXPECT_EQ(box.ownerCaption, kCaption);
    });
    EXPECT_EQ(Run([&] {
                  // The frequency and the height are both bad: only the
                  // first is reported.
                  TypeIntoBoxes({"310", "fifty", "200", "4", "25", "15", "1,0", "0"});
                  Calculate();
                  // The rejected fields kept their 0: the denominator is 0.
                  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"310", "0", "200", "4", "25",
                                                                  "15", "0", "inf"}));
                  // The focus goes to the box that was reported, with its restored text selected,
                  // so that typing replaces it.
                  EXPECT_EQ(drive::FocusedId(), IDC_FREQUENCY);
                  EXPECT_EQ(drive::SelectedText(IDC_FREQUENCY), "0");
                  drive::Press(drive::Key::Escape);
              }),
              IDCANCEL);
    EXPECT_EQ(prompts, 1);
    // Voltage comes before the bad frequency and the wave factor after it: both being set shows
    // that reading went on past the error.
    EXPECT_EQ(dialog.m_fVoltage, 310.0f);
    EXPECT_EQ(dialog.m_fFrequency, 0.0f);
    EXPECT_EQ(dialog.m_fWaveFactor, 4.0f);
    EXPECT_EQ(dialog.m_fHeight, 0.0f);
}

struct EndingCase {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*end)();
};

class EndingTheDialog : public MainDialog, public testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTheDialog, EndsWithCancelAndReadsNothing) {
    // Records the dialog as the main window, so that the last check can see the record cleared.
    theApp.m_pMainWnd = &dialog;
    EXPECT_EQ(Run([&] {
                  // A bad text would be reported if anything read the boxes.
                  TypeIntoBoxes({"999", "junk"});
                  // The way under test ends the run by itself; no Escape follows.
                  GetParam().end();
              }),
              IDCANCEL);
    // Still 0 although 999 was typed: the text never reached the field.
    EXPECT_EQ(dialog.m_fVoltage, 0.0f);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_btnCalculate.m_hWnd, nullptr);
    // Nothing may reach the destroyed window through the main-window record.
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingTheDialog,
    testing::Values(EndingCase{"Escape", [] { drive::Press(drive::Key::Escape); }},
                    EndingCase{"CancelButton", [] { drive::Click(IDCANCEL); }},
                    EndingCase{"CloseBox", [] { drive::CloseBox(); }}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

TEST_F(MainDialog, EveryCommandTheMapNamesIsAControlOfTheTemplate) {
    const DialogTemplate* dialogTemplate =
        AfxFindDialogTemplate(AfxGetResourceHandle(), IDD_ORVELIN_DIALOG);
    // The loop below reads the template's items, so a missing template has to stop the test here.
    ASSERT_NE(dialogTemplate, nullptr);
    // The map has no count; an entry with the signature AfxSig::end closes it.
    for (const AFX_MSGMAP_ENTRY* entry = afx::MessageMapOf<COrvelinDlg>()->lpEntries;
         entry->nSig != AfxSig::end; ++entry) {
        if (entry->nMessage != WM_COMMAND) {
            continue;
        }
        // An entry covers the identifiers from nID to nLastID, both included, and each of them
        // needs a control of its own.
        for (UINT id = entry->nID; id <= entry->nLastID; ++id) {
            bool found = false;
            for (const DialogItemTemplate& item : dialogTemplate->items) {
                found = found || item.id == static_cast<int>(id);
            }
            EXPECT_TRUE(found) << "no control " << id;
        }
    }
}

}  // namespace
