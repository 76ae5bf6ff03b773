// Every way a dialog's modal run can end, from the buttons and keys to a
// handler that destroys the window under the run. Whatever ends it, DoModal
// returns the dialog's answer, the window is gone afterwards and nothing
// touches it after it has gone (the sanitizer build runs this table too).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Resource.h"
#include "tests/platform/DialogTestSupport.h"
#include "tests/support/GuiTest.h"

namespace {

using platformtest::ControlWidget;
using platformtest::PressKey;

// Runs one table of modal dialogs, each ended in a different way, and checks the answer, the error
// output and that no window remains. A row can install handlers on the dialog and lists the
// windows to expect with an action for each. DoModal blocks, so a script started beforehand
// performs those actions from inside the run. Nested runs share two globals, one for the outer
// dialog and one for the inner answer, which are set anew for every row.
const QString kAboutCaption = QStringLiteral("关于 Orvelin");
const QString kMainCaption = QStringLiteral("Orvelin");
constexpr UINT kMissingTemplate = 999;

// A dialog whose OK handler and initialisation a row chooses.
class CEndingDialog : public CDialog {
public:
    explicit CEndingDialog(UINT templateId) : CDialog(templateId) {}

    std::function<void(CEndingDialog&)> onOk;    // null: the platform's own
    std::function<void(CEndingDialog&)> onInit;  // after the platform's own

