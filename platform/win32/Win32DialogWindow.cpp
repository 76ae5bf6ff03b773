// The dialog procedure: a dialog's messages reported to the platform as the
// backend's events.

#include "platform/win32/Win32DialogWindow.h"

#include <utility>

#include "platform/win32/Win32WindowRegistry.h"

namespace afx::backend {

namespace {

void Report(Window* dialog, const Event& event) {
    afx::Deliver(dialog, event);
}

int FocusedId(Window* dialog) {
    const Window* focus = FocusedControl(dialog);
    return focus ? focus->id : 0;
}

void ReportKey(Window* dialog, DialogKey key, Point point = {}) {
    Event event;
    event.kind = EventKind::Key;
    event.key = key;
    event.controlId = FocusedId(dialog);
    event.point = point;
    Report(dialog, event);
}

// The window system destroyed the dialog (not FreeWindow): the platform
// lets go of it, and a run of it ends.
void DialogDestroyed(Window* dialog) {
    for (const auto& control : dialog->controls) {
        afx::WindowGone(control.get());
        control->handle = nullptr;
    }
    afx::WindowGone(dialog);
    dialog->handle = nullptr;
    dialog->endRequested = true;
}

bool IsClientPoint(HWND handle, LPARAM lParam) {
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (lParam == -1) {
        return true;  // from the keyboard
    }
    ScreenToClient(handle, &point);
    RECT client;
    GetClientRect(handle, &client);
    return PtInRect(&client, point) != FALSE;
}

BOOL Command(Window* dialog, WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (lParam == 0) {
        // From the dialog manager, for a key it handles without a button
        // of that identifier to press.
        if (id == IDCANCEL) {
            ReportKey(dialog, DialogKey::Escape);
            return TRUE;
        }
        if (id == IDOK) {
            ReportKey(dialog, DialogKey::Enter);
            return TRUE;
        }
        return FALSE;
    }
    if (HIWORD(wParam) != BN_CLICKED) {
        return FALSE;  // the edit boxes' notifications: nothing to report
    }
    Event event;
    event.kind = EventKind::Clicked;
    event.controlId = static_cast<short>(id);
    Report(dialog, event);
    return TRUE;
}

BOOL Paint(Window* dialog) {
    dialog->paintTarget = dialog->handle;
    dialog->paintedDefault = false;
    dialog->paintedOwn = false;
    Event event;
    event.kind = EventKind::Paint;
    Report(dialog, event);
    dialog->paintTarget = nullptr;
    if (dialog->paintedDefault && !dialog->paintedOwn) {
        return FALSE;  // the dialog manager paints
    }
    if (!dialog->paintedOwn && dialog->handle != nullptr) {
        ValidateRect(dialog->handle, nullptr);  // painted nothing: nothing is left to paint
    }
    return TRUE;
}

}  // namespace

INT_PTR CALLBACK DialogProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* creation = reinterpret_cast<DialogCreation*>(lParam);
        Window* dialog = creation->window.get();
        dialog->handle = handle;
        KeepOpenDialog(std::move(creation->window));
        AdoptControls(dialog, *creation->dialogTemplate);
        Event init;
        init.kind = EventKind::Init;
        init.param = creation->param;
        // The platform has given the default focus during the delivery:
        // FALSE, so that the dialog manager does not give it again.
        afx::Deliver(dialog, init);
        return FALSE;
    }
    Window* dialog = DialogOfHandle(handle);
    if (dialog == nullptr) {
        return FALSE;
    }
    switch (message) {
        case WM_COMMAND:
            return Command(dialog, wParam, lParam);
        case WM_SYSCOMMAND: {
            Event event;
            event.kind = EventKind::SystemCommand;
            event.command = static_cast<std::uint32_t>(wParam);
            event.param = lParam;
            Report(dialog, event);
            SetWindowLongPtrW(handle, DWLP_MSGRESULT, 0);
            return TRUE;
        }
        case WM_CLOSE: {
            Event event;
            event.kind = EventKind::CloseRequest;
            Report(dialog, event);
            return TRUE;
        }
        case WM_HELP:
            ReportKey(dialog, DialogKey::Help);
            return TRUE;
        case WM_CONTEXTMENU: {
            if (!IsClientPoint(handle, lParam)) {
                return FALSE;  // the caption's menu is the window system's
            }
            if (lParam == -1) {
                // Shift+F10 or the Menu key, which no control took for a
                // menu of its own (an edit box does).
                POINT corner{0, 0};
                ClientToScreen(handle, &corner);
                ReportKey(dialog, DialogKey::ContextMenu, {corner.x, corner.y});
                return TRUE;
            }
            Event event;
            event.kind = EventKind::ContextMenu;
            event.point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            Report(dialog, event);
            return TRUE;
        }
        case WM_PAINT:
            return Paint(dialog);
        case WM_NCDESTROY: {
            // The last message: a dialog that FreeWindow destroys is freed
            // here; one the window system destroyed on its own is kept
            // until the session ends, as the platform's run may still hold
            // it.
            std::unique_ptr<Window> owned = TakeOpenDialog(handle);
            if (!owned->freeing) {
                DialogDestroyed(owned.get());
                KeepGoneDialog(std::move(owned));
            }
            return FALSE;
        }
        default:
            return FALSE;
    }
}

}  // namespace afx::backend
