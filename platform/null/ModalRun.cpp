// Modal runs: each takes its steps from the queue the test filled. A run
// that would wait with no step for it fails and ends instead.

#include "platform/Backend.h"
#include "platform/null/ModalOver.h"
#include "platform/null/State.h"

namespace afx::backend {

using null::detail::ExistingDialog;
using null::detail::Fail;
using null::detail::Quoted;
using null::detail::TheState;

namespace {

// The next step, if it is for this dialog; otherwise reports why the run
// cannot go on and returns an empty step.
null::ModalStep NextStepFor(Window* dialog) {
    auto& steps = TheState().modalSteps;
    if (steps.empty()) {
        Fail("the modal run of " + Quoted(dialog) + " waits with no step queued");
        return {};
    }
    if (!steps.front().caption.empty() && steps.front().caption != dialog->text) {
        Fail("the modal run of " + Quoted(dialog) + " waits, but the next step is for \"" +
             steps.front().caption + "\"");
        return {};
    }
    null::ModalStep step = std::move(steps.front().step);
    steps.pop_front();
    if (!step) {
        step = [](Window*) {};
    }
    return step;
}

}  // namespace

void RunModal(Window* dialog) {
    dialog = ExistingDialog(dialog, "RunModal");
    if (dialog == nullptr) {
        return;
    }
    null::detail::State& state = TheState();
    if (dialog->modalRunning) {
        Fail("RunModal: the modal run of " + Quoted(dialog) + " already runs");
        return;
    }
    {
        null::detail::ModalOver over(dialog->owner);
        dialog->shown = true;
        dialog->modalRunning = true;
        dialog->modalEnded = false;
        state.running.push_back(dialog);
        state.active = dialog;
        state.modalRuns.push_back(dialog->text);
        while (!dialog->modalEnded) {
            null::ModalStep step = NextStepFor(dialog);
            if (!step) {
                break;
            }
            step(dialog);
        }
        state.running.pop_back();
        dialog->modalRunning = false;
        dialog->modalEnded = false;
        dialog->shown = false;
    }
    if (dialog->freeAfterRun) {
        null::detail::ForgetDialog(dialog);
    }
}

void EndModal(Window* dialog) {
    dialog = ExistingDialog(dialog, "EndModal");
    if (dialog != nullptr && dialog->modalRunning) {
        dialog->modalEnded = true;
    }
}

}  // namespace afx::backend
