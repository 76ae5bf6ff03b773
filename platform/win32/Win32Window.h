#pragma once

// What a window is in the Win32 backend: the window system's handle, and
// what the backend needs to know of it. Everything the program sees of a
// window is portable and kept above the backend.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Backend.h"

namespace afx::backend {

// The window classes of the dialog templates, by the ordinals that the
// templates name them with (the platform's WinTypes.h cannot stand beside
// <windows.h>).
inline constexpr std::uint16_t kButtonClassOrdinal = 0x0080;
inline constexpr std::uint16_t kEditClassOrdinal = 0x0081;
inline constexpr std::uint16_t kStaticClassOrdinal = 0x0082;

struct Window {
    HWND handle = nullptr;     // null once the window system has destroyed it
    Window* dialog = nullptr;  // a control's dialog; null for a dialog
    int id = 0;
    std::uint16_t windowClass = 0;
    std::vector<std::unique_ptr<Window>> controls;  // a dialog's, in template order

    // Dialogs only.
    bool modalRunning = false;
    bool endRequested = false;
    bool freeing = false;         // FreeWindow destroys it: WindowGone comes from there
    HWND paintTarget = nullptr;   // while its Paint event is being delivered
    bool paintedDefault = false;  // the delivery asked for the default painting
    bool paintedOwn = false;      // the delivery opened a painting of its own
};

// The dialog or control behind a handle of ours; null for any other.
Window* WindowOfHandle(HWND handle);

// Frees the dialogs that the window system destroyed on its own.
void FreeGoneDialogs();

// Takes the dialog's controls, which exist once WM_INITDIALOG comes.
void AdoptControls(Window* dialog, const DialogTemplate& dialogTemplate);

// The control of a window tree that holds the focus: the dialog's control
// that is or contains the window with the keyboard focus.
Window* ControlHolding(Window* dialog, HWND focus);

// Text at the edge: UTF-16 for the window system, UTF-8 for the platform.
std::wstring Wide(std::string_view text);
std::string Narrow(const wchar_t* text, std::size_t length);

// The window's text as the window system holds it, in UTF-8.
std::string WindowText(HWND handle);

}  // namespace afx::backend
