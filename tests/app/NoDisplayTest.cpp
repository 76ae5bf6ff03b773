// The real program started where no display can be opened: it must say so
// in one line and end with status 1, not abort with the window system's own
// report; and where one can be opened after another could not, it must say
// nothing. Each case runs the executable as a child process.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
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

using Variables = std::vector<std::pair<QString, QString>>;

// The program's environment: this one's without the window-system
// variables, and these set.
QProcessEnvironment ProgramEnvironment(const Variables& variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "WAYLAND_SOCKET", "XDG_RUNTIME_DIR"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
    return environment;
}

// Runs the program until it ends by itself.
Outcome RunProgram(const Variables& variables) {
    QProcess process;
    process.setProcessEnvironment(ProgramEnvironment(variables));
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
    Variables variables;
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
        // The Wayland library says for itself that it has no runtime
        // folder, and Qt that its plugin failed, unless the program knows
        // better than to try.
        {"a Wayland display and no runtime folder",
         {{QStringLiteral("WAYLAND_DISPLAY"), nowhere}},
         nowhere},
        {"the Wayland platform named, no runtime folder",
         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")},
          {QStringLiteral("WAYLAND_DISPLAY"), nowhere}},
         nowhere},
        {"a Wayland display where no compositor runs",
         {{QStringLiteral("WAYLAND_DISPLAY"), nowhere},
          {QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()}},
         nowhere},
        {"a Wayland session's type, no display at all",
         {{QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland")},
          {QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()}},
         QStringLiteral("DISPLAY")},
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

// Whether a window of that name exists on the X display.
bool XWindowExists(const QString& display, const QString& name) {
    QProcess query;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    query.setProcessEnvironment(environment);
    query.start(QStringLiteral("xwininfo"), {QStringLiteral("-name"), name});
    if (!query.waitForStarted(30000)) {
        return false;
    }
    query.waitForFinished(30000);
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0;
}

// Runs on an X server of its own (the test is run once more on one, with
// ORVELIN_REQUIRE_DISPLAY set): where Qt would try a Wayland display first
// and none answers, the program opens on X11 and says nothing, with or
// without a runtime folder.
TEST(NoDisplay, AStartThatWorksSaysNothing) {
    const QString display = qEnvironmentVariable("DISPLAY");
    if (!qEnvironmentVariableIsSet("ORVELIN_REQUIRE_DISPLAY")) {
        GTEST_SKIP() << "runs on an X server of its own";
    }
    ASSERT_FALSE(display.isEmpty());
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        << "xwininfo (x11-utils, which scripts/deps.sh installs) is missing";
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString nowhere = QStringLiteral("orvelin-test-no-compositor");
    const QString x11 = QStringLiteral("DISPLAY");
    const std::vector<std::pair<const char*, Variables>> cases = {
        {"X11 alone, no runtime folder", {{x11, display}}},
        {"a dead Wayland display, no runtime folder",
         {{x11, display}, {QStringLiteral("WAYLAND_DISPLAY"), nowhere}}},
        {"a dead Wayland display in a runtime folder",
         {{x11, display},
          {QStringLiteral("WAYLAND_DISPLAY"), nowhere},
          {QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()}}},
        {"a Wayland session's type, no compositor",
         {{x11, display},
          {QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland")},
          {QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()}}},
        {"Wayland, then X11, named",
         {{x11, display},
          {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland;xcb")},
          {QStringLiteral("WAYLAND_DISPLAY"), nowhere}}},
    };
    for (const auto& [description, variables] : cases) {
        SCOPED_TRACE(description);
        QProcess process;
        process.setProcessEnvironment(ProgramEnvironment(variables));
        process.start(QStringLiteral(ORVELIN_EXECUTABLE), {});
        ASSERT_TRUE(process.waitForStarted(30000));
        // Its window exists once the start is over; then it is ended.
        bool shown = false;
        for (int tries = 0; tries < 600 && !shown; ++tries) {
            if (process.waitForFinished(100)) {
                break;
            }
            shown = XWindowExists(display, QStringLiteral("Orvelin"));
        }
        process.terminate();
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
        }
        const std::string standardError = process.readAllStandardError().toStdString();
        EXPECT_TRUE(shown) << "no window named Orvelin; the program wrote: " << standardError;
        EXPECT_EQ(standardError, "");
        EXPECT_EQ(process.readAllStandardOutput().toStdString(), "");
    }
}

}  // namespace
