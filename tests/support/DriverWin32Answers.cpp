// The Win32 driver's answers (DriverWin32.cpp has Driver.h's calls): dialogs
// and message boxes are answered from inside their own modal loops, by a
// thread timer that sees the window become active; menus, whose loop runs no
// timers, when they tell their owner they are idle; what Post queued, from a
// hook on the thread's posted messages.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/Backend.h"
#include "platform/win32/Win32Access.h"
#include "tests/support/Driver.h"
#include "tests/support/DriverQueue.h"
#include "tests/support/DriverWin32State.h"
#include "tests/support/Watchdog.h"
#include "tests/support/Win32Input.h"
#include "tests/support/Win32Reading.h"

namespace drive {

using afx::backend::Window;
using namespace win32test;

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

namespace {

bool Served(const std::vector<HWND>& served, HWND window) {
    return std::find(served.begin(), served.end(), window) != served.end();
}

}  // namespace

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
        case Key::ShiftF10:
            PressKeyWith(VK_SHIFT, VK_F10);
            break;
        case Key::MenuKey:
            PressKey(VK_APPS);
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

UINT PostedWorkMessage() {
    static const UINT message = RegisterWindowMessageW(L"OrvelinDriverPostedWork");
    return message;
}

namespace {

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
        ClickOn(box, NonClientPoint(box, HTCLOSE));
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

namespace {

// A step's click or key goes through the window system's queue, which a
// busy machine delivers after Settle's rounds: the dialog's run is given
// until it ends, and is reported as left going only once the limit is past.
bool RunEnds(HWND dialog) {
    const ULONGLONG deadline = GetTickCount64() + kInputLimitMs;
    for (;;) {
        Window* window = IsWindow(dialog) ? BackendWindow(dialog) : nullptr;
        if (window == nullptr || !afx::backend::ModalLoopRunning(window)) {
            return true;
        }
        if (GetTickCount64() >= deadline) {
            return false;
        }
        Settle(dialog);
    }
}

}  // namespace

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
    if (!RunEnds(dialog)) {
        queue::EndRunLeftGoing(BackendWindow(dialog), step->caption);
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
    PopupRecord record{{}, TextOf(owner), {}};
    for (const MenuEntryRecord& entry : MenuEntries(menu)) {
        record.entries.push_back(entry.separator ? "-" : entry.text);
        if (entry.grayed && !entry.separator) {
            record.grayed.push_back(entry.text);
        }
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

void RunPosted() {
    State& state = TheState();
    while (!state.posted.empty()) {
        std::function<void()> work = std::move(state.posted.front());
        state.posted.pop_front();
        work();
    }
}

// What Post queued runs from a hook on the thread's posted messages, in
// whichever loop (the application's, a modal run's) takes the message.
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

// The answers are watched for from the start of the run.
int RunAllTests(int argc, char** argv, bool) {
    testing::InitGoogleTest(&argc, argv);
    guitest::InstallWatchdog();
    const DWORD thread = GetCurrentThreadId();
    HHOOK sent = SetWindowsHookExW(WH_CALLWNDPROC, WatchSentMessages, nullptr, thread);
    HHOOK posted = SetWindowsHookExW(WH_GETMESSAGE, WatchPostedMessages, nullptr, thread);
    HHOOK clicks = WatchClicks();
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, Poll);
    const int status = RUN_ALL_TESTS();
    KillTimer(nullptr, timer);
    UnhookWindowsHookEx(clicks);
    UnhookWindowsHookEx(posted);
    UnhookWindowsHookEx(sent);
    return status;
}

}  // namespace drive
