#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>

#include "platform/Backend.h"
#include "platform/Wnd.h"
#include "platform/qt/Window.h"

namespace afx::backend {

LRESULT Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == nullptr || window->object == nullptr) {
        return 0;
    }
    return window->object->SendMessage(message, wParam, lParam);
}

DialogWindow::DialogWindow(HWND handle, QWidget* owner) : QDialog(owner), m_handle(handle) {}

int DialogWindow::DefaultButtonId() const {
    for (const auto& child : m_handle->children) {
        if (child->windowClass == kButtonClass &&
            (child->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            return child->id;
        }
    }
    return IDOK;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool alt = modifiers == Qt::AltModifier;
    switch (event->key()) {
        case Qt::Key_Space:
            if (alt) {
                ShowSystemMenu(mapToGlobal(QPoint(0, 0)));
                return;
            }
            break;
        case Qt::Key_F4:
            if (alt && (m_handle->style & WS_SYSMENU)) {
                Route(m_handle, WM_SYSCOMMAND, SC_CLOSE);
                return;
            }
            break;
        case Qt::Key_Escape:
            if (plain) {
                Route(m_handle, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), BN_CLICKED));
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A focused push button takes Enter itself; anywhere else Enter
            // presses the default push button.
            if (plain) {
                Route(m_handle, WM_COMMAND,
                      MAKEWPARAM(static_cast<WORD>(DefaultButtonId()), BN_CLICKED));
                return;
            }
            break;
        case Qt::Key_F1:
            if (plain) {
                Route(m_handle, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_HELP), 0));
                return;
            }
            break;
        default:
            break;
    }
    // Not QDialog's handling: it would close the dialog on its own.
    QWidget::keyPressEvent(event);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    ShowSystemMenu(event->globalPos());
}

void DialogWindow::ShowSystemMenu(const QPoint& globalPosition) {
    CMenu* menu = GetSystemMenu(m_handle, false);
    if (menu == nullptr || menu->m_hMenu == nullptr) {
        return;
    }
    QMenu popup(this);
    for (const MenuItem& item : menu->m_hMenu->items) {
        if (item.flags & MF_SEPARATOR) {
            popup.addSeparator();
            continue;
        }
        QAction* action = popup.addAction(QString::fromStdString(item.text));
        action->setData(QVariant::fromValue(static_cast<qulonglong>(item.id)));
    }
    if (QAction* chosen = popup.exec(globalPosition)) {
        Route(m_handle, WM_SYSCOMMAND, static_cast<WPARAM>(chosen->data().toULongLong()));
    }
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The window system's close request is the system command; whether the
    // window goes is the dialog's decision.
    event->ignore();
    Route(m_handle, WM_SYSCOMMAND, SC_CLOSE);
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    m_handle->paintEvent = event;
    if (m_handle->object != nullptr) {
        Route(m_handle, WM_PAINT);
    } else {
        PaintDefault();
    }
    m_handle->paintEvent = nullptr;
}

void DialogWindow::PaintDefault() {
    if (m_handle->paintEvent != nullptr) {
        QDialog::paintEvent(m_handle->paintEvent);
    }
}

}  // namespace afx::backend
