#pragma once

// Driver.h on the Qt backend, for the tests that check what only Qt's own
// widgets show: the widget of the running dialog and of the message box
// being answered, and Driver.h's queueing calls with steps that get them.
// The steps and answers go into the one queue every driver uses.

#include <QString>
#include <functional>

#include "tests/support/Driver.h"

class QMessageBox;
class QWidget;

namespace drive::qt {

// Inside a step: the running dialog's widget.
QWidget* Window();
// Inside an answer's whileShown: the box's widget.
QMessageBox* Box();

// OnDialog and OnEveryDialog, with a step that gets the dialog's widget.
// OnDialog's step runs once the window system shows the window (a step that
// needs it active waits for that: guitest::WaitUntilActive); OnEveryDialog's
// at once.
void OnDialog(const QString& caption, std::function<void(QWidget* window)> step);
void OnEveryDialog(const QString& caption, std::function<void(QWidget* window)> step);
// The next message box is the step's to see, once the window system shows
// it, and to close; still open after it, it is closed with its button, and
// the test fails.
void OnMessageBox(std::function<void(QMessageBox* box)> step);

}  // namespace drive::qt
