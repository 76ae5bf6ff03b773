// The driver on the Win32 backend, under Wine: the real windows of the
// system's dialog manager, keys and clicks sent through the window system's
// input queue. Dialogs and message boxes are answered from inside their own
// modal loops, by a thread timer that sees the window become active; menus,
// whose loop runs no timers, when they tell their owner they are idle.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>

#include "platform/Backend.h"
#include "platform/win32/Win32Access.h"
#include "platform/win32/Win32Icon.h"
#include "platform/win32/Win32Utf16.h"
#include "tests/support/DialogControls.h"
#include "tests/support/Driver.h"
#include "tests/support/DriverQueue.h"
#include "tests/support/DriverWin32.h"
#include "tests/support/Watchdog.h"
#include "tests/support/Win32Input.h"
#include "tests/support/Win32Reading.h"

namespace drive {

using afx::backend::Window;
using namespace win32test;

namespace {

// The windows this driver serves; the queues and records are DriverQueue.h's.
struct State {
    std::deque<std::function<void()>> posted;
    std::vector<HWND> running;  // dialogs whose steps run, innermost last
    HWND answering = nullptr;   // the box whose answer runs
    // Windows that have had their step or answer (a handle is not used again
    // for another window).
    std::vector<HWND> served;
    std::vector<HWND> servedMenus;
};

State& TheState() {
    static State state;
    return state;
}

Window* BackendWindow(HWND handle) {
    return afx::backend::WindowOf(handle);
}

std::string OwnerCaptionOf(HWND window) {
    return TextOf(GetWindow(window, GW_OWNER));
}

bool Served(const std::vector<HWND>& served, HWND window) {
    return std::find(served.begin(), served.end(), window) != served.end();
}

// Lets the window system deliver what was sent, and what that caused,
// before the step goes on: a user waits to see the result. Runs the
// thread's messages until none is left, as a modal loop does, with the
// dialog manager's keyboard handling for the step's dialog.
void Settle(HWND dialog) {
    for (int round = 0; round < 3; ++round) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            if (dialog == nullptr || !IsWindow(dialog) || !IsDialogMessageW(dialog, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        Sleep(5);
    }
}

// ---------------------------------------------------------------------------
// Answers.

BoxIcon IconOf(HWND box) {
    const struct {
        LPCWSTR id;
        BoxIcon icon;
    } icons[] = {{IDI_HAND, BoxIcon::Error},
                 {IDI_QUESTION, BoxIcon::Question},
                 {IDI_EXCLAMATION, BoxIcon::Warning},
                 {IDI_ASTERISK, BoxIcon::Information}};
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) != "Static" ||
            (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) {
            continue;
        }
        const auto shown = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        for (const auto& icon : icons) {
            if (shown != nullptr && shown == LoadIconW(nullptr, icon.id)) {
                return icon.icon;
            }
        }
    }
    return BoxIcon::None;
}

// A key through the window system's input queue, to the focus.
void SendKey(Key key) {
    switch (key) {
        case Key::Enter:
            PressKey(VK_RETURN);
            break;
        case Key::Escape:
            PressKey(VK_ESCAPE);
            break;
        case Key::F1:
            PressKey(VK_F1);
            break;
        case Key::AltF4:
            PressAltKey(VK_F4);
            break;
        case Key::AltSpace:
            PressAltKey(VK_SPACE);
            break;
        case Key::Space:
            PressKey(VK_SPACE);
            break;
        case Key::Tab:
            PressKey(VK_TAB);
            break;
        case Key::ShiftTab:
            PressKeyWith(VK_SHIFT, VK_TAB);
            break;
    }
}

void AnswerBox(HWND box) {
    MessageBoxRecord record{MessageBoxText(box), TextOf(box), IconOf(box), {}, OwnerCaptionOf(box)};
    HWND firstButton = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) == "Button" && IsWindowVisible(child)) {
            record.buttons.push_back(TextOf(child));
            firstButton = firstButton ? firstButton : child;
        }
    }
    const queue::BoxAnswer answer = queue::TakeBoxAnswer(record);
    if (answer.whileShown) {
        HWND& answering = TheState().answering;
        answering = box;
        answer.whileShown(record);
        answering = nullptr;
    }
    const auto clickFirstButton = [&] {
        if (firstButton != nullptr) {
            SendMessageW(firstButton, BM_CLICK, 0, 0);
        } else {
            SendMessageW(box, WM_COMMAND, IDCANCEL, 0);
        }
    };
    if (const std::optional<Key> key = queue::KeyOf(answer.closing)) {
        SendKey(*key);
    } else if (answer.closing == BoxClosing::CloseBox) {
        ClickAt(NonClientPoint(box, HTCLOSE));
    } else if (answer.closing == BoxClosing::Button) {
        clickFirstButton();
        return;
    }
    // The input goes through the window system's queue: the box's own loop
    // takes it meanwhile.
    Settle(box);
    if (IsWindow(box) && IsWindowVisible(box)) {
        queue::FailBoxLeftOpen(record, answer.closing);
        clickFirstButton();
    }
}

