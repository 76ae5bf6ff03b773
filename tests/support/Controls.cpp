/*
 * Looks up a dialog's edit boxes by position and its push buttons by exact text, giving null when
 * nothing matches.
 */
#include "tests/support/Controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace guitest {

QLineEdit* EditAt(QWidget* dialog, int index) {
    // Edits nested in other widgets do not count towards the index.
    const auto edits = dialog->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    return index < edits.size() ? edits[index] : nullptr;
}

QPushButton* ButtonWithText(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace guitest
