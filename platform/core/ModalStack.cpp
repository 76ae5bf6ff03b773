#include "platform/core/ModalStack.h"

#include <vector>

#include "platform/Backend.h"
#include "platform/core/WindowTable.h"
#include "platform/core/Wnd.h"

namespace afx {

namespace {

// The objects of the running modal windows, innermost last; a window is
// found through its object, which knows it once the backend has made it.
std::vector<const CWnd*>& Running() {
    static std::vector<const CWnd*> running;
    return running;
}

}  // namespace

HWND ModalOwner(HWND requested) {
    const std::vector<const CWnd*>& running = Running();
    for (auto at = running.rbegin(); at != running.rend(); ++at) {
        if ((*at)->m_hWnd != nullptr) {
            return (*at)->m_hWnd;
        }
    }
    return requested;
}

ModalRun::ModalRun(const CWnd& window, HWND owner)
    : m_owner(owner), m_ownerFocus(backend::FocusedControl(owner)) {
    Running().push_back(&window);
}

ModalRun::~ModalRun() {
    Running().pop_back();
    // The owner and its control are taken back only while the platform
    // still knows them: a window that has gone is never touched.
    if (m_owner == nullptr || FindWindowRecord(m_owner) == nullptr) {
        return;
    }
    backend::ActivateWindow(m_owner);
    if (m_ownerFocus != nullptr && FindWindowRecord(m_ownerFocus) != nullptr) {
        backend::FocusControl(m_ownerFocus);
    }
}

}  // namespace afx
