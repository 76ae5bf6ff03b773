#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPaintEvent>

#include "platform/qt/Window.h"

namespace afx::backend {

namespace {

void ReportKey(Window* window, DialogKey key, QPoint point = {}) {
    Event event;
    event.kind = EventKind::Key;
    event.key = key;
    event.controlId = FocusedControlId(window);
    event.point = {point.x(), point.y()};
    afx::Deliver(window, event);
}

}  // namespace

DialogWindow::DialogWindow(Window* window, QWidget* owner) : QDialog(owner), m_window(window) {}

// The keys of the dialog manager, reported whatever the control with the
// focus; what each does is the platform's business.
void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    switch (event->key()) {
        case Qt::Key_Escape:
            if (plain) {
                ReportKey(m_window, DialogKey::Escape);
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (plain) {
                ReportKey(m_window, DialogKey::Enter);
                return;
            }
            break;
        case Qt::Key_F1:
            if (plain) {
                ReportKey(m_window, DialogKey::Help);
                return;
            }
            break;
        default:
            break;
    }
    // Not QDialog's handling: it would close the dialog on its own.
    QWidget::keyPressEvent(event);
}

// The system keys come before any control sees them (SystemKeys.cpp).
void DialogWindow::TakeSystemKey(DialogKey key) {
    ReportKey(m_window, key, key == DialogKey::SystemMenu ? mapToGlobal(QPoint(0, 0)) : QPoint());
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    Event report;
    report.kind = EventKind::ContextMenu;
    report.point = {event->globalPos().x(), event->globalPos().y()};
    afx::Deliver(m_window, report);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // Whether the window goes is the dialog's decision.
    event->ignore();
    Event report;
    report.kind = EventKind::CloseRequest;
    afx::Deliver(m_window, report);
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    m_window->paintEvent = event;
    Event report;
    report.kind = EventKind::Paint;
    afx::Deliver(m_window, report);
    m_window->paintEvent = nullptr;
}

void DialogWindow::PaintDefault() {
    if (m_window->paintEvent != nullptr) {
        QDialog::paintEvent(m_window->paintEvent);
    }
}

void RunModal(Window* dialog) {
    if (dialog == nullptr || dialog->widget == nullptr) {
        return;
    }
    QWidget* window = dialog->widget;
    const QPointer<QWidget> owner = window->parentWidget();
    const QPointer<QWidget> ownerFocus = owner ? owner->focusWidget() : nullptr;
    window->setWindowModality(Qt::ApplicationModal);
    // A window that show() creates is put above its siblings as it is made.
    // Raising it as well would only bring a configure event, which Qt on
    // X11 answers with a round trip to the server, before the first paint.
    const bool created = window->testAttribute(Qt::WA_WState_Created);
    window->show();
    if (created) {
        window->raise();
    }
    window->activateWindow();
    QEventLoop loop;
    dialog->modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    dialog->modalLoop = nullptr;
    if (dialog->widget != nullptr) {
        dialog->widget->hide();
    }
    ReturnToOwner(owner, ownerFocus);
}

void ReturnToOwner(QWidget* owner, QWidget* focus) {
    if (owner == nullptr) {
        return;
    }
    owner->activateWindow();
    if (focus != nullptr) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

void EndModal(Window* dialog) {
    if (dialog != nullptr && dialog->modalLoop != nullptr) {
        dialog->modalLoop->exit(0);
    }
}

}  // namespace afx::backend
