#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QString>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/Backend.h"
#include "platform/helpers/DesktopEntry.h"
#include "platform/helpers/Diagnostics.h"
#include "platform/qt/QtIcon.h"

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
        std::string named = wayland.isEmpty() ? std::string("WAYLAND_DISPLAY not set")
                                              : "WAYLAND_DISPLAY=" + wayland.toStdString();
        if (!wayland.startsWith('/') && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            named += " (XDG_RUNTIME_DIR not set)";
        }
        add(named);
    }
    return tried;
}

// Whether a compositor answers on the Wayland display that the environment
// names: a socket in XDG_RUNTIME_DIR, or an absolute path.
bool WaylandAnswers() {
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty()) {
        path = "wayland-0";
    }
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) {
            return false;
        }
        path = runtime + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    std::copy(path.begin(), path.end(), address.sun_path);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        return true;  // cannot tell: Qt finds out
    }
    const bool answers =
        ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(descriptor);
    return answers;
}

// The platforms Qt is to try instead of those the environment gives it, when
// Qt would try Wayland first and no compositor answers there: Qt finds that
// out too, but only after the Wayland library and Qt have written three
// lines on standard error, even when X11 then opens. Nothing when there is
// nothing to change; an empty list when nothing is left to try.
std::optional<QByteArray> PlatformsWithoutDeadWayland() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        return std::nullopt;  // a connection handed over
    }
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    bool triesWayland = false;
    QList<QByteArray> others;
    if (requested.isEmpty()) {
        triesWayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                       qgetenv("XDG_SESSION_TYPE") == "wayland";
        others.push_back("xcb");
    } else {
        for (const QByteArray& platform : requested.split(';')) {
            if (platform.startsWith("wayland")) {
                triesWayland = true;
            } else {
                others.push_back(platform);
            }
        }
    }
    if (!triesWayland || WaylandAnswers()) {
        return std::nullopt;
    }
    return others.join(';');
}

// While the application object is being built, Qt's messages are held back.
// If Qt finds no window system it can open, it says so through a fatal
// message, which would abort the process after advice that does not apply
// (reinstalling) and a list of plugins: the held messages are dropped and
// the platform reports the display instead. Otherwise a start that worked
// says nothing: only critical messages go on to the handler that was in
// place before, and the rest too when Qt's logging was asked for (a missing
// runtime folder, say, is no news to the user of a program that started).
class StartupMessages {
public:
    StartupMessages() {
        s_held = &m_held;
        m_previous = qInstallMessageHandler(&StartupMessages::Hold);
    }
    ~StartupMessages() {
        qInstallMessageHandler(m_previous);
        s_held = nullptr;
        const bool everything = !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES") ||
                                !qEnvironmentVariableIsEmpty("QT_DEBUG_PLUGINS");
        for (const Held& message : m_held) {
            if (message.type != QtCriticalMsg && !everything) {
                continue;
            }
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
    // The platform is named only to keep Qt from a Wayland display where
    // no compositor answers.
    std::string name;
    std::string platformOption = "-platform";
    std::string platforms;
    int argc = 1;
    char* argv[4] = {nullptr, nullptr, nullptr, nullptr};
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
    if (const std::optional<QByteArray> platforms = PlatformsWithoutDeadWayland()) {
        if (platforms->isEmpty()) {
            FailNoDisplay(DisplaysTried());
        }
        session->platforms = platforms->toStdString();
        session->argv[1] = session->platformOption.data();
        session->argv[2] = session->platforms.data();
        session->argc = 3;
    }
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
