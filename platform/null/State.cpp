/*
 * Keeps the single state, checks window pointers against it and reports misuse. Answers are queued
 * in the state ahead of time, and Unused lists those that are still waiting. Fail hands its text
 * to the handler if one is set and otherwise aborts, so the checks return null after it for the
 * case where the handler returns.
 */
#include "platform/null/State.h"

#include <cstdio>
#include <cstdlib>

namespace afx::null::detail {

State& TheState() {
    static State state;
    return state;
}

void Fail(const std::string& what) {
    const FailureHandler& handler = TheState().failure;
    if (handler) {
        handler(what);
        return;
    }
    std::fprintf(stderr, "null backend: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

Window* Existing(Window* window, const char* call) {
    if (window == nullptr) {
        return nullptr;
    }
    // Looks up the address alone, without reading through the pointer, which may belong to a
    // window already destroyed.
    if (TheState().live.count(window) == 0) {
        Fail(std::string(call) + ": a window that is gone");
        return nullptr;
    }
    return window;
}

// IsControl reads the window, so it may run only after Existing has found it alive.
Window* ExistingDialog(Window* window, const char* call) {
    window = Existing(window, call);
    if (window != nullptr && window->IsControl()) {
        Fail(std::string(call) + ": a control where a dialog belongs");
        return nullptr;
    }
    return window;
}

Window* OwnerDialog(Window* owner, const char* call) {
    owner = Existing(owner, call);
    // A control gives way to its dialog; a dialog or null passes through as it is.
    return owner != nullptr && owner->IsControl() ? owner->dialog : owner;
}

std::string Quoted(const Window* dialog) {
    return dialog == nullptr ? std::string("no dialog") : "\"" + dialog->text + "\"";
}

}  // namespace afx::null::detail

namespace afx::null {

using detail::TheState;

void SetFailureHandler(FailureHandler handler) {
    TheState().failure = std::move(handler);
}

void Reset() {
    detail::State& state = TheState();
    // The handler is the one thing carried over; queued steps and answers are dropped, so call
    // Unused before Reset to learn of them.
    FailureHandler failure = std::move(state.failure);
    state = detail::State();
    state.failure = std::move(failure);
}

// Empty when everything queued was used. Modal steps get a line each, as each names its dialog;
// the other queues get one line with their count, so two steps left give "2 event loop step(s)".
std::vector<std::string> Unused() {
    const detail::State& state = TheState();
    std::vector<std::string> unused;
    for (const detail::QueuedStep& step : state.modalSteps) {
        unused.push_back("a modal step for " + (step.caption.empty() ? std::string("any dialog")
                                                                     : "\"" + step.caption + "\""));
    }
    if (!state.eventLoopSteps.empty()) {
        unused.push_back(std::to_string(state.eventLoopSteps.size()) + " event loop step(s)");
    }
    if (!state.messageAnswers.empty()) {
        unused.push_back(std::to_string(state.messageAnswers.size()) + " message box answer(s)");
    }
    if (!state.popupAnswers.empty()) {
        unused.push_back(std::to_string(state.popupAnswers.size()) + " popup menu answer(s)");
    }
    if (state.sessionFailure) {
        unused.push_back("a session failure");
    }
    return unused;
}

}  // namespace afx::null
