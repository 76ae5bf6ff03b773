#pragma once

// Driver.h on the Win32 backend, for the window tests that check what only
// the system's own windows show: the handle of the running dialog and of the
// message box being answered, and Driver.h's queueing calls with steps that
// get them. The steps and answers go into the one queue every driver uses.
// A step acts as a user does, through the window system's input queue.

#include <windows.h>

#include <functional>
#include <string>

#include "tests/support/Driver.h"

namespace drive::win32 {

// Inside a step: the running dialog.
HWND Window();
// Inside an answer's whileShown: the box.
HWND Box();
// Lets the window system deliver the input the step sent, and what that
// caused (a box it opened is answered meanwhile), with the dialog manager's
// keys for the running dialog.
void Settle();

// OnDialog and OnEveryDialog, with a step that gets the dialog. OnDialog's
// step is followed by Settle; OnEveryDialog's may leave its dialog running,
// to be ended by what it sent.
void OnDialog(const std::string& caption, std::function<void(HWND window)> step);
void OnEveryDialog(const std::string& caption, std::function<void(HWND window)> step);
// The next message box is the step's to see and to close; still open after
// the input it sent has been delivered, it is closed with its button, and
// the test fails.
void OnMessageBox(std::function<void(HWND box)> step);

}  // namespace drive::win32
