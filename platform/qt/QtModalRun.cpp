// Modal runs: the dialog is shown application-modal and a nested event loop
// runs until EndModal. Giving its owner the keys back afterwards is the
// platform's.

#include <QEventLoop>

#include "platform/qt/QtWindow.h"

namespace afx::backend {

void RunModal(Window* dialog) {
    if (dialog == nullptr || dialog->widget == nullptr) {
        return;
    }
    QWidget* window = dialog->widget;
    window->setWindowModality(Qt::ApplicationModal);
    // A window that show() creates is put above its siblings as it is made.
    // Raising it as well would only bring a configure event, which Qt on
    // X11 answers with a round trip to the server, before the first paint.
    const bool created = window->testAttribute(Qt::WA_WState_Created);
    window->show();
    if (created) {
        window->raise();
    }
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
