#include "tests/support/GuiTest.h"

#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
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
    return RUN_ALL_TESTS();
}

ModalScript& ModalScript::OnWindow(const QString& title, Step step) {
    m_steps.push_back({[title](QWidget* window) { return window->windowTitle() == title; },
                       std::move(step), "window \"" + title.toStdString() + "\""});
    return *this;
}

ModalScript& ModalScript::OnMessageBox(std::function<void(QMessageBox*)> step) {
    m_steps.push_back(
        {[](QWidget* window) { return qobject_cast<QMessageBox*>(window) != nullptr; },
         [step = std::move(step)](QWidget* window) { step(qobject_cast<QMessageBox*>(window)); },
         "a message box"});
    return *this;
}

ModalScript::ModalScript() = default;
ModalScript::~ModalScript() = default;

ModalScript& ModalScript::OnPopupMenu(std::function<void(QMenu*)> step) {
    m_steps.push_back(
        {[](QWidget* window) { return qobject_cast<QMenu*>(window) != nullptr; },
         [step = std::move(step)](QWidget* window) { step(qobject_cast<QMenu*>(window)); },
         "a popup menu"});
    return *this;
}

void ModalScript::Start() {
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(5);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] {
        if (Done()) {
            m_timer->stop();
            return;
        }
        Poll();
    });
    m_timer->start();
}

void ModalScript::Poll() {
    QWidget* top = QApplication::activePopupWidget();
    if (top == nullptr) {
        top = QApplication::activeModalWidget();
    }
    if (m_stepPending || top == nullptr || !top->isVisible() || Done() ||
        !m_steps[m_next].matches(top)) {
        return;
    }
    // A window takes one step: after it the window is closing, or waits
    // beneath the window its step opened. A poll that comes while a closing
    // window is still on top (its modal loop ends only after the pass that
    // ran the step) would otherwise hand it the next window's step.
    for (const QPointer<QWidget>& served : m_served) {
        if (served == top) {
            return;
        }
    }
    m_served.emplace_back(top);
    // The step runs from a timer of its own: Qt does not fire a timer again
    // while its handler runs, and a step that opens a nested modal window
    // needs the polling to go on inside it.
    Entry* entry = &m_steps[m_next++];
    m_stepPending = true;
    QTimer::singleShot(0, m_timer.get(), [this, entry, window = QPointer<QWidget>(top)] {
        m_stepPending = false;
        if (window != nullptr) {
            entry->step(window);
        }
    });
}

std::string ModalScript::Pending() const {
    return Done() ? "" : "waiting for " + m_steps[m_next].description;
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
