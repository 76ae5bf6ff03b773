#pragma once

// What a window handle is in the Qt backend.

#include <QDialog>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/Menu.h"
#include "platform/Resources.h"

class CWnd;
class QEventLoop;
class QPaintEvent;

struct HWND__ {
    QPointer<QWidget> widget;
    CWnd* object = nullptr;  // the attached object, if any
    HWND__* parent = nullptr;
    int id = 0;
    DWORD style = 0;
    WORD windowClass = 0;
    std::vector<std::unique_ptr<HWND__>> children;  // a dialog's controls, in template order

    // Top-level windows only.
    std::unique_ptr<HMENU__> systemMenu;  // made when first asked for
    std::unique_ptr<CMenu> systemMenuObject;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    QEventLoop* modalLoop = nullptr;
    QPaintEvent* paintEvent = nullptr;  // while WM_PAINT is being handled
};

namespace afx::backend {

// Sends a message to the object attached to a window, if any.
LRESULT Route(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// The window of a dialog: turns Qt's events into the messages the dialog's
// message map takes.
class DialogWindow : public QDialog {
public:
    DialogWindow(HWND handle, QWidget* owner);

    void PaintDefault();
    int DefaultButtonId() const;
    // Shows the system menu as a popup; a chosen entry is sent as a system
    // command.
    void ShowSystemMenu(const QPoint& globalPosition);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    HWND m_handle;
};

}  // namespace afx::backend
