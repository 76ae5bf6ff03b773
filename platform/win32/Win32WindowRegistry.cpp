#include "platform/win32/Win32WindowRegistry.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace afx::backend {

namespace {

// Our dialogs by their handles: kept apart from the windows' own data, so
// that a handle of any other window (a message box, another program's) is
// never taken for one of ours.
std::unordered_map<HWND, std::unique_ptr<Window>>& OpenDialogs() {
    static std::unordered_map<HWND, std::unique_ptr<Window>> dialogs;
    return dialogs;
}

// The dialogs whose windows the window system destroyed on its own: the
// platform has been told they are gone, and may still hold the pointer
// until its run returns.
std::vector<std::unique_ptr<Window>>& GoneDialogs() {
    static std::vector<std::unique_ptr<Window>> gone;
    return gone;
}

}  // namespace

Window* DialogOfHandle(HWND handle) {
    const auto found = OpenDialogs().find(handle);
    return found != OpenDialogs().end() ? found->second.get() : nullptr;
}

void KeepOpenDialog(std::unique_ptr<Window> dialog) {
    const HWND handle = dialog->handle;
    OpenDialogs()[handle] = std::move(dialog);
}

std::unique_ptr<Window> TakeOpenDialog(HWND handle) {
    const auto found = OpenDialogs().find(handle);
    if (found == OpenDialogs().end()) {
        return nullptr;
    }
    std::unique_ptr<Window> dialog = std::move(found->second);
    OpenDialogs().erase(found);
    return dialog;
}

void KeepGoneDialog(std::unique_ptr<Window> dialog) {
    GoneDialogs().push_back(std::move(dialog));
}

bool FreeGoneDialog(Window* dialog) {
    auto& gone = GoneDialogs();
    const auto found = std::find_if(gone.begin(), gone.end(),
                                    [dialog](const auto& owned) { return owned.get() == dialog; });
    if (found == gone.end()) {
        return false;
    }
    std::swap(*found, gone.back());
    gone.pop_back();
    return true;
}

void FreeGoneDialogs() {
    GoneDialogs().clear();
}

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

}  // namespace afx::backend
