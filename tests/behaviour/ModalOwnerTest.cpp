// A message box belongs to the innermost modal window that runs, and once it
// has closed, however the user closed it, that window takes the keys again
// with its focus where it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Orvelin.h"
#include "dialogs/OrvelinDlg.h"
#include "tests/behaviour/BehaviourTest.h"
#include "tests/behaviour/MainDialogBoxes.h"
#include "tests/support/Driver.h"

namespace {

using drive::BoxClosing;
using drive::Key;

const std::string& kCaption = behaviour::kMainCaption;
const std::string kAboutCaption = "关于 Orvelin";
const std::string kNoHelpFile = "本程序没有帮助文件。";

struct ClosingCase {
    const char* name;
    BoxClosing closing;

    friend void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }
};

class AMessageBox : public behaviour::BehaviourTest,
                    public testing::WithParamInterface<ClosingCase> {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        if (behaviour::kInABrowser && GetParam().closing == BoxClosing::AltF4) {
            GTEST_SKIP() << behaviour::kBrowserKeepsAltF4;
        }
        AfxGetApp()->InitApplication();
        theApp.m_pMainWnd = &dialog;
    }

    // The next box is the help-file message, seen to belong to the window
    // with this caption, and closed the row's way.
    void AnswerHelpFileMessage(const std::string& ownerCaption) {
        drive::AnswerNextMessageBox(
            [ownerCaption](const drive::MessageBoxRecord& box) {
                EXPECT_EQ(box.text, kNoHelpFile);
                EXPECT_EQ(box.ownerCaption, ownerCaption);
            },
            GetParam().closing);
    }

    COrvelinDlg dialog;
};

// F1 in the About box, over the main dialog: the box is the About box's, and
// the About box then answers Enter (its 确定) and Escape as before.
TEST_P(AMessageBox, InTheAboutBoxBelongsToItAndGivesItBackTheKeys) {
    const struct {
        Key key;
        const char* name;
    } lastKeys[] = {{Key::Enter, "then Enter"}, {Key::Escape, "then Escape"}};
    for (const auto& last : lastKeys) {
        SCOPED_TRACE(last.name);
        drive::Reset();
        drive::OnDialog(kCaption, [&] {
            dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
            // The main dialog takes the keys again too.
            drive::Press(Key::Escape);
        });
        AnswerHelpFileMessage(kAboutCaption);
        bool endedByTheKey = false;
        drive::OnDialog(kAboutCaption, [&] {
            drive::Press(Key::F1);
            ASSERT_TRUE(drive::Running());
            EXPECT_TRUE(drive::Active()) << "the About box is active again";
            EXPECT_EQ(drive::FocusedId(), IDOK);
            drive::Press(last.key);
            endedByTheKey = !drive::Running();
            if (!endedByTheKey) {
                drive::CloseBox();
            }
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_TRUE(endedByTheKey) << "the key did not close the About box";
        EXPECT_EQ(drive::MessageBoxes().size(), 1u);
        EXPECT_EQ(drive::Unused(), std::vector<std::string>());
    }
}

// F1 in an edit box of the main dialog: the box is the main dialog's, and
// afterwards the edit box has the focus again and the dialog takes the keys.
TEST_P(AMessageBox, InTheMainDialogGivesTheFocusBackToTheControlThatHadIt) {
    AnswerHelpFileMessage(kCaption);
    EXPECT_EQ(behaviour::RunDialog(dialog, kCaption,
                                   [] {
                                       drive::Focus(IDC_OUTER_DIAMETER);
                                       drive::Press(Key::F1);
                                       EXPECT_TRUE(drive::Active());
                                       EXPECT_EQ(drive::FocusedId(), IDC_OUTER_DIAMETER);
                                       drive::Press(Key::Escape);
                                   }),
              IDCANCEL);
    EXPECT_EQ(drive::MessageBoxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ClosedBy, AMessageBox,
                         testing::Values(ClosingCase{"ItsButton", BoxClosing::Button},
                                         ClosingCase{"Enter", BoxClosing::Enter},
                                         ClosingCase{"Escape", BoxClosing::Escape},
                                         ClosingCase{"AltF4", BoxClosing::AltF4},
                                         ClosingCase{"ItsCloseBox", BoxClosing::CloseBox}),
                         [](const testing::TestParamInfo<ClosingCase>& info) {
                             return info.param.name;
                         });

}  // namespace
