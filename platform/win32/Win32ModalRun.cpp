// The modal run of a dialog: a loop of our own around the dialog manager's
// keyboard handling, as the window system's own modal dialogs run.

#include "platform/win32/Win32Window.h"

namespace afx::backend {

void RunModal(Window* dialog) {
    if (dialog == nullptr || dialog->dialog != nullptr || dialog->handle == nullptr ||
        dialog->modalRunning) {
        return;
    }
    HWND handle = dialog->handle;
    HWND owner = GetWindow(handle, GW_OWNER);
    const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
    if (ownerWasEnabled) {
        EnableWindow(owner, FALSE);
    }
    dialog->modalRunning = true;
    ShowWindow(handle, SW_SHOWNORMAL);
    SetForegroundWindow(handle);

    bool quit = false;
    WPARAM quitStatus = 0;
    MSG message;
    while (!dialog->endRequested && dialog->handle != nullptr) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            quit = true;
            quitStatus = message.wParam;
            break;
        }
        if (got < 0) {
            break;
        }
        if (!IsDialogMessageW(handle, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    dialog->modalRunning = false;
    dialog->endRequested = false;

    // The owner is enabled before the dialog hides, so that activation goes
    // back to it and not to another program's window.
    if (ownerWasEnabled) {
        EnableWindow(owner, TRUE);
    }
    if (dialog->handle != nullptr) {
        ShowWindow(handle, SW_HIDE);
    }
    // The quit request was meant for the loop outside this one.
    if (quit) {
        PostQuitMessage(static_cast<int>(quitStatus));
    }
}

void EndModal(Window* dialog) {
    if (dialog == nullptr || !dialog->modalRunning) {
        return;
    }
    dialog->endRequested = true;
    // Wakes the loop if it waits for a message.
    if (dialog->handle != nullptr) {
        PostMessageW(dialog->handle, WM_NULL, 0, 0);
    }
}

}  // namespace afx::backend
