/*
 * Gives a control its accessible name and, where the label's widget is a QLabel, makes the control
 * that label's buddy.
 */
#include <QLabel>

#include "platform/qt/QtWindow.h"

namespace afx::backend {

void SetAccessibleName(Window* control, std::string_view name, Window* label) {
    if (control == nullptr || control->widget == nullptr) {
        return;
    }
    control->widget->setAccessibleName(FromUtf8(name));
    if (label != nullptr) {
        if (auto* text = qobject_cast<QLabel*>(label->widget.data())) {
            text->setBuddy(control->widget);
        }
    }
}

}  // namespace afx::backend
