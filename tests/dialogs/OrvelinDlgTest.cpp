// The main dialog driven for real: boxes typed into, buttons pressed, keys
// sent, under the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <bit>
#include <cstdint>
#include <cstring>

#include "app/Orvelin.h"
#include "dialogs/OrvelinDlg.h"
#include "tests/support/GuiTest.h"

namespace {

using guitest::ButtonWithText;
using guitest::EditAt;
using guitest::ModalScript;

const QString kCaption = QStringLiteral("Orvelin");
// Also the index of the result box, which comes right after the inputs.
constexpr int kInputBoxes = 7;
constexpr int kBoxes = 8;

// Floats are compared by their bits, since a NaN never equals itself and 0 equals -0 under ==.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// Fills the boxes from the first one on; a shorter list leaves the others alone. setText replaces
// the text at once and sends no keys, so this does not exercise what a paste goes through.
void Type(QWidget* dialog, const std::vector<QString>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QLineEdit* edit = EditAt(dialog, static_cast<int>(i));
        ASSERT_NE(edit, nullptr);
        edit->setText(texts[i]);
    }
}

// click() runs the handler before it returns, with any message box the handler opens, so callers
// can read the boxes and fields straight afterwards.
void Calculate(QWidget* dialog) {
    QPushButton* button = ButtonWithText(dialog, QStringLiteral("计算结果"));
    ASSERT_NE(button, nullptr);
    button->click();
}

std::vector<QString> BoxTexts(QWidget* dialog) {
    std::vector<QString> texts;
    for (int i = 0; i < kBoxes; ++i) {
        texts.push_back(EditAt(dialog, i)->text());
    }
    return texts;
}

void PressEscape(QWidget* dialog) {
    QTest::keyClick(dialog, Qt::Key_Escape);
}

class MainDialog : public testing::Test {
protected:
    void SetUp() override { AfxGetApp()->InitApplication(); }

    // Runs the dialog with the script; every step must have run.
    INT_PTR Run(ModalScript& script) {
        // DoModal returns only when the dialog has ended, so the script has to be started before
        // it. A step that was never reached fails the test.
        script.Start();
        const INT_PTR result = dialog.DoModal();
        EXPECT_TRUE(script.Done()) << script.Pending();
        return result;
    }

    COrvelinDlg dialog;
};

TEST_F(MainDialog, OpensWithEveryBoxAtZeroAndTheFocusOnHelp) {
    ModalScript script;
    script.OnWindow(kCaption, [](QWidget* window) {
        EXPECT_EQ(BoxTexts(window), std::vector<QString>(kBoxes, QStringLiteral("0")));
        QPushButton* help = ButtonWithText(window, QStringLiteral("帮助"));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(window->focusWidget(), help);
        EXPECT_TRUE(help->isDefault());
        guitest::SavePicture(window, "main-dialog.png");
        PressEscape(window);
    });
    EXPECT_EQ(Run(script), IDCANCEL);
}

// The count is checked both as text and as bits, because the shown text is rounded and can hide a
// small difference in the field.
struct CalculateCase {
    const char* name;
    std::vector<QString> typed;  // boxes 1000 to 1007
    QString shownTurns;
    std::uint32_t turnsBits;
    std::vector<QString> shownInputs;  // empty: as typed
};

class CalculateThroughTheDialog : public MainDialog,
                                  public testing::WithParamInterface<CalculateCase> {};

TEST_P(CalculateThroughTheDialog, WritesTheTurnCountAndRewritesEveryBox) {
    const CalculateCase& c = GetParam();
    ModalScript script;
    script.OnWindow(kCaption, [&](QWidget* window) {
        Type(window, c.typed);
        Calculate(window);
        const std::vector<QString> shown = BoxTexts(window);
        EXPECT_EQ(shown[kInputBoxes], c.shownTurns);
        const std::vector<QString> inputs(shown.begin(), shown.begin() + kInputBoxes);
        const std::vector<QString> expected =
            c.shownInputs.empty()
                ? std::vector<QString>(c.typed.begin(), c.typed.begin() + kInputBoxes)
                : c.shownInputs;
        EXPECT_EQ(inputs, expected);
        PressEscape(window);
    });
    EXPECT_EQ(Run(script), IDCANCEL);
    EXPECT_EQ(Bits(dialog.m_fTurns), c.turnsBits)
        << std::hex << "0x" << Bits(dialog.m_fTurns) << " = " << dialog.m_fTurns;
}

