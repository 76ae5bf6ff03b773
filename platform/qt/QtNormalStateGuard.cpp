#include "platform/qt/QtNormalStateGuard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace afx::backend {

namespace {

constexpr Qt::WindowStates kLarge = Qt::WindowMaximized | Qt::WindowFullScreen;

// Most window systems ask back at once. A Wayland compositor cannot be told
// no: once it has configured the window maximized, the window must take the
// size it was given until it is configured otherwise, or the compositor ends
// the connection (and Qt the program); and Weston leaves a window that asks
// to be unmaximized before its maximized frame is drawn maximized. So there
// the fixed size is let go when the request is made, the window is asked back
// after its first maximized frame, and it is fixed again once the compositor
// has configured it normal: for a frame or two it is drawn large.
class NormalStateGuard : public QObject {
public:
    explicit NormalStateGuard(QWidget* widget)
        : QObject(widget),
          m_widget(widget),
          m_wayland(QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget) {
            if (event->type() == QEvent::Show) {
                Watch(m_widget->windowHandle());
            } else if (event->type() == QEvent::Paint && m_askAfterPaint) {
                // The frame is sent once the paint is over.
                m_askAfterPaint = false;
                QMetaObject::invokeMethod(this, &NormalStateGuard::AskBack, Qt::QueuedConnection);
            }
        } else if (watched == m_window && event->type() == QEvent::WindowStateChange && m_wayland) {
            // The compositor's configuration, as applied.
            const Qt::WindowStates before =
                static_cast<QWindowStateChangeEvent*>(event)->oldState();
            if ((m_window->windowStates() & kLarge) && !HasMaximizeBox()) {
                m_askAfterPaint = true;
                m_widget->update();
            } else if ((before & kLarge) && m_letGo.isValid()) {
                m_widget->setFixedSize(m_letGo);
                m_letGo = QSize();
            }
        }
        return false;
    }

private:
    bool HasMaximizeBox() const {
        return m_widget->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    }

    void Watch(QWindow* window) {
        if (window == nullptr || window == m_window) {
            return;
        }
        m_window = window;
        window->installEventFilter(this);
        connect(window, &QWindow::windowStateChanged, this, &NormalStateGuard::Asked);
    }

    // A state was asked for, or reported by the window system.
    void Asked(Qt::WindowState state) {
        if (m_askingBack || !(Qt::WindowStates(state) & kLarge) || HasMaximizeBox()) {
            return;
        }
        if (!m_wayland) {
            AskBack();
            return;
        }
        if (!m_letGo.isValid() && m_widget->minimumSize() == m_widget->maximumSize()) {
            m_letGo = m_widget->minimumSize();
            m_widget->setMinimumSize(0, 0);
            m_widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }

    void AskBack() {
        if (m_window == nullptr) {
            return;
        }
        m_askingBack = true;
        m_window->setWindowStates(m_window->windowStates() & ~kLarge);
        m_askingBack = false;
    }

    QWidget* m_widget;
    QPointer<QWindow> m_window;
    QSize m_letGo;  // the fixed size, while it is let go
    bool m_wayland;
    bool m_askingBack = false;
    bool m_askAfterPaint = false;
};

}  // namespace

void KeepNormalState(QWidget* window) {
    new NormalStateGuard(window);
}

}  // namespace afx::backend
