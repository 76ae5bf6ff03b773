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
#include "platform/qt/SystemKeys.h"

class QEventLoop;
class QPaintEvent;

namespace afx::backend {

struct Window {
    QPointer<QWidget> widget;
    Window* parent = nullptr;  // a control's dialog
    int id = 0;
    std::uint32_t style = 0;
    std::vector<std::unique_ptr<Window>> children;  // a dialog's controls, in template order

    // Dialogs only.
    QEventLoop* modalLoop = nullptr;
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
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Window* m_window;
};

// Text as the platform holds it (UTF-8), for Qt.
QString FromUtf8(std::string_view text);

// The identifier of the control of this dialog that has the focus, or 0.
int FocusedControlId(Window* dialog);

// After a modal window over it has gone, the owner is active again with the
// focus on the widget that had it: without a window manager the X server
// gives the focus to the root window and nothing activates the owner.
void ReturnToOwner(QWidget* owner, QWidget* focus);

}  // namespace afx::backend
