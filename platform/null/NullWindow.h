#pragma once

// What a window, an icon and a painting are in the null backend: plain
// state, as the dialog manager of a window system would keep it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/null/NullBackend.h"
#include "platform/vocabulary/WinTypes.h"

struct afx::backend::Window {
    // A control's dialog; null for a dialog.
    Window* dialog = nullptr;
    int id = 0;
    std::uint16_t windowClass = 0;
    std::uint32_t style = 0;
    std::string text;  // a dialog's caption, a control's text
    null::Selection selection;
    std::string accessibleName;
    Window* label = nullptr;
    Icon* icon = nullptr;  // an icon control's

    // Dialogs only.
    Window* owner = nullptr;
    std::vector<std::unique_ptr<Window>> controls;  // template order
    Window* focus = nullptr;
    bool shown = false;
    int modalWindowsAbove = 0;  // takes no input while above zero
    bool minimized = false;
    Size clientSize;
    Point position;  // the top-left corner on the screen
    Icon* bigIcon = nullptr;
    Icon* smallIcon = nullptr;
    std::vector<null::ShownPopup::Entry> systemMenuEntries;
    bool modalRunning = false;
    bool modalEnded = false;
    bool painting = false;  // inside the delivery of Paint

    bool IsControl() const { return dialog != nullptr; }
    bool TakesInput() const { return (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0; }
};

struct afx::backend::Icon {
    std::vector<Size> images;
};

struct afx::backend::PaintContext {
    Window* window = nullptr;
    bool seen = false;
};
