// Dialogs built from templates, and their end.

#include <algorithm>

#include "platform/Backend.h"
#include "platform/null/NullState.h"

namespace afx::backend {

using null::detail::Existing;
using null::detail::ExistingDialog;
using null::detail::Fail;
using null::detail::Quoted;
using null::detail::TheState;

namespace {

// The null backend's dialog units: two pixels each way, the same for every
// font, so that sizes are known to the tests.
constexpr int kPixelsPerDialogUnit = 2;

}  // namespace

}  // namespace afx::backend

namespace afx::null::detail {

void ForgetDialog(Window* dialog) {
    null::detail::State& state = TheState();
    for (const auto& control : dialog->controls) {
        state.live.erase(control.get());
        afx::WindowGone(control.get());
    }
    state.live.erase(dialog);
    afx::WindowGone(dialog);
    if (state.active == dialog) {
        state.active = dialog->owner;
    }
    for (const auto& other : state.dialogs) {
        if (other->owner == dialog) {
            other->owner = nullptr;
        }
    }
    auto& dialogs = state.dialogs;
    dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(),
                                 [dialog](const auto& kept) { return kept.get() == dialog; }),
                  dialogs.end());
}

}  // namespace afx::null::detail

namespace afx::backend {

Window* OpenDialog(const DialogTemplate& dialogTemplate, Window* owner, std::intptr_t param) {
    null::detail::State& state = TheState();
    if (owner != nullptr && (owner = Existing(owner, "OpenDialog")) != nullptr &&
        owner->IsControl()) {
        owner = owner->dialog;
    }
    auto dialog = std::make_unique<Window>();
    dialog->owner = owner;
    dialog->style = dialogTemplate.style;
    dialog->text = dialogTemplate.caption ? dialogTemplate.caption : "";
    dialog->clientSize = {dialogTemplate.cx * kPixelsPerDialogUnit,
                          dialogTemplate.cy * kPixelsPerDialogUnit};
    for (const auto& item : dialogTemplate.items) {
        auto control = std::make_unique<Window>();
        control->dialog = dialog.get();
        control->id = item.id;
        control->windowClass = item.windowClass;
        control->style = item.style;
        control->text = item.text ? item.text : "";
        dialog->controls.push_back(std::move(control));
    }
    Window* opened = dialog.get();
    state.live.insert(opened);
    for (const auto& control : opened->controls) {
        state.live.insert(control.get());
    }
    state.dialogs.push_back(std::move(dialog));

    Event init;
    init.kind = EventKind::Init;
    init.param = param;
    afx::Deliver(opened, init);
    return opened;
}

Window* ControlAt(Window* dialog, std::size_t index) {
    dialog = Existing(dialog, "ControlAt");
    if (dialog == nullptr || dialog->IsControl() || index >= dialog->controls.size()) {
        return nullptr;
    }
    return dialog->controls[index].get();
}

void FreeWindow(Window* dialog) {
    dialog = Existing(dialog, "FreeWindow");
    if (dialog == nullptr || dialog->IsControl()) {
        return;
    }
    if (dialog->modalRunning) {
        // Portable code ends the run and frees the dialog once RunModal has
        // returned. Asked all the same, the run ends, as on the other
        // backends, and the dialog stays for the caller of RunModal.
        Fail("FreeWindow: the modal run of " + Quoted(dialog) + " still runs");
        dialog->modalEnded = true;
        return;
    }
    null::detail::ForgetDialog(dialog);
}

}  // namespace afx::backend
