#pragma once

// Support for tests that drive real dialogs under Qt's offscreen platform.
//
// A dialog's modal run blocks the test until the dialog ends, so what a test
// does inside the dialog is queued before the run starts: a ModalScript holds
// steps, each run once its modal window is on top. A watchdog ends the test
// binary if a test hangs.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/Controls.h"

class QMenu;
class QMessageBox;
class QTimer;

namespace guitest {

// Runs every test of the binary with the watchdog, and with a QApplication
// unless the tests start the platform's own.
int RunAllTests(int argc, char** argv, bool withApplication = true);

// Steps run in order; a step waits until its window is the top modal window
// (or the open popup menu), and may itself open a modal window that a later
// step closes.
class ModalScript {
public:
    using Step = std::function<void(QWidget* window)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // A step for the modal window whose title is this text.
    ModalScript& OnWindow(const QString& title, Step step);
    // A step for a message box (any title); it gets the box.
    ModalScript& OnMessageBox(std::function<void(QMessageBox* box)> step);

    // A step for a popup menu; it gets the menu.
    ModalScript& OnPopupMenu(std::function<void(QMenu* menu)> step);

    // Starts watching; call before the modal run that the steps are for.
    void Start();
    bool Done() const { return m_next == m_steps.size(); }
    std::string Pending() const;

private:
    struct Entry {
        std::function<bool(QWidget*)> matches;
        Step step;
        std::string description;
    };
    void Poll();

    std::vector<Entry> m_steps;
    std::size_t m_next = 0;
    bool m_stepPending = false;
    std::vector<QPointer<QWidget>> m_served;  // windows that have had their step
    std::unique_ptr<QTimer> m_timer;          // stops with the script
};

// Sends a key press and release to a window as the window system does:
// through the window, which asks its focus control whether it overrides a
// shortcut and then gives it the key.
void PressKeyInWindow(QWidget* window, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types into the window that has the keyboard focus, as the window system
// delivers keys: to nothing when no window of the program has it. Returns
// whether a window had it.
bool TypeIntoFocusWindow(const QString& text);
bool PressKeyInFocusWindow(Qt::Key key);

// Waits until the window is the application's active window and the window
// system's focus window. Activation on a real display is asynchronous; the
// limit is far above what it takes on a loaded machine.
bool WaitUntilActive(QWidget* window);

// Saves a picture of a window under the build's artifacts folder.
void SavePicture(QWidget* window, const std::string& name);

}  // namespace guitest
