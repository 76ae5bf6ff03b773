// Controls and windows: text, focus, selection, names and sizes, kept by the
// page's elements.

#include "platform/rules/MnemonicText.h"
#include "platform/vocabulary/WinTypes.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebWindow.h"

namespace afx::backend {

// A null window reads as empty text, which a caller cannot tell from an empty element.
std::string ReadText(Window* window) {
    return window ? web::ElementText(window->handle) : std::string();
}

void WriteText(Window* window, std::string_view text) {
    if (window == nullptr) {
        return;
    }
    // Only controls other than edit boxes go through StaticDisplayText; a window without a parent
    // and an edit box take the text unchanged, so a typed '&' stays. A button passes 0 because its
    // style bits are not static styles: 0x80 there must not be read as SS_NOPREFIX.
    if (window->parent != nullptr && window->windowClass != kEditClass) {
        web::SetElementText(
            window->handle,
            StaticDisplayText(text, window->windowClass == kButtonClass ? 0 : window->style));
        return;
    }
    web::SetElementText(window->handle, text);
}

void FocusControl(Window* control) {
    if (control != nullptr) {
        web::FocusElement(control->handle);
    }
}

// Matches the page's focused handle against the dialog's direct children; null when none has it,
// and RunModal then has no focus to give back.
Window* FocusedControl(Window* dialog) {
    if (dialog == nullptr) {
        return nullptr;
    }
    const int focused = web::FocusedElement(dialog->handle);
    for (const auto& control : dialog->children) {
        if (control->handle == focused) {
            return control.get();
        }
    }
    return nullptr;
}

void SelectAllText(Window* edit) {
    if (edit != nullptr) {
        web::SelectElementText(edit->handle);
    }
}

void SetAccessibleName(Window* control, std::string_view name, Window*) {
    if (control != nullptr) {
        web::NameElement(control->handle, name);
    }
}

Size ClientSize(Window* window) {
    return window ? window->client : Size{};
}

bool IsMinimized(Window*) {
    return false;
}

}  // namespace afx::backend
