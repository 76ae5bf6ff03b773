#include "platform/qt/QtKeyboardMove.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace afx::backend {

namespace {

// Pixels an arrow key moves the window by; with Ctrl, one.
constexpr int kStep = 10;

QPoint StepOf(const QKeyEvent& event) {
    const int step = (event.modifiers() & Qt::ControlModifier) ? 1 : kStep;
    switch (event.key()) {
        case Qt::Key_Left:
            return {-step, 0};
        case Qt::Key_Right:
            return {step, 0};
        case Qt::Key_Up:
            return {0, -step};
        case Qt::Key_Down:
            return {0, step};
        default:
            return {};
    }
}

// Sees every event of the application while a move runs: the keys go to the
// move, not to the window's focus, and the release of the key that ended it
// with them.
class KeyboardMove : public QObject {
public:
    void Start(QWidget& window) {
        m_window = &window;
        m_start = window.pos();
        // Before every other filter of the application (the system keys'):
        // installing a filter again puts it first.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return TakeKey(watched, *static_cast<QKeyEvent*>(event));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::NonClientAreaMouseButtonPress:
                m_window = nullptr;  // dropped where it is; the press goes on
                return false;
            case QEvent::Hide:
            case QEvent::WindowDeactivate:
                if (watched == m_window) {
                    m_window = nullptr;
                }
                return false;
            default:
                return false;
        }
    }

private:
    bool TakeKey(QObject* watched, const QKeyEvent& event) {
        if (event.type() == QEvent::KeyRelease && m_window == nullptr) {
            if (m_endingKey == 0 || event.key() != m_endingKey) {
                return false;
            }
            m_endingKey = 0;
            return true;
        }
        if (m_window == nullptr || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != m_window) {
            return false;
        }
        if (event.type() != QEvent::KeyPress) {
            return true;
        }
        switch (event.key()) {
            case Qt::Key_Escape:
                m_window->move(m_start);
                End(event);
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                End(event);
                break;
            default:
                m_window->move(m_window->pos() + StepOf(event));
                break;
        }
        return true;
    }

    void End(const QKeyEvent& event) {
        m_window = nullptr;
        m_endingKey = event.key();
    }

    QPointer<QWidget> m_window;
    QPoint m_start;
    int m_endingKey = 0;
};

// One for the application, made with the first move; it goes with the
// application, and a later application (a test's next one) gets one of its
// own.
KeyboardMove* TheMove() {
    static QPointer<KeyboardMove> move;
    QCoreApplication* application = QCoreApplication::instance();
    if (move == nullptr && application != nullptr) {
        move = new KeyboardMove;
        move->setParent(application);
    }
    return move;
}

}  // namespace

void StartOwnKeyboardMove(QWidget& window) {
    if (KeyboardMove* move = TheMove()) {
        move->Start(window);
    }
}

}  // namespace afx::backend
