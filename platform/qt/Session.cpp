#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/DesktopEntry.h"
#include "platform/Diagnostics.h"
#include "platform/qt/Icon.h"

namespace afx::backend {

namespace {

// What the environment offered Qt to open: the platform it named, and the
// displays of the window systems it may have tried.
std::string DisplaysTried() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    std::string tried;
    const auto add = [&tried](const std::string& part) {
        tried += tried.empty() ? "" : ", ";
        tried += part;
    };
    if (!platform.isEmpty()) {
        add("QT_QPA_PLATFORM=" + platform.toStdString());
    }
    const bool anyPlatform = platform.isEmpty();
    if (anyPlatform || platform.contains("xcb")) {
        add(x11.isEmpty() ? std::string("DISPLAY not set") : "DISPLAY=" + x11.toStdString());
    }
    if ((anyPlatform && !wayland.isEmpty()) || platform.contains("wayland")) {
        add(wayland.isEmpty() ? std::string("WAYLAND_DISPLAY not set")
                              : "WAYLAND_DISPLAY=" + wayland.toStdString());
    }
    return tried;
}

// While the application object is being built, Qt's messages are held back.
// If Qt finds no window system it can open, it says so through a fatal
// message, which would abort the process after advice that does not apply
// (reinstalling) and a list of plugins: the held messages are dropped and
// the platform reports the display instead. Otherwise the held messages go
// on to the handler that was in place before.
class StartupMessages {
public:
    StartupMessages() {
        s_held = &m_held;
        m_previous = qInstallMessageHandler(&StartupMessages::Hold);
    }
    ~StartupMessages() {
        qInstallMessageHandler(m_previous);
        s_held = nullptr;
        for (const Held& message : m_held) {
            const QMessageLogContext context(message.file, message.line, message.function,
                                             message.category);
            qt_message_output(message.type, context, message.text);
        }
    }
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

private:
    // The context's texts are Qt's literals, which outlive the session.
    struct Held {
        QtMsgType type;
        const char* file;
        int line;
        const char* function;
        const char* category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtFatalMsg) {
            FailNoDisplay(DisplaysTried());
        }
        if (s_held != nullptr) {
            s_held->push_back(
                {type, context.file, context.line, context.function, context.category, text});
        }
    }

    static inline std::vector<Held>* s_held = nullptr;
    std::vector<Held> m_held;
    QtMessageHandler m_previous = nullptr;
};

struct Session {
    // Qt is given the program's name and nothing else: the command line
    // belongs to the program, and it takes no options, Qt's included.
    std::string name;
    int argc = 1;
    char* argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> application;
};

// The session that StartSession opened, if it opened one.
std::unique_ptr<Session>& OpenedSession() {
    static std::unique_ptr<Session> session;
    return session;
}

}  // namespace

// Qt cannot be asked whether it will find a window system: it finds out while
// the application object is built, and a failure ends the process there
// (FailNoDisplay, from the held fatal message). So StartSession never returns
// false here.
bool StartSession(const char* programPath, std::string&) {
    if (QCoreApplication::instance() != nullptr) {
        return true;
    }
    auto session = std::make_unique<Session>();
    session->name = programPath ? programPath : "orvelin";
    session->argv[0] = session->name.data();
    {
        StartupMessages startup;
        session->application = std::make_unique<QApplication>(session->argc, session->argv);
    }
    if (const char* desktopEntry = DesktopEntryName(); desktopEntry != nullptr) {
        QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopEntry));
    }
    OpenedSession() = std::move(session);
    return true;
}

void EndSession() {
    FreeIcons();
    // What was given to deleteLater in the last modal run waits for an event
    // loop to delete it, and none runs after that run has ended; the
    // application object drops the wait unserved and the objects are lost.
    // Qt's own are among them: on a session bus, the object that starts the
    // bus connection's delivery deletes itself so.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OpenedSession().reset();
}

int RunEventLoop() {
    if (QCoreApplication::instance() == nullptr) {
        return 0;
    }
    // The loop ends when the platform says so, not when Qt sees the last
    // window close.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec();
}

void QuitEventLoop(int status) {
    QCoreApplication::exit(status);
}

}  // namespace afx::backend
