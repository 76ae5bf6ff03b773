// The driver on the Win32 backend, under Wine: the real windows of the
// system's dialog manager, keys and clicks sent through the window system's
// input queue. Dialogs, message boxes and menus are answered from inside
// their own modal loops (DriverWin32Answers.cpp).

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/win32/Win32Access.h"
#include "platform/win32/Win32Icon.h"
#include "platform/win32/Win32Utf16.h"
#include "tests/support/DialogControls.h"
#include "tests/support/Driver.h"
#include "tests/support/DriverQueue.h"
#include "tests/support/DriverWin32.h"
#include "tests/support/DriverWin32State.h"
#include "tests/support/Win32Input.h"
#include "tests/support/Win32Reading.h"

namespace drive {

using afx::backend::Window;
using namespace win32test;

namespace {

// The last entry of running is the dialog that the calls below act on. An empty list, or a handle
// whose window has been destroyed, records a failure here and gives null, so callers only return
// early and add no failure of their own. ADD_FAILURE does not stop the test: code after a call
// still runs and must cope with the null.
HWND Dialog() {
    const auto& running = TheState().running;
    if (running.empty() || !IsWindow(running.back())) {
        ADD_FAILURE() << "no dialog is running";
        return nullptr;
    }
    return running.back();
}

// The backend's window of the running dialog.
Window* RunningDialogWindow() {
    HWND dialog = Dialog();
    return dialog ? BackendWindow(dialog) : nullptr;
}

// Null has already been reported, once, whether the dialog or the control is missing.
HWND ControlOf(int id) {
    HWND dialog = Dialog();
    if (dialog == nullptr) {
        return nullptr;
    }
    HWND control = GetDlgItem(dialog, id);
    if (control == nullptr) {
        ADD_FAILURE() << "the dialog \"" << TextOf(dialog) << "\" has no control " << id;
    }
    return control;
}

// The kind is only for the failure's words; the check is on the window class. Check boxes and
// radio buttons have the class "Button" too, so they pass as a push button.
HWND ControlOf(int id, const char* kind, const char* className) {
    HWND control = ControlOf(id);
    if (control != nullptr && ClassOf(control) != className) {
        ADD_FAILURE() << "control " << id << " is not " << kind;
        return nullptr;
    }
    return control;
}

}  // namespace

// A fresh State also empties the lists of served windows. The system reuses window handles, and
// Poll would skip a new window whose handle was still listed. A message that Post left in the
// thread's queue does no harm, as RunPosted then finds no work.
void Reset() {
    queue::Forget();
    TheState() = State();
}

// The message only wakes the hook; the work stays in posted. RunPosted empties the whole list at
// the first message, so after two calls in a row the first message runs both works and the second
// finds none. The message goes to the calling thread, so this must be called on the thread whose
// hooks RunAllTests installed.
void Post(std::function<void()> work) {
    TheState().posted.push_back(std::move(work));
    PostThreadMessageW(GetCurrentThreadId(), PostedWorkMessage(), 0, 0);
}

std::string Caption() {
    return TextOf(Dialog());
}

std::string OwnerCaption() {
    HWND dialog = Dialog();
    return dialog ? OwnerCaptionOf(dialog) : std::string();
}

void Type(int id, std::string_view text) {
    if (HWND edit = ControlOf(id, "an edit box", "Edit")) {
        // SetWindowTextW would change a disabled or hidden box as well, which a user could not
        // type in, so that is ruled out first.
        if (!IsWindowEnabled(edit) || !IsWindowVisible(edit)) {
            ADD_FAILURE() << "typing did not reach the dialog";
            return;
        }
        // Replaces the whole text without keys and without moving the focus. A single-line edit
        // box still sends its dialog EN_CHANGE.
        SetWindowTextW(edit, Wide(text).c_str());
    }
}

namespace {

// The box that takes the keys, with the focus and its caret at the end;
// null (and a failure) for one that takes no input.
HWND EditAtEnd(int id) {
    HWND edit = ControlOf(id, "an edit box", "Edit");
    HWND dialog = Dialog();
    if (edit == nullptr || dialog == nullptr) {
        return nullptr;
    }
    // Keys go to the active window, whichever it is, so they must not be sent while another one
    // would get them.
    if (!IsWindowEnabled(edit) || !IsWindowVisible(edit) || GetActiveWindow() != dialog) {
        ADD_FAILURE() << "the keys did not reach the dialog";
        return nullptr;
    }
    // The dialog manager moves the focus, which keeps the default button right but also selects
    // all of an edit box's text. The caret is therefore set afterwards: with five characters in
    // the box the selection goes from 0-5 to 5-5, and what is typed is added instead of replacing
    // them.
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
    const int length = GetWindowTextLengthW(edit);
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(length), length);
    return edit;
}

}  // namespace

