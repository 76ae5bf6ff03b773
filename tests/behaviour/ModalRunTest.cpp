// Every way a dialog's modal run can end, from the buttons and keys to a
// handler that destroys the window under the run. Whatever ends it, DoModal
// returns the dialog's answer, the window is gone afterwards and nothing
// touches it after it has gone (the sanitizer build runs this table too).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Dialog.h"
#include "resources/Resource.h"
#include "tests/behaviour/BehaviourTest.h"
#include "tests/support/Driver.h"

namespace {

const std::string kAboutCaption = "关于 Orvelin";
const std::string kMainCaption = "Orvelin";
constexpr UINT kMissingTemplate = 999;

// A dialog whose OK handler and initialisation a row chooses.
class CEndingDialog : public CDialog {
public:
    explicit CEndingDialog(UINT templateId) : CDialog(templateId) {}

    std::function<void(CEndingDialog&)> onOk;    // null: the platform's own
    std::function<void(CEndingDialog&)> onInit;  // after the platform's own

    // The platform's own initialisation runs first, so onInit starts from a dialog that is already
    // set up. Its result is kept before the hook runs, because the hook may destroy the window.
    BOOL OnInitDialog() override {
        const BOOL result = CDialog::OnInitDialog();
        if (onInit) {
            onInit(*this);
        }
        return result;
    }
    // A set onOk replaces the platform's handler instead of adding to it: a hook that neither
    // calls EndDialog nor destroys the window leaves the dialog running.
    void OnOK() override {
        if (onOk) {
            onOk(*this);
        } else {
            CDialog::OnOK();
        }
    }
};

// One action for the next dialog with this caption. The action is given the outer dialog of the
// row, even when the step is meant for an inner one.
struct Step {
    std::string caption;
    std::function<void(CEndingDialog& dialog)> action;
};

// One row of the table. prepare sets the hooks before the run, and the steps are queued in the
// order written. innerResult defaults to 0, the value g_innerResult is reset to, so a row without
// an inner dialog also checks that none left an answer.
struct Ending {
    const char* description;
    UINT templateId;
    std::function<void(CEndingDialog& dialog)> prepare;
    std::vector<Step> steps;
    INT_PTR result;
    std::string report;       // the line the platform writes, or empty for none
    INT_PTR innerResult = 0;  // the answer of a dialog run from a handler
};

// The outer dialog of a nested run, for the inner dialog's handlers.
CEndingDialog* g_outer = nullptr;
INT_PTR g_innerResult = 0;

// The handlers read g_outer when they run, not when the rows are built, so the table can be made
// before any dialog exists.
std::vector<Ending> Endings() {
    const auto clickOk = [](CEndingDialog&) { drive::Click(IDOK); };
    return {
        {"the OK button", IDD_ABOUTBOX, {}, {{kAboutCaption, clickOk}}, IDOK, ""},
        {"the Enter key",
         IDD_ABOUTBOX,
         {},
         {{kAboutCaption, [](CEndingDialog&) { drive::Press(drive::Key::Enter); }}},
         IDOK,
         ""},
        {"the Cancel button",
         IDD_ORVELIN_DIALOG,
         {},
         {{kMainCaption, [](CEndingDialog&) { drive::Click(IDCANCEL); }}},
         IDCANCEL,
         ""},
        {"the Escape key",
         IDD_ABOUTBOX,
         {},
         {{kAboutCaption, [](CEndingDialog&) { drive::Press(drive::Key::Escape); }}},
         IDCANCEL,
         ""},
        {"the window system's close request",
         IDD_ABOUTBOX,
         {},
         {{kAboutCaption, [](CEndingDialog&) { drive::CloseBox(); }}},
         IDCANCEL,
         ""},
        {"the close command",
         IDD_ABOUTBOX,
         {},
         {{kAboutCaption, [](CEndingDialog& d) { d.SendMessage(WM_SYSCOMMAND, SC_CLOSE); }}},
         IDCANCEL,
         ""},
        {"a missing template",
         kMissingTemplate,
         {},
         {},
         -1,
         "orvelin: dialog template not found: " + std::to_string(kMissingTemplate) + "\n"},
        {"an OK handler that destroys the window",
         IDD_ABOUTBOX,
         [](CEndingDialog& d) { d.onOk = [](CEndingDialog& self) { self.DestroyWindow(); }; },
         {{kAboutCaption, clickOk}},
         IDCANCEL,
         ""},
        {"an OK handler that ends the run, then destroys the window",
         IDD_ABOUTBOX,
         [](CEndingDialog& d) {
             // EndDialog comes first, so its IDOK is already the answer when the window goes. The
             // row above destroys the window without it and gets IDCANCEL.
             d.onOk = [](CEndingDialog& self) {
                 self.EndDialog(IDOK);
                 self.DestroyWindow();
             };
         },
         {{kAboutCaption, clickOk}},
         IDOK,
         ""},
        {"initialisation that destroys the window",
         IDD_ABOUTBOX,
         [](CEndingDialog& d) { d.onInit = [](CEndingDialog& self) { self.DestroyWindow(); }; },
         {},
         IDCANCEL,
         ""},
        {"an OK handler that opens and ends another dialog",
         IDD_ABOUTBOX,
         [](CEndingDialog& d) {
             // The inner run is nested in the outer OK handler. Escape gives the inner dialog
             // IDCANCEL and the outer one still ends with IDOK, so the differing answers show that
             // the two runs do not mix.
             d.onOk = [](CEndingDialog& self) {
                 CEndingDialog inner(IDD_ORVELIN_DIALOG);
                 g_innerResult = inner.DoModal();
                 self.EndDialog(IDOK);
             };
         },
         {{kAboutCaption, clickOk},
          {kMainCaption, [](CEndingDialog&) { drive::Press(drive::Key::Escape); }}},
         IDOK,
         "",
         IDCANCEL},
        {"another dialog's handler that destroys the dialog under it",
         IDD_ABOUTBOX,
         [](CEndingDialog& d) {
             // Both dialogs have the same caption, so the order of the steps matters: the first
             // click is for the outer dialog and the second for the inner one. The outer handler
             // never calls EndDialog, so its IDCANCEL comes from the destroyed window, while the
             // inner run still gives its own IDOK.
             d.onOk = [](CEndingDialog&) {
                 CEndingDialog inner(IDD_ABOUTBOX);
                 inner.onOk = [](CEndingDialog& self) {
                     g_outer->DestroyWindow();
                     self.EndDialog(IDOK);
                 };
                 g_innerResult = inner.DoModal();
             };
         },
         {{kAboutCaption, clickOk}, {kAboutCaption, clickOk}},
         IDCANCEL,
         "",
         IDOK},
    };
}

using ModalRun = behaviour::BehaviourTest;

TEST_F(ModalRun, EveryEndingReturnsTheAnswerAndLeavesNoWindow) {
    for (const Ending& ending : Endings()) {
        SCOPED_TRACE(ending.description);
        drive::Reset();
        CEndingDialog dialog(ending.templateId);
        if (ending.prepare) {
            ending.prepare(dialog);
        }
        g_outer = &dialog;
        g_innerResult = 0;

        for (const Step& step : ending.steps) {
            // step is copied but the dialog is held by reference: it outlives the run, and the
            // action must work on that very object.
            drive::OnDialog(step.caption, [&dialog, step] { step.action(dialog); });
        }
        testing::internal::CaptureStderr();
        const INT_PTR result = dialog.DoModal();
        const std::string errors = testing::internal::GetCapturedStderr();
        g_outer = nullptr;

        EXPECT_EQ(drive::Unused(), std::vector<std::string>());
        EXPECT_EQ(result, ending.result);
        EXPECT_EQ(g_innerResult, ending.innerResult);
        EXPECT_EQ(dialog.m_hWnd, nullptr);
        EXPECT_EQ(drive::DialogWindows(), 0) << "a window outlived its run";
        // Only lines with the platform's prefix count, so other output on stderr does not fail a
        // row.
        if (ending.report.empty()) {
            EXPECT_EQ(errors.find("orvelin: "), std::string::npos) << errors;
        } else {
            EXPECT_NE(errors.find(ending.report), std::string::npos) << errors;
        }
    }
}

}  // namespace
