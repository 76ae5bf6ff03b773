// The driver on the web backend, in a browser (tests/web/behaviour_test.py
// runs a test binary in chromium): the real elements of the page, events
// dispatched to them as the page's own listeners take them, and what those
// listeners report delivered at once. Dialogs and message boxes are answered
// the moment their modal run begins, popup menus in place of the page's, so
// that nothing waits on the page that a test has not queued. A browser gives
// an event a script makes no default action: what a key would do by itself
// (Tab moving the focus, Space pressing a button) is done here as the
// browser does it.

#include <emscripten.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/core/WindowTable.h"
#include "platform/web/WebTestHooks.h"
#include "platform/web/WebWindow.h"
#include "tests/support/Driver.h"
#include "tests/support/DriverQueue.h"

namespace {

// clang-format off
EM_JS(char*, drive_element_text, (int handle, int what), {
    const element = OrvelinTestAccess.element(handle);
    let text = "";
    if (element) {
        if (what === 0) {
            text = element instanceof HTMLInputElement ? element.value : element.textContent;
        } else if (what === 1) {
            text = element.getAttribute("aria-label") || "";
        } else if (what === 2) {
            text = element.value.substring(element.selectionStart, element.selectionEnd);
        } else if (what === 3) {
            const message = element.querySelector(".message");
            text = message ? message.textContent : "";
        } else if (what === 4) {
            text = element.getAttribute("role") || "";
        } else if (what === 5) {
            text = [...element.querySelectorAll(".message-buttons button")]
                .map((button) => button.textContent).join("\n");
        } else if (what === 6) {
            text = [...element.querySelectorAll(".static")]
                .map((item) => item.textContent).filter((t) => t !== "").join("\n");
        } else if (what === 7) {
            text = [...element.querySelectorAll(".client img")]
                .map((image) => image.hasAttribute("src") ? image.dataset.imageWidth || "0" : "0")
                .join("\n");
        } else if (what === 8) {
            text = element.dataset.icon || "0";
        }
    }
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(int, drive_element_state, (int handle, int what), {
    const element = OrvelinTestAccess.element(handle);
    if (!element) {
        return 0;
    }
    if (what === 0) {  // takes input: enabled and shown
        return !element.disabled && !element.hidden && element.closest("dialog").open ? 1 : 0;
    }
    if (what === 1) {  // the dialog's element holds the focus
        const focused = document.activeElement;
        return focused && element.contains(focused) && focused.orvelinId !== undefined
            ? focused.orvelinId : 0;
    }
    if (what === 2) {  // the active window: the topmost open dialog, which holds the focus
        if (!element.open) {
            return 0;
        }
        const open = [...document.querySelectorAll("dialog")].filter((d) => d.open);
        const modal = open.filter((d) => d.matches(":modal"));
        const top = modal.length ? modal[modal.length - 1] : open[open.length - 1];
        const focused = document.activeElement;
        return top === element && (!focused || focused === document.body ||
                                   element.contains(focused)) ? 1 : 0;
    }
    if (what === 3) {  // the caption's icon
        return element.querySelector(".caption-icon") ? 1 : 0;
    }
    return 0;
});

EM_JS(void, drive_set_text, (int handle, const char* text), {
    const element = OrvelinTestAccess.element(handle);
    element.value = UTF8ToString(text);
    element.dispatchEvent(new Event("input", {bubbles: true}));
});

EM_JS(void, drive_click, (int handle), { OrvelinTestAccess.element(handle).click(); });
EM_JS(void, drive_focus, (int handle), { OrvelinTestAccess.element(handle).focus(); });

EM_JS(void, drive_close_box, (int handle), {
    const close = OrvelinTestAccess.element(handle).querySelector(".caption-close");
    if (close) {
        close.click();
    }
});

EM_JS(void, drive_right_click, (int handle), {
    const client = OrvelinTestAccess.element(handle).querySelector(".client");
    const box = client.getBoundingClientRect();
    client.dispatchEvent(new MouseEvent("contextmenu", {
        bubbles: true, cancelable: true, button: 2,
        clientX: box.left + 5, clientY: box.top + 5,
    }));
});

// A key on the element that has the focus in the dialog (or the dialog),
// then what the browser would do by itself with a key nobody took.
EM_JS(void, drive_press, (int handle, const char* key, const char* code, int alt, int shift), {
    const dialog = OrvelinTestAccess.element(handle);
    const focused = document.activeElement;
    const target = focused && dialog.contains(focused) ? focused : dialog;
    const init = {key: UTF8ToString(key), code: UTF8ToString(code), altKey: alt !== 0,
                  shiftKey: shift !== 0, bubbles: true, cancelable: true};
    const taken = !target.dispatchEvent(new KeyboardEvent("keydown", init));
    target.dispatchEvent(new KeyboardEvent("keyup", init));
    if (taken) {
        return;
    }
    if (init.key === "Tab") {
        const stops = [...dialog.querySelectorAll("button, input")].filter(
            (c) => c.tabIndex >= 0 && !c.disabled && !c.hidden);
        if (stops.length > 0) {
            const at = stops.indexOf(target);
            const step = init.shiftKey ? stops.length - 1 : 1;
            stops[at < 0 ? 0 : (at + step) % stops.length].focus();
        }
    } else if (init.key === " " && target instanceof HTMLButtonElement) {
        target.click();
    }
});

EM_JS(int, drive_dialog_windows, (), {
    return document.querySelectorAll("dialog.orvelin-dialog").length;
});

EM_JS(int, drive_desk_shown, (), { return document.getElementById("desk").hidden ? 0 : 1; });

EM_JS(void, drive_finished, (int status), { globalThis.orvelinTestStatus = status; });
// clang-format on

}  // namespace

namespace drive {

using afx::backend::Window;

namespace {

// The dialogs whose steps run, innermost last.
std::vector<Window*>& RunningDialogs() {
    static std::vector<Window*> running;
    return running;
}

std::string ElementText(int handle, int what) {
    const std::unique_ptr<char, decltype(&std::free)> text(drive_element_text(handle, what),
                                                           &std::free);
    return text ? std::string(text.get()) : std::string();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string CaptionOf(const Window* window) {
    return window ? ElementText(window->handle, 1) : std::string();
}

bool RunGoes(const Window* window) {
    return window != nullptr && window->modalRunning && !window->modalEnded;
}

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
    }
    return {"", "", false, false};
}

// A key as the user presses it in this window, and what the page makes of it.
void SendKey(Window* window, Key key) {
    const KeyEvent event = EventOf(key);
    drive_press(window->handle, event.key, event.code, event.alt ? 1 : 0, event.shift ? 1 : 0);
    afx::backend::web::DeliverReportedEvents();
}

void ClickElement(int handle) {
    drive_click(handle);
    afx::backend::web::DeliverReportedEvents();
}

BoxIcon IconOf(const std::string& number) {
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
    return box->children.empty() ? nullptr : box->children.front().get();
}

void CloseWithButton(Window* box) {
    if (Window* ok = OkButtonOf(box)) {
        ClickElement(ok->handle);
    }
}

void Close(Window* box, BoxClosing closing) {
    if (const std::optional<Key> key = queue::KeyOf(closing)) {
        SendKey(box, *key);
    } else if (closing == BoxClosing::CloseBox) {
        drive_close_box(box->handle);
        afx::backend::web::DeliverReportedEvents();
    } else if (closing == BoxClosing::Button) {
        CloseWithButton(box);
    }
}

void AnswerBox(Window* box) {
    const MessageBoxRecord record{ElementText(box->handle, 3), CaptionOf(box),
                                  IconOf(ElementText(box->handle, 8)),
                                  Lines(ElementText(box->handle, 5)), CaptionOf(box->owner)};
    const queue::BoxAnswer answer = queue::TakeBoxAnswer(record);
    if (answer.whileShown) {
        answer.whileShown(record);
    }
    Close(box, answer.closing);
    if (RunGoes(box)) {
        queue::FailBoxLeftOpen(record, answer.closing);
        CloseWithButton(box);
    }
}

void AnswerDialog(Window* dialog) {
    const std::string caption = CaptionOf(dialog);
    if (const std::function<void()> standing = queue::StandingStepFor(caption)) {
        queue::RunStep(RunningDialogs(), dialog, standing);
        return;
    }
    std::optional<queue::DialogStep> step = queue::TakeStepFor(caption);
    if (!step) {
        afx::backend::EndModal(dialog);
        return;
    }
    queue::RunStep(RunningDialogs(), dialog, step->step);
    if (RunGoes(dialog)) {
        queue::EndRunLeftGoing(dialog, step->caption);
    }
}

void ModalRunStarted(Window* window) {
    if (ElementText(window->handle, 4) == "alertdialog") {
        AnswerBox(window);
    } else {
        AnswerDialog(window);
    }
}

std::optional<std::uint32_t> AnswerPopup(Window* owner,
                                         std::span<const afx::backend::MenuEntry> entries) {
    PopupRecord record{{}, CaptionOf(owner && owner->parent ? owner->parent : owner)};
    for (const afx::backend::MenuEntry& entry : entries) {
        record.entries.push_back(entry.separator ? "-" : std::string(entry.text));
    }
    const std::optional<std::string> choice = queue::TakePopupChoice(record);
    if (!choice) {
        return 0;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].separator && record.entries[i] == *choice) {
            return entries[i].id;
        }
    }
    queue::FailNoEntry(*choice);
    return 0;
}

Window* Dialog() {
    if (RunningDialogs().empty()) {
        ADD_FAILURE() << "no dialog is running";
        return nullptr;
    }
    return RunningDialogs().back();
}

Window* ControlOf(int id) {
    Window* dialog = Dialog();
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
    return drive_element_state(control->handle, 0) != 0;
}

}  // namespace

