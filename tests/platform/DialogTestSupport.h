#pragma once

// What the dialog tests of the platform share: the binary's application
// object, the widgets behind a dialog's handles, and a modal run driven by a
// script.

#include <QString>
#include <QWidget>
#include <functional>

#include "platform/Dialog.h"
#include "platform/Resources.h"
#include "platform/WinApp.h"

namespace platformtest {

// The one application of the binary. It takes the platform's help command,
// as a program's application does, and counts it.
class CDialogTestApp : public CWinApp {
public:
    int helpCommands = 0;
    void OnHelpCommand() { ++helpCommands; }

    DECLARE_MESSAGE_MAP()
};

CDialogTestApp& TestApp();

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

// Loads resources from another module while it lives.
class ResourceScope {
public:
    explicit ResourceScope(HINSTANCE module) : m_previous(AfxGetResourceHandle()) {
        AfxSetResourceHandle(module);
    }
    ~ResourceScope() { AfxSetResourceHandle(m_previous); }
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

private:
    HINSTANCE m_previous;
};

}  // namespace platformtest
