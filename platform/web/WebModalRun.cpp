// Modal runs: the dialog is shown modal over its owner, and the page's events
// are delivered until the run ends. The program's DoModal stays a plain call
// that returns when the dialog has ended: while it waits for the next event
// the whole call stack is set aside (Asyncify) and the browser runs.

#include <deque>
#include <functional>

#include "platform/web/WebPage.h"
#include "platform/web/WebTestHooks.h"
#include "platform/web/WebWindow.h"

namespace afx::backend {

namespace web {

namespace {

std::deque<std::function<void()>>& PostedWork() {
    static std::deque<std::function<void()>> posted;
    return posted;
}

TestHooks& Hooks() {
    static TestHooks hooks;
    return hooks;
}

// One event of the page to the window it is for, if that window still
// exists; an event for no window is a turn for posted work.
void Deliver(const PageEvent& next) {
    if (next.handle == 0) {
        if (!PostedWork().empty()) {
            const std::function<void()> work = std::move(PostedWork().front());
            PostedWork().pop_front();
            work();
        }
        return;
    }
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

}  // namespace

void DeliverNextEvent() {
    Deliver(NextEvent());
}

void SetTestHooks(TestHooks hooks) {
    Hooks() = std::move(hooks);
}

const TestHooks& CurrentTestHooks() {
    return Hooks();
}

void DeliverReportedEvents() {
    PageEvent next;
    while (TakeReportedEvent(next)) {
        Deliver(next);
    }
}

void PostWork(std::function<void()> work) {
    PostedWork().push_back(std::move(work));
    ReportTurn();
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
    if (const auto& started = web::CurrentTestHooks().modalRunStarted) {
        started(dialog);
    }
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