void Reset() {
    queue::Forget();
    RunningDialogs().clear();
    afx::backend::web::SetTestHooks({ModalRunStarted, AnswerPopup});
}

void Post(std::function<void()> work) {
    afx::backend::web::PostWork(std::move(work));
}

std::string Caption() {
    return CaptionOf(Dialog());
}

std::string OwnerCaption() {
    Window* dialog = Dialog();
    return dialog ? CaptionOf(dialog->owner) : std::string();
}

void Type(int id, std::string_view text) {
    if (Window* edit = ControlOf(id)) {
        if (!TakesInput(edit)) {
            ADD_FAILURE() << "typing did not reach the dialog";
            return;
        }
        drive_set_text(edit->handle, std::string(text).c_str());
    }
}

std::string Text(int id) {
    Window* control = ControlOf(id);
    return control ? ElementText(control->handle, 0) : std::string();
}

std::string SelectedText(int id) {
    Window* edit = ControlOf(id);
    return edit ? ElementText(edit->handle, 2) : std::string();
}

void Click(int id) {
    if (Window* button = ControlOf(id)) {
        if (!TakesInput(button)) {
            ADD_FAILURE() << "the click did not reach the dialog";
            return;
        }
        ClickElement(button->handle);
    }
}

bool Active() {
    Window* dialog = Dialog();
    return dialog != nullptr && drive_element_state(dialog->handle, 2) != 0;
}

