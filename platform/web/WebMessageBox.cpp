// Message boxes, drawn by the page, modal while they are open: a message
// box is a window of one push button whose events are delivered, as a
// dialog's, until the platform ends its run.

#include <memory>

#include "platform/rules/DialogInit.h"
#include "platform/vocabulary/WinTypes.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebWindow.h"

namespace afx::backend {

void ShowMessage(Window* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                 std::string_view okText, std::intptr_t param) {
    if (owner != nullptr && owner->parent != nullptr) {
        owner = owner->parent;
    }
    Window box;
    box.owner = owner;
    box.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    int okHandle = 0;
    box.handle = web::CreateMessageBoxElement(owner ? owner->handle : 0, text, caption,
                                              static_cast<int>(icon), okText, okHandle);
    auto ok = std::make_unique<Window>();
    ok->parent = &box;
    ok->id = IDOK;
    ok->windowClass = kButtonClass;
    ok->style = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    ok->handle = okHandle;
    Window* okWindow = ok.get();
    box.children.push_back(std::move(ok));
    web::RegisterWindow(&box);
    web::RegisterWindow(okWindow);

    DeliverInit(&box, param);
    RunModal(&box);

    web::ForgetWindow(okWindow);
    afx::WindowGone(okWindow);
    web::ForgetWindow(&box);
    afx::WindowGone(&box);
    web::RemoveDialogElement(box.handle);
}

}  // namespace afx::backend
