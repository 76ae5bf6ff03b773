#pragma once

// Support for tests that drive real dialogs under Qt's offscreen platform.
//
// A dialog's modal run blocks the test until the dialog ends, so what a test
// does inside the dialog is queued before the run starts, in the drivers'
// one queue (tests/support/DriverQt.h). A watchdog ends the test binary if a
// test hangs.

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "tests/support/Controls.h"

namespace guitest {

// Runs every test of the binary with the watchdog, and with a QApplication
// unless the tests start the platform's own.
int RunAllTests(int argc, char** argv, bool withApplication = true);

// Sends a key press and release to a window as the window system does:
// through the window, which asks its focus control whether it overrides a
// shortcut and then gives it the key.
void PressKeyInWindow(QWidget* window, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types into the window that has the keyboard focus, as the window system
// delivers keys: to nothing when no window of the program has it. Returns
// whether a window had it.
[[nodiscard]] bool TypeIntoFocusWindow(const QString& text);
[[nodiscard]] bool PressKeyInFocusWindow(Qt::Key key);

// Waits, running the event loop, for what the window system does in its own
// time: showing a window, activating it, giving it the size it asked for.
// Each wait is for an event that a working window system sends; its limit,
// far above what that takes on two loaded cores, only tells a fault from a
// slow machine. So a wait that runs out fails the test, naming what did not
// come: a passing test waits out no limit, and a test cannot ask for
// something not to happen by waiting for it. The result says whether it
// came, for the caller to stop. With ORVELIN_REPORT_WAITS set, every wait
// says on stderr how long it took.
[[nodiscard]] bool WaitUntil(const std::string& what, const std::function<bool()>& done);

// Waits until the window system shows the window: until it is exposed, and
// on Wayland ready for the window's next frame. Not exposure alone: there a
// window is exposed once it is configured, and a request to maximize it
// while the compositor still holds its first frame (before the frame
// callback) may leave it to commit a frame at its old size after the
// maximized configuration, for which the compositor ends the connection.
[[nodiscard]] bool WaitUntilShown(QWidget* window);

// Waits until the window is the application's active window and the window
// system's focus window. Only a window system that gives the program the
// keyboard activates a window: a compositor without a seat (the Wayland
// check's) activates none, so only what needs the keyboard waits for this.
[[nodiscard]] bool WaitUntilActive(QWidget* window);

// Saves a picture of a window under the build's artifacts folder.
void SavePicture(QWidget* window, const std::string& name);

}  // namespace guitest