const QString k0 = QStringLiteral("0");

// The finite rows fit voltage x (box 5 - box 6) x 10000 / (box 2 x box 3 x box 4 x box 7),
// counting from 1. SquareWave: 310 x 10 x 10000 / (50 x 200 x 4 x 10) = 31000000 / 400000 = 77.5.
// Equal diameters make the top 0 and give 0, a height of 0 divides by zero and gives infinity, and
// all zeros give 0 / 0, a NaN. The two old-result rows start with 123 and nan in the eighth box
// and must still give 77.5.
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
        CalculateCase{"AllZeros", {k0, k0, k0, k0, k0, k0, k0, k0}, "nan", 0xFFC00000, {}},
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

// The second click reads the boxes as the first one rewrote them, so the texts must carry enough
// digits to give the same floats back. Values such as 314.3 and 26.8 have no exact float, which is
// where a loss would show.
TEST_F(MainDialog, ASecondCalculateWithoutEditsGivesTheSameBits) {
    ModalScript script;
    std::uint32_t first = 0;
    script.OnWindow(kCaption, [&](QWidget* window) {
        Type(window, {"314.3", "95", "175", "4", "26.8", "6.7", "10.5", "0"});
        Calculate(window);
        first = Bits(dialog.m_fTurns);
        const std::vector<QString> shown = BoxTexts(window);
        Calculate(window);
        EXPECT_EQ(BoxTexts(window), shown);
        PressEscape(window);
    });
    Run(script);
    // Fixes the value as well, about 90.4752, so that two equal but wrong results do not pass.
    EXPECT_EQ(first, 0x42B4F34Bu);
    EXPECT_EQ(Bits(dialog.m_fTurns), first);
}

// The message box opens inside the click in Calculate, so its step runs in the middle of the
// window's step. With two bad boxes just one message may come, and reading goes on after it: the
// wave factor, behind the bad frequency, still becomes 4.
TEST_F(MainDialog, ABoxThatIsNotANumberIsReportedOnceAndTheOthersAreStillRead) {
    ModalScript script;
    int prompts = 0;
    QLineEdit* rejected = nullptr;
    script
        .OnWindow(kCaption,
                  [&](QWidget* window) {
                      // The frequency and the height are both bad: only the
                      // first is reported.
                      Type(window, {"310", "fifty", "200", "4", "25", "15", "1,0", "0"});
                      // Set before the click, because the message box step reads it while the
                      // click is still running.
                      rejected = EditAt(window, 1);
                      Calculate(window);
                      // The rejected fields kept their 0: the denominator is 0.
                      EXPECT_EQ(BoxTexts(window), (std::vector<QString>{"310", "0", "200", "4",
                                                                        "25", "15", "0", "inf"}));
                      // The focus returns to the first rejected box with its text selected, so the
                      // next figure typed replaces the 0.
                      EXPECT_EQ(window->focusWidget(), rejected);
                      EXPECT_EQ(rejected->selectedText(), QStringLiteral("0"));
                      PressEscape(window);
                  })
        .OnMessageBox([&](QMessageBox* box) {
            ++prompts;
            EXPECT_EQ(box->text(), QStringLiteral("请输入一个数字。"));
            EXPECT_EQ(box->windowTitle(), kCaption);
            EXPECT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->parentWidget(), rejected->window());
            box->buttons().front()->click();
        });
    EXPECT_EQ(Run(script), IDCANCEL);
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(dialog.m_fVoltage, 310.0f);
    EXPECT_EQ(dialog.m_fFrequency, 0.0f);
    EXPECT_EQ(dialog.m_fWaveFactor, 4.0f);
    EXPECT_EQ(dialog.m_fHeight, 0.0f);
}

