/*
 * Runs queued steps in order from a timer on the test's thread. Each tick compares the active
 * window with the front entry only; a window that does not match leaves the entry waiting for a
 * later tick.
 */
#include "tests/win32/Script.h"

namespace win32test {

namespace {

// One script polls at a time: the one a test has made.
Script* g_script = nullptr;

constexpr UINT kPollMilliseconds = 20;

bool IsMenuOpen() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetCurrentThreadId(), &info) &&
        (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) != 0) {
        return true;
    }
    // #32768 is the window class of the system's menus; this finds a visible one when the thread's
    // flags report none.
    HWND menu = FindWindowW(L"#32768", nullptr);
    return menu != nullptr && IsWindowVisible(menu);
}

}  // namespace

Script::Script() {
    g_script = this;
    // A timer without a window is served by whichever message loop the thread is running, so
    // polling goes on inside modal dialogs, message boxes and menus.
    m_timer = SetTimer(nullptr, 0, kPollMilliseconds, &Script::Poll);
}

Script::~Script() {
    KillTimer(nullptr, m_timer);
    g_script = nullptr;
}

Script& Script::OnDialog(std::string caption, Step step) {
    m_steps.push_back({[caption](HWND window) {
                           // A menu leaves its dialog active, so without the menu check this step
                           // would run while the menu is still open.
                           return !IsMenuOpen() && IsProgramDialog(window) &&
                                  TextOf(window) == caption;
                       },
                       std::move(step), "the dialog \"" + caption + "\""});
    return *this;
}

Script& Script::OnMessageBox(Step step) {
    m_steps.push_back({[](HWND window) {
                           // Message boxes share the class #32770 with ordinary dialogs, so the
                           // program's own are ruled out first.
                           return !IsMenuOpen() && !IsProgramDialog(window) &&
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

}  // namespace win32test
