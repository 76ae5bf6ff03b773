/*
 * Shows a modal message box with a single button and returns once its run has ended. ShowMessage
 * pairs a QMessageBox with a Window handle that lives for this one call and has the button as its
 * child control, so clicks, keys and close requests are reported as a dialog's are. None of those
 * reports closes the box by itself: RunModalLoop runs until EndModal is called on the handle.
 */
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/QtNormalStateGuard.h"
#include "platform/qt/QtWindow.h"
#include "platform/rules/DialogInit.h"
#include "platform/vocabulary/WinTypes.h"

namespace afx::backend {

namespace {

QMessageBox::Icon QtIconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// A message box reports what a dialog's window reports: its button, the
// dialog keys, the system keys and its close box. It never closes on its
// own; the platform ends its run.
class MessageBoxWindow : public QMessageBox, public SystemKeyWindow {
public:
    MessageBoxWindow(Window* window, QMessageBox::Icon icon, const QString& caption,
                     const QString& text, QWidget* parent)
        : QMessageBox(icon, caption, text, QMessageBox::NoButton, parent), m_window(window) {}

    void TakeSystemKey(DialogKey key) override { ReportSystemKey(m_window, key); }
    // QMessageBox's own answer to its button and to Escape would hide it.
    void done(int) override {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!ReportDialogKey(m_window, *event)) {
            QMessageBox::keyPressEvent(event);
        }
    }
    void closeEvent(QCloseEvent* event) override { ReportCloseRequest(m_window, event); }

private:
    Window* m_window;
};

}  // namespace

void ShowMessage(Window* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                 std::string_view okText, std::intptr_t param) {
    // A control passed as owner is replaced by its parent, one step up, so the box is parented to
    // the window and not to the control.
    if (owner != nullptr && owner->parent != nullptr) {
        owner = owner->parent;
    }
    // Declared before the box, so destroyed after it: the box keeps a pointer to this handle and
    // the click handler a reference.
    Window handle;
    handle.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // EndModal then hides the box at once, without waiting for control to get back to
    // RunModalLoop.
    handle.hideWhenEnded = true;
    MessageBoxWindow box(&handle, QtIconOf(icon), FromUtf8(caption), FromUtf8(text),
                         owner ? owner->widget.data() : nullptr);
    handle.widget = &box;
    // Qt's default, AutoText, would render a message that looks like markup as rich text.
    box.setTextFormat(Qt::PlainText);
    KeepNormalState(&box);
    QPushButton* ok = box.addButton(FromUtf8(okText), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    auto button = std::make_unique<Window>();
    button->parent = &handle;
    button->id = IDOK;
    button->style = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    button->widget = ok;
    Window* okWindow = button.get();
    handle.children.push_back(std::move(button));
    QObject::connect(ok, &QPushButton::clicked, ok, [&handle] {
        Event event;
        event.kind = EventKind::Clicked;
        event.controlId = IDOK;
        afx::Deliver(&handle, event);
    });

    // Runs before the box is first shown, which RunModalLoop does.
    DeliverInit(&handle, param);
    RunModalLoop(handle);
    afx::WindowGone(okWindow);
    afx::WindowGone(&handle);
}

}  // namespace afx::backend
