/*
 * Shows a message through the backend, with an icon picked from the box's type, and answers IDOK.
 */
#include "platform/MessageBoxes.h"

#include "platform/PlatformTexts.h"

namespace afx {

backend::MessageIcon MessageIconOf(UINT type) {
    // Only bits 4 to 7 choose the icon: 0x31 masks to 0x30, a warning.
    switch (type & 0xF0) {
        case 0x10:
            return backend::MessageIcon::Error;
        case 0x20:
            return backend::MessageIcon::Question;
        case 0x30:
            return backend::MessageIcon::Warning;
        case 0x40:
            return backend::MessageIcon::Information;
        default:
            return backend::MessageIcon::None;
    }
}

// Only the one-button box is used: every type shows a single "确定".
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    // A null text or caption becomes an empty one.
    backend::ShowMessage(owner, text ? text : "", caption ? caption : "", MessageIconOf(type),
                         texts::kOk);
    return IDOK;
}

}  // namespace afx
