// Modal runs: the dialog is shown modal over its owner, and the page's events
// are delivered until the run ends. The program's DoModal stays a plain call
// that returns when the dialog has ended: while it waits for the next event
// the whole call stack is set aside (Asyncify) and the browser runs.

#include "platform/web/WebPage.h"
#include "platform/web/WebWindow.h"
#ifdef ORVELIN_WEB_TEST_HOOKS
#include "platform/web/WebTestHooks.h"
#endif

namespace afx::backend {

namespace web {

void DeliverPageEvent(const PageEvent& next) {
#ifdef ORVELIN_WEB_TEST_HOOKS
    if (TakePostedWorkTurn(next)) {
        return;
    }
#endif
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

void DeliverNextEvent() {
    DeliverPageEvent(NextEvent());
}

}  // namespace web

void RunModal(Window* dialog) {
    if (dialog == nullptr || dialog->modalRunning) {
        return;
    }
    Window* owner = dialog->owner;
    dialog->modalRunning = true;
    dialog->modalEnded = false;
    web::ShowDialogElement(dialog->handle, owner ? owner->handle : 0);
#ifdef ORVELIN_WEB_TEST_HOOKS
    if (const auto& started = web::CurrentTestHooks().modalRunStarted) {
        started(dialog);
    }
#endif
    while (!dialog->modalEnded) {
        web::DeliverNextEvent();
    }
    dialog->modalRunning = false;
    dialog->modalEnded = false;
    web::HideDialogElement(dialog->handle);
}

void ActivateWindow(Window* dialog) {
    if (dialog != nullptr && dialog->parent == nullptr) {
        web::ActivateDialogElement(dialog->handle);
    }
}

void EndModal(Window* dialog) {
    if (dialog != nullptr && dialog->modalRunning) {
        dialog->modalEnded = true;
    }
}

}  // namespace afx::backend