void AnswerDialog(HWND dialog) {
    const std::string caption = TextOf(dialog);
    State& state = TheState();
    if (const std::function<void()> standing = queue::StandingStepFor(caption)) {
        queue::RunStep(state.running, dialog, standing);
        return;
    }
    const std::optional<queue::DialogStep> step = queue::TakeStepFor(caption);
    if (!step) {
        afx::backend::EndModal(BackendWindow(dialog));
        return;
    }
    queue::RunStep(state.running, dialog, step->step);
    Window* window = IsWindow(dialog) ? BackendWindow(dialog) : nullptr;
    if (window != nullptr && afx::backend::ModalLoopRunning(window)) {
        queue::EndRunLeftGoing(window, step->caption);
    }
}

// Polls for the window that has just become the active one.
void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    State& state = TheState();
    HWND active = GetActiveWindow();
    if (active == nullptr || !IsWindowVisible(active) || !IsWindowEnabled(active) ||
        Served(state.served, active)) {
        return;
    }
    if (IsProgramDialog(active)) {
        if (!afx::backend::ModalLoopRunning(BackendWindow(active))) {
            return;
        }
        state.served.push_back(active);
        AnswerDialog(active);
    } else if (ClassOf(active) == "#32770") {
        state.served.push_back(active);
        AnswerBox(active);
    }
}

PopupRecord RecordOf(HMENU menu, HWND owner) {
    PopupRecord record{{}, TextOf(owner)};
    for (const MenuEntryRecord& entry : MenuEntries(menu)) {
        record.entries.push_back(entry.separator ? "-" : entry.text);
    }
    return record;
}

