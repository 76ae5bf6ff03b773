#include "platform/qt/QtSystemKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace afx::backend {

std::optional<DialogKey> SystemKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier) {
        return std::nullopt;
    }
    switch (event.key()) {
        case Qt::Key_Space:
            return DialogKey::SystemMenu;
        case Qt::Key_F4:
            return DialogKey::Close;
        default:
            return std::nullopt;
    }
}

namespace {

// Sees every key event of the application before its receiver does: a key
// goes first to the control with the focus, and a control takes keys the
// window means for itself (a push button takes Alt+Space as Space).
// Qt asks the control first whether it overrides a shortcut; that question
// is answered here too, so no control and no shortcut gets a system key.
class SystemKeyFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress &&
            type != QEvent::KeyRelease) {
            return false;
        }
        if (!watched->isWidgetType()) {
            return false;  // a window's event: it passes it on to a widget
        }
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyRelease) {
            // The release of a claimed key is the window's as well: a push
            // button clicks on the release of Space.
            if (m_claimedKey == 0 || keyEvent->key() != m_claimedKey) {
                return false;
            }
            if (!keyEvent->isAutoRepeat()) {
                m_claimedKey = 0;
            }
            return true;
        }
        const std::optional<DialogKey> key = SystemKeyOf(*keyEvent);
        auto* window = dynamic_cast<SystemKeyWindow*>(static_cast<QWidget*>(watched)->window());
        if (type == QEvent::KeyPress && !key && keyEvent->key() == m_claimedKey) {
            m_claimedKey = 0;  // pressed again alone: this release is the control's
        }
        if (!key || window == nullptr) {
            return false;
        }
        event->accept();
        if (type == QEvent::KeyPress) {
            m_claimedKey = keyEvent->key();
            window->TakeSystemKey(*key);
        }
        return true;
    }

private:
    int m_claimedKey = 0;
};

}  // namespace

// The filter goes onto the application the first time a window that takes
// the system keys is made; it goes with the application, and a later
// application (a test's next one) gets one of its own.
SystemKeyWindow::SystemKeyWindow() {
    static QPointer<SystemKeyFilter> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (installed == nullptr && application != nullptr) {
        installed = new SystemKeyFilter;
        installed->setParent(application);
        application->installEventFilter(installed);
    }
}

}  // namespace afx::backend
