#include <QMessageBox>
#include <QPushButton>

#include "platform/Backend.h"
#include "platform/qt/Window.h"

namespace afx::backend {

namespace {

QMessageBox::Icon IconOf(UINT type) {
    switch (type & 0xF0) {
        case 0x10:
            return QMessageBox::Critical;
        case 0x20:
            return QMessageBox::Question;
        case 0x30:
            return QMessageBox::Warning;
        case 0x40:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

// Only the one-button box is used: every type shows a single "确定".
int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    QWidget* parent = owner ? owner->widget.data() : nullptr;
    QMessageBox box(IconOf(type), QString::fromUtf8(caption ? caption : ""),
                    QString::fromUtf8(text ? text : ""), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return IDOK;
}

}  // namespace afx::backend