// A menu's loop tells its owner when it waits for input: the menu is
// recorded and answered then, with a click on the chosen entry or by ending
// the menu.
void AnswerMenu(HWND owner, HWND menuWindow) {
    State& state = TheState();
    if (menuWindow == nullptr || Served(state.servedMenus, menuWindow)) {
        return;
    }
    HMENU menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    if (menu == nullptr) {
        return;
    }
    state.servedMenus.push_back(menuWindow);
    const PopupRecord record = RecordOf(menu, owner);
    const std::optional<std::string> choice = queue::TakePopupChoice(record);
    if (!choice) {
        EndMenu();
        return;
    }
    const auto found = std::find(record.entries.begin(), record.entries.end(), *choice);
    RECT item{};
    if (found == record.entries.end() ||
        !GetMenuItemRect(nullptr, menu, static_cast<UINT>(found - record.entries.begin()), &item)) {
        queue::FailNoEntry(*choice);
        EndMenu();
        return;
    }
    ClickAt({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
}

LRESULT CALLBACK WatchSentMessages(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (sent->message == WM_ENTERIDLE && sent->wParam == MSGF_MENU) {
            AnswerMenu(sent->hwnd, reinterpret_cast<HWND>(sent->lParam));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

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

HWND ControlOf(int id, const char* kind, const char* className) {
    HWND control = ControlOf(id);
    if (control != nullptr && ClassOf(control) != className) {
        ADD_FAILURE() << "control " << id << " is not " << kind;
        return nullptr;
    }
    return control;
}

void RunPosted() {
    State& state = TheState();
    while (!state.posted.empty()) {
        std::function<void()> work = std::move(state.posted.front());
        state.posted.pop_front();
        work();
    }
}

// The message that runs what Post queued, in whichever loop takes it.
UINT PostedWorkMessage() {
    static const UINT message = RegisterWindowMessageW(L"OrvelinDriverPostedWork");
    return message;
}

}  // namespace

void Reset() {
    queue::Forget();
    TheState() = State();
}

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
        if (!IsWindowEnabled(edit) || !IsWindowVisible(edit)) {
            ADD_FAILURE() << "typing did not reach the dialog";
            return;
        }
        SetWindowTextW(edit, Wide(text).c_str());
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
    const std::u16string text = afx::win32::Utf16FromUtf8(TextOf(edit));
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
        HWND dialog = Dialog();
        win32test::Click(button);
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
    while (GetParent(focus) != dialog) {
        focus = GetParent(focus);
    }
    return static_cast<short>(GetDlgCtrlID(focus));
}

bool Active() {
    HWND dialog = Dialog();
    return dialog != nullptr && GetActiveWindow() == dialog;
}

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
            if (GetObjectW(info.hbmMask, sizeof bitmap, &bitmap) != 0) {
                width = bitmap.bmWidth;
            }
            DeleteObject(info.hbmMask);
            if (info.hbmColor != nullptr) {
                DeleteObject(info.hbmColor);
            }
        }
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
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(dialog, &client);
    if (client.right <= 0 || client.bottom <= 0) {
        return true;  // no area (a minimized window's, here): nothing to show
    }
    const int size = afx::backend::IconSize();
    HDC window = GetDC(dialog);
    const auto pixelsOf = [&](const auto& paint) {
        HDC memory = CreateCompatibleDC(window);
        HBITMAP bitmap = CreateCompatibleBitmap(window, client.right, client.bottom);
        HGDIOBJ old = SelectObject(memory, bitmap);
        paint(memory);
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
    ClickAt(closeBox);
    Settle(dialog);
}

void RightClick() {
    if (HWND dialog = Dialog()) {
        POINT corner{5, 5};
        ClientToScreen(dialog, &corner);
        RightClickAt(corner);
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

void Settle() {
    drive::Settle(TheState().running.empty() ? nullptr : TheState().running.back());
}

void OnDialog(const std::string& caption, std::function<void(HWND window)> step) {
    drive::OnDialog(caption, [step = std::move(step)] {
        if (HWND window = Window()) {
            step(window);
            drive::Settle(window);
        }
    });
}

void OnEveryDialog(const std::string& caption, std::function<void(HWND window)> step) {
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
            if (HWND box = Box()) {
                step(box);
            }
        },
        BoxClosing::ByWhileShown);
}

}  // namespace win32

// What Post queued runs from a hook on the thread's posted messages, in
// whichever loop (the application's, a modal run's) takes the message.
namespace {

LRESULT CALLBACK WatchPostedMessages(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        auto* message = reinterpret_cast<MSG*>(lParam);
        if (message->hwnd == nullptr && message->message == PostedWorkMessage()) {
            message->message = WM_NULL;
            RunPosted();
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int RunAllTests(int argc, char** argv, bool) {
    testing::InitGoogleTest(&argc, argv);
    guitest::InstallWatchdog();
    const DWORD thread = GetCurrentThreadId();
    HHOOK sent = SetWindowsHookExW(WH_CALLWNDPROC, WatchSentMessages, nullptr, thread);
    HHOOK posted = SetWindowsHookExW(WH_GETMESSAGE, WatchPostedMessages, nullptr, thread);
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, Poll);
    const int status = RUN_ALL_TESTS();
    KillTimer(nullptr, timer);
    UnhookWindowsHookEx(posted);
    UnhookWindowsHookEx(sent);
    return status;
}

}  // namespace drive
