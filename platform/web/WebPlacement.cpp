// Where dialogs are: the page places them itself (a modal dialog element is
// centred in the viewport, the main dialog in the page's own layout), so the
// platform moves none of them, as under a window manager, and neither does
// the visitor.

#include "platform/web/WebWindow.h"

namespace afx::backend {

bool WindowSystemPlacesWindows() {
    return true;
}

// Asked only where the window system does not place windows; a page has no
// screen coordinates to give.
ScreenRect WindowFrame(Window*) {
    return {};
}

ScreenRect WorkArea(Window*) {
    return {};
}

Window* OwnerOf(Window* dialog) {
    return dialog != nullptr ? dialog->owner : nullptr;
}

void MoveWindowTo(Window*, Point) {}

}  // namespace afx::backend
