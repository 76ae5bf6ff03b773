// Dialogs: built by the window system's dialog manager from an in-memory
// template, their messages reported to the platform as the backend's events.

#include <unordered_map>
#include <utility>

#include "platform/win32/CompiledResources.h"
#include "platform/win32/Window.h"

namespace afx::backend {

namespace {

// What CreateDialogIndirectParamW hands to the dialog procedure with
// WM_INITDIALOG.
struct Creation {
    Window* window = nullptr;
    const DialogTemplate* dialogTemplate = nullptr;
    std::intptr_t param = 0;
};

// The dialogs whose windows the window system destroyed on its own: the
// platform has been told they are gone, and may still hold the pointer
// until its run returns.
std::vector<std::unique_ptr<Window>>& GoneDialogs() {
    static std::vector<std::unique_ptr<Window>> gone;
    return gone;
}

// Our dialogs by their handles: kept apart from the windows' own data, so
// that a handle of any other window (a message box, another program's) is
// never taken for one of ours.
std::unordered_map<HWND, Window*>& Dialogs() {
    static std::unordered_map<HWND, Window*> dialogs;
    return dialogs;
}

Window* DialogOfHandle(HWND handle) {
    const auto found = Dialogs().find(handle);
    return found != Dialogs().end() ? found->second : nullptr;
}

void Report(Window* dialog, const Event& event) {
    afx::Deliver(dialog, event);
}

int FocusedId(Window* dialog) {
    const Window* focus = FocusedControl(dialog);
    return focus ? focus->id : 0;
}

void ReportKey(Window* dialog, DialogKey key) {
    Event event;
    event.kind = EventKind::Key;
    event.key = key;
    event.controlId = FocusedId(dialog);
    Report(dialog, event);
}

// The controls exist once WM_INITDIALOG comes, as children in template order
// (the dialog manager puts each new one at the bottom).
void AdoptControls(Window* dialog, const DialogTemplate& dialogTemplate) {
    std::size_t index = 0;
    for (HWND child = GetWindow(dialog->handle, GW_CHILD);
         child != nullptr && index < dialogTemplate.items.size();
         child = GetWindow(child, GW_HWNDNEXT), ++index) {
        const DialogItemTemplate& item = dialogTemplate.items[index];
        auto control = std::make_unique<Window>();
        control->handle = child;
        control->dialog = dialog;
        control->id = item.id;
        control->windowClass = item.windowClass;
        if (item.windowClass == kEditClassOrdinal) {
            // Wine's default limit cuts a pasted text at 30,000 characters,
            // and cuts it silently: a long paste would be read as another
            // number. The box holds whatever it is given.
            SendMessageW(child, EM_SETLIMITTEXT, 0, 0);
        }
        dialog->controls.push_back(std::move(control));
    }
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

INT_PTR CALLBACK DialogProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* creation = reinterpret_cast<Creation*>(lParam);
        Window* dialog = creation->window;
        dialog->handle = handle;
        Dialogs()[handle] = dialog;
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
            Event event;
            event.kind = EventKind::ContextMenu;
            if (lParam == -1) {
                POINT corner{0, 0};
                ClientToScreen(handle, &corner);
                event.point = {corner.x, corner.y};
            } else {
                event.point = {static_cast<short>(LOWORD(lParam)),
                               static_cast<short>(HIWORD(lParam))};
            }
            Report(dialog, event);
            return TRUE;
        }
        case WM_PAINT:
            return Paint(dialog);
        case WM_NCDESTROY:
            Dialogs().erase(handle);
            if (!dialog->freeing) {
                DialogDestroyed(dialog);
                // Kept until the session ends: the platform's run may still
                // hold it.
                for (auto& owned : GoneDialogs()) {
                    if (owned.get() == dialog) {
                        return FALSE;
                    }
                }
                GoneDialogs().emplace_back(dialog);
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

Window* WindowOfHandle(HWND handle) {
    if (handle == nullptr) {
        return nullptr;
    }
    if (Window* dialog = DialogOfHandle(handle); dialog != nullptr && dialog->handle == handle) {
        return dialog;
    }
    HWND parent = GetParent(handle);
    Window* dialog = parent ? DialogOfHandle(parent) : nullptr;
    if (dialog == nullptr || dialog->handle != parent) {
        return nullptr;
    }
    for (const auto& control : dialog->controls) {
        if (control->handle == handle) {
            return control.get();
        }
    }
    return nullptr;
}

Window* OpenDialog(const DialogTemplate& dialogTemplate, Window* owner, std::intptr_t param) {
    // Built hidden whatever the template says: the run shows it.
    const std::vector<std::uint16_t> words = win32::HiddenDialogTemplate(dialogTemplate);

    auto window = std::make_unique<Window>();
    Creation creation{window.get(), &dialogTemplate, param};
    HWND handle = CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()),
        owner ? owner->handle : nullptr, DialogProcedure, reinterpret_cast<LPARAM>(&creation));
    if (handle == nullptr) {
        if (window->handle != nullptr) {
            // Created and destroyed again during its creation: the platform
            // has let go of it (WM_NCDESTROY), and it is kept as gone.
            window.release();
        }
        return nullptr;
    }
    return window.release();
}

Window* ControlAt(Window* dialog, std::size_t index) {
    if (dialog == nullptr || dialog->dialog != nullptr || index >= dialog->controls.size()) {
        return nullptr;
    }
    return dialog->controls[index].get();
}

void FreeWindow(Window* dialog) {
    if (dialog == nullptr || dialog->dialog != nullptr) {
        return;
    }
    if (dialog->modalRunning) {
        // Not while the run on the stack still uses the window (the platform
        // never asks so): the run ends, and the window stays for the caller
        // of RunModal to free.
        EndModal(dialog);
        return;
    }
    for (auto& gone : GoneDialogs()) {
        if (gone.get() == dialog) {
            std::swap(gone, GoneDialogs().back());
            GoneDialogs().pop_back();
            return;
        }
    }
    std::unique_ptr<Window> owned(dialog);
    owned->freeing = true;
    for (const auto& control : owned->controls) {
        afx::WindowGone(control.get());
    }
    afx::WindowGone(owned.get());
    if (owned->handle != nullptr) {
        DestroyWindow(owned->handle);
    }
}

void FreeGoneDialogs() {
    GoneDialogs().clear();
}

}  // namespace afx::backend