TEST_F(MainDialog, AFigurePastedWithALineBreakIsReadAsItIsShown) {
    ModalScript script;
    std::vector<QString> prompts;
    script.OnWindow(kCaption, [&](QWidget* window) {
        // The voltage starts at 0, so the first 310 can only have come from the paste.
        Type(window, {"0", "50", "200", "4", "25", "15", "10", "0"});
        QLineEdit* voltage = EditAt(window, 0);
        voltage->setFocus();
        // A spreadsheet's cell, a line copied from a text, two lines.
        for (const QString& copied :
             {QStringLiteral("310\n"), QStringLiteral("310\r\n"), QStringLiteral("310\n50")}) {
            // Without the selection the paste would be added to the 310 of the round before.
            voltage->selectAll();
            QApplication::clipboard()->setText(copied);
            // Sent as a real Ctrl+V, because setText would go past the paste handling. Of the two
            // copied lines the box has to keep the first only, 310 and not 31050.
            QTest::keyClick(voltage, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(voltage->text(), QStringLiteral("310"));
            Calculate(window);
            EXPECT_EQ(voltage->text(), QStringLiteral("310"));
            EXPECT_EQ(EditAt(window, kInputBoxes)->text(), QStringLiteral("77.5"));
        }
        PressEscape(window);
    });
    // A prompt would be a failure; it must not hang the test.
    ModalScript reports;
    // One answer for each of the three rounds. They sit in a script of their own, because Run
    // fails when a step of its script is left over, and here all three should be.
    for (int i = 0; i < 3; ++i) {
        reports.OnMessageBox([&](QMessageBox* box) {
            prompts.push_back(box->text());
            box->buttons().front()->click();
        });
    }
    reports.Start();
    EXPECT_EQ(Run(script), IDCANCEL);
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(prompts.empty()) << prompts.front().toStdString();
    EXPECT_EQ(dialog.m_fVoltage, 310.0f);
}

struct EndingCase {
    const char* name;
    void (*end)(QWidget* window);
};

class EndingTheDialog : public MainDialog, public testing::WithParamInterface<EndingCase> {};

// 999 is a good number, so a voltage still at 0 shows that the boxes were not read, whichever way
// the dialog ended.
TEST_P(EndingTheDialog, EndsWithCancelAndReadsNothing) {
    ModalScript script;
    script.OnWindow(kCaption, [&](QWidget* window) {
        // A bad text would be reported if anything read the boxes.
        Type(window, {"999", "junk"});
        GetParam().end(window);
    });
    // Without this record the last check would pass on a pointer that was null all along.
    theApp.m_pMainWnd = &dialog;
    EXPECT_EQ(Run(script), IDCANCEL);
    EXPECT_EQ(dialog.m_fVoltage, 0.0f);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_btnCalculate.m_hWnd, nullptr);
    // Nothing may reach the destroyed window through the main-window record.
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingTheDialog,
    testing::Values(EndingCase{"Escape", [](QWidget* w) { PressEscape(w); }},
                    EndingCase{
                        "CancelButton",
                        [](QWidget* w) { ButtonWithText(w, QStringLiteral("取消"))->click(); }},
                    EndingCase{"CloseBox", [](QWidget* w) { w->close(); }}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

TEST_F(MainDialog, EveryCommandTheMapNamesIsAControlOfTheTemplate) {
    const DialogTemplate* dialogTemplate =
        AfxFindDialogTemplate(AfxGetResourceHandle(), IDD_ORVELIN_DIALOG);
    ASSERT_NE(dialogTemplate, nullptr);
    for (const AFX_MSGMAP_ENTRY* entry = afx::MessageMapOf<COrvelinDlg>()->lpEntries;
         entry->nSig != AfxSig::end; ++entry) {
        if (entry->nMessage != WM_COMMAND) {
            continue;
        }
        // An entry covers the ids from nID to nLastID, both included, so each id in the range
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

int main(int argc, char** argv) {
    // The MainDialog fixture does not set the module itself, so it has to be in place before the
    // first test looks up a template.
    AfxSetResourceHandle(&g_programResources);
    return guitest::RunAllTests(argc, argv);
}
