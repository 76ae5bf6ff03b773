// The driver on the Qt backend, under the offscreen platform: the real
// widgets, keys sent as key events to the widget that has the focus. Dialogs,
// message boxes and popup menus are answered the moment they are shown, from
// inside their own modal loops (DriverQtAnswers.cpp).

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/Backend.h"
#include "platform/core/WindowTable.h"
#include "platform/qt/QtIcon.h"
#include "platform/qt/QtWidgetAccess.h"
#include "tests/support/DialogControls.h"
#include "tests/support/Driver.h"
#include "tests/support/DriverQt.h"
#include "tests/support/DriverQtState.h"
#include "tests/support/DriverQueue.h"
#include "tests/support/GuiTest.h"

namespace drive {

using afx::backend::Window;

namespace {

// Carries out the driver's calls on real Qt widgets. Dialog() gives the innermost running dialog
// from the state shared with the code that answers windows, ControlOf finds a control's widget by
// its identifier through the backend's window table, and the calls then act on that widget or send
// it events. Where Qt would let code do what a user cannot, such as filling a disabled edit box,
// the call checks first and records a failure. The functions in namespace qt wrap the same queues
// for steps that want the widgets themselves.
QWidget* Dialog() {
    const auto& running = TheState().running;
    if (running.empty() || running.back() == nullptr) {
        ADD_FAILURE() << "no dialog is running";
        return nullptr;
    }
    return running.back();
}

// The backend's window of the running dialog.
Window* RunningDialogWindow() {
    QWidget* dialog = Dialog();
    return dialog ? afx::backend::WindowOf(dialog) : nullptr;
}

QWidget* ControlOf(int id) {
    QWidget* dialog = Dialog();
    if (dialog == nullptr) {
        return nullptr;
    }
    QWidget* control = afx::backend::WidgetOf(afx::FindControl(afx::backend::WindowOf(dialog), id));
    if (control == nullptr) {
        ADD_FAILURE() << "the dialog \"" << Utf8(dialog->windowTitle()) << "\" has no control "
                      << id;
    }
    return control;
}

// A missing control is reported by the untyped ControlOf and a control of another class here, so
// one mistake gives one failure. Both return null.
template <typename Widget>
Widget* ControlOf(int id, const char* kind) {
    QWidget* control = ControlOf(id);
    auto* typed = qobject_cast<Widget*>(control);
    if (control != nullptr && typed == nullptr) {
        ADD_FAILURE() << "control " << id << " is not " << kind;
    }
    return typed;
}

}  // namespace

// Clears the queues and the driver's own state only; it closes no widget.
void Reset() {
    queue::Forget();
    TheState() = State();
}

void Post(std::function<void()> work) {
    // A zero timer runs the work from the event loop, never inside this call. The application
    // object is its context, so it has to exist by now.
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(work));
}

std::string Caption() {
    QWidget* dialog = Dialog();
    return dialog ? Utf8(dialog->windowTitle()) : std::string();
}

std::string OwnerCaption() {
    QWidget* dialog = Dialog();
    return dialog ? OwnerCaptionOf(dialog) : std::string();
}

