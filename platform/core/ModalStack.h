#pragma once

// The modal windows that run now, dialogs and message boxes, innermost last.
// Every modal window belongs to the innermost one running (the others are
// disabled under it), and when one ends, its owner takes the keys again with
// the focus where it was: both rules are kept here, for every backend.

#include "platform/vocabulary/WinTypes.h"

class CWnd;

namespace afx {

// The window a new modal window belongs to: the innermost running modal
// window when one runs, else the one asked for (may be null).
HWND ModalOwner(HWND requested);

// One modal window's run, for as long as the object lives. The window is the
// object's (its m_hWnd, known once the init message has come, never for the
// window system's own message box). On its end the owner, if it still exists,
// is activated again and the control that had its focus when the run began
// gets it back.
class ModalRun {
public:
    ModalRun(const CWnd& window, HWND owner);
    ~ModalRun();
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

private:
    HWND m_owner;
    HWND m_ownerFocus;
};

}  // namespace afx
