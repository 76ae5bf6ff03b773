// Dialogs: built by the window system's dialog manager from an in-memory
// template; freed with their windows.

#include "platform/win32/Win32CompiledResources.h"
#include "platform/win32/Win32DialogWindow.h"
#include "platform/win32/Win32WindowRegistry.h"

namespace afx::backend {

Window* OpenDialog(const DialogTemplate& dialogTemplate, Window* owner, std::intptr_t param) {
    // Built hidden whatever the template says: the run shows it.
    const std::vector<std::uint16_t> words = win32::HiddenDialogTemplate(dialogTemplate);

    DialogCreation creation{std::make_unique<Window>(), &dialogTemplate, param};
    Window* window = creation.window.get();
    HWND handle = CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()),
        owner ? owner->handle : nullptr, DialogProcedure, reinterpret_cast<LPARAM>(&creation));
    if (handle == nullptr) {
        // Either it never came to WM_INITDIALOG, and the creation frees it
        // here; or it was created and destroyed again during its creation:
        // the platform has let go of it (WM_NCDESTROY), and it is kept as
        // gone.
        return nullptr;
    }
    return window;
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
    if (FreeGoneDialog(dialog)) {
        return;
    }
    dialog->freeing = true;
    for (const auto& control : dialog->controls) {
        afx::WindowGone(control.get());
    }
    afx::WindowGone(dialog);
    // The open dialogs free the Window as its window is destroyed
    // (WM_NCDESTROY), and still report its messages until then.
    const HWND handle = dialog->handle;
    if (handle != nullptr && !DestroyWindow(handle)) {
        TakeOpenDialog(handle);
    }
}

}  // namespace afx::backend
