#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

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

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void ShowMessage(Window* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                 std::string_view okText) {
    const QPointer<QWidget> parent = owner ? owner->widget.data() : nullptr;
    const QPointer<QWidget> ownerFocus = parent ? parent->focusWidget() : nullptr;
    {
        QMessageBox box(QtIconOf(icon), FromUtf8(caption), FromUtf8(text), QMessageBox::NoButton,
                        parent);
        box.setTextFormat(Qt::PlainText);
        QPushButton* ok = box.addButton(FromUtf8(okText), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
    }
    if (parent != nullptr) {
        parent->activateWindow();
        if (ownerFocus != nullptr) {
            ownerFocus->setFocus(Qt::OtherFocusReason);
        }
    }
}

}  // namespace afx::backend
