#pragma once

// The null backend's one window system: every window and record.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/null/NullBackend.h"
#include "platform/null/NullWindow.h"

namespace afx::null::detail {

struct State {
    FailureHandler failure;
    User user;

    bool sessionOpen = false;
    std::optional<std::string> sessionFailure;
    bool eventLoopRunning = false;
    bool quitRequested = false;
    int quitStatus = 0;

    std::vector<std::unique_ptr<Window>> dialogs;  // oldest first
    std::unordered_set<const Window*> live;        // dialogs and their controls
    std::vector<Window*> running;                  // modal runs, innermost last
    Window* active = nullptr;

    std::vector<ShownMessage> messages;
    std::vector<ShownPopup> popups;
    std::vector<PaintOperation> paintOperations;
    std::vector<SystemCommandCall> systemCommands;
    std::vector<std::string> modalRuns;

    // The screen: its work area, and whether a window manager places windows.
    backend::ScreenRect workArea{0, 0, 1280, 1024};
    bool windowManagerPlaces = false;
    bool windowsMove = true;
};

State& TheState();

// Reports a misuse or a wait with no user to answer it.
void Fail(const std::string& what);

// The window if it exists; null for null. A window that is gone is reported
// (the call names the operation) and taken as null.
Window* Existing(Window* window, const char* call);
// As Existing, and a dialog: a control is reported and taken as null.
Window* ExistingDialog(Window* window, const char* call);

// The dialog a message box or popup menu belongs to: a control's is its
// dialog's.
Window* OwnerDialog(Window* owner, const char* call);

// Calls WindowGone for each control of a dialog and then for the dialog,
// and forgets them all.
void ForgetDialog(Window* dialog);

// A dialog's caption, quoted, for the lines that Fail reports.
std::string Quoted(const Window* dialog);

}  // namespace afx::null::detail
