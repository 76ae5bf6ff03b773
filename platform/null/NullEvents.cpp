// The events a user's actions cause, delivered as a window system would:
// only to a dialog that is shown and takes input, and only through
// controls that are visible and enabled.

#include <algorithm>

#include "platform/Backend.h"
#include "platform/null/NullState.h"
#include "platform/rules/EditBoxLength.h"
#include "platform/rules/PushButton.h"
#include "platform/rules/SingleLineText.h"

namespace afx::null {

using backend::Event;
using backend::EventKind;
using detail::Existing;
using detail::ExistingDialog;
using detail::Fail;
using detail::TheState;

namespace {

// Plays a user's input against the kept state. Input calls pass their window through InputDialog,
// InputControl or InputEditBox, which give null when it takes no input now; the call then returns
// false and changes nothing. Typing, pasting and focus moves write straight into the Window, while
// clicks, keys and close requests reach the dialog as an Event through afx::Deliver. Paint and
// SystemCommand ask only that the dialog exists. A handler may free the dialog during a delivery,
// so nothing may touch the window afterwards without looking it up in the live set.
bool TakesUserInput(Window* dialog) {
    return dialog != nullptr && dialog->shown && dialog->modalWindowsAbove == 0;
}

Window* InputDialog(Window* dialog, const char* call) {
    dialog = ExistingDialog(dialog, call);
    return TakesUserInput(dialog) ? dialog : nullptr;
}

Window* InputControl(Window* control, const char* call) {
    control = Existing(control, call);
    if (control == nullptr) {
        return nullptr;
    }
    if (!control->IsControl()) {
        Fail(std::string(call) + ": a dialog where a control belongs");
        return nullptr;
    }
    // Both must hold: the control takes input itself, and its dialog is shown with no modal window
    // above it.
    return control->TakesInput() && TakesUserInput(control->dialog) ? control : nullptr;
}

bool IsPushButton(const Window* control) {
    return afx::IsPushButton(control->windowClass, control->style);
}

void DeliverClick(Window* button) {
    Event event;
    event.kind = EventKind::Clicked;
    event.controlId = button->id;
    afx::Deliver(button->dialog, event);
}

void DeliverPlain(Window* dialog, EventKind kind, Point point = {}) {
    Event event;
    event.kind = kind;
    event.point = point;
    afx::Deliver(dialog, event);
}

Window* InputEditBox(Window* edit, const char* call) {
    edit = InputControl(edit, call);
    return edit != nullptr && edit->windowClass == kEditClass ? edit : nullptr;
}

// Puts the text in place of the selection when the box then keeps to the
// limit; the caret after it.
void ReplaceSelectionIfItFits(Window* edit, std::string_view text) {
    // The start is clamped first, so that the subtraction for the length cannot wrap below zero
    // and substr cannot throw. With 5 bytes of text, start 3 and length 4, the length becomes
    // min(4, 5 - 3) = 2.
    const std::size_t start = std::min(edit->selection.start, edit->text.size());
    const std::size_t length = std::min(edit->selection.length, edit->text.size() - start);
    const std::string_view whole(edit->text);
    // The limit is checked with lengths from Utf16Length, while the selection and the replacement
    // work in bytes, so the two must not be mixed. The selected part is passed as well because it
    // gives way to the new text.
    if (!FitsInEditBox(Utf16Length(whole), Utf16Length(whole.substr(start, length)),
                       Utf16Length(text))) {
        return;
    }
    edit->text.replace(start, length, text);
    edit->selection = {start + text.size(), 0};
}

}  // namespace

bool Paste(Window* edit, std::string_view text) {
    edit = InputEditBox(edit, "Paste");
    if (edit == nullptr) {
        return false;
    }
    ReplaceSelectionIfItFits(edit, FirstLine(text));
    // True even when the text did not fit: the result says that the box took the input, not that
    // its text changed.
    return true;
}

bool TypeCharacters(Window* edit, std::string_view characters) {
    edit = InputEditBox(edit, "TypeCharacters");
    if (edit == nullptr) {
        return false;
    }
    for (std::size_t at = 0; at < characters.size();) {
        std::size_t next = at + 1;
        // Gathers the continuation bytes of UTF-8 (10xxxxxx), so that a character goes in whole or
        // not at all. For "é", the bytes C3 A9, next moves from at + 1 to at + 2.
        while (next < characters.size() &&
               (static_cast<unsigned char>(characters[next]) & 0xC0) == 0x80) {
            ++next;
        }
        // The first character that fits replaces the selection and leaves a caret, where the
        // following ones go in. One that does not fit is skipped, and those after it are still
        // tried.
        ReplaceSelectionIfItFits(edit, characters.substr(at, next - at));
        at = next;
    }
    return true;
}

bool Type(Window* edit, std::string_view text) {
    edit = InputControl(edit, "Type");
    if (edit == nullptr || edit->windowClass != kEditClass) {
        return false;
    }
    edit->text = std::string(text);
    edit->selection = {edit->text.size(), 0};
    return true;
}

bool Click(Window* button) {
    button = InputControl(button, "Click");
    if (button == nullptr || !IsPushButton(button)) {
        return false;
    }
    DeliverClick(button);
    return true;
}

bool Press(Window* dialog, DialogKey key) {
    dialog = InputDialog(dialog, "Press");
    if (dialog == nullptr) {
        return false;
    }
    Event event;
    event.kind = EventKind::Key;
    event.key = key;
    event.controlId = dialog->focus ? dialog->focus->id : 0;
    // The window's menu belongs at its top-left corner; null windows all
    // stand at the screen's origin.
    event.point = {0, 0};
    afx::Deliver(dialog, event);
    return true;
}

bool PressSpace(Window* dialog) {
    dialog = InputDialog(dialog, "PressSpace");
    if (dialog == nullptr || dialog->focus == nullptr || !IsPushButton(dialog->focus)) {
        return false;
    }
    DeliverClick(dialog->focus);
    return true;
}

bool PressTab(Window* dialog, bool backward) {
    dialog = InputDialog(dialog, "PressTab");
    if (dialog == nullptr || dialog->controls.empty()) {
        return false;
    }
    const auto& controls = dialog->controls;
    const std::size_t count = controls.size();
    std::size_t at = count - 1;  // so that forward starts at the first
    for (std::size_t i = 0; i < count; ++i) {
        if (controls[i].get() == dialog->focus) {
            at = i;
        }
    }
    if (backward && dialog->focus == nullptr) {
        // With no focus, step 1 backward then gives (0 + count - 1) % count, the last control.
        at = 0;
    }
    for (std::size_t step = 1; step <= count; ++step) {
        // Adding count before subtracting keeps the unsigned index from wrapping below zero: with
        // 4 controls, at 1 and step 2, backward gives (1 + 4 - 2) % 4 = 3. The last step comes
        // back to the starting control, so a lone tab stop keeps the focus.
        const std::size_t next = backward ? (at + count - step) % count : (at + step) % count;
        Window* candidate = controls[next].get();
        if (candidate->TakesInput() && (candidate->style & WS_TABSTOP) != 0) {
            dialog->focus = candidate;
            return true;
        }
    }
    return false;
}

bool RequestClose(Window* dialog) {
    dialog = InputDialog(dialog, "RequestClose");
    if (dialog == nullptr) {
        return false;
    }
    DeliverPlain(dialog, EventKind::CloseRequest);
    return true;
}

bool ContextMenu(Window* dialog, Point point) {
    dialog = InputDialog(dialog, "ContextMenu");
    if (dialog == nullptr) {
        return false;
    }
    DeliverPlain(dialog, EventKind::ContextMenu, point);
    return true;
}

bool Paint(Window* dialog) {
    dialog = ExistingDialog(dialog, "Paint");
    if (dialog == nullptr) {
        return false;
    }
    dialog->painting = true;
    DeliverPlain(dialog, EventKind::Paint);
    // The paint handler may have freed the dialog, and the flag may be cleared only on a window
    // that still exists.
    if (TheState().live.count(dialog) != 0) {
        dialog->painting = false;
    }
    return true;
}

bool SystemCommand(Window* dialog, std::uint32_t command, std::intptr_t detail) {
    dialog = ExistingDialog(dialog, "SystemCommand");
    if (dialog == nullptr) {
        return false;
    }
    Event event;
    event.kind = EventKind::SystemCommand;
    event.command = command;
    event.param = detail;
    afx::Deliver(dialog, event);
    return true;
}

bool Focus(Window* control) {
    control = InputControl(control, "Focus");
    if (control == nullptr) {
        return false;
    }
    control->dialog->focus = control;
    TheState().active = control->dialog;
    return true;
}

}  // namespace afx::null
