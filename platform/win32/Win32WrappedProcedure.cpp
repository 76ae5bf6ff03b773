/*
 * Replaces a control's window procedure with a wrapper and remembers the old one under that
 * control and wrapper, so that the wrapper can pass messages on through CallWrappedProcedure.
 */
#include "platform/win32/Win32WrappedProcedure.h"

#include <map>
#include <utility>

namespace afx::backend {

namespace {

// The procedure each wrapper replaced, by control and wrapper, for this
// thread's controls.
std::map<std::pair<HWND, WNDPROC>, WNDPROC>& Replaced() {
    static std::map<std::pair<HWND, WNDPROC>, WNDPROC> procedures;
    return procedures;
}

}  // namespace

bool WrapProcedure(HWND control, WNDPROC wrapper) {
    auto& replaced = Replaced();
    // Setting a wrapper again would bypass one put on top of it since, because its entry still
    // leads to the procedure it first replaced.
    if (replaced.contains({control, wrapper})) {
        return true;
    }
    const auto procedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(wrapper)));
    if (procedure == nullptr) {
        return false;
    }
    replaced.emplace(std::pair(control, wrapper), procedure);
    return true;
}

LRESULT CallWrappedProcedure(WNDPROC wrapper, HWND control, UINT message, WPARAM wParam,
                             LPARAM lParam) {
    auto& replaced = Replaced();
    const auto found = replaced.find({control, wrapper});
    if (found == replaced.end()) {
        return DefWindowProcW(control, message, wParam, lParam);
    }
    // Copied out because the erase below invalidates the iterator.
    const WNDPROC procedure = found->second;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
        // Window handles are reused: an entry left behind would make WrapProcedure take a new
        // control for one already wrapped.
        replaced.erase(found);
    }
    return CallWindowProcW(procedure, control, message, wParam, lParam);
}

}  // namespace afx::backend
