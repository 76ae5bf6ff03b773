#pragma once

// What a backend does once it has built a dialog's window and controls (or a
// message box it draws): the init event, as the window system sends
// WM_INITDIALOG during creation; the controls by their index, in template
// order, for ControlAt; and at the end, what tells the core they have gone.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/Backend.h"

namespace afx::backend {

inline void DeliverInit(Window* dialog, std::intptr_t param) {
    Event init;
    init.kind = EventKind::Init;
    init.param = param;
    afx::Deliver(dialog, init);
}

// The end of OpenDialog: the dialog, built, is the window system's from now
// on, and gets its Init before OpenDialog returns it.
inline Window* HandOverOpened(std::unique_ptr<Window> dialog, std::intptr_t param) {
    Window* opened = dialog.release();
    DeliverInit(opened, param);
    return opened;
}

// ControlAt for a backend whose Window holds its controls in `children`, as
// owning pointers in template order (Window is complete where it is used).
template <typename DialogWindow>
DialogWindow* ChildAt(DialogWindow* dialog, std::size_t index) {
    if (dialog == nullptr || index >= dialog->children.size()) {
        return nullptr;
    }
    return dialog->children[index].get();
}

// The end of FreeWindow: WindowGone for each control, then for the dialog.
template <typename DialogWindow>
void ReportGone(DialogWindow* dialog) {
    for (const auto& control : dialog->children) {
        afx::WindowGone(control.get());
    }
    afx::WindowGone(dialog);
}

}  // namespace afx::backend
