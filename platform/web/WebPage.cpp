/*
 * Carries the backend's calls into the browser in two layers: glue that turns wasm addresses and
 * plain ints into JavaScript values, and wrappers that flatten string views, spans, sizes and
 * enums into those ints. This side knows an element just by the integer handle the page returned
 * for it. Waiting for an event and showing a menu suspend the whole C++ stack until the page's
 * promise settles; the other calls return at once. An event arrives as six ints in the caller's
 * array, which PageEventOfRecord decodes here and for the test hooks.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// Every function below hands its work to the page's object OrvelinPage
// (page.js). Texts go as a pointer and a byte count; a text coming back is
// allocated by the page with malloc and freed here.

namespace {

// clang-format off
EM_JS(void, orvelin_measure_font, (int pixelSize, int* width, int* height), {
    const measured = OrvelinPage.measureFont(pixelSize);
    HEAP32[width >> 2] = measured[0];
    HEAP32[height >> 2] = measured[1];
});

EM_JS(int, orvelin_create_dialog, (const char* caption, int captionLength, int width, int height,
                                   int pixelSize, int systemMenu), {
    return OrvelinPage.createDialog(UTF8ToString(caption, captionLength), width, height,
                                    pixelSize, systemMenu !== 0);
});

EM_JS(int, orvelin_create_control, (int dialog, int kind, int id, const char* text, int textLength,
                                    int x, int y, int width, int height, int flags), {
    return OrvelinPage.createControl(dialog, kind, id, UTF8ToString(text, textLength),
                                     x, y, width, height, flags);
});

EM_JS(void, orvelin_remove_dialog, (int dialog), { OrvelinPage.removeDialog(dialog); });

// lengthBytesUTF8 leaves out the terminating zero, hence the extra byte; stringToUTF8 writes at
// most size bytes, terminator included. The caller owns the copy.
EM_JS(char*, orvelin_element_text, (int element), {
    const text = OrvelinPage.elementText(element);
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(void, orvelin_set_element_text, (int element, const char* text, int textLength), {
    OrvelinPage.setElementText(element, UTF8ToString(text, textLength));
});

EM_JS(void, orvelin_focus_element, (int element), { OrvelinPage.focusElement(element); });
EM_JS(int, orvelin_focused_element, (int dialog), { return OrvelinPage.focusedElement(dialog); });
EM_JS(void, orvelin_select_element_text, (int element), { OrvelinPage.selectElementText(element); });

EM_JS(void, orvelin_name_element, (int element, const char* name, int nameLength), {
    OrvelinPage.nameElement(element, UTF8ToString(name, nameLength));
});

// The page gets a view into wasm memory, not a copy, so it must take the pixels before it returns:
// SetControlIcon's vector is gone soon after. The shift by 2 turns a byte address into an index of
// 32-bit words, so address 4096 is word 1024.
EM_JS(void, orvelin_set_element_image, (int element, const std::uint32_t* pixels, int width,
                                         int height), {
    OrvelinPage.setElementImage(element, HEAPU32.subarray(pixels >> 2,
                                                          (pixels >> 2) + width * height),
                                width, height);
});

EM_JS(void, orvelin_show_dialog, (int dialog, int owner), { OrvelinPage.showDialog(dialog, owner); });
EM_JS(void, orvelin_hide_dialog, (int dialog), { OrvelinPage.hideDialog(dialog); });

// The record lies in the waiting caller's frame, which Asyncify keeps until the call resumes.
// HEAP32 is read after the await because memory that grows during the wait gets a new view.
EM_ASYNC_JS(void, orvelin_next_event, (int* record), {
    const event = await OrvelinPage.nextEvent();
    for (let i = 0; i < 6; ++i) {
        HEAP32[(record >> 2) + i] = event[i];
    }
});

EM_ASYNC_JS(int, orvelin_show_menu, (const char* entries, int entriesLength, int x, int y), {
    return await OrvelinPage.showMenu(UTF8ToString(entries, entriesLength), x, y);
});

// Two handles come back: the box's as the result, its button's through okButton.
EM_JS(int, orvelin_create_message_box, (int owner, const char* text, int textLength,
                                        const char* caption, int captionLength, int icon,
                                        const char* ok, int okLength, int* okButton), {
    const made = OrvelinPage.createMessageBox(owner, UTF8ToString(text, textLength),
                                              UTF8ToString(caption, captionLength), icon,
                                              UTF8ToString(ok, okLength));
    HEAP32[okButton >> 2] = made[1];
    return made[0];
});

EM_JS(void, orvelin_activate_dialog, (int dialog), { OrvelinPage.activateDialog(dialog); });

EM_JS(void, orvelin_program_started, (), { OrvelinPage.programStarted(); });
EM_JS(void, orvelin_program_ended, (), { OrvelinPage.programEnded(); });
// clang-format on

// page.js reports events and keys by these numbers.
static_assert(static_cast<int>(afx::backend::EventKind::Clicked) == 1 &&
              static_cast<int>(afx::backend::EventKind::Key) == 2 &&
              static_cast<int>(afx::backend::EventKind::CloseRequest) == 3 &&
              static_cast<int>(afx::backend::EventKind::ContextMenu) == 5);
// The numbers cross as they are and are cast without a check, so renumbering an enumerator listed
// here stops the build instead of turning one key or event into another.
static_assert(static_cast<int>(afx::backend::DialogKey::Help) == 0 &&
              static_cast<int>(afx::backend::DialogKey::SystemMenu) == 1 &&
              static_cast<int>(afx::backend::DialogKey::Enter) == 3 &&
              static_cast<int>(afx::backend::DialogKey::Escape) == 4 &&
              static_cast<int>(afx::backend::DialogKey::ContextMenu) == 5);

// Counts UTF-8 bytes, not characters: a single é counts 2. The count is needed because a
// string_view need not end in a zero.
int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace

namespace afx::backend::web {

// The order of the six ints is fixed by what the page writes. For example, {7, 1, 40, 3, 0, 0} is
// a Clicked event of control 40 in dialog 7, with key Enter and point (0, 0).
PageEvent PageEventOfRecord(const int (&record)[6]) {
    PageEvent event;
    event.handle = record[0];
    event.kind = static_cast<EventKind>(record[1]);
    event.controlId = record[2];
    event.key = static_cast<DialogKey>(record[3]);
    event.point = {record[4], record[5]};
    return event;
}

void MeasureFont(int pixelSize, int& widthOf52Letters, int& height) {
    orvelin_measure_font(pixelSize, &widthOf52Letters, &height);
}

int CreateDialogElement(std::string_view caption, Size client, int pixelSize, bool systemMenu) {
    return orvelin_create_dialog(caption.data(), Length(caption), client.width, client.height,
                                 pixelSize, systemMenu ? 1 : 0);
}

int CreateControlElement(int dialog, ControlKind kind, int id, std::string_view text, int x, int y,
                         int width, int height, bool tabStop, bool visible, bool enabled,
                         bool defaultButton) {
    // One bit for each property, which the page must read by the same values: a visible, enabled
    // tab stop is 1 + 2 + 4 = 7, and 15 if it is also the default button.
    const int flags =
        (tabStop ? 1 : 0) | (visible ? 2 : 0) | (enabled ? 4 : 0) | (defaultButton ? 8 : 0);
    return orvelin_create_control(dialog, static_cast<int>(kind), id, text.data(), Length(text), x,
                                  y, width, height, flags);
}

void RemoveDialogElement(int dialog) {
    orvelin_remove_dialog(dialog);
}

std::string ElementText(int element) {
    // The page allocated the text with malloc, so the deleter is free, not delete; it also runs if
    // making the string throws.
    const std::unique_ptr<char, decltype(&std::free)> text(orvelin_element_text(element),
                                                           &std::free);
    return text ? std::string(text.get()) : std::string();
}

void SetElementText(int element, std::string_view text) {
    orvelin_set_element_text(element, text.data(), Length(text));
}

void FocusElement(int element) {
    orvelin_focus_element(element);
}

int FocusedElement(int dialog) {
    return orvelin_focused_element(dialog);
}

void SelectElementText(int element) {
    orvelin_select_element_text(element);
}

void NameElement(int element, std::string_view name) {
    orvelin_name_element(element, name.data(), Length(name));
}

void SetElementImage(int element, std::span<const std::uint32_t> pixels, int width, int height) {
    // With no pixels both sides are sent as 0, so the glue's range is empty whatever size the
    // caller gave. Otherwise the span must hold width * height pixels: 1024 for a 32 by 32 image.
    orvelin_set_element_image(element, pixels.data(), pixels.empty() ? 0 : width,
                              pixels.empty() ? 0 : height);
}

// Owner 0 means no owner, as RunModal passes it.
void ShowDialogElement(int dialog, int owner) {
    orvelin_show_dialog(dialog, owner);
}

void HideDialogElement(int dialog) {
    orvelin_hide_dialog(dialog);
}

PageEvent NextEvent() {
    int record[6] = {};
    orvelin_next_event(record);
    return PageEventOfRecord(record);
}

std::uint32_t ShowMenu(std::string_view entries, Point point) {
    return static_cast<std::uint32_t>(
        orvelin_show_menu(entries.data(), Length(entries), point.x, point.y));
}

int CreateMessageBoxElement(int owner, std::string_view text, std::string_view caption, int icon,
                            std::string_view okText, int& okButton) {
    // okButton is filled before this returns, so ShowMessage can register both windows under their
    // handles before the modal run starts.
    return orvelin_create_message_box(owner, text.data(), Length(text), caption.data(),
                                      Length(caption), icon, okText.data(), Length(okText),
                                      &okButton);
}

void ActivateDialogElement(int dialog) {
    orvelin_activate_dialog(dialog);
}

void ProgramStarted() {
    orvelin_program_started();
}

void ProgramEnded() {
    orvelin_program_ended();
}

}  // namespace afx::backend::web
