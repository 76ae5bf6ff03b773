// Modal runs: the dialog is shown modal over its owner, and the page's events
// are delivered until the run ends. The program's DoModal stays a plain call
// that returns when the dialog has ended: while it waits for the next event
// the whole call stack is set aside (Asyncify) and the browser runs.

#include "platform/web/Page.h"
#include "platform/web/Window.h"

namespace afx::backend {

namespace web {

// Delivers one event of the page to the window it is for, if that window
// still exists.
void DeliverNextEvent() {
    const PageEvent next = NextEvent();
    Window* window = WindowOfHandle(next.handle);
    if (window == nullptr) {
        return;
    }
    Event event;
    event.kind = next.kind;
    event.controlId = next.controlId;
    event.key = next.key;
    event.point = next.point;
    afx::Deliver(window, event);
}

namespace {

// After a modal window: its owner takes input again and the control that had
// the focus there has it again.
void GiveBackFocus(Window* owner, Window* focus) {
    if (owner != nullptr && focus != nullptr && WindowOfHandle(focus->handle) == focus) {
        FocusElement(focus->handle);
    }
}

}  // namespace

}  // namespace web

void RunModal(Window* dialog) {
    if (dialog == nullptr || dialog->modalRunning) {
        return;
    }
    Window* owner = dialog->owner;
    Window* ownerFocus = FocusedControl(owner);
    dialog->modalRunning = true;
    dialog->modalEnded = false;
    web::ShowDialogElement(dialog->handle, owner ? owner->handle : 0);
    while (!dialog->modalEnded) {
        web::DeliverNextEvent();
    }
    dialog->modalRunning = false;
    dialog->modalEnded = false;
    web::HideDialogElement(dialog->handle);
    web::GiveBackFocus(owner, ownerFocus);
}

void EndModal(Window* dialog) {
    if (dialog != nullptr && dialog->modalRunning) {
        dialog->modalEnded = true;
    }
}

}  // namespace afx::backend