void Press(Key key) {
    Window* dialog = Dialog();
    if (dialog == nullptr) {
        return;
    }
    if (drive_element_state(dialog->handle, 2) == 0) {
        ADD_FAILURE() << "the dialog \"" << CaptionOf(dialog)
                      << "\" is not the active window: the key does not reach it";
        return;
    }
    SendKey(dialog, key);
}

void Focus(int id) {
    if (Window* control = ControlOf(id)) {
        drive_focus(control->handle);
    }
}

int FocusedId() {
    Window* dialog = Dialog();
    return dialog ? drive_element_state(dialog->handle, 1) : 0;
}

bool Running() {
    return RunGoes(Dialog());
}

std::vector<std::string> StaticTexts() {
    Window* dialog = Dialog();
    return dialog ? Lines(ElementText(dialog->handle, 6)) : std::vector<std::string>();
}

bool HasWindowIcon() {
    Window* dialog = Dialog();
    return dialog != nullptr && drive_element_state(dialog->handle, 3) != 0;
}

std::vector<int> IconControlWidths() {
    std::vector<int> widths;
    if (Window* dialog = Dialog()) {
        for (const std::string& width : Lines(ElementText(dialog->handle, 7))) {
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
        drive_close_box(dialog->handle);
        afx::backend::web::DeliverReportedEvents();
    }
}

void RightClick() {
    if (Window* dialog = Dialog()) {
        drive_right_click(dialog->handle);
        afx::backend::web::DeliverReportedEvents();
    }
}

bool NativeSystemMenu() {
    return false;
}

int DialogWindows() {
    return drive_dialog_windows();
}

// The page is the session: it shows the desk from the session's start to
// its end, and then that the program has ended.
bool SessionOpen() {
    return drive_desk_shown() != 0;
}

// The watchdog is the runner's (tests/web/behaviour_test.py): a script in
// the page cannot end a module that waits on the page.
int RunAllTests(int argc, char** argv, bool) {
    testing::InitGoogleTest(&argc, argv);
    Reset();
    const int status = RUN_ALL_TESTS();
    std::fflush(stdout);
    drive_finished(status);
    return status;
}

}  // namespace drive
