/*
 * Carries text between the program's UTF-8 and the Qt widget behind a window. ReadText and
 * WriteText pick the property by the widget's class, in the same order, with the window title for
 * whatever is no line edit, button or label. A label's text goes through StaticText on the way in,
 * so reading it back gives what it shows, which may differ from what was written.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/QtEditBox.h"
#include "platform/qt/QtWindow.h"
#include "platform/rules/MnemonicText.h"

namespace afx::backend {

// The size is passed along because a string_view need not end in a null byte.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A static text shows its template text without the mnemonic marks:
// mnemonics of static texts lead nowhere here.
QString StaticText(std::string_view text, std::uint32_t style) {
    return QString::fromStdString(afx::StaticDisplayText(text, style));
}

// A window whose widget Qt has already deleted reads as empty: the QPointer has become null by
// itself.
std::string ReadText(Window* window) {
    if (window == nullptr || window->widget == nullptr) {
        return {};
    }
    QWidget* widget = window->widget;
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        text = edit->text();
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        text = button->text();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
    } else {
        text = widget->windowTitle();
    }
    return text.toStdString();
}

void WriteText(Window* window, std::string_view text) {
    if (window == nullptr || window->widget == nullptr) {
        return;
    }
    QWidget* widget = window->widget;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(SingleLineText(FromUtf8(text)));
        // setText leaves the cursor at the end; from position 0 a text longer than the field shows
        // its beginning.
        edit->setCursorPosition(0);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(FromUtf8(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(StaticText(text, window->style));
    } else {
        widget->setWindowTitle(FromUtf8(text));
    }
}

void SelectAllText(Window* edit) {
    if (edit == nullptr) {
        return;
    }
    // The cast gives null for a deleted widget as well as for another class, so one test covers
    // both.
    if (auto* line = qobject_cast<QLineEdit*>(edit->widget.data())) {
        line->selectAll();
    }
}

}  // namespace afx::backend
