// The real program started where no display can be opened: it must say so
// in one line and end with status 1, not abort with the window system's own
// report. Each case runs the executable as a child process.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#ifndef ORVELIN_EXECUTABLE
#error "ORVELIN_EXECUTABLE must name the program under test"
#endif

namespace {

// A display number that no X server on this machine holds: neither its
// socket nor its lock file exists.
QString FreeXDisplay() {
    for (int number = 190; number < 1000; ++number) {
        const QString n = QString::number(number);
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + n) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X") + n + QStringLiteral("-lock"))) {
            return QStringLiteral(":") + n;
        }
    }
    return {};
}

struct Outcome {
    bool exitedNormally = false;
    int exitCode = -1;
    std::string standardOutput;
    std::string standardError;
};

// Runs the program with the window-system variables removed, and these set.
Outcome RunProgram(const std::vector<std::pair<QString, QString>>& variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_SOCKET"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVELIN_EXECUTABLE), {});
    Outcome outcome;
    if (!process.waitForStarted(30000)) {
        ADD_FAILURE() << "the program did not start";
        return outcome;
    }
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "the program did not end";
        process.kill();
        process.waitForFinished();
    }
    outcome.exitedNormally = process.exitStatus() == QProcess::NormalExit;
    outcome.exitCode = process.exitCode();
    outcome.standardOutput = process.readAllStandardOutput().toStdString();
    outcome.standardError = process.readAllStandardError().toStdString();
    return outcome;
}

struct Case {
    const char* description;
    std::vector<std::pair<QString, QString>> variables;
    QString tried;  // what the line must name
};

TEST(NoDisplay, SaysSoInOneLineAndEndsWithStatusOne) {
    const QString freeDisplay = FreeXDisplay();
    ASSERT_FALSE(freeDisplay.isEmpty());
    const QString nowhere = QStringLiteral("orvelin-test-no-compositor");
    // A session's runtime folder, as a Wayland session has, with no
    // compositor's socket in it.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const std::vector<Case> cases = {
        {"no display variable at all", {}, QStringLiteral("DISPLAY")},
        {"an X display where no server runs",
         {{QStringLiteral("DISPLAY"), freeDisplay}},
         freeDisplay},
        {"the X platform named, its display nowhere",
         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
          {QStringLiteral("DISPLAY"), freeDisplay}},
         freeDisplay},
        {"the Wayland platform named, its display nowhere",
         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")},
          {QStringLiteral("WAYLAND_DISPLAY"), nowhere},
          {QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()}},
         nowhere},
        {"a platform that does not exist",
         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform")}},
         QStringLiteral("no-such-platform")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const Outcome outcome = RunProgram(c.variables);
        EXPECT_TRUE(outcome.exitedNormally) << outcome.standardError;
        EXPECT_EQ(outcome.exitCode, 1) << outcome.standardError;
        EXPECT_EQ(outcome.standardOutput, "");
        const std::string& line = outcome.standardError;
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "not one line: " << line;
        EXPECT_EQ(line.rfind("orvelin: ", 0), 0u) << line;
        EXPECT_NE(line.find("no display could be opened"), std::string::npos) << line;
        EXPECT_NE(line.find(c.tried.toStdString()), std::string::npos) << line;
        EXPECT_EQ(line.find("plugin"), std::string::npos) << line;
    }
}

}  // namespace
