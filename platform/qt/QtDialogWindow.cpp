// The dialog's window: the dialog manager's keys, the close request, the
// context menu and painting, reported to the platform as events.

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QShowEvent>

#include "platform/qt/QtWindow.h"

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

QPoint Corner(Window* window) {
    return window != nullptr && window->widget != nullptr
               ? window->widget->mapToGlobal(QPoint(0, 0))
               : QPoint();
}

// Shift+F10 and the Menu key (alone or with Shift): a control that opens a
// menu of its own with them (an edit box) has taken them already.
bool IsMenuKey(const QKeyEvent& event, Qt::KeyboardModifiers modifiers) {
    return (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) ||
           (event.key() == Qt::Key_Menu &&
            (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier));
}

}  // namespace

bool ReportDialogKey(Window* window, const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (IsMenuKey(event, modifiers)) {
        ReportKey(window, DialogKey::ContextMenu, Corner(window));
        return true;
    }
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    switch (event.key()) {
        case Qt::Key_Escape:
            ReportKey(window, DialogKey::Escape);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ReportKey(window, DialogKey::Enter);
            return true;
        case Qt::Key_F1:
            ReportKey(window, DialogKey::Help);
            return true;
        default:
            return false;
    }
}

void ReportSystemKey(Window* window, DialogKey key) {
    ReportKey(window, key, key == DialogKey::SystemMenu ? Corner(window) : QPoint());
}

void ReportCloseRequest(Window* window, QCloseEvent* event) {
    // Whether the window goes is the platform's decision.
    event->ignore();
    Event report;
    report.kind = EventKind::CloseRequest;
    afx::Deliver(window, report);
}

DialogWindow::DialogWindow(Window* window, QWidget* owner) : QDialog(owner), m_window(window) {
    ReadDialogsAsModalDialogs();
}

// The keys of the dialog manager, reported whatever the control with the
// focus; what each does is the platform's business.
void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!ReportDialogKey(m_window, *event)) {
        // Not QDialog's handling: it would close the dialog on its own.
        QWidget::keyPressEvent(event);
    }
}

// Where a window manager places new windows, QDialog's own placement on
// showing (centred on the screen or over the owner, which Qt then hands the
// manager as a position the user chose) is left out: the manager places
// the window, and can cascade a second one. Elsewhere the platform has
// placed it already (DialogPlacement.cpp), and QDialog leaves it there.
void DialogWindow::showEvent(QShowEvent* event) {
    if (WindowSystemPlacesWindows()) {
        QWidget::showEvent(event);
    } else {
        QDialog::showEvent(event);
    }
}

// The system keys come before any control sees them (QtSystemKeys.cpp).
void DialogWindow::TakeSystemKey(DialogKey key) {
    ReportSystemKey(m_window, key);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    Event report;
    report.kind = EventKind::ContextMenu;
    report.point = {event->globalPos().x(), event->globalPos().y()};
    afx::Deliver(m_window, report);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    ReportCloseRequest(m_window, event);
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

}  // namespace afx::backend
