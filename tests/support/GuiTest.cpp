#include "tests/support/GuiTest.h"

#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace guitest {

int RunAllTests(int argc, char** argv, bool withApplication) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    InstallWatchdog();
    if (!withApplication) {
        return RUN_ALL_TESTS();
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const int status = RUN_ALL_TESTS();
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        // Qt 6.4's Wayland plugin, ending its event thread, may wait for it
        // forever while the thread waits in wl_display_read_events for a
        // read that the main thread prepared. The results are written.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

void PressKeyInWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWindow* handle = window->windowHandle();
    if (handle == nullptr) {
        ADD_FAILURE() << "the window has no window-system window";
        return;
    }
    QTest::keyClick(handle, key, modifiers);
}

bool TypeIntoFocusWindow(const QString& text) {
    for (const QChar character : text) {
        // Looked up for each character, since a key may move the focus to another window.
        QWindow* focus = QGuiApplication::focusWindow();
        if (focus == nullptr) {
            return false;
        }
        QTest::keyClick(focus, character.toLatin1());
    }
    return true;
}

bool PressKeyInFocusWindow(Qt::Key key) {
    QWindow* focus = QGuiApplication::focusWindow();
    if (focus == nullptr) {
        return false;
    }
    QTest::keyClick(focus, key);
    return true;
}

namespace {

constexpr int kWaitLimitMs = 30000;

std::string Named(const QWidget* window) {
    return "the window \"" + window->windowTitle().toStdString() + "\"";
}

}  // namespace

bool WaitUntil(const std::string& what, const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    // Each pass runs what has come and then sleeps until something more
    // comes (QTest::qWaitFor would sleep ten milliseconds between passes);
    // the timer ends the last sleep at the limit.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(kWaitLimitMs);
    bool came = done();
    while (!came && limit.isActive()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        came = done();
    }
    if (!qEnvironmentVariableIsEmpty("ORVELIN_REPORT_WAITS")) {
        std::fprintf(stderr, "wait: %s: %lld ms%s\n", what.c_str(),
                     static_cast<long long>(waited.elapsed()), came ? "" : ", ran out");
    }
    if (!came) {
        ADD_FAILURE() << "waited " << kWaitLimitMs << " ms for " << what << " (on "
                      << qPrintable(QGuiApplication::platformName()) << "), which did not come";
    }
    return came;
}

namespace {

// Sees the window's next update request, which on Wayland comes with the
// compositor's frame callback for the frame it holds.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWindow* window) : m_window(window) {
        window->installEventFilter(this);
        window->requestUpdate();
    }
    bool Came() const { return m_came; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::UpdateRequest) {
            m_came = true;
        }
        return false;
    }

private:
    QWindow* m_window;
    bool m_came = false;
};

}  // namespace

bool WaitUntilShown(QWidget* window) {
    if (!WaitUntil(Named(window) + " to be shown", [window] {
            return window->windowHandle() != nullptr && window->windowHandle()->isExposed();
        })) {
        return false;
    }
    // Only a Wayland compositor holds a window's frame until it calls back;
    // elsewhere an update request is only a timer of Qt's.
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        return true;
    }
    FrameWatch frame(window->windowHandle());
    return WaitUntil(Named(window) + " to be ready for its next frame",
                     [&frame] { return frame.Came(); });
}

bool WaitUntilActive(QWidget* window) {
    return WaitUntil(Named(window) + " to be active", [window] {
        return QApplication::activeWindow() == window &&
               QGuiApplication::focusWindow() == window->windowHandle();
    });
}

void SavePicture(QWidget* window, const std::string& name) {
    const QString folder = qEnvironmentVariable("ORVELIN_ARTIFACTS", QStringLiteral("artifacts"));
    QDir().mkpath(folder);
    window->grab().save(folder + QLatin1Char('/') + QString::fromStdString(name));
}

}  // namespace guitest
