/*
 * Catches the Show event of top-level widgets through an event filter on the application and
 * queues the reaction as a zero timer on the window itself. A message box is noted in the prompt
 * list and then clicked away. Another window is counted by its title and given the step registered
 * for that title, if there is one. The filter returns false throughout, so the events still reach
 * their targets.
 */
#include "tests/support/Answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

namespace guitest {

Answerer::Answerer() {
    QCoreApplication::instance()->installEventFilter(this);
}

Answerer::~Answerer() {
    // The application may have been destroyed first; then there is no filter left to remove.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

void Answerer::OnWindow(const QString& title, Step step) {
    if (step) {
        m_steps[title] = std::move(step);
    } else {
        m_steps.erase(title);
    }
}

int Answerer::Shown(const QString& title) const {
    const auto found = m_shown.find(title);
    return found == m_shown.end() ? 0 : found->second;
}

// A window is shown before its modal loop starts; what is posted to it now
// runs inside that loop, and not at all if the window has gone first.
bool Answerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) {
        return false;
    }
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow()) {
        return false;
    }
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        m_prompts.push_back({box->text(), box->windowTitle(),
                             static_cast<int>(box->buttons().size()), box->parentWidget()});
        QTimer::singleShot(0, box, [box] {
            const QList<QAbstractButton*> buttons = box->buttons();
            if (buttons.isEmpty()) {
                box->reject();
            } else {
                buttons.front()->click();
            }
        });
        return false;
    }
    const QString title = window->windowTitle();
    ++m_shown[title];
    const auto found = m_steps.find(title);
    if (found != m_steps.end()) {
        // The timer holds a copy of the step, so replacing or erasing it before the timer fires
        // does not affect this showing.
        QTimer::singleShot(0, window, [window, step = found->second] { step(window); });
    }
    return false;
}

}  // namespace guitest
