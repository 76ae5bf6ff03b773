// The session and the event loop of a window system that has no events of
// its own: each turn of the loop is the user's.

#include "platform/Backend.h"
#include "platform/null/NullState.h"

namespace afx::backend {

using null::detail::Fail;
using null::detail::TheState;

bool StartSession(const char*, std::string& failure) {
    null::detail::State& state = TheState();
    if (state.sessionFailure) {
        failure = std::move(*state.sessionFailure);
        state.sessionFailure.reset();
        return false;
    }
    state.sessionOpen = true;
    return true;
}

void EndSession() {
    null::detail::State& state = TheState();
    if (!state.dialogs.empty()) {
        Fail("EndSession: " + std::to_string(state.dialogs.size()) + " window(s) still exist");
    }
    state.sessionOpen = false;
}

int RunEventLoop() {
    null::detail::State& state = TheState();
    if (state.eventLoopRunning) {
        Fail("RunEventLoop: the event loop already runs");
        return -1;
    }
    state.eventLoopRunning = true;
    while (!state.quitRequested) {
        if (!state.user.eventLoopTurn || !state.user.eventLoopTurn()) {
            Fail("the event loop waits with nothing left for it to do");
            state.quitRequested = true;
            state.quitStatus = -1;
            break;
        }
    }
    state.eventLoopRunning = false;
    state.quitRequested = false;
    return state.quitStatus;
}

// Quitting before the loop runs ends the loop as soon as it starts, as a
// quit message posted beforehand would.
void QuitEventLoop(int status) {
    TheState().quitRequested = true;
    TheState().quitStatus = status;
}

}  // namespace afx::backend
