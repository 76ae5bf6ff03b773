// The driver on the null backend: every action is an event the null window
// system delivers; the driver is the user the backend hands each wait to, and
// answers it from DriverQueue.h's queues, as the other drivers do.

#include <gtest/gtest.h>

#include <deque>

#include "platform/Backend.h"
#include "platform/null/NullBackend.h"
#include "platform/vocabulary/WinTypes.h"
#include "tests/support/DialogControls.h"
#include "tests/support/Driver.h"
#include "tests/support/DriverQueue.h"

namespace drive {

namespace null = afx::null;
using afx::backend::Window;

namespace {

// Turns the driver's calls into events of the null window system, and answers the backend whenever
// it would wait. RunAllTests hands four functions to the backend, which calls them for a modal
// run, a message box, a popup menu or a turn of the event loop. They take what the test queued; a
// step so started calls back into the functions below, which act on the last entry of the shared
// running list. Steps therefore nest on the call stack, and the calls that need a dialog work only
// while a step runs.
Window* Dialog();

// Null comes with a failure already recorded, here or in Dialog(), so callers only test the
// pointer and add no message of their own.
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

// A box of the null backend has one button, so the list of button texts has exactly one entry.
MessageBoxRecord RecordOf(const null::ShownMessage& shown) {
    return {shown.text, shown.caption, IconOf(shown.icon), {shown.okText}, shown.ownerCaption};
}

// Move, a separator and a grayed About give the entries "Move", "-", "About" and the grayed list
// "About".
PopupRecord RecordOf(const null::ShownPopup& shown) {
    PopupRecord record{{}, shown.ownerCaption, {}};
    for (const null::ShownPopup::Entry& entry : shown.entries) {
        record.entries.push_back(entry.separator ? "-" : entry.text);
        if (entry.grayed) {
            record.grayed.push_back(entry.text);
        }
    }
    return record;
}

// The failure does not stop the test: the step goes on after it, and can still end its dialog.
void Expect(bool delivered, const char* what) {
    if (!delivered) {
        ADD_FAILURE() << what << " did not reach the dialog";
    }
}

// What the driver serves: the dialogs whose steps run, and the work posted
// for the event loop.
struct State {
    std::vector<Window*> running;  // innermost last
    // Work not yet run, oldest first. TakeTurn takes one piece from the front for each turn.
    std::deque<std::function<void()>> posted;
};

// One object for the whole test binary, made on first use. Reset assigns to it rather than
// replacing it, so references to it stay valid.
State& TheState() {
    static State state;
    return state;
}

// Called by the backend in place of waiting in a modal run. A standing step wins and returns
// early: a step queued for the same caption stays in the queue, and the dialog may go on running.
// The caption is copied first, because the step may change or end the dialog before the caption is
// needed again.
void AnswerRun(Window* dialog) {
    const std::string caption = null::TextOf(dialog);
    State& state = TheState();
    if (const std::function<void()> standing = queue::StandingStepFor(caption)) {
        queue::RunStep(state.running, dialog, standing);
        return;
    }
    std::optional<queue::DialogStep> step = queue::TakeStepFor(caption);
    if (!step) {
        // With no step to run, ending the dialog lets the program's modal call return.
        afx::backend::EndModal(dialog);
        return;
    }
    queue::RunStep(state.running, dialog, step->step);
    // A queued step must have ended its dialog. The comparison comes first so that IsRunEnding is
    // asked only about a dialog that is still the running one.
    if (null::RunningDialog() == dialog && !null::IsRunEnding(dialog)) {
        queue::EndRunLeftGoing(dialog, caption);
    }
}

// A key as the null window system delivers it to a window, with the
// control that has the focus.
void SendKey(Window* window, Key key) {
    using afx::backend::DialogKey;
    // Shift+F10 and the Menu key arrive as the same ContextMenu key and differ only in the failure
    // text. Space and the two Tab keys go unchecked, since they may rightly have no effect.
    switch (key) {
        case Key::Enter:
            Expect(null::Press(window, DialogKey::Enter), "Enter");
            break;
        case Key::Escape:
            Expect(null::Press(window, DialogKey::Escape), "Escape");
            break;
        case Key::F1:
            Expect(null::Press(window, DialogKey::Help), "F1");
            break;
        case Key::AltF4:
            Expect(null::Press(window, DialogKey::Close), "Alt+F4");
            break;
        case Key::AltSpace:
            Expect(null::Press(window, DialogKey::SystemMenu), "Alt+Space");
            break;
        case Key::ShiftF10:
            Expect(null::Press(window, DialogKey::ContextMenu), "Shift+F10");
            break;
        case Key::MenuKey:
            Expect(null::Press(window, DialogKey::ContextMenu), "Menu");
            break;
        case Key::Space:
            null::PressSpace(window);  // on anything but a push button, nothing to press
            break;
        case Key::Tab:
            null::PressTab(window);
            break;
        case Key::ShiftTab:
            null::PressTab(window, true);
            break;
    }
}

// ByWhileShown has no branch here, as the answer's whileShown closes the box itself. Results are
// not checked either: AnswerBox looks at whether the box's run is ending, which covers each way of
// closing.
void Close(Window* box, BoxClosing closing) {
    if (const std::optional<Key> key = queue::KeyOf(closing)) {
        SendKey(box, *key);
    } else if (closing == BoxClosing::CloseBox) {
        null::RequestClose(box);
    } else if (closing == BoxClosing::Button) {
        null::Click(null::Control(box, IDOK));
    }
}

// The answer is taken before whileShown runs, and whileShown runs before the closing, so it sees
// the box still open.
void AnswerBox(const null::ShownMessage& shown) {
    const MessageBoxRecord record = RecordOf(shown);
    const queue::BoxAnswer answer = queue::TakeBoxAnswer(record);
    if (answer.whileShown) {
        answer.whileShown(record);
    }
    Close(shown.box, answer.closing);
    // If, say, Escape was asked for and the box ignored it, the failure is recorded and the button
    // then closes the box, so the program can go on.
    if (!null::IsRunEnding(shown.box)) {
        queue::FailBoxLeftOpen(record, answer.closing);
        null::Click(null::Control(shown.box, IDOK));
    }
}

// Returns the identifier of the chosen entry, or 0 for a dismissed menu and for a text that no
// entry has. If two entries share the text, the first one wins.
std::uint32_t AnswerPopup(const null::ShownPopup& shown) {
    const std::optional<std::string> choice = queue::TakePopupChoice(RecordOf(shown));
    if (!choice) {
        return 0;
    }
    for (const null::ShownPopup::Entry& entry : shown.entries) {
        if (!entry.separator && entry.text == *choice) {
            return entry.id;
        }
    }
    queue::FailNoEntry(*choice);
    return 0;
}

// Runs one piece of posted work; false means there was none. The work leaves the queue before it
// runs, so it may post more: if A and B are queued and A posts C, the order is A, B, C.
bool TakeTurn() {
    auto& posted = TheState().posted;
    if (posted.empty()) {
        return false;
    }
    std::function<void()> work = std::move(posted.front());
    posted.pop_front();
    work();
    return true;
}

Window* Dialog() {
    const auto& running = TheState().running;
    if (running.empty()) {
        ADD_FAILURE() << "no dialog is running";
        return nullptr;
    }
    return running.back();
}

}  // namespace

// All three places must be cleared together: the shared queues, this driver's running list and
// posted work, and the backend's own state. Posted work that has not run is dropped.
void Reset() {
    queue::Forget();
    TheState() = State();
    null::Reset();
}

void Post(std::function<void()> work) {
    TheState().posted.push_back(std::move(work));
}

std::string Caption() {
    Window* dialog = Dialog();
    return dialog ? null::TextOf(dialog) : std::string();
}

// Empty both for a dialog without an owner and when no dialog is running; only the second records
// a failure.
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

// The caret at the end, as Type leaves it.
void PasteAtEnd(int id, std::string_view text) {
    if (Window* edit = ControlOf(id)) {
        // Typing the box's own text again leaves it as it was, with the caret behind it: "ab" and
        // a paste of "cd" give "abcd". If the typing is refused the paste is skipped, and one
        // failure covers both.
        Expect(null::Type(edit, null::TextOf(edit)) && null::Paste(edit, text), "a paste");
    }
}

void TypeAtEnd(int id, std::string_view characters) {
    if (Window* edit = ControlOf(id)) {
        Expect(null::Type(edit, null::TextOf(edit)) && null::TypeCharacters(edit, characters),
               "typing");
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

// Answers at once, with no waiting: activation on this backend does not come later by itself.
bool Active() {
    Window* dialog = Dialog();
    return dialog != nullptr && null::ActiveDialog() == dialog;
}

void Press(Key key) {
    Window* dialog = Dialog();
    if (dialog == nullptr) {
        return;
    }
    // Checked before the key is sent, so that a test cannot pass by pressing keys on a dialog a
    // user could not reach.
    if (null::ActiveDialog() != dialog) {
        ADD_FAILURE() << "the dialog \"" << null::TextOf(dialog)
                      << "\" is not the active window: the key does not reach it";
        return;
    }
    SendKey(dialog, key);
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

// False as soon as the run is ending, even though the step is still executing and the dialog is
// still in the running list.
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

// What the null window system shows is what was painted inside a delivery
// of Paint.
bool ShowsIconAt(int x, int y, afx::backend::Icon* icon) {
    Window* dialog = Dialog();
    if (dialog == nullptr) {
        return false;
    }
    // The backend's list of paint operations keeps growing, so its length is noted before the
    // request. With 7 operations before and 4 new ones, only those from index 7 on are compared.
    const std::size_t before = null::PaintOperations().size();
    Expect(null::Paint(dialog), "the paint request");
    using Op = null::PaintOperation;
    std::vector<Op> shown(null::PaintOperations().begin() + static_cast<std::ptrdiff_t>(before),
                          null::PaintOperations().end());
    // Operations not marked as seen never reached the screen and must not count for or against the
    // dialog.
    std::erase_if(shown, [](const Op& operation) { return !operation.seen; });
    // An exact match, order included: the background must come before the icon, and one further
    // operation, or an icon at another place, makes this false.
    return shown == std::vector<Op>{{Op::Kind::Begin, dialog, 0, 0, nullptr, true},
                                    {Op::Kind::IconBackground, dialog, 0, 0, nullptr, true},
                                    {Op::Kind::Icon, dialog, x, y, icon, true},
                                    {Op::Kind::End, dialog, 0, 0, nullptr, true}};
}

// Either size is enough.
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

bool SessionOpen() {
    return null::SessionOpen();
}

int RunAllTests(int argc, char** argv, bool) {
    testing::InitGoogleTest(&argc, argv);
    // Nothing waits on the null backend: what would wait fails the test
    // instead, so no watchdog is needed.
    null::SetFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    // The functions go in by position: modal run, message box, popup menu, event loop turn. They
    // must be in place before the first test runs.
    null::SetUser({AnswerRun, AnswerBox, AnswerPopup, TakeTurn});
    return RUN_ALL_TESTS();
}

}  // namespace drive
