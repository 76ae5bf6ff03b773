// The driver on the web backend, in a browser (tests/web/behaviour_test.py
// runs a test binary in chromium): the real elements of the page, events
// dispatched to them as the page's own listeners take them, and what those
// listeners report delivered at once. Dialogs and message boxes are answered
// the moment their modal run begins, popup menus in place of the page's, so
// that nothing waits on the page that a test has not queued. A browser gives
// an event a script makes no default action: what a key would do by itself
// (Tab moving the focus, Space pressing a button) is done here as the
// browser does it (DriverWebPage.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/core/WindowTable.h"
#include "platform/web/WebTestHooks.h"
#include "platform/web/WebWindow.h"
#include "tests/support/Driver.h"
#include "tests/support/DriverQueue.h"
#include "tests/support/DriverWebPage.h"

namespace drive {

using afx::backend::Window;

namespace {

// The dialogs whose steps run, innermost last.
std::vector<Window*>& RunningDialogs() {
    // RunStep adds a dialog before its step and removes it after. When a step opens another
    // dialog, that one is last until its own step returns.
    static std::vector<Window*> running;
    return running;
}

// Splits at each newline: "a\nb" gives "a" and "b", and "a\n" gives "a" and an empty line. An
// empty text gives no lines at all, not one empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        // On the last line find gives npos, which min turns into the text's size. The next start
        // is then one past the size, and that ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A null window has an empty caption, so callers can pass an owner that may not be there.
std::string CaptionOf(const Window* window) {
    return window ? page::TextOf(window->handle, page::Shown::Name) : std::string();
}

// A run that has been told to end can still have modalRunning set while its calls unwind, so both
// flags are needed to tell that it really goes on.
bool RunGoes(const Window* window) {
    return window != nullptr && window->modalRunning && !window->modalEnded;
}

// The key is what the press produces and the code names the physical key. They differ for the
// space bar, " " and "Space".
struct KeyEvent {
    const char* key;
    const char* code;
    bool alt;
    bool shift;
};

KeyEvent EventOf(Key key) {
    switch (key) {
        case Key::Enter:
            return {"Enter", "Enter", false, false};
        case Key::Escape:
            return {"Escape", "Escape", false, false};
        case Key::F1:
            return {"F1", "F1", false, false};
        case Key::AltF4:
            return {"F4", "F4", true, false};
        case Key::AltSpace:
            return {" ", "Space", true, false};
        case Key::Space:
            return {" ", "Space", false, false};
        case Key::Tab:
            return {"Tab", "Tab", false, false};
        case Key::ShiftTab:
            return {"Tab", "Tab", false, true};
        case Key::ShiftF10:
            return {"F10", "F10", false, true};
        case Key::MenuKey:
            return {"ContextMenu", "ContextMenu", false, false};
    }
    return {"", "", false, false};
}

// A key as the user presses it in this window, and what the page makes of it.
void SendKey(Window* window, Key key) {
    // The page's listeners only report what happened. Delivering the reports before returning lets
    // the caller see the key's effect on the next line.
    const KeyEvent event = EventOf(key);
    page::Press(window->handle, event.key, event.code, event.alt, event.shift);
    afx::backend::web::DeliverReportedEvents();
}

void ClickElement(int handle) {
    page::Click(handle);
    afx::backend::web::DeliverReportedEvents();
}

BoxIcon IconOf(const std::string& number) {
    // The page gives the icon as a number in text, matched here against the backend's own
    // enumerators. A number without a case gives None.
    switch (std::atoi(number.c_str())) {
        case static_cast<int>(afx::backend::MessageIcon::Error):
            return BoxIcon::Error;
        case static_cast<int>(afx::backend::MessageIcon::Question):
            return BoxIcon::Question;
        case static_cast<int>(afx::backend::MessageIcon::Warning):
            return BoxIcon::Warning;
        case static_cast<int>(afx::backend::MessageIcon::Information):
            return BoxIcon::Information;
        default:
            return BoxIcon::None;
    }
}

Window* OkButtonOf(Window* box) {
    // The first child is taken as the button, and a box without children gives null. The pointer
    // is borrowed; the box keeps ownership of its children.
    return box->children.empty() ? nullptr : box->children.front().get();
}

void CloseWithButton(Window* box) {
    if (Window* ok = OkButtonOf(box)) {
        ClickElement(ok->handle);
    }
}

void Close(Window* box, BoxClosing closing) {
    // Keys go to the box's window, and the page finds the focused element in it. A closing that
    // fits no branch does nothing, which AnswerBox then notices if the run still goes.
    if (const std::optional<Key> key = queue::KeyOf(closing)) {
        SendKey(box, *key);
    } else if (closing == BoxClosing::CloseBox) {
        page::ClickCloseBox(box->handle);
        afx::backend::web::DeliverReportedEvents();
    } else if (closing == BoxClosing::Button) {
        CloseWithButton(box);
    }
}

// All of this happens inside the call that starts the box's run, with nothing posted. The record
// is read from the page first, because TakeBoxAnswer stores it and whileShown is given it.
void AnswerBox(Window* box) {
    const MessageBoxRecord record{page::TextOf(box->handle, page::Shown::Message), CaptionOf(box),
                                  IconOf(page::TextOf(box->handle, page::Shown::BoxIcon)),
                                  Lines(page::TextOf(box->handle, page::Shown::BoxButtons)),
                                  CaptionOf(box->owner)};
    const queue::BoxAnswer answer = queue::TakeBoxAnswer(record);
    if (answer.whileShown) {
        answer.whileShown(record);
    }
    Close(box, answer.closing);
    // If the closing did not end the run, the failure is noted and the box is closed with its
    // button, so that the program does not wait on it.
    if (RunGoes(box)) {
        queue::FailBoxLeftOpen(record, answer.closing);
        CloseWithButton(box);
    }
}

void AnswerDialog(Window* dialog) {
    const std::string caption = CaptionOf(dialog);
    // A standing step is asked for first and leaves the queue untouched. Its dialog may go on
    // running, so the check at the end is skipped for it.
    if (const std::function<void()> standing = queue::StandingStepFor(caption)) {
        queue::RunStep(RunningDialogs(), dialog, standing);
        return;
    }
    std::optional<queue::DialogStep> step = queue::TakeStepFor(caption);
    // TakeStepFor has already noted the failure; what is left is to end the run, which would
    // otherwise wait for input nobody sends.
    if (!step) {
        afx::backend::EndModal(dialog);
        return;
    }
    queue::RunStep(RunningDialogs(), dialog, step->step);
    // The step has to have ended the run itself. If it has not, that is a failure under the
    // caption the step was queued with, and the run is ended.
    if (RunGoes(dialog)) {
        queue::EndRunLeftGoing(dialog, step->caption);
    }
}

void ModalRunStarted(Window* window) {
    // The element's role tells the two apart: "alertdialog" is a message box, and any other role
    // is served as a dialog.
    if (page::TextOf(window->handle, page::Shown::Role) == "alertdialog") {
        AnswerBox(window);
    } else {
        AnswerDialog(window);
    }
}

std::optional<std::uint32_t> AnswerPopup(Window* owner,
                                         std::span<const afx::backend::MenuEntry> entries) {
    // The popup may belong to a control, so the caption is taken from the owner's parent where it
    // has one, and else from the owner. Without an owner it is empty.
    PopupRecord record{{}, CaptionOf(owner && owner->parent ? owner->parent : owner), {}};
    for (const afx::backend::MenuEntry& entry : entries) {
        record.entries.push_back(entry.separator ? "-" : std::string(entry.text));
        if (entry.grayed) {
            record.grayed.push_back(record.entries.back());
        }
    }
    const std::optional<std::string> choice = queue::TakePopupChoice(record);
    if (!choice) {
        // An id of 0 stands for no choice, both for a menu to be dismissed and for a chosen entry
        // that is not there.
        return 0;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The record has one text for each entry, so the same index serves both lists. Separators
        // are skipped, so a choice of "-" cannot pick one.
        if (!entries[i].separator && record.entries[i] == *choice) {
            return entries[i].id;
        }
    }
    queue::FailNoEntry(*choice);
    return 0;
}

// Adds the failure itself when no step is running and returns null, so callers only test for null
// and do not report it again.
Window* Dialog() {
    if (RunningDialogs().empty()) {
        ADD_FAILURE() << "no dialog is running";
        return nullptr;
    }
    return RunningDialogs().back();
}

Window* ControlOf(int id) {
    Window* dialog = Dialog();
    // Dialog() has reported this already; a second failure about a missing control would mislead.
    if (dialog == nullptr) {
        return nullptr;
    }
    Window* control = afx::FindControl(dialog, id);
    if (control == nullptr) {
        ADD_FAILURE() << "the dialog \"" << CaptionOf(dialog) << "\" has no control " << id;
    }
    return control;
}

bool TakesInput(const Window* control) {
    return page::StateOf(control->handle, page::State::TakesInput) != 0;
}

}  // namespace

// Drops what an earlier test left behind and sets the two hooks through which modal runs and popup
// menus reach this driver.
void Reset() {
    queue::Forget();
    RunningDialogs().clear();
    afx::backend::web::SetTestHooks({ModalRunStarted, AnswerPopup});
}

void Post(std::function<void()> work) {
    afx::backend::web::PostWork(std::move(work));
}

std::string Caption() {
    // With no dialog running, CaptionOf turns the null into an empty string, after the failure
    // that Dialog() adds.
    return CaptionOf(Dialog());
}

std::string OwnerCaption() {
    Window* dialog = Dialog();
    return dialog ? CaptionOf(dialog->owner) : std::string();
}

namespace {

// The edit box, where it takes input; null (and a failure) where not.
Window* InputEdit(int id, const char* what) {
    Window* edit = ControlOf(id);
    // A script can change a disabled or hidden edit box, which a user cannot, so that case is made
    // a failure. A missing control has been reported by ControlOf.
    if (edit != nullptr && !TakesInput(edit)) {
        ADD_FAILURE() << what << " did not reach the dialog";
        return nullptr;
    }
    return edit;
}

}  // namespace

// Replaces the whole value in one change, where TypeAtEnd adds to it character by character.
void Type(int id, std::string_view text) {
    if (Window* edit = InputEdit(id, "typing")) {
        page::SetValue(edit->handle, std::string(text));
    }
}

void PasteAtEnd(int id, std::string_view text) {
    if (Window* edit = InputEdit(id, "the paste")) {
        page::PasteAtEnd(edit->handle, std::string(text));
    }
}

void TypeAtEnd(int id, std::string_view characters) {
    if (Window* edit = InputEdit(id, "typing")) {
        page::TypeAtEnd(edit->handle, std::string(characters));
    }
}

std::string Text(int id) {
    // Reading needs no input, so the text of a disabled or hidden control can be read too.
    Window* control = ControlOf(id);
    return control ? page::TextOf(control->handle, page::Shown::Text) : std::string();
}

std::string SelectedText(int id) {
    // The selection is read from the element's value, so the id has to be that of an edit box.
    Window* edit = ControlOf(id);
    return edit ? page::TextOf(edit->handle, page::Shown::Selection) : std::string();
}

void Click(int id) {
    if (Window* button = ControlOf(id)) {
        // A scripted click does nothing on a disabled button and still works on a hidden one. The
        // check turns both into a failure.
        if (!TakesInput(button)) {
            ADD_FAILURE() << "the click did not reach the dialog";
            return;
        }
        ClickElement(button->handle);
    }
}

bool Active() {
    Window* dialog = Dialog();
    return dialog != nullptr && page::StateOf(dialog->handle, page::State::Active) != 0;
}

void Press(Key key) {
    Window* dialog = Dialog();
    if (dialog == nullptr) {
        return;
    }
    // A scripted key reaches its element whether or not the dialog is active, so the window's
    // state has to be checked here for the test to behave as it would for a user.
    if (page::StateOf(dialog->handle, page::State::Active) == 0) {
        ADD_FAILURE() << "the dialog \"" << CaptionOf(dialog)
                      << "\" is not the active window: the key does not reach it";
        return;
    }
    SendKey(dialog, key);
}

void Focus(int id) {
    if (Window* control = ControlOf(id)) {
        page::Focus(control->handle);
    }
}

int FocusedId() {
    Window* dialog = Dialog();
    // 0 when no dialog is running, and also when the focus is not on an element of the dialog that
    // has an id.
    return dialog ? page::StateOf(dialog->handle, page::State::FocusedId) : 0;
}

bool Running() {
    return RunGoes(Dialog());
}

std::vector<std::string> StaticTexts() {
    Window* dialog = Dialog();
    // The page joins the texts with newlines, so a static text that itself has two lines comes
    // back as two entries.
    return dialog ? Lines(page::TextOf(dialog->handle, page::Shown::StaticTexts))
                  : std::vector<std::string>();
}

bool HasWindowIcon() {
    Window* dialog = Dialog();
    return dialog != nullptr && page::StateOf(dialog->handle, page::State::CaptionIcon) != 0;
}

std::vector<int> IconControlWidths() {
    std::vector<int> widths;
    if (Window* dialog = Dialog()) {
        for (const std::string& width :
             Lines(page::TextOf(dialog->handle, page::Shown::IconWidths))) {
            // An image without a source is given as 0, so the list keeps one number for each
            // image.
            widths.push_back(std::atoi(width.c_str()));
        }
    }
    return widths;
}

void Minimize() {
    ADD_FAILURE() << "a dialog in a page is never minimized";
}

bool ShowsIconAt(int, int, afx::backend::Icon*) {
    ADD_FAILURE() << "a dialog in a page is never minimized: it never draws its icon";
    return false;
}

void SetClientSize(int, int) {
    ADD_FAILURE() << "a dialog in a page keeps its size";
}

void CloseBox() {
    if (Window* dialog = Dialog()) {
        page::ClickCloseBox(dialog->handle);
        afx::backend::web::DeliverReportedEvents();
    }
}

void RightClick() {
    if (Window* dialog = Dialog()) {
        page::RightClickClient(dialog->handle);
        afx::backend::web::DeliverReportedEvents();
    }
}

bool NativeSystemMenu() {
    // No failure is added, so a test can ask this first and skip what needs such a menu.
    return false;
}

int DialogWindows() {
    return page::DialogWindows();
}

// The page is the session: it shows the desk from the session's start to
// its end, and then that the program has ended.
bool SessionOpen() {
    return page::DeskShown();
}

// The watchdog is the runner's (tests/web/behaviour_test.py): a script in
// the page cannot end a module that waits on the page.
int RunAllTests(int argc, char** argv, bool) {
    testing::InitGoogleTest(&argc, argv);
    // Sets the hooks before the first test, so that a dialog it opens is answered even if the test
    // does not call Reset itself.
    Reset();
    const int status = RUN_ALL_TESTS();
    // The output is flushed before the page is told the status, so whoever waits for the status
    // finds the output written.
    std::fflush(stdout);
    page::Finished(status);
    return status;
}

}  // namespace drive