void Type(int id, std::string_view text) {
    if (auto* edit = ControlOf<QLineEdit>(id, "an edit box")) {
        // setText works on a disabled or hidden box too, so without this check a test could type
        // where no user can.
        if (!edit->isEnabled() || !edit->isVisible()) {
            ADD_FAILURE() << "typing did not reach the dialog";
            return;
        }
        // The length is passed because a string_view need not end in a null character.
        edit->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
}

namespace {

// The box that takes the keys, its caret at the end; null (and a failure)
// for one that takes no input.
QLineEdit* EditAtEnd(int id) {
    auto* edit = ControlOf<QLineEdit>(id, "an edit box");
    if (edit == nullptr) {
        return nullptr;
    }
    if (!edit->isEnabled() || !edit->isVisible()) {
        ADD_FAILURE() << "the keys did not reach the dialog";
        return nullptr;
    }
    // Moves the caret without marking, which also drops a selection. Otherwise typing "c" into a
    // box whose "ab" is selected would give "c" instead of "abc".
    edit->end(false);
    return edit;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void PasteAtEnd(int id, std::string_view text) {
    if (QLineEdit* edit = EditAtEnd(id)) {
        // The text goes through the application's clipboard and a real Ctrl+V, so the box handles
        // it as a paste and not as a setText. What the clipboard held before is replaced.
        QGuiApplication::clipboard()->setText(FromUtf8(text));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
}

void TypeAtEnd(int id, std::string_view characters) {
    if (QLineEdit* edit = EditAtEnd(id)) {
        QTest::keyClicks(edit, FromUtf8(characters));
    }
}

// A button's text comes as Qt holds it, with the ampersand that marks a shortcut key. A control of
// another kind gives an empty text and no failure.
std::string Text(int id) {
    QWidget* control = ControlOf(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return Utf8(edit->text());
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        return Utf8(button->text());
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return Utf8(label->text());
    }
    return {};
}

std::string SelectedText(int id) {
    auto* edit = ControlOf<QLineEdit>(id, "an edit box");
    return edit ? Utf8(edit->selectedText()) : std::string();
}

void Click(int id) {
    if (auto* button = ControlOf<QPushButton>(id, "a push button")) {
        // click() ignores a disabled button without a word and still works on a hidden one, so
        // both are ruled out here.
        if (!button->isEnabled() || !button->isVisible()) {
            ADD_FAILURE() << "the click did not reach the dialog";
            return;
        }
        button->click();
    }
}

// May run the event loop while it waits for activation; false means the wait ran out.
bool Active() {
    QWidget* dialog = Dialog();
    return dialog != nullptr && guitest::WaitUntilActive(dialog);
}

void Press(Key key) {
    QWidget* dialog = Dialog();
    if (dialog == nullptr) {
        return;
    }
    if (!guitest::WaitUntilActive(dialog)) {
        ADD_FAILURE() << "the dialog \"" << Utf8(dialog->windowTitle())
                      << "\" is not the active window: the key does not reach it";
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    // The application's focus can be nowhere or in another window. The key then goes to the dialog
    // itself, so it never lands in a window the step does not mean.
    QWidget* target = focus != nullptr && focus->window() == dialog ? focus : dialog;
    SendKey(target, key);
}

void Focus(int id) {
    if (QWidget* control = ControlOf(id)) {
        // The reason matters: on gaining focus by Tab an edit box selects its whole text, as it
        // does for a user.
        control->setFocus(Qt::TabFocusReason);
    }
}

// Asks the dialog for its own focus widget, which it remembers even while another window is
// active. A widget with no template item behind it counts as 0.
int FocusedId() {
    QWidget* dialog = Dialog();
    Window* focus = dialog ? afx::backend::WindowOf(dialog->focusWidget()) : nullptr;
    const afx::WindowRecord* record = focus ? afx::FindWindowRecord(focus) : nullptr;
    return record != nullptr && record->item != nullptr ? record->item->id : 0;
}

bool Running() {
    QWidget* dialog = Dialog();
    return dialog != nullptr && afx::backend::ModalLoopRunning(afx::backend::WindowOf(dialog));
}

std::vector<std::string> StaticTexts() {
    std::vector<std::string> texts;
    for (Window* control : testsupport::ControlsOf(RunningDialogWindow())) {
        // A label that shows a picture has no text, so icon controls drop out here.
        if (auto* label = qobject_cast<QLabel*>(afx::backend::WidgetOf(control));
            label != nullptr && !label->text().isEmpty()) {
            texts.push_back(Utf8(label->text()));
        }
    }
    return texts;
}

std::vector<int> IconControlWidths() {
    std::vector<int> widths;
    for (Window* control : testsupport::ControlsOf(RunningDialogWindow())) {
        const afx::WindowRecord* record = afx::FindWindowRecord(control);
        // The template item decides what is an icon control, not the widget's contents, so a
        // control without an image keeps its place: widths of 32, 0, 32 mean that the second one
        // is empty.
        if (record != nullptr && record->item != nullptr &&
            record->item->windowClass == kStaticClass &&
            (record->item->style & SS_TYPEMASK) == SS_ICON) {
            auto* label = qobject_cast<QLabel*>(afx::backend::WidgetOf(control));
            widths.push_back(label != nullptr ? label->pixmap().width() : 0);
        }
    }
    return widths;
}

// The dialog's own painting, rendered by Qt as it paints the window,
// against the background with the icon's image drawn over it.
bool ShowsIconAt(int x, int y, afx::backend::Icon* icon) {
    QWidget* dialog = Dialog();
    if (dialog == nullptr) {
        return false;
    }
    QImage shown(dialog->size(), QImage::Format_ARGB32_Premultiplied);
    if (shown.isNull()) {
        return true;  // no area: nothing to show
    }
    // A new QImage holds undefined pixels, and whatever the dialog leaves unpainted would make the
    // comparison random.
    shown.fill(Qt::transparent);
    // DrawWindowBackground without DrawChildren leaves the controls out of the picture.
    dialog->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QImage expected(shown.size(), shown.format());
    expected.fill(dialog->palette().window().color());
    QPainter painter(&expected);
    // The painter clips at the image's edges: a 32 pixel wide icon at x = -8 shows its right 24
    // columns, just as it would in the window.
    painter.drawImage(QPoint(x, y), afx::backend::IconImage(icon, afx::backend::IconSize()));
    painter.end();
    // Compares every pixel, so a wrong background color or an icon one pixel off gives false.
    return shown == expected;
}

bool HasWindowIcon() {
    QWidget* dialog = Dialog();
    return dialog != nullptr && !dialog->windowIcon().isNull();
}

void Minimize() {
    if (QWidget* dialog = Dialog()) {
        dialog->setWindowState(Qt::WindowMinimized);
    }
}

void SetClientSize(int width, int height) {
    if (QWidget* dialog = Dialog()) {
        // A widget's size leaves out the window frame, so this is the client size. It also sets
        // the minimum and maximum, so the size stays as given.
        dialog->setFixedSize(width, height);
    }
}

void CloseBox() {
    if (QWidget* dialog = Dialog()) {
        // Sends a close event, which the dialog may refuse; whether it did is not checked here.
        dialog->close();
    }
}

void RightClick() {
    if (QWidget* dialog = Dialog()) {
        // The event carries the same point twice, in the dialog's coordinates and in the screen's.
        // It is sent straight to the dialog and handled before sendEvent returns.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                dialog->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(dialog, &click);
    }
}

bool NativeSystemMenu() {
    return false;
}

// Qt's list also holds menus and other helper windows, so only widgets known to the backend count.
// Hidden ones are in the list too.
int DialogWindows() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (afx::backend::WindowOf(window) != nullptr) {
            ++count;
        }
    }
    return count;
}

bool SessionOpen() {
    return QCoreApplication::instance() != nullptr;
}

namespace qt {

QWidget* Window() {
    return Dialog();
}

// Valid only while a message box is being answered, such as inside an OnMessageBox step.
QMessageBox* Box() {
    QMessageBox* box = TheState().answering;
    if (box == nullptr) {
        ADD_FAILURE() << "no message box is being answered";
    }
    return box;
}

// No dialog exists yet when the step is queued, so the wrapper looks up the window when it runs.
void OnDialog(const QString& caption, std::function<void(QWidget* window)> step) {
    drive::OnDialog(Utf8(caption), [step = std::move(step)] {
        // As a user, who acts once the window system shows the window. Not
        // once it is active: a compositor without a keyboard activates no
        // window, and a step that needs the keyboard waits for that itself.
        // Without the step the driver ends the run, and the test fails.
        if (QWidget* window = Window(); window != nullptr && guitest::WaitUntilShown(window)) {
            step(window);
        }
    });
}

void OnEveryDialog(const QString& caption, std::function<void(QWidget* window)> step) {
    // An empty step has to be passed on as an empty function. Wrapped in the lambda below it would
    // no longer be empty, and the caption's step would stay in force.
    if (!step) {
        drive::OnEveryDialog(Utf8(caption), {});
        return;
    }
    drive::OnEveryDialog(Utf8(caption), [step = std::move(step)] {
        // Unlike OnDialog's, this step starts without waiting for the window system to show the
        // window.
        if (QWidget* window = Window()) {
            step(window);
        }
    });
}

// The step has to close the box itself, since ByWhileShown leaves the driver nothing to press.
void OnMessageBox(std::function<void(QMessageBox* box)> step) {
    AnswerNextMessageBox(
        [step = std::move(step)](const MessageBoxRecord&) {
            // Once the window system shows it, as OnDialog's steps.
            if (QMessageBox* box = Box(); box != nullptr && guitest::WaitUntilShown(box)) {
                step(box);
            }
        },
        BoxClosing::ByWhileShown);
}

}  // namespace qt

int RunAllTests(int argc, char** argv, bool withSession) {
    return guitest::RunAllTests(argc, argv, withSession);
}

}  // namespace drive
