#pragma once

// What the Win32 driver's answers (DriverWin32Answers.cpp) and its calls
// (DriverWin32.cpp) share: the windows it serves, and the input it sends as
// a user does.

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "tests/support/Driver.h"

namespace drive {

// The windows this driver serves; the queues and records are DriverQueue.h's.
struct State {
    std::deque<std::function<void()>> posted;
    std::vector<HWND> running;  // dialogs whose steps run, innermost last
    HWND answering = nullptr;   // the box whose answer runs
    // Windows that have had their step or answer (a handle is not used again
    // for another window).
    std::vector<HWND> served;
    std::vector<HWND> servedMenus;
};

State& TheState();

afx::backend::Window* BackendWindow(HWND handle);
std::string OwnerCaptionOf(HWND window);

// Lets the window system deliver what was sent, and what that caused,
// before the step goes on: a user waits to see the result. Runs the
// thread's messages until none is left, as a modal loop does, with the
// dialog manager's keyboard handling for the step's dialog.
void Settle(HWND dialog);

// A key through the window system's input queue, to the focus.
void SendKey(Key key);

// How long input sent through the window system's queue, or what it causes,
// may take to arrive. Only a fault reaches it: a passing run waits for the
// event, and a busy machine's late input is well inside it.
constexpr ULONGLONG kInputLimitMs = 60000;

enum class MouseButton : std::uint8_t { Left, Right };

// A click through the window system's input queue at POINT, for WINDOW (the
// dialog or box it lies in), Settling WINDOW's messages until its button has
// gone down: sent again while the window system drops it on another,
// disabled window (DriverWin32Click.cpp).
void ClickOn(HWND window, POINT point, MouseButton button = MouseButton::Left);
// The hook ClickOn needs, on this thread, from the start of the run.
HHOOK WatchClicks();

// The message that runs what Post queued, in whichever loop takes it.
UINT PostedWorkMessage();

}  // namespace drive
