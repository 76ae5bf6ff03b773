// The Qt driver's answers (DriverQt.cpp has Driver.h's calls): dialogs,
// message boxes and popup menus are answered the moment they are shown, from
// inside their own modal loops, without polling.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "platform/Backend.h"
#include "platform/qt/QtWidgetAccess.h"
#include "tests/support/Driver.h"
#include "tests/support/DriverQtState.h"
#include "tests/support/DriverQueue.h"

namespace drive {

using afx::backend::Window;

namespace {

// Watches every window the application shows.
class Watcher : public QObject {
protected:
    // Installed on the application object, it sees an event before the widget it is meant for
    // does. It returns false on every path, so no window loses an event by being watched.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

Watcher& TheWatcher() {
    // Built on first use, so it is there however early an application starts, and it outlives the
    // call that installs it.
    static Watcher watcher;
    return watcher;
}

// Every application, the test's or the platform's own, is watched from its
// start.
void WatchApplication() {
    QCoreApplication::instance()->installEventFilter(&TheWatcher());
}
// Qt runs the function as a QCoreApplication is constructed, once instance() is set, so no test
// has to install the watcher itself.
Q_COREAPP_STARTUP_FUNCTION(WatchApplication)

}  // namespace

State& TheState() {
    static State state;
    return state;
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

std::string OwnerCaptionOf(const QWidget* window) {
    // The parent may be a control inside a window; window() climbs from it to the top-level
    // widget, the one with a caption.
    const QWidget* owner = window->parentWidget();
    return owner ? Utf8(owner->window()->windowTitle()) : std::string();
}

// keyClick sends a press and a release to the target itself, so the caller picks the widget. A
// combination goes as one key with its modifier: AltF4 is Key_F4 with AltModifier.
void SendKey(QWidget* target, Key key) {
    switch (key) {
        case Key::Enter:
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case Key::Escape:
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        case Key::F1:
            QTest::keyClick(target, Qt::Key_F1);
            break;
        case Key::AltF4:
            QTest::keyClick(target, Qt::Key_F4, Qt::AltModifier);
            break;
        case Key::AltSpace:
            QTest::keyClick(target, Qt::Key_Space, Qt::AltModifier);
            break;
        case Key::ShiftF10:
            QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
            break;
        case Key::MenuKey:
            QTest::keyClick(target, Qt::Key_Menu);
            break;
        case Key::Space:
            QTest::keyClick(target, Qt::Key_Space);
            break;
        case Key::Tab:
            QTest::keyClick(target, Qt::Key_Tab);
            break;
        case Key::ShiftTab:
            QTest::keyClick(target, Qt::Key_Tab, Qt::ShiftModifier);
            break;
    }
}

namespace {

BoxIcon IconOf(QMessageBox::Icon icon) {
    switch (icon) {
        case QMessageBox::Critical:
            return BoxIcon::Error;
        case QMessageBox::Question:
            return BoxIcon::Question;
        case QMessageBox::Warning:
            return BoxIcon::Warning;
        case QMessageBox::Information:
            return BoxIcon::Information;
        default:
            return BoxIcon::None;
    }
}

void CloseWithFirstButton(QMessageBox* box) {
    const QList<QAbstractButton*> buttons = box->buttons();
    // With no button there is nothing to click, and front() must not be called on an empty list,
    // so the box is rejected instead.
    if (buttons.isEmpty()) {
        box->reject();
    } else {
        buttons.front()->click();
    }
}

// A closing with a key sends that key to the focused widget, or to the box when nothing in it has
// the focus. A closing that fits no branch sends nothing, and the caller's check then finds out
// whether the box is still open.
void Close(QMessageBox* box, BoxClosing closing) {
    if (const std::optional<Key> key = queue::KeyOf(closing)) {
        SendKey(box->focusWidget() ? box->focusWidget() : box, *key);
    } else if (closing == BoxClosing::CloseBox) {
        box->close();
    } else if (closing == BoxClosing::Button) {
        CloseWithFirstButton(box);
    }
}

void Answer(QMessageBox* box) {
    MessageBoxRecord record{
        Utf8(box->text()), Utf8(box->windowTitle()), IconOf(box->icon()), {}, OwnerCaptionOf(box)};
    for (QAbstractButton* button : box->buttons()) {
        record.buttons.push_back(Utf8(button->text()));
    }
    // The answer is taken from the queue in the capture, while the box is being shown, so answers
    // go out in the order the boxes come. Only its use waits for the box's loop. With the box as
    // context, the call is dropped if the box is destroyed first.
    QTimer::singleShot(
        0, box, [box = QPointer<QMessageBox>(box), record, answer = queue::TakeBoxAnswer(record)] {
            if (answer.whileShown) {
                QPointer<QMessageBox>& answering = TheState().answering;
                // Set only while whileShown runs, so that calls made inside it can find the box.
                answering = box;
                answer.whileShown(record);
                answering = nullptr;
            }
            // whileShown may have destroyed the box; the QPointer is then null and there is
            // nothing left to close.
            if (box == nullptr) {
                return;
            }
            Close(box, answer.closing);
            // The closing did not end the box. After the failure is noted it is closed anyway, or
            // its modal loop would hold up the test.
            if (box->isVisible()) {
                queue::FailBoxLeftOpen(record, answer.closing);
                CloseWithFirstButton(box);
            }
        });
}

// An entry's text as menus hold it: the name, and the shortcut after a tab.
std::string TextOf(const QAction& action) {
    // An action "Copy" with the shortcut Ctrl+C gives "Copy\tCtrl+C". PortableText keeps the
    // shortcut's spelling the same on every platform.
    std::string text = Utf8(action.text());
    if (!action.shortcut().isEmpty()) {
        text.push_back('\t');
        text.append(Utf8(action.shortcut().toString(QKeySequence::PortableText)));
    }
    return text;
}

void Answer(QMenu* menu) {
    PopupRecord record{{}, OwnerCaptionOf(menu), {}};
    for (const QAction* action : menu->actions()) {
        // A separator is recorded as "-" and never as grayed, so the record keeps one entry for
        // each action, in menu order.
        record.entries.push_back(action->isSeparator() ? "-" : TextOf(*action));
        if (!action->isSeparator() && !action->isEnabled()) {
            record.grayed.push_back(record.entries.back());
        }
    }
    // As with a box, the choice is taken now and carried out in the menu's own loop. No choice
    // means that the menu is dismissed.
    QTimer::singleShot(0, menu, [menu, choice = queue::TakePopupChoice(record)] {
        if (!choice) {
            menu->close();
            return;
        }
        for (QAction* action : menu->actions()) {
            // The whole text has to match, the tab and shortcut included. Separators are passed
            // over, so a choice of "-" cannot land on one.
            if (!action->isSeparator() && TextOf(*action) == *choice) {
                // Making the entry active and pressing Return goes through the menu's own key
                // handling, which triggers the action and ends the popup's loop.
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        queue::FailNoEntry(*choice);
        menu->close();
    });
}

// Ends a dialog's run as the backend does, without going through what the
// dialog would make of a key or a close request.
void EndRun(QWidget* dialog) {
    // A dialog the backend has no window for is left as it is.
    if (Window* window = afx::backend::WindowOf(dialog)) {
        afx::backend::EndModal(window);
    }
}

void Answer(QDialog* dialog) {
    const std::string caption = Utf8(dialog->windowTitle());
    // A standing step comes before the queue and takes nothing from it. No check follows the step,
    // since it may leave its dialog running.
    if (std::function<void()> standing = queue::StandingStepFor(caption)) {
        QTimer::singleShot(0, dialog, [dialog, standing = std::move(standing)] {
            State& state = TheState();
            queue::RunStep(state.running, dialog, standing);
        });
        return;
    }
    std::optional<queue::DialogStep> step = queue::TakeStepFor(caption);
    if (!step) {
        // The run is ended from a posted call, because at this point the dialog is only being
        // shown and its loop has not begun.
        QTimer::singleShot(0, dialog, [dialog] { EndRun(dialog); });
        return;
    }
    QTimer::singleShot(0, dialog, [dialog, step = std::move(*step)] {
        State& state = TheState();
        queue::RunStep(state.running, dialog, step.step);
        Window* window = afx::backend::WindowOf(dialog);
        // Asked only after the step has returned: a step is expected to have ended its dialog's
        // run, and one still going is a failure.
        if (window != nullptr && afx::backend::ModalLoopRunning(window)) {
            queue::EndRunLeftGoing(window, step.caption);
        }
    });
}

// A window is shown before its modal loop starts; what is posted to it now
// runs inside that loop, and not at all if the window has gone first.
bool Watcher::eventFilter(QObject* watched, QEvent* event) {
    // Child widgets get Show events too. Only widgets that are windows of their own go on from
    // here, and the type check makes the cast below valid.
    if (event->type() != QEvent::Show || !watched->isWidgetType()) {
        return false;
    }
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow()) {
        return false;
    }
    auto& served = TheState().served;
    // Entries of destroyed windows have turned null by themselves; they are dropped so that the
    // list does not grow with each run.
    std::erase_if(served, [](const QPointer<QWidget>& gone) { return gone == nullptr; });
    if (std::find(served.begin(), served.end(), window) != served.end()) {
        return false;
    }
    // Entered before it is answered, so a later Show of the same window takes no second step or
    // answer from the queue.
    served.emplace_back(window);
    // QMessageBox derives from QDialog, so it has to be tried before the QDialog branch, or boxes
    // would be served as dialogs.
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        Answer(box);
    } else if (auto* menu = qobject_cast<QMenu*>(window);
               menu != nullptr &&
               (menu->parentWidget() == nullptr || menu->parentWidget()->isWindow())) {
        // A window's popup menu runs a loop of its own; a control's context
        // menu pops up without one, and is the test's to handle.
        Answer(menu);
    } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
        Answer(dialog);
    }
    return false;
}

}  // namespace

}  // namespace drive
