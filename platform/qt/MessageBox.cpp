/*
 * Shows a one-button message and blocks until it is answered. ShowMessage remembers the owner's
 * focused control, runs the box in its own event loop, and passes both widgets to ReturnToOwner
 * once the box is gone. While the box is up, system keys come in through TakeSystemKey, which
 * closes it or opens a menu with Move and Close.
 */
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include "platform/PlatformTexts.h"
#include "platform/WinTypes.h"
#include "platform/qt/NormalStateGuard.h"
#include "platform/qt/SystemKeys.h"
#include "platform/qt/Window.h"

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

// A message box takes the system keys as the dialogs do: its close command
// answers it as its close box does.
class MessageBoxWindow : public QMessageBox, public SystemKeyWindow {
public:
    using QMessageBox::QMessageBox;

    void TakeSystemKey(DialogKey key) override {
        if (key == DialogKey::Close) {
            close();
        } else if (key == DialogKey::SystemMenu) {
            ShowSystemMenu();
        }
    }

private:
    // The system menu of a fixed-size window, as the dialogs have it.
    void ShowSystemMenu() {
        const MenuEntry entries[] = {{SC_MOVE, texts::kSystemMenuMove},
                                     {SC_CLOSE, texts::kSystemMenuClose}};
        const QPoint corner = mapToGlobal(QPoint(0, 0));
        switch (ShowPopupMenu(nullptr, entries, {corner.x(), corner.y()})) {
            case SC_MOVE:
                // A widget has no window handle until its native window exists, and the move is
                // the window system's to run.
                if (windowHandle() != nullptr) {
                    windowHandle()->startSystemMove();
                }
                break;
            case SC_CLOSE:
                close();
                break;
            default:
                break;
        }
    }
};

}  // namespace

void ShowMessage(Window* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                 std::string_view okText) {
    // exec runs an event loop in which the owner or its focused control may be destroyed; a
    // QPointer then turns null instead of dangling.
    const QPointer<QWidget> parent = owner ? owner->widget.data() : nullptr;
    const QPointer<QWidget> ownerFocus = parent ? parent->focusWidget() : nullptr;
    {
        // The inner block ends the box's life before the owner gets the focus back.
        MessageBoxWindow box(QtIconOf(icon), FromUtf8(caption), FromUtf8(text),
                             QMessageBox::NoButton, parent);
        // By default Qt guesses the format, and a text that looks like markup would lose its tags.
        box.setTextFormat(Qt::PlainText);
        KeepNormalState(&box);
        QPushButton* ok = box.addButton(FromUtf8(okText), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
    }
    ReturnToOwner(parent, ownerFocus);
}

}  // namespace afx::backend
