#pragma once

// Drives the program's real Win32 windows under test. A modal run blocks the
// test until its window ends, so what happens inside is queued before the
// run: each step runs once its window is the active, enabled window of the
// test's thread, and acts as a user does, through the window system's input
// queue, so that it never blocks inside a window of its own making. The
// watchdog (tests/support/Watchdog.h) ends a binary whose steps never come.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// The input the steps give and what they read, in the same namespace.
#include "tests/support/Win32Input.h"
#include "tests/support/Win32Reading.h"

namespace win32test {

class Script {
public:
    using Step = std::function<void(HWND window)>;

    Script();
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // A dialog of the program's with this caption.
    Script& OnDialog(std::string caption, Step step);
    // One of the system's message boxes.
    Script& OnMessageBox(Step step);
    // A menu is open (the window menu or a popup); the step gets the window
    // that the menu belongs to.
    Script& OnMenu(Step step);

    bool Done() const { return m_next == m_steps.size(); }
    // What is still waiting, for a failure message.
    std::string Pending() const;

private:
    struct Entry {
        std::function<bool(HWND)> matches;
        Step step;
        std::string description;
    };
    static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD);
    void RunDueStep();

    std::vector<Entry> m_steps;
    std::size_t m_next = 0;
    UINT_PTR m_timer = 0;
};

}  // namespace win32test
