#include "tests/win32/Script.h"

#include <gtest/gtest.h>

#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Access.h"

namespace win32test {

namespace {

// One script polls at a time: the one a test has made.
Script* g_script = nullptr;

constexpr UINT kPollMilliseconds = 20;

bool IsOurDialog(HWND window) {
    return afx::backend::WindowOf(window) != nullptr &&
           (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) == 0;
}

bool IsMenuOpen() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetCurrentThreadId(), &info) &&
        (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) != 0) {
        return true;
    }
    HWND menu = FindWindowW(L"#32768", nullptr);
    return menu != nullptr && IsWindowVisible(menu);
}

void Send(std::vector<INPUT> inputs) {
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    EXPECT_EQ(sent, inputs.size()) << "SendInput";
}

INPUT Key(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void PressWith(WORD modifier, WORD key) {
    Send({Key(modifier, false), Key(key, false), Key(key, true), Key(modifier, true)});
}

}  // namespace

Script::Script() {
    g_script = this;
    m_timer = SetTimer(nullptr, 0, kPollMilliseconds, &Script::Poll);
}

Script::~Script() {
    KillTimer(nullptr, m_timer);
    g_script = nullptr;
}

Script& Script::OnDialog(std::string caption, Step step) {
    m_steps.push_back({[caption](HWND window) {
                           return !IsMenuOpen() && IsOurDialog(window) && TextOf(window) == caption;
                       },
                       std::move(step), "the dialog \"" + caption + "\""});
    return *this;
}

Script& Script::OnMessageBox(Step step) {
    m_steps.push_back({[](HWND window) {
                           return !IsMenuOpen() && !IsOurDialog(window) &&
                                  ClassOf(window) == "#32770";
                       },
                       std::move(step), "a message box"});
    return *this;
}

Script& Script::OnMenu(Step step) {
    m_steps.push_back({[](HWND) { return IsMenuOpen(); }, std::move(step), "an open menu"});
    return *this;
}

std::string Script::Pending() const {
    std::string pending;
    for (std::size_t i = m_next; i < m_steps.size(); ++i) {
        pending += (pending.empty() ? "" : ", ") + m_steps[i].description;
    }
    return pending.empty() ? "nothing" : pending;
}

void CALLBACK Script::Poll(HWND, UINT, UINT_PTR, DWORD) {
    if (g_script != nullptr) {
        g_script->RunDueStep();
    }
}

void Script::RunDueStep() {
    if (Done()) {
        return;
    }
    HWND active = GetActiveWindow();
    if (active == nullptr || !IsWindowVisible(active) || !IsWindowEnabled(active)) {
        return;
    }
    const Entry& entry = m_steps[m_next];
    if (!entry.matches(active)) {
        return;
    }
    // Taken before it runs: a window that the step opens may have the next.
    ++m_next;
    entry.step(active);
}

void PressKey(WORD key) {
    Send({Key(key, false), Key(key, true)});
}

void PressAltKey(WORD key) {
    PressWith(VK_MENU, key);
}

void PressCtrlKey(WORD key) {
    PressWith(VK_CONTROL, key);
}

void TypeText(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (const wchar_t unit : text) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = static_cast<WORD>(unit);
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    Send(std::move(inputs));
}

void ClickAt(POINT point) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dx = MulDiv(point.x, 65535, width - 1);
    move.mi.dy = MulDiv(point.y, 65535, height - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    INPUT down = move;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    INPUT up = move;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    Send({move, down, up});
}

void Click(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

std::string TextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return afx::win32::Utf8FromUtf16(std::u16string(text.begin(), text.end()));
}

std::string ClassOf(HWND window) {
    wchar_t name[64] = {};
    const int length = GetClassNameW(window, name, 64);
    const std::wstring text(name, static_cast<std::size_t>(length > 0 ? length : 0));
    return afx::win32::Utf8FromUtf16(std::u16string(text.begin(), text.end()));
}

std::string MessageBoxText(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) == "Static") {
            if (std::string text = TextOf(child); !text.empty()) {
                return text;
            }
        }
    }
    return {};
}

POINT NonClientPoint(HWND window, LRESULT hitTest) {
    RECT rect;
    GetWindowRect(window, &rect);
    for (int y = rect.top; y < rect.top + 40 && y < rect.bottom; y += 2) {
        for (int x = rect.right - 1; x > rect.left; x -= 2) {
            if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == hitTest) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

std::vector<MenuEntryRecord> MenuEntries(HMENU menu) {
    std::vector<MenuEntryRecord> entries;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 255;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        const std::wstring wide(text);
        entries.push_back({info.wID, (info.fType & MFT_SEPARATOR) != 0,
                           afx::win32::Utf8FromUtf16(std::u16string(wide.begin(), wide.end()))});
    }
    return entries;
}

std::wstring Wide(const std::string& text) {
    const std::u16string utf16 = afx::win32::Utf16FromUtf8(text);
    return {utf16.begin(), utf16.end()};
}

}  // namespace win32test