    BOOL OnInitDialog() override {
        const BOOL result = CDialog::OnInitDialog();
        if (onInit) {
            // May destroy the window, so nothing after it uses the window; the result to return
            // was saved before the call.
            onInit(*this);
        }
        return result;
    }
    void OnOK() override {
        if (onOk) {
            onOk(*this);
        } else {
            CDialog::OnOK();
        }
    }
};

void Click(CWnd& dialog, int id) {
    // ControlWidget's result is cast because only a button can be clicked. The assertion leaves
    // just this helper on failure, which is enough to avoid the null pointer.
    auto* button = qobject_cast<QAbstractButton*>(ControlWidget(dialog, id));
    ASSERT_NE(button, nullptr) << "no button " << id;
    button->click();
}

// Clicks the OK button of this window, whichever dialog it belongs to.
void ClickOk(QWidget* window) {
    QPushButton* button = guitest::ButtonWithText(window, QStringLiteral("确定"));
    ASSERT_NE(button, nullptr) << "no OK button";
    // The OK handler runs inside this call and may destroy the window, so the button must not be
    // used afterwards.
    button->click();
}

struct Step {
    QString caption;
    // The window is the one that matched the caption; the dialog is always the outer one, even
    // when the step acts on an inner dialog's window.
    std::function<void(QWidget* window, CEndingDialog& dialog)> action;
};

struct Ending {
    const char* description;
    UINT templateId;
    // Installs the handlers before the run starts; empty when the platform's own behaviour is
    // tested.
    std::function<void(CEndingDialog& dialog)> prepare;
    std::vector<Step> steps;
    INT_PTR result;
    std::string report;       // the line the platform writes, or empty for none
    INT_PTR innerResult = 0;  // the answer of a dialog run from a handler
};

// The outer dialog of a nested run, for the inner dialog's handlers.
CEndingDialog* g_outer = nullptr;
// Stays 0 in rows without an inner dialog, which is what the default of innerResult expects.
INT_PTR g_innerResult = 0;

std::vector<Ending> Endings() {
    // Works from the window alone, so the same action also serves an inner dialog.
    const auto clickOk = [](QWidget* w, CEndingDialog&) { ClickOk(w); };
    return {
        {"the OK button", IDD_ABOUTBOX, {}, {{kAboutCaption, clickOk}}, IDOK, ""},
        {"the Enter key",
         IDD_ABOUTBOX,
         {},
         {{kAboutCaption, [](QWidget* w, CEndingDialog&) { PressKey(w, Qt::Key_Return); }}},
         IDOK,
         ""},
        {"the Cancel button",
         IDD_ORVELIN_DIALOG,
         {},
         {{kMainCaption, [](QWidget*, CEndingDialog& d) { Click(d, IDCANCEL); }}},
         IDCANCEL,
         ""},
        {"the Escape key",
         IDD_ABOUTBOX,
         {},
         {{kAboutCaption, [](QWidget* w, CEndingDialog&) { PressKey(w, Qt::Key_Escape); }}},
         IDCANCEL,
         ""},
        {"the window system's close request",
         IDD_ABOUTBOX,
         {},
         {{kAboutCaption, [](QWidget* w, CEndingDialog&) { w->close(); }}},
         IDCANCEL,
         ""},
        {"the close command",
         IDD_ABOUTBOX,
         {},
         {{kAboutCaption,
           [](QWidget*, CEndingDialog& d) { d.SendMessage(WM_SYSCOMMAND, SC_CLOSE); }}},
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
             // The answer given first must survive: destroying alone, as in the row above, returns
             // IDCANCEL, but after EndDialog(IDOK) the run still returns IDOK.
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
             // The inner run happens entirely inside the outer dialog's click. The second step
             // presses Escape in it, so IDCANCEL is stored, and only then does the outer run end
             // with IDOK.
             d.onOk = [](CEndingDialog& self) {
                 CEndingDialog inner(IDD_ORVELIN_DIALOG);
                 g_innerResult = inner.DoModal();
                 self.EndDialog(IDOK);
             };
         },
         {{kAboutCaption, clickOk},
          {kMainCaption, [](QWidget* w, CEndingDialog&) { PressKey(w, Qt::Key_Escape); }}},
         IDOK,
         "",
         IDCANCEL},
        {"another dialog's handler that destroys the dialog under it",
         IDD_ABOUTBOX,
         [](CEndingDialog& d) {
             // Both dialogs have the same caption, so the first step clicks OK in the outer one
             // and the second in the inner one. The inner handler then destroys the outer window
             // while its own run is active. The inner run returns IDOK; the outer, which was never
             // given an answer, returns IDCANCEL.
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

TEST(ModalRun, EveryEndingReturnsTheAnswerAndLeavesNoWindow) {
    for (const Ending& ending : Endings()) {
        SCOPED_TRACE(ending.description);
        CEndingDialog dialog(ending.templateId);
        if (ending.prepare) {
            ending.prepare(dialog);
        }
        g_outer = &dialog;
        g_innerResult = 0;

        // A QPointer turns null when its widget is deleted, so it can be checked after the run.
        // The vector is declared before the script, whose callbacks refer to it, and so outlives
        // it.
        std::vector<QPointer<QWidget>> windows;
        guitest::ModalScript script;
        for (const Step& step : ending.steps) {
            script.OnWindow(step.caption, [&windows, &dialog, step](QWidget* window) {
                // Recorded before the action, which may destroy the window.
                windows.emplace_back(window);
                step.action(window, dialog);
            });
        }
        script.Start();
        testing::internal::CaptureStderr();
        const INT_PTR result = dialog.DoModal();
        const std::string errors = testing::internal::GetCapturedStderr();
        g_outer = nullptr;

        // Fails when an expected window never appeared, which the answer alone might not show.
        EXPECT_TRUE(script.Done()) << script.Pending();
        EXPECT_EQ(result, ending.result);
        EXPECT_EQ(g_innerResult, ending.innerResult);
        EXPECT_EQ(dialog.m_hWnd, nullptr);
        for (const QPointer<QWidget>& window : windows) {
            EXPECT_TRUE(window.isNull()) << "a window outlived its run";
        }
        if (ending.report.empty()) {
            // Looks only for the platform's own prefix, so other output on stderr, such as a
            // message from Qt, does not fail the row.
            EXPECT_EQ(errors.find("orvelin: "), std::string::npos) << errors;
        } else {
            EXPECT_NE(errors.find(ending.report), std::string::npos) << errors;
        }
    }
}

}  // namespace
