// Dialogs from their templates: the page makes the elements, laid out here in
// dialog units of the face the page draws with.

#include <unordered_map>
#include <utility>

#include "platform/rules/DialogInit.h"
#include "platform/rules/DialogUnits.h"
#include "platform/rules/IconSize.h"
#include "platform/rules/MnemonicText.h"
#include "platform/vocabulary/WinTypes.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebWindow.h"

namespace afx::backend {

namespace web {

namespace {

std::unordered_map<int, Window*>& Windows() {
    static std::unordered_map<int, Window*> windows;
    return windows;
}

}  // namespace

Window* WindowOfHandle(int handle) {
    const auto found = Windows().find(handle);
    return found == Windows().end() ? nullptr : found->second;
}

void RegisterWindow(Window* window) {
    Windows()[window->handle] = window;
}

void ForgetWindow(Window* window) {
    Windows().erase(window->handle);
}

}  // namespace web

namespace {

// The template's point size at the page's 96 pixels per inch.
constexpr int kPageDpi = 96;

web::ControlKind KindOf(const DialogItemTemplate& item) {
    switch (item.windowClass) {
        case kButtonClass:
            return web::ControlKind::Button;
        case kEditClass:
            return web::ControlKind::Edit;
        default:
            return (item.style & SS_TYPEMASK) == SS_ICON ? web::ControlKind::Icon
                                                         : web::ControlKind::Static;
    }
}

// A button and a static text show their text without the mnemonic marks, as
// the desktop's do (a static with SS_NOPREFIX keeps them).
std::string ShownText(const DialogItemTemplate& item) {
    const std::string_view text = item.text ? item.text : "";
    if (item.windowClass == kEditClass) {
        return std::string(text);
    }
    return StaticDisplayText(text, item.windowClass == kButtonClass ? 0 : item.style);
}

}  // namespace

Window* OpenDialog(const DialogTemplate& dialogTemplate, Window* owner, std::intptr_t param) {
    const int pointSize = dialogTemplate.pointSize > 0 ? dialogTemplate.pointSize : 9;
    const int pixelSize = FontPixelSize(pointSize, kPageDpi);
    int width = 0;
    int height = 0;
    web::MeasureFont(pixelSize, width, height);
    const DialogBaseUnits base = BaseUnitsFromFont(width, height);

    auto dialog = std::make_unique<Window>();
    dialog->owner = owner;
    dialog->style = dialogTemplate.style;
    dialog->client = {DialogUnitsToPixelsX(dialogTemplate.cx, base),
                      DialogUnitsToPixelsY(dialogTemplate.cy, base)};
    dialog->handle = web::CreateDialogElement(dialogTemplate.caption ? dialogTemplate.caption : "",
                                              dialog->client, pixelSize,
                                              (dialogTemplate.style & WS_SYSMENU) != 0);
    if (dialog->handle == 0) {
        return nullptr;
    }
    web::RegisterWindow(dialog.get());

    for (const DialogItemTemplate& item : dialogTemplate.items) {
        auto control = std::make_unique<Window>();
        control->parent = dialog.get();
        control->id = item.id;
        control->style = item.style;
        control->windowClass = item.windowClass;
        const web::ControlKind kind = KindOf(item);
        int controlWidth = DialogUnitsToPixelsX(item.cx, base);
        int controlHeight = DialogUnitsToPixelsY(item.cy, base);
        if (kind == web::ControlKind::Icon) {
            controlWidth = controlHeight = kIconSize;  // an icon control takes the icon's size
        }
        control->handle = web::CreateControlElement(
            dialog->handle, kind, item.id, ShownText(item), DialogUnitsToPixelsX(item.x, base),
            DialogUnitsToPixelsY(item.y, base), controlWidth, controlHeight,
            (item.style & WS_TABSTOP) != 0 && item.windowClass != kStaticClass,
            (item.style & WS_VISIBLE) != 0, (item.style & WS_DISABLED) == 0,
            item.windowClass == kButtonClass && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        web::RegisterWindow(control.get());
        dialog->children.push_back(std::move(control));
    }

    // As the window system sends WM_INITDIALOG during creation.
    return HandOverOpened(std::move(dialog), param);
}

Window* ControlAt(Window* dialog, std::size_t index) {
    return ChildAt(dialog, index);
}

void FreeWindow(Window* dialog) {
    if (dialog == nullptr || dialog->parent != nullptr) {
        return;
    }
    if (dialog->modalRunning) {
        // Not while the run on the stack still uses the window (the
        // platform never asks so): the run ends, and the window stays for
        // the caller of RunModal to free.
        dialog->modalEnded = true;
        return;
    }
    const std::unique_ptr<Window> owned(dialog);
    for (const auto& control : owned->children) {
        web::ForgetWindow(control.get());
    }
    web::ForgetWindow(owned.get());
    ReportGone(owned.get());
    web::RemoveDialogElement(owned->handle);
}

}  // namespace afx::backend
