/*
 * Starts the test binary under Qt and gives tests ways to send keys, wait for activation and save
 * pictures. RunAllTests settles the platform and the watchdog before any test runs. The key
 * functions go through the window-system window, not the widget, and report when there is none to
 * take the key.
 */
#include "tests/support/GuiTest.h"

#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace guitest {

int RunAllTests(int argc, char** argv, bool withApplication) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Set before QApplication is built, which reads it then. A platform already chosen in the
        // environment is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    InstallWatchdog();
    if (!withApplication) {
        return RUN_ALL_TESTS();
    }
    // Qt gets just the program's name. QApplication keeps a reference to the count, so the
    // variable has to outlive it.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    return RUN_ALL_TESTS();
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

bool WaitUntilActive(QWidget* window) {
    return QTest::qWaitFor(
        [window] {
            return QApplication::activeWindow() == window &&
                   QGuiApplication::focusWindow() == window->windowHandle();
        },
        10000);
}

void SavePicture(QWidget* window, const std::string& name) {
    const QString folder = qEnvironmentVariable("ORVELIN_ARTIFACTS", QStringLiteral("artifacts"));
    QDir().mkpath(folder);
    window->grab().save(folder + QLatin1Char('/') + QString::fromStdString(name));
}

}  // namespace guitest
