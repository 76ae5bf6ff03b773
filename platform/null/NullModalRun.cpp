// Modal runs: the user takes each over once it has begun. A run that would
// wait with no user, or that the user left going, fails and ends instead.

#include "platform/Backend.h"
#include "platform/null/NullModalOver.h"
#include "platform/null/NullState.h"

namespace afx::backend {

using null::detail::ExistingDialog;
using null::detail::Fail;
using null::detail::Quoted;
using null::detail::TheState;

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
        if (!state.user.modalRun) {
            Fail("the modal run of " + Quoted(dialog) + " waits with no user to answer it");
        } else {
            state.user.modalRun(dialog);
            if (!dialog->modalEnded) {
                Fail("the modal run of " + Quoted(dialog) + " was left going by its user");
            }
        }
        state.running.pop_back();
        dialog->modalRunning = false;
        dialog->modalEnded = false;
        dialog->shown = false;
    }
}

void EndModal(Window* dialog) {
    dialog = ExistingDialog(dialog, "EndModal");
    if (dialog != nullptr && dialog->modalRunning) {
        dialog->modalEnded = true;
    }
}

}  // namespace afx::backend
