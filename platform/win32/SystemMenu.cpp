// The window system's own system menu, with the program's entries added at
// its end, and popup menus.

#include "platform/win32/Window.h"

namespace afx::backend {

namespace {

void AppendEntries(HMENU menu, std::span<const MenuEntry> entries) {
    for (const MenuEntry& entry : entries) {
        if (entry.separator || entry.id == 0) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenuW(menu, MF_STRING, entry.id, Wide(entry.text).c_str());
        }
    }
}

// The window that owns a popup menu shown for no window: the window system
// needs one to send the menu's messages to. Never shown.
HWND PopupOwnerOfNoWindow() {
    static HWND owner = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0,
                                        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return owner;
}

}  // namespace

void SetSystemMenuEntries(Window* window, std::span<const MenuEntry> programEntries) {
    if (window == nullptr || window->dialog != nullptr || window->handle == nullptr) {
        return;
    }
    // From the window system's own menu each time, so that entries given
    // again are not added twice.
    GetSystemMenu(window->handle, TRUE);
    if (HMENU menu = GetSystemMenu(window->handle, FALSE)) {
        AppendEntries(menu, programEntries);
    }
}

void DefaultSystemCommand(Window* window, std::uint32_t command, std::intptr_t detail) {
    if (window == nullptr || window->handle == nullptr) {
        return;
    }
    // Not the dialog manager's procedure: it would report the command to
    // the platform again.
    DefWindowProcW(window->handle, WM_SYSCOMMAND, command, detail);
}

std::uint32_t ShowPopupMenu(Window* owner, std::span<const MenuEntry> entries, Point point) {
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) {
        return 0;
    }
    AppendEntries(menu, entries);
    HWND ownerHandle = owner && owner->handle ? owner->handle : PopupOwnerOfNoWindow();
    if (owner != nullptr && owner->dialog != nullptr && owner->dialog->handle != nullptr) {
        ownerHandle = owner->dialog->handle;
    }
    // The menu closes when its owner is not the foreground window and the
    // user clicks elsewhere only if it is made the foreground window first.
    SetForegroundWindow(ownerHandle);
    const BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                       point.x, point.y, 0, ownerHandle, nullptr);
    PostMessageW(ownerHandle, WM_NULL, 0, 0);
    DestroyMenu(menu);
    return static_cast<std::uint32_t>(chosen);
}

}  // namespace afx::backend
