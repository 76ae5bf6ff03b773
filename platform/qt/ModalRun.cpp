// Modal runs: the dialog is shown application-modal and a nested event loop
// runs until EndModal. Giving its owner the keys back afterwards is the
// platform's.

#include <QEventLoop>

#include "platform/qt/Window.h"

namespace afx::backend {

void RunModal(Window* dialog) {
    if (dialog == nullptr || dialog->widget == nullptr) {
        return;
    }
    QWidget* window = dialog->widget;
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
    RunModalLoop(*dialog);
}

void RunModalLoop(Window& window) {
    QWidget* widget = window.widget;
    widget->setWindowModality(Qt::ApplicationModal);
    widget->show();
    QEventLoop loop;
    window.modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    window.modalLoop = nullptr;
    if (window.widget != nullptr) {
        window.widget->hide();
    }
}

void EndModal(Window* dialog) {
    if (dialog != nullptr && dialog->modalLoop != nullptr) {
        dialog->modalLoop->exit(0);
        if (dialog->hideWhenEnded && dialog->widget != nullptr) {
            dialog->widget->hide();
        }
    }
}

}  // namespace afx::backend
