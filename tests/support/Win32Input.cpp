/*
 * Turns keys, text and clicks into INPUT records and queues each action with one SendInput call,
 * so that no other input comes between a press and its release. SendInput returns before any
 * window has handled the input, so a caller must let messages run before it checks the result.
 */
#include "tests/support/Win32Input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace win32test {

namespace {

void Send(std::vector<INPUT> inputs) {
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    EXPECT_EQ(sent, inputs.size()) << "SendInput";
}

INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void SendClick(POINT point, DWORD down, DWORD up) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT move{};
    move.type = INPUT_MOUSE;
    // Absolute mouse positions run from 0 to 65535 across the primary screen, whatever its size:
    // at width 1920, x = 1919 gives 65535 and x = 960 gives 32785.
    move.mi.dx = MulDiv(point.x, 65535, width - 1);
    move.mi.dy = MulDiv(point.y, 65535, height - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    INPUT press = move;
    press.mi.dwFlags = down | MOUSEEVENTF_ABSOLUTE;
    INPUT release = move;
    release.mi.dwFlags = up | MOUSEEVENTF_ABSOLUTE;
    Send({move, press, release});
}

}  // namespace

void PressKey(WORD key) {
    Send({KeyInput(key, false), KeyInput(key, true)});
}

void PressKeyWith(WORD modifier, WORD key) {
    // The modifier is released last; left down, it would change every later key.
    Send({KeyInput(modifier, false), KeyInput(key, false), KeyInput(key, true),
          KeyInput(modifier, true)});
}

void PressAltKey(WORD key) {
    PressKeyWith(VK_MENU, key);
}

void PressCtrlKey(WORD key) {
    PressKeyWith(VK_CONTROL, key);
}

void TypeText(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (const wchar_t unit : text) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        // Each UTF-16 unit travels in the scan code with no virtual key, so the keyboard layout
        // plays no part. "ab" makes four records; a character outside the basic plane also makes
        // four, two for each surrogate.
        input.ki.wScan = static_cast<WORD>(unit);
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    Send(std::move(inputs));
}

void ClickAt(POINT point) {
    SendClick(point, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
}

void RightClickAt(POINT point) {
    SendClick(point, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
}

void Click(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

void SetClipboardText(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner)) {
        ADD_FAILURE() << "the clipboard could not be opened";
        return;
    }
    EmptyClipboard();
    // Counts the terminating null that CF_UNICODETEXT needs: "ab" takes 6 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        // Once this succeeds the system owns the block, so it is not freed here.
        SetClipboardData(CF_UNICODETEXT, memory);
    }
    CloseClipboard();
}

}  // namespace win32test
