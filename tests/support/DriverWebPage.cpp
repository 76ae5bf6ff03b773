// The web driver's reading of the page's elements and its input on them
// (DriverWebPage.h), in the page's own terms: scripts on the elements that
// OrvelinTestAccess (tests/web/page-test-access.js) gives by their handles.

#include "tests/support/DriverWebPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// What is asked for goes by the numbers of DriverWebPage.h's Shown and State.
// clang-format off
EM_JS(char*, drive_element_text, (int handle, int what), {
    const element = OrvelinTestAccess.element(handle);
    let text = "";
    if (element) {
        if (what === 0) {
            // An input's text is its value, which textContent does not hold; other elements show
            // their textContent.
            text = element instanceof HTMLInputElement ? element.value : element.textContent;
        } else if (what === 1) {
            // A missing attribute gives null, which is turned into an empty string because the
            // copy below needs a string.
            text = element.getAttribute("aria-label") || "";
        } else if (what === 2) {
            text = element.value.substring(element.selectionStart, element.selectionEnd);
        } else if (what === 3) {
            const message = element.querySelector(".message");
            text = message ? message.textContent : "";
        } else if (what === 4) {
            text = element.getAttribute("role") || "";
        } else if (what === 5) {
            // The buttons' texts are joined by newlines in document order, and the driver splits
            // them again with Lines.
            text = [...element.querySelectorAll(".message-buttons button")]
                .map((button) => button.textContent).join("\n");
        } else if (what === 6) {
            // Empty static items are left out, so they make no blank lines in the list.
            text = [...element.querySelectorAll(".static")]
                .map((item) => item.textContent).filter((t) => t !== "").join("\n");
        } else if (what === 7) {
            // Each image gives one line: its recorded width, or "0" when it has no source or no
            // width. An image therefore never drops out of the list.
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
        // An element that is not there answers 0 to every question, the same as "no".
        return 0;
    }
    if (what === 0) {  // takes input: enabled and shown
        // The element has to sit inside a dialog. A control in a closed dialog takes no input,
        // even if it is enabled itself.
        return !element.disabled && !element.hidden && element.closest("dialog").open ? 1 : 0;
    }
    if (what === 1) {  // the dialog's element holds the focus
        const focused = document.activeElement;
        // An element without an orvelinId, or one outside this dialog, counts as no focus and
        // gives 0.
        return focused && element.contains(focused) && focused.orvelinId !== undefined
            ? focused.orvelinId : 0;
    }
    if (what === 2) {  // the active window: the topmost open dialog, which holds the focus
        if (!element.open) {
            return 0;
        }
        const open = [...document.querySelectorAll("dialog")].filter((d) => d.open);
        // Modal dialogs lie above the others, so the last open modal one is on top, and only
        // without any is it the last open dialog. With A modal and B not, A is the active one even
        // if B comes later in the document.
        const modal = open.filter((d) => d.matches(":modal"));
        const top = modal.length ? modal[modal.length - 1] : open[open.length - 1];
        const focused = document.activeElement;
        // The browser may have the focus on nothing or on the body, which does not count against
        // the top dialog. Focus in an element outside it does.
        return top === element && (!focused || focused === document.body ||
                                   element.contains(focused)) ? 1 : 0;
    }
    if (what === 3) {  // the caption's icon
        return element.querySelector(".caption-icon") ? 1 : 0;
    }
    return 0;
});

// Setting the value from a script fires no event by itself, so the input event is sent by hand for
// the page's listeners to notice the change. It bubbles, so listeners on enclosing elements get it
// as well.
EM_JS(void, drive_set_text, (int handle, const char* text), {
    const element = OrvelinTestAccess.element(handle);
    element.value = UTF8ToString(text);
    element.dispatchEvent(new Event("input", {bubbles: true}));
});

// The caret is put after the last character first, since the insertion goes where the selection is
// and would replace a selected text.
EM_JS(void, drive_paste_at_end, (int handle, const char* text), {
    const element = OrvelinTestAccess.element(handle);
    element.focus();
    element.setSelectionRange(element.value.length, element.value.length);
    // Firefox lets no listener read the data of a paste event a script
    // made: the event carries it as a property of its own instead.
    const pasted = UTF8ToString(text);
    const paste = new Event("paste", {bubbles: true, cancelable: true});
    Object.defineProperty(paste, "clipboardData", {
        value: {getData: (type) => type === "text/plain" ? pasted : ""},
    });
    if (element.dispatchEvent(paste)) {
        // dispatchEvent gives false when a listener has prevented the default, which means the
        // page handled the paste itself. Only otherwise is the text inserted, as the browser would
        // do.
        document.execCommand("insertText", false, pasted);
    }
});

EM_JS(void, drive_type_at_end, (int handle, const char* characters), {
    const element = OrvelinTestAccess.element(handle);
    element.focus();
    element.setSelectionRange(element.value.length, element.value.length);
    for (const character of UTF8ToString(characters)) {
        // The loop goes by code points, so a character made of two UTF-16 units is inserted whole.
        // Each insertion is an edit of its own, and the page's listeners see the characters one at
        // a time.
        document.execCommand("insertText", false, character);
    }
});

// The handle has to name an element that exists; unlike the reading functions, this one does not
// check.
EM_JS(void, drive_click, (int handle), { OrvelinTestAccess.element(handle).click(); });
EM_JS(void, drive_focus, (int handle), { OrvelinTestAccess.element(handle).focus(); });

EM_JS(void, drive_close_box, (int handle), {
    const close = OrvelinTestAccess.element(handle).querySelector(".caption-close");
    if (close) {
        // A dialog without a close box is left alone, and nothing is reported.
        close.click();
    }
});

// The event is sent to the client area, 5 pixels in from its top left corner, so the coordinates
// lie within it for listeners that use them.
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
        // A listener prevented the keydown's default, so the browser would not move the focus or
        // press the button either. The keyup has been sent all the same.
        return;
    }
    if (init.key === "Tab") {
        // Only the controls that Tab can stop at are counted, in document order.
        const stops = [...dialog.querySelectorAll("button, input")].filter(
            (c) => c.tabIndex >= 0 && !c.disabled && !c.hidden);
        if (stops.length > 0) {
            const at = stops.indexOf(target);
            // A step of length - 1 is one step back without a negative remainder. With three
            // stops, Tab from index 2 goes to (2 + 1) % 3 = 0, and Shift+Tab from index 0 to (0 +
            // 2) % 3 = 2.
            const step = init.shiftKey ? stops.length - 1 : 1;
            // When the key went to something that is no stop, such as the dialog itself, indexOf
            // gives -1 and the focus goes to the first stop.
            stops[at < 0 ? 0 : (at + step) % stops.length].focus();
        }
    } else if (init.key === " " && target instanceof HTMLButtonElement) {
        // Only a button is pressed by Space; in an edit box the key adds no character here.
        target.click();
    }
});

