// Where dialogs are, on the null backend's one screen: each opens at 0, 0
// with its client size as its frame (it draws no frame), and moves where it
// is asked to.

#include "platform/null/NullState.h"
#include "platform/null/NullWindow.h"

namespace afx::backend {

using null::detail::TheState;

bool WindowSystemPlacesWindows() {
    return TheState().windowManagerPlaces;
}

ScreenRect WindowFrame(Window* dialog) {
    dialog = null::detail::ExistingDialog(dialog, "WindowFrame");
    if (dialog == nullptr) {
        return {};
    }
    return {dialog->position.x, dialog->position.y, dialog->position.x + dialog->clientSize.width,
            dialog->position.y + dialog->clientSize.height};
}

ScreenRect WorkArea(Window*) {
    return TheState().workArea;
}

Window* OwnerOf(Window* dialog) {
    dialog = null::detail::ExistingDialog(dialog, "OwnerOf");
    return dialog == nullptr ? nullptr : dialog->owner;
}

void MoveWindowTo(Window* dialog, Point topLeft) {
    if ((dialog = null::detail::ExistingDialog(dialog, "MoveWindowTo")) != nullptr) {
        dialog->position = topLeft;
    }
}

}  // namespace afx::backend

namespace afx::null {

void SetScreen(backend::ScreenRect workArea, bool windowManagerPlaces) {
    detail::TheState().workArea = workArea;
    detail::TheState().windowManagerPlaces = windowManagerPlaces;
}

void SetWindowsMove(bool windowsMove) {
    detail::TheState().windowsMove = windowsMove;
}

}  // namespace afx::null
