#pragma once

// Support for tests that drive real dialogs under Qt's offscreen platform.
//
// A dialog's modal run blocks the test until the dialog ends, so what a test
// does inside the dialog is queued before the run starts, in the drivers'
// one queue (tests/support/DriverQt.h). A watchdog ends the test binary if a
// test hangs.

#include <QString>
#include <QWidget>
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
bool TypeIntoFocusWindow(const QString& text);
bool PressKeyInFocusWindow(Qt::Key key);

// Waits until the window is the application's active window and the window
// system's focus window. Activation on a real display is asynchronous; the
// limit is far above what it takes on a loaded machine.
bool WaitUntilActive(QWidget* window);

// Saves a picture of a window under the build's artifacts folder.
void SavePicture(QWidget* window, const std::string& name);

}  // namespace guitest
