// What a test reads back: the records and the windows' state.

#include "platform/null/NullState.h"

namespace afx::null {

using detail::Existing;
using detail::ExistingDialog;
using detail::TheState;

// The reference is to the live record, not a copy: messages recorded later show up in it, and
// Reset empties it. References to single elements may break as soon as another message is added,
// so copy what must last.
const std::vector<ShownMessage>& Messages() {
    return TheState().messages;
}

const std::vector<ShownPopup>& Popups() {
    return TheState().popups;
}

const std::vector<PaintOperation>& PaintOperations() {
    return TheState().paintOperations;
}

const std::vector<SystemCommandCall>& DefaultSystemCommands() {
    return TheState().systemCommands;
}

const std::vector<std::string>& ModalRuns() {
    return TheState().modalRuns;
}

bool SessionOpen() {
    return TheState().sessionOpen;
}

// A snapshot, oldest dialog first. The state still owns the windows, so a pointer in the list goes
// stale once its dialog is forgotten.
std::vector<Window*> Dialogs() {
    std::vector<Window*> dialogs;
    for (const auto& dialog : TheState().dialogs) {
        dialogs.push_back(dialog.get());
    }
    return dialogs;
}

// Runs nest, and the innermost is last: if dialog A runs and B is run over it, this gives B until
// B's run returns, then A again.
Window* RunningDialog() {
    const auto& running = TheState().running;
    return running.empty() ? nullptr : running.back();
}

// True only from EndModal until RunModal cleans up, since RunModal clears both flags before it
// returns. Ask while the user is still answering the run; afterwards the answer is false.
bool IsRunEnding(Window* dialog) {
    dialog = ExistingDialog(dialog, "IsRunEnding");
    return dialog != nullptr && dialog->modalRunning && dialog->modalEnded;
}

// Searches in template order and takes the first match, so of two controls with the same id the
// second cannot be reached this way. An id that is not there gives null without a report.
Window* Control(Window* dialog, int id) {
    dialog = ExistingDialog(dialog, "Control");
    if (dialog == nullptr) {
        return nullptr;
    }
    for (const auto& control : dialog->controls) {
        if (control->id == id) {
            return control.get();
        }
    }
    return nullptr;
}

// Null for a dialog as well, since only a control has this field set.
Window* DialogOf(Window* control) {
    control = Existing(control, "DialogOf");
    return control == nullptr ? nullptr : control->dialog;
}

// Zero also stands for a null or vanished window, so it does not prove that the control has that
// id.
int IdOf(Window* control) {
    control = Existing(control, "IdOf");
    return control == nullptr ? 0 : control->id;
}

std::uint16_t ClassOf(Window* control) {
    control = Existing(control, "ClassOf");
    return control == nullptr ? 0 : control->windowClass;
}

std::uint32_t StyleOf(Window* window) {
    window = Existing(window, "StyleOf");
    return window == nullptr ? 0 : window->style;
}

std::string TextOf(Window* window) {
    window = Existing(window, "TextOf");
    return window == nullptr ? std::string() : window->text;
}

std::string AccessibleNameOf(Window* control) {
    control = Existing(control, "AccessibleNameOf");
    return control == nullptr ? std::string() : control->accessibleName;
}

Window* LabelOf(Window* control) {
    control = Existing(control, "LabelOf");
    return control == nullptr ? nullptr : control->label;
}

Window* OwnerOf(Window* dialog) {
    dialog = ExistingDialog(dialog, "OwnerOf");
    return dialog == nullptr ? nullptr : dialog->owner;
}

bool IsShown(Window* dialog) {
    dialog = ExistingDialog(dialog, "IsShown");
    return dialog != nullptr && dialog->shown;
}

// Counts modal windows instead of keeping a flag: with a popup menu open over a dialog twice at
// once the count is 2, and the dialog takes input again only when both have gone.
bool IsEnabled(Window* dialog) {
    dialog = ExistingDialog(dialog, "IsEnabled");
    return dialog != nullptr && dialog->modalWindowsAbove == 0;
}

Window* ActiveDialog() {
    return TheState().active;
}

Icon* BigIcon(Window* dialog) {
    dialog = ExistingDialog(dialog, "BigIcon");
    return dialog == nullptr ? nullptr : dialog->bigIcon;
}

Icon* SmallIcon(Window* dialog) {
    dialog = ExistingDialog(dialog, "SmallIcon");
    return dialog == nullptr ? nullptr : dialog->smallIcon;
}

std::vector<ShownPopup::Entry> SystemMenuEntries(Window* dialog) {
    dialog = ExistingDialog(dialog, "SystemMenuEntries");
    return dialog == nullptr ? std::vector<ShownPopup::Entry>() : dialog->systemMenuEntries;
}

Selection SelectionOf(Window* edit) {
    edit = Existing(edit, "SelectionOf");
    return edit == nullptr ? Selection() : edit->selection;
}

std::string SelectedText(Window* edit) {
    edit = Existing(edit, "SelectedText");
    // The start is checked first because substr throws when it lies past the end. A length that is
    // too long is merely cut: start 3 and length 10 in "hello" give "lo".
    if (edit == nullptr || edit->selection.start >= edit->text.size()) {
        return {};
    }
    return edit->text.substr(edit->selection.start, edit->selection.length);
}

// Only changes the stored state; no event is delivered to the dialog.
void SetMinimized(Window* dialog, bool minimized) {
    if ((dialog = ExistingDialog(dialog, "SetMinimized")) != nullptr) {
        dialog->minimized = minimized;
    }
}

void SetClientSize(Window* dialog, Size size) {
    if ((dialog = ExistingDialog(dialog, "SetClientSize")) != nullptr) {
        // WindowFrame derives the frame from this: a dialog at 10, 20 with size 300 by 200 then
        // ends at 310, 220.
        dialog->clientSize = size;
    }
}

// Icons are not in the set of live windows, so a stale pointer is not caught here as it is for a
// window.
std::vector<Size> ImageSizes(Icon* icon) {
    return icon == nullptr ? std::vector<Size>() : icon->images;
}

}  // namespace afx::null
