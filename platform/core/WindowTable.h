#pragma once

// What the platform knows of each window the backend has made: the object
// attached to it, where it comes from in its template, and the state that
// belongs to the window rather than to its object. Keyed by the backend's
// window; a record lives from the window's creation until it has gone.

#include <memory>

#include "platform/core/Menu.h"
#include "platform/vocabulary/Resources.h"

class CWnd;

namespace afx {

struct WindowRecord {
    CWnd* object = nullptr;  // attached, or null

    // A dialog: its template. A control: its dialog and its template item.
    const DialogTemplate* dialogTemplate = nullptr;
    HWND dialog = nullptr;
    const DialogItemTemplate* item = nullptr;

    // Dialogs only.
    std::unique_ptr<MenuData> systemMenu;  // made when first asked for
    std::unique_ptr<CMenu> systemMenuObject;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    // Being built (the init message) or in its modal run: a destroy now only
    // ends the run, and the window is freed once the run is over.
    bool opening = false;
    bool inModalRun = false;
    bool freeAfterRun = false;
    // The control that the last reading of the controls could not read, to
    // be selected again once the fields have been written back.
    HWND rejectedControl = nullptr;
};

// What portable code hands OpenDialog as its param: the object to attach to
// the dialog when the backend delivers the init message.
struct DialogCreation {
    CWnd* object = nullptr;
    const DialogTemplate* dialogTemplate = nullptr;
};

// The record of a window, or null for a window the platform does not know.
WindowRecord* FindWindowRecord(HWND window);
WindowRecord& AddWindowRecord(HWND window);
void RemoveWindowRecord(HWND window);

// The control of a dialog with this identifier (the first, in template
// order), or null.
HWND FindControl(HWND dialog, int id);

}  // namespace afx