// Counts the elements in the document whether they are open or not, so a closed dialog counts
// until its element is removed.
EM_JS(int, drive_dialog_windows, (), {
    return document.querySelectorAll("dialog.orvelin-dialog").length;
});

EM_JS(int, drive_desk_shown, (), { return document.getElementById("desk").hidden ? 0 : 1; });

// Leaves the status in a global of the page, where a script outside the module can read it.
EM_JS(void, drive_finished, (int status), { globalThis.orvelinTestStatus = status; });
// clang-format on

}  // namespace

namespace drive::page {

std::string TextOf(int handle, Shown what) {
    // The script allocates the copy with _malloc and hands it over, so it has to be released with
    // free, also if building the string throws.
    const std::unique_ptr<char, decltype(&std::free)> text(
        drive_element_text(handle, static_cast<int>(what)), &std::free);
    return text ? std::string(text.get()) : std::string();
}

int StateOf(int handle, State what) {
    // The enumerator's value is the number the script compares with, so reordering State or Shown
    // means changing the script's branches too.
    return drive_element_state(handle, static_cast<int>(what));
}

void SetValue(int handle, const std::string& text) {
    // The script reads up to the first zero byte, so a text with one inside arrives cut short.
    drive_set_text(handle, text.c_str());
}

void PasteAtEnd(int handle, const std::string& text) {
    drive_paste_at_end(handle, text.c_str());
}

void TypeAtEnd(int handle, const std::string& characters) {
    drive_type_at_end(handle, characters.c_str());
}

void Click(int handle) {
    drive_click(handle);
}

void Focus(int handle) {
    drive_focus(handle);
}

void ClickCloseBox(int handle) {
    drive_close_box(handle);
}

void RightClickClient(int handle) {
    drive_right_click(handle);
}

void Press(int dialog, const char* key, const char* code, bool alt, bool shift) {
    // The flags cross to the script as 0 or 1, and it turns them back into booleans for the event.
    drive_press(dialog, key, code, alt ? 1 : 0, shift ? 1 : 0);
}

int DialogWindows() {
    return drive_dialog_windows();
}

bool DeskShown() {
    return drive_desk_shown() != 0;
}

void Finished(int status) {
    drive_finished(status);
}

}  // namespace drive::page
