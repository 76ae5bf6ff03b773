// Message boxes, drawn by the page, modal while they are open: the call
// waits (Asyncify) until the page says the box has closed.

#include "platform/web/Page.h"
#include "platform/web/Window.h"

namespace afx::backend {

void ShowMessage(Window* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                 std::string_view okText) {
    Window* ownerFocus = FocusedControl(owner);
    web::ShowMessageBox(owner ? owner->handle : 0, text, caption, static_cast<int>(icon), okText);
    if (ownerFocus != nullptr && web::WindowOfHandle(ownerFocus->handle) == ownerFocus) {
        FocusControl(ownerFocus);
    }
}

}  // namespace afx::backend
