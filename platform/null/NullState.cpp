/*
 * Holds the single state that the null backend's calls share, with the checks they run on window
 * pointers. A pointer is looked up in the live set before it is read, so a stale one is reported
 * through Fail and then taken as null. Fail returns only if a handler is installed and itself
 * returns; otherwise the process aborts. Reset clears everything except the handler and the user.
 */
#include "platform/null/NullState.h"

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
    if (TheState().live.count(window) == 0) {
        Fail(std::string(call) + ": a window that is gone");
        return nullptr;
    }
    return window;
}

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
    // Newest first: a dialog's owner outlives it.
    while (!state.dialogs.empty()) {
        // The loop ends only because this takes the dialog out of the list. Handler and user are
        // still in place here, so whatever the dialogs' going sets off can reach them.
        detail::ForgetDialog(state.dialogs.back().get());
    }
    // Moved out first, since the assignment below replaces the whole state.
    FailureHandler failure = std::move(state.failure);
    User user = std::move(state.user);
    state = detail::State();
    state.failure = std::move(failure);
    state.user = std::move(user);
}

void SetUser(User user) {
    TheState().user = std::move(user);
}

// Good for one start: StartSession takes the text and clears it, so the next start succeeds.
void FailNextSession(std::string failure) {
    TheState().sessionFailure = std::move(failure);
}

}  // namespace afx::null