void PasteAtEnd(int id, std::string_view text) {
    if (HWND edit = EditAtEnd(id)) {
        SetClipboardText(edit, Wide(text));
        // This only puts the keys in the input queue; the box pastes when Settle dispatches them.
        win32test::PressCtrlKey('V');
        Settle(Dialog());
    }
}

void TypeAtEnd(int id, std::string_view characters) {
    if (EditAtEnd(id) != nullptr) {
        win32test::TypeText(Wide(characters));
        Settle(Dialog());
    }
}

std::string Text(int id) {
    return TextOf(ControlOf(id));
}

std::string SelectedText(int id) {
    HWND edit = ControlOf(id, "an edit box", "Edit");
    if (edit == nullptr) {
        return {};
    }
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // EM_GETSEL counts UTF-16 units, while TextOf gives UTF-8, so the text is converted before it
    // is cut. With "é1" and the 1 selected, the range is 1 to 2; as a byte offset, 1 would fall
    // inside the é.
    const std::u16string text = afx::win32::Utf16FromUtf8(TextOf(edit));
    // Equal positions are a caret with nothing selected.
    if (start >= end || end > text.size()) {
        return {};
    }
    return afx::win32::Utf8FromUtf16(std::u16string_view(text).substr(start, end - start));
}

void Click(int id) {
    if (HWND button = ControlOf(id, "a push button", "Button")) {
        if (!IsWindowEnabled(button) || !IsWindowVisible(button)) {
            ADD_FAILURE() << "the click did not reach the dialog";
            return;
        }
        // Kept from before the click, which may end the dialog: asking Dialog() again afterwards
        // could record a failure. Settle accepts a handle whose window is gone.
        HWND dialog = Dialog();
        RECT rect{};
        GetWindowRect(button, &rect);
        ClickOn(dialog, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        Settle(dialog);
    }
}

void Press(Key key) {
    HWND dialog = Dialog();
    if (dialog == nullptr) {
        return;
    }
    if (GetActiveWindow() != dialog) {
        ADD_FAILURE() << "the dialog \"" << TextOf(dialog)
                      << "\" is not the active window: the key does not reach it";
        return;
    }
    SendKey(key);
    // Settle hands the key to IsDialogMessageW, which gives Tab, Enter and Escape their meaning in
    // a dialog.
    Settle(dialog);
}

void Focus(int id) {
    if (HWND control = ControlOf(id)) {
        SendMessageW(Dialog(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    }
}

int FocusedId() {
    HWND dialog = Dialog();
    HWND focus = GetFocus();
    if (dialog == nullptr || focus == nullptr || !IsChild(dialog, focus)) {
        return 0;
    }
    // The focus may be in a window inside a control, such as a combo box's edit box. The climb
    // ends at the dialog's own child, and IsChild above guarantees that there is one.
    while (GetParent(focus) != dialog) {
        focus = GetParent(focus);
    }
    // A 16-bit template holds the identifier -1 as 65535; the cast gives -1 again, and leaves 100
    // as it is.
    return static_cast<short>(GetDlgCtrlID(focus));
}

bool Active() {
    HWND dialog = Dialog();
    return dialog != nullptr && GetActiveWindow() == dialog;
}

// Asking once the dialog's window is gone gives false, but also records a failure through Dialog.
bool Running() {
    HWND dialog = Dialog();
    return dialog != nullptr && afx::backend::ModalLoopRunning(BackendWindow(dialog));
}

std::vector<std::string> StaticTexts() {
    std::vector<std::string> texts;
    for (Window* control : testsupport::ControlsOf(RunningDialogWindow())) {
        HWND handle = static_cast<HWND>(afx::backend::HandleOf(control));
        // An icon control shows a picture; its window text is the ordinal
        // of its resource.
        const bool picture = (GetWindowLongW(handle, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        // The low style bits mean something else in each class: 3 is SS_ICON for a static control
        // and BS_AUTOCHECKBOX for a button. So picture counts only together with the class.
        if (ClassOf(handle) == "Static" && !picture) {
            if (std::string text = TextOf(handle); !text.empty()) {
                texts.push_back(text);
            }
        }
    }
    return texts;
}

std::vector<int> IconControlWidths() {
    std::vector<int> widths;
    for (Window* control : testsupport::ControlsOf(RunningDialogWindow())) {
        HWND handle = static_cast<HWND>(afx::backend::HandleOf(control));
        if (ClassOf(handle) != "Static" ||
            (GetWindowLongW(handle, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) {
            continue;
        }
        int width = 0;
        ICONINFO info{};
        const auto icon = reinterpret_cast<HICON>(SendMessageW(handle, STM_GETICON, 0, 0));
        if (icon != nullptr && GetIconInfo(icon, &info)) {
            BITMAP bitmap{};
            // The mask gives the width because each icon has one, while hbmColor is null for a
            // black and white icon.
            if (GetObjectW(info.hbmMask, sizeof bitmap, &bitmap) != 0) {
                width = bitmap.bmWidth;
            }
            // GetIconInfo makes new bitmaps that the caller must delete. The icon itself stays the
            // control's.
            DeleteObject(info.hbmMask);
            if (info.hbmColor != nullptr) {
                DeleteObject(info.hbmColor);
            }
        }
        // A control without an icon adds its 0, so the widths keep step with the icon controls.
        widths.push_back(width);
    }
    return widths;
}

// The client area's pixels, read back from the window after it has painted,
// against the dialog face's colour with the icon drawn over it.
bool ShowsIconAt(int x, int y, afx::backend::Icon* icon) {
    HWND dialog = Dialog();
    if (dialog == nullptr) {
        return false;
    }
    // RDW_UPDATENOW has the window painted before the call returns, so the pixels read below are
    // current.
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(dialog, &client);
    if (client.right <= 0 || client.bottom <= 0) {
        return true;  // no area (a minimized window's, here): nothing to show
    }
    const int size = afx::backend::IconSize();
    HDC window = GetDC(dialog);
    // Both pictures pass through the same kind of bitmap and the same conversion, so equal colours
    // give equal values and the two vectors can be compared exactly.
    const auto pixelsOf = [&](const auto& paint) {
        HDC memory = CreateCompatibleDC(window);
        HBITMAP bitmap = CreateCompatibleBitmap(window, client.right, client.bottom);
        HGDIOBJ old = SelectObject(memory, bitmap);
        paint(memory);
        // GetDIBits needs the bitmap to be selected into no device context.
        SelectObject(memory, old);
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        format.bmiHeader.biWidth = client.right;
        format.bmiHeader.biHeight = -client.bottom;  // top row first
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        std::vector<DWORD> pixels(static_cast<std::size_t>(client.right) *
                                  static_cast<std::size_t>(client.bottom));
        GetDIBits(memory, bitmap, 0, static_cast<UINT>(client.bottom), pixels.data(), &format,
                  DIB_RGB_COLORS);
        DeleteObject(bitmap);
        DeleteDC(memory);
        return pixels;
    };
    const auto shown = pixelsOf([&](HDC memory) {
        BitBlt(memory, 0, 0, client.right, client.bottom, window, 0, 0, SRCCOPY);
    });
    // The whole client area is compared, not just the icon's square: a control or anything else
    // drawn there makes the result false.
    const auto expected = pixelsOf([&](HDC memory) {
        FillRect(memory, &client, GetSysColorBrush(COLOR_3DFACE));
        DrawIconEx(memory, x, y, afx::backend::IconHandle(icon, size), size, size, 0, nullptr,
                   DI_NORMAL);
    });
    ReleaseDC(dialog, window);
    return shown == expected;
}

bool HasWindowIcon() {
    HWND dialog = Dialog();
    return dialog != nullptr && SendMessageW(dialog, WM_GETICON, ICON_BIG, 0) != 0;
}

void Minimize() {
    if (HWND dialog = Dialog()) {
        ShowWindow(dialog, SW_MINIMIZE);
    }
}

void SetClientSize(int width, int height) {
    HWND dialog = Dialog();
    if (dialog == nullptr) {
        return;
    }
    // The frame grows outwards from the client area: with borders of 8, a width of 300 becomes -8
    // to 308, so the window is made 316 wide.
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)));
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The close box, clicked.
void CloseBox() {
    HWND dialog = Dialog();
    if (dialog == nullptr) {
        return;
    }
    const POINT closeBox = NonClientPoint(dialog, HTCLOSE);
    if (closeBox.x < 0) {
        ADD_FAILURE() << "the dialog has no close box";
        return;
    }
    ClickOn(dialog, closeBox);
    Settle(dialog);
}

void RightClick() {
    if (HWND dialog = Dialog()) {
        // A control covering this point would take the click in the dialog's place.
        POINT corner{5, 5};
        ClientToScreen(dialog, &corner);
        ClickOn(dialog, corner, MouseButton::Right);
        Settle(dialog);
    }
}

bool NativeSystemMenu() {
    return true;
}

namespace {

// A callback of the window system: its calling convention, which on 32-bit
// x86 a lambda does not have.
BOOL CALLBACK CountProgramDialog(HWND window, LPARAM counted) {
    if (IsProgramDialog(window)) {
        ++*reinterpret_cast<int*>(counted);
    }
    // TRUE keeps the enumeration going to the thread's next window.
    return TRUE;
}

}  // namespace

int DialogWindows() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountProgramDialog, reinterpret_cast<LPARAM>(&count));
    return count;
}

bool SessionOpen() {
    return false;
}

namespace win32 {

HWND Window() {
    return Dialog();
}

HWND Box() {
    HWND box = TheState().answering;
    if (box == nullptr) {
        ADD_FAILURE() << "no message box is being answered";
    }
    return box;
}

// Reads the list directly, since Dialog() would record a failure when no dialog is running, as may
// be so while a message box is answered. With null, messages are dispatched without the dialog
// manager's keys.
void Settle() {
    drive::Settle(TheState().running.empty() ? nullptr : TheState().running.back());
}

void OnDialog(const std::string& caption, std::function<void(HWND window)> step) {
    drive::OnDialog(caption, [step = std::move(step)] {
        if (HWND window = Window()) {
            step(window);
            // Qualified, as the Settle of this namespace hides the one that takes a window.
            drive::Settle(window);
        }
    });
}

void OnEveryDialog(const std::string& caption, std::function<void(HWND window)> step) {
    // An empty step is passed on empty. Wrapped in the lambda below it would count as a step, and
    // AnswerDialog would take it for a standing one.
    if (!step) {
        drive::OnEveryDialog(caption, {});
        return;
    }
    drive::OnEveryDialog(caption, [step = std::move(step)] {
        if (HWND window = Window()) {
            step(window);
        }
    });
}

void OnMessageBox(std::function<void(HWND box)> step) {
    AnswerNextMessageBox(
        [step = std::move(step)](const MessageBoxRecord&) {
            // AnswerBox sets the box just before it calls this and clears it afterwards, so Box()
            // is valid only during the step.
            if (HWND box = Box()) {
                step(box);
            }
        },
        BoxClosing::ByWhileShown);
}

}  // namespace win32

}  // namespace drive
