// Popup menus, shown and tracked by the window system until one of the
// entries is chosen or the menu is closed.

#include "platform/win32/Win32MenuEntries.h"
#include "platform/win32/Win32Window.h"

namespace afx::backend {

namespace {

// The window that owns a popup menu shown for no window: the window system
// needs one to send the menu's messages to. Never shown.
HWND PopupOwnerOfNoWindow() {
    static HWND owner = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0,
                                        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return owner;
}

}  // namespace

std::uint32_t ShowPopupMenu(Window* owner, std::span<const MenuEntry> entries, Point point) {
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) {
        return 0;
    }
    AppendMenuEntries(menu, entries);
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
