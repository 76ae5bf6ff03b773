#include "platform/win32/Win32Window.h"

namespace afx::backend {

namespace {

UINT IconFlag(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
            return MB_ICONERROR;
        case MessageIcon::Question:
            return MB_ICONQUESTION;
        case MessageIcon::Warning:
            return MB_ICONWARNING;
        case MessageIcon::Information:
            return MB_ICONINFORMATION;
        case MessageIcon::None:
            break;
    }
    return 0;
}

}  // namespace

// The system's box, with the system's own OK button and keys: okText is for
// backends that draw their own, and nothing is delivered for it (param).
void ShowMessage(Window* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                 std::string_view, std::intptr_t) {
    if (owner != nullptr && owner->dialog != nullptr) {
        owner = owner->dialog;
    }
    HWND ownerHandle = owner ? owner->handle : nullptr;
    // A box of no window still keeps the program's other windows from input.
    const UINT modality = ownerHandle ? MB_APPLMODAL : MB_TASKMODAL;
    MessageBoxW(ownerHandle, Wide(text).c_str(), Wide(caption).c_str(),
                MB_OK | IconFlag(icon) | modality);
}

}  // namespace afx::backend
