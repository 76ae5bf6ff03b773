#pragma once

// What a window is in the Qt backend: the widget, and what the backend needs
// to know of it. Everything the program sees of a window is portable and
// kept above the backend.

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Backend.h"
#include "platform/qt/QtSystemKeys.h"
#include "platform/rules/DialogUnits.h"

class QCloseEvent;
class QEventLoop;
class QKeyEvent;
class QPaintEvent;
class QShowEvent;

namespace afx::backend {

struct Window {
    QPointer<QWidget> widget;
    Window* parent = nullptr;  // a control's dialog
    int id = 0;
    std::uint32_t style = 0;
    std::vector<std::unique_ptr<Window>> children;  // a dialog's controls, in template order

    // Dialogs and message boxes only.
    QEventLoop* modalLoop = nullptr;
    // A message box goes from the screen the moment it is answered, as the
    // window system's own box does; a dialog when its run has returned.
    bool hideWhenEnded = false;
    QPaintEvent* paintEvent = nullptr;  // while a Paint event is being delivered
};

// The window of a dialog: reports Qt's events as the dialog manager's.
class DialogWindow : public QDialog, public SystemKeyWindow {
public:
    DialogWindow(Window* window, QWidget* owner);

    Window* BackendWindow() const { return m_window; }
    void PaintDefault();
    void TakeSystemKey(DialogKey key) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Window* m_window;
};

// Has assistive technology read each dialog's window as a dialog, modal
// while its modal run goes on (QtAccessibleDialog.cpp). Once a process.
void ReadDialogsAsModalDialogs();

// Text as the platform holds it (UTF-8), for Qt.
QString FromUtf8(std::string_view text);

// What a static text shows of its text under its style.
QString StaticText(std::string_view text, std::uint32_t style);

// Makes the dialog's controls from its template, in template order, with the
// tab order of their tab stops.
void CreateControls(const DialogTemplate& dialogTemplate, Window* dialog, DialogBaseUnits base);

// The identifier of the control of this dialog that has the focus, or 0.
int FocusedControlId(Window* dialog);

// What a dialog's window and a message box report alike: Enter, Escape and
// F1 without modifiers, Shift+F10 and the Menu key (true when the key was one
// of them), the system keys, the close box.
bool ReportDialogKey(Window* window, const QKeyEvent& event);
void ReportSystemKey(Window* window, DialogKey key);
void ReportCloseRequest(Window* window, QCloseEvent* event);

// Shows the window, application-modal, and runs its modal loop until
// EndModal; hides it again unless it has gone. A message box is shown as
// QDialog::exec shows it (raising and activating it as well made the heap of
// a long session on xcb rise faster, box after box).
void RunModalLoop(Window& window);

}  // namespace afx::backend
