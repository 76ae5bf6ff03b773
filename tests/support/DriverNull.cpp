// The driver on the null backend: every action is an event the null window
// system delivers, every answer a queued one.

#include <gtest/gtest.h>

#include "platform/Backend.h"
#include "platform/WinTypes.h"
#include "platform/null/NullBackend.h"
#include "tests/support/DialogControls.h"
#include "tests/support/Driver.h"

namespace drive {

namespace null = afx::null;
using afx::backend::Window;

namespace {

Window* Dialog() {
    Window* dialog = null::RunningDialog();
    if (dialog == nullptr) {
        ADD_FAILURE() << "no dialog is running";
    }
    return dialog;
}

Window* ControlOf(int id) {
    Window* dialog = Dialog();
    Window* control = dialog ? null::Control(dialog, id) : nullptr;
    if (dialog != nullptr && control == nullptr) {
        ADD_FAILURE() << "the dialog \"" << null::TextOf(dialog) << "\" has no control " << id;
    }
    return control;
}

BoxIcon IconOf(afx::backend::MessageIcon icon) {
    switch (icon) {
        case afx::backend::MessageIcon::Error:
            return BoxIcon::Error;
        case afx::backend::MessageIcon::Question:
            return BoxIcon::Question;
        case afx::backend::MessageIcon::Warning:
            return BoxIcon::Warning;
        case afx::backend::MessageIcon::Information:
            return BoxIcon::Information;
        case afx::backend::MessageIcon::None:
            break;
    }
    return BoxIcon::None;
}

MessageBoxRecord RecordOf(const null::ShownMessage& shown) {
    return {shown.text, shown.caption, IconOf(shown.icon), {shown.okText}, shown.ownerCaption};
}

void Expect(bool delivered, const char* what) {
    if (!delivered) {
        ADD_FAILURE() << what << " did not reach the dialog";
    }
}

}  // namespace

void Reset() {
    null::Reset();
}

std::vector<std::string> Unused() {
    return null::Unused();
}

void OnDialog(std::string caption, std::function<void()> step) {
    null::QueueModalStep(caption, [caption, step = std::move(step)](Window* dialog) {
        step();
        if (null::RunningDialog() == dialog && !null::IsRunEnding(dialog)) {
            ADD_FAILURE() << "the dialog \"" << caption << "\" was left running after its step";
            afx::backend::EndModal(dialog);
        }
    });
}

void AnswerNextMessageBox(std::function<void(const MessageBoxRecord&)> whileShown) {
    null::QueueMessageAnswer([whileShown = std::move(whileShown)](const null::ShownMessage& shown) {
        if (whileShown) {
            whileShown(RecordOf(shown));
        }
    });
}

void AnswerEveryMessageBox() {
    null::AnswerEveryMessage(true);
}

void ChooseInNextPopup(std::string entryText) {
    null::QueuePopupChoice(std::move(entryText));
}

void DismissNextPopup() {
    null::QueuePopupAnswer([](const null::ShownPopup&) { return 0u; });
}

void Post(std::function<void()> work) {
    null::QueueEventLoopStep(std::move(work));
}

std::string Caption() {
    Window* dialog = Dialog();
    return dialog ? null::TextOf(dialog) : std::string();
}

std::string OwnerCaption() {
    Window* dialog = Dialog();
    Window* owner = dialog ? null::OwnerOf(dialog) : nullptr;
    return owner ? null::TextOf(owner) : std::string();
}

void Type(int id, std::string_view text) {
    if (Window* edit = ControlOf(id)) {
        Expect(null::Type(edit, text), "typing");
    }
}

std::string Text(int id) {
    Window* control = ControlOf(id);
    return control ? null::TextOf(control) : std::string();
}

std::string SelectedText(int id) {
    Window* control = ControlOf(id);
    return control ? null::SelectedText(control) : std::string();
}

void Click(int id) {
    if (Window* button = ControlOf(id)) {
        Expect(null::Click(button), "the click");
    }
}

void Press(Key key) {
    Window* dialog = Dialog();
    if (dialog == nullptr) {
        return;
    }
    using afx::backend::DialogKey;
    switch (key) {
        case Key::Enter:
            Expect(null::Press(dialog, DialogKey::Enter), "Enter");
            break;
        case Key::Escape:
            Expect(null::Press(dialog, DialogKey::Escape), "Escape");
            break;
        case Key::F1:
            Expect(null::Press(dialog, DialogKey::Help), "F1");
            break;
        case Key::AltF4:
            Expect(null::Press(dialog, DialogKey::Close), "Alt+F4");
            break;
        case Key::AltSpace:
            Expect(null::Press(dialog, DialogKey::SystemMenu), "Alt+Space");
            break;
        case Key::Space:
            null::PressSpace(dialog);  // on anything but a push button, nothing to press
            break;
        case Key::Tab:
            null::PressTab(dialog);
            break;
        case Key::ShiftTab:
            null::PressTab(dialog, true);
            break;
    }
}

void Focus(int id) {
    if (Window* control = ControlOf(id)) {
        Expect(null::Focus(control), "the focus");
    }
}

int FocusedId() {
    Window* dialog = Dialog();
    Window* focus = dialog ? afx::backend::FocusedControl(dialog) : nullptr;
    return focus ? null::IdOf(focus) : 0;
}

bool Running() {
    Window* dialog = Dialog();
    return dialog != nullptr && !null::IsRunEnding(dialog);
}

std::vector<std::string> StaticTexts() {
    std::vector<std::string> texts;
    for (Window* control : testsupport::ControlsOf(Dialog())) {
        if (null::ClassOf(control) == kStaticClass && !null::TextOf(control).empty()) {
            texts.push_back(null::TextOf(control));
        }
    }
    return texts;
}

std::vector<int> IconControlWidths() {
    std::vector<int> widths;
    for (Window* control : testsupport::ControlsOf(Dialog())) {
        if (null::ClassOf(control) == kStaticClass &&
            (null::StyleOf(control) & SS_TYPEMASK) == SS_ICON) {
            widths.push_back(null::ShownIconImage(control).width);
        }
    }
    return widths;
}

bool HasWindowIcon() {
    Window* dialog = Dialog();
    return dialog != nullptr &&
           (null::BigIcon(dialog) != nullptr || null::SmallIcon(dialog) != nullptr);
}

void Minimize() {
    if (Window* dialog = Dialog()) {
        null::SetMinimized(dialog, true);
    }
}

void SetClientSize(int width, int height) {
    if (Window* dialog = Dialog()) {
        null::SetClientSize(dialog, {width, height});
    }
}

void CloseBox() {
    if (Window* dialog = Dialog()) {
        Expect(null::RequestClose(dialog), "the close request");
    }
}

void RightClick() {
    if (Window* dialog = Dialog()) {
        Expect(null::ContextMenu(dialog, {5, 5}), "the right click");
    }
}

bool NativeSystemMenu() {
    return false;
}

int DialogWindows() {
    return static_cast<int>(null::Dialogs().size());
}

const std::vector<MessageBoxRecord>& MessageBoxes() {
    static std::vector<MessageBoxRecord> records;
    records.clear();
    for (const null::ShownMessage& shown : null::Messages()) {
        records.push_back(RecordOf(shown));
    }
    return records;
}

bool SessionOpen() {
    return null::SessionOpen();
}

const std::vector<PopupRecord>& Popups() {
    static std::vector<PopupRecord> records;
    records.clear();
    for (const null::ShownPopup& shown : null::Popups()) {
        PopupRecord record{{}, shown.ownerCaption};
        for (const null::ShownPopup::Entry& entry : shown.entries) {
            record.entries.push_back(entry.separator ? "-" : entry.text);
        }
        records.push_back(std::move(record));
    }
    return records;
}

int RunAllTests(int argc, char** argv, bool) {
    testing::InitGoogleTest(&argc, argv);
    // Nothing waits on the null backend: what would wait fails the test
    // instead, so no watchdog is needed.
    null::SetFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    return RUN_ALL_TESTS();
}

}  // namespace drive
