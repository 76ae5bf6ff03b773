// What assistive technology reads of a dialog's window: a dialog, modal
// while its modal run goes on (QWidget's own reading says neither).

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "platform/qt/QtWindow.h"

namespace afx::backend {

namespace {

class AccessibleDialog : public QAccessibleWidget {
public:
    explicit AccessibleDialog(QWidget* window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

QAccessibleInterface* DialogInterface(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* dialog = dynamic_cast<DialogWindow*>(static_cast<QWidget*>(object));
    return dialog != nullptr ? new AccessibleDialog(dialog) : nullptr;
}

}  // namespace

void ReadDialogsAsModalDialogs() {
    static const bool installed = [] {
        QAccessible::installFactory(&DialogInterface);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace afx::backend
