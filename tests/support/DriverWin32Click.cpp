// Clicks that reach the window they are meant for. The window system picks
// the window under the pointer when it takes the click from its queue; under
// Wine, on a busy machine, a dialog that has just opened over its owner is
// for a moment passed over in that choice, and the click goes to the owner
// under it, which the dialog's modal run has disabled: it is dropped there
// (hit test HTERROR) and reaches nothing. Such a click is sent again. One
// that any other window took, or that the meant window itself refused,
// stands, as a user's would.

#include <windows.h>

#include <utility>

#include "tests/support/DriverWin32State.h"
#include "tests/support/Win32Input.h"

namespace drive {

namespace {

struct ClickWatch {
    HWND meant = nullptr;  // the top-level window the click is for
    bool taken = false;    // its button went down in some window
    bool dropped = false;  // ...in another one, disabled
};

ClickWatch* g_watch = nullptr;  // the innermost click waiting for its button

bool IsButtonDown(WPARAM message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:
        case WM_NCRBUTTONDOWN:
        case WM_NCRBUTTONDBLCLK:
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK WatchButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && g_watch != nullptr && !g_watch->taken && IsButtonDown(wParam)) {
        const auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
        g_watch->taken = true;
        g_watch->dropped = static_cast<int>(mouse->wHitTestCode) == HTERROR &&
                           GetAncestor(mouse->hwnd, GA_ROOT) != g_watch->meant;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

HHOOK WatchClicks() {
    return SetWindowsHookExW(WH_MOUSE, WatchButtons, nullptr, GetCurrentThreadId());
}

void ClickOn(HWND window, POINT point, MouseButton button) {
    ClickWatch watch{GetAncestor(window, GA_ROOT)};
    ClickWatch* const outer = std::exchange(g_watch, &watch);
    const ULONGLONG deadline = GetTickCount64() + kInputLimitMs;
    do {
        watch = ClickWatch{watch.meant};
        if (button == MouseButton::Right) {
            win32test::RightClickAt(point);
        } else {
            win32test::ClickAt(point);
        }
        // What the button does may run a dialog of its own, with clicks of
        // its own: this click's button has gone down before that begins.
        while (!watch.taken && GetTickCount64() < deadline) {
            Settle(window);
        }
    } while (watch.dropped && GetTickCount64() < deadline);
    g_watch = outer;
}

}  // namespace drive
