#pragma once

// What the dialog tests of the platform share: the widgets behind a dialog's
// handles, and a modal run driven by a script.

#include <QString>
#include <QWidget>
#include <functional>

#include "platform/core/Dialog.h"
#include "platform/vocabulary/Resources.h"

namespace platformtest {

// The widget behind a dialog's window, and behind one of its controls.
QWidget* DialogWidget(const CWnd& dialog);
QWidget* ControlWidget(const CWnd& dialog, int id);

// Runs the dialog modally. `inside` runs once the window with this caption
// is the top modal window, and must end the dialog. Returns DoModal's result.
INT_PTR RunDialog(CDialog& dialog, const QString& caption,
                  const std::function<void(QWidget* window)>& inside);

// Sends a key press and release to the widget that has the focus in this
// window, as the window system would.
void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace platformtest
