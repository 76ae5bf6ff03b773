#pragma once

// Drives the program's dialogs as a user would, on whichever backend the test
// binary links: the null backend (DriverNull.cpp), the Qt backend offscreen
// and on xcb (DriverQt.cpp), the Win32 backend under Wine (DriverWin32.cpp) or
// the web backend in the browser (DriverWeb.cpp). The same test source, built
// once with each, holds all four backends to one expectation.
//
// A modal run blocks the test until its dialog ends, so what happens inside
// is queued before the run: a step for each dialog that will run, an answer
// for each message box and popup menu that will be shown. A dialog, box or
// menu that comes with nothing queued for it is a test failure, and is
// closed, never waited for. Inside a step, the calls act on the dialog of
// that step (the innermost one running), and find its controls by their
// identifiers.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace afx::backend {
struct Icon;
}

namespace drive {

// The keys of a dialog, as a user presses them on the control that has the
// focus.
enum class Key : std::uint8_t {
    Enter,
    Escape,
    F1,
    AltF4,
    AltSpace,
    Space,
    Tab,
    ShiftTab,
    ShiftF10,
    MenuKey,  // the Menu (application) key
};

enum class BoxIcon : std::uint8_t { None, Error, Question, Warning, Information };

// How a user closes a message box: its button, a key, its close box; or
// the test itself, from the answer's whileShown, on a backend of its own.
enum class BoxClosing : std::uint8_t { Button, Enter, Escape, AltF4, CloseBox, ByWhileShown };

struct MessageBoxRecord {
    std::string text;
    std::string caption;
    BoxIcon icon = BoxIcon::None;
    std::vector<std::string> buttons;  // their texts
    std::string ownerCaption;          // the dialog it belongs to; empty for none
};

struct PopupRecord {
    std::vector<std::string> entries;  // their texts, "-" for a separator
    std::string ownerCaption;
    std::vector<std::string> grayed;  // the texts of the entries that cannot be chosen
};

// Forgets what was queued and recorded: for the start of a test.
void Reset();
// One line for each queued step or answer that has not been used.
std::vector<std::string> Unused();

// ---------------------------------------------------------------------------
// Queued before the run.

// The next modal run of a dialog with this caption runs the step, once the
// dialog is shown and running. The step must end its dialog (or leave that
// to a step of a dialog it opens); a dialog still running after its step is
// a failure, and is ended.
void OnDialog(std::string caption, std::function<void()> step);
// The next message box is closed as closing says, once whileShown (if any)
// has seen it. A box still open after that is a failure, and is closed with
// its button.
void AnswerNextMessageBox(std::function<void(const MessageBoxRecord&)> whileShown = {},
                          BoxClosing closing = BoxClosing::Button);
// From now on every message box with no queued answer is closed with its
// button: for a test in which a box may or may not come.
void AnswerEveryMessageBox();
// From now on every modal run of a dialog with this caption runs the step
// (before any step OnDialog queued), which may leave the dialog running: for
// a session whose commands come from work the step posts. An empty step
// takes the caption's away.
void OnEveryDialog(std::string caption, std::function<void()> step);
// The next popup menu chooses the entry with this text, as the keyboard
// does; or is dismissed.
void ChooseInNextPopup(std::string entryText);
void DismissNextPopup();

// The next turn of the application's event loop (CWinApp::Run) runs this,
// after what was posted before it.
void Post(std::function<void()> work);

// ---------------------------------------------------------------------------
// Inside a step: the dialog of the step.

// The caption of the running dialog, and of the dialog that owns it (empty
// for none).
std::string Caption();
std::string OwnerCaption();

// The running dialog is the active window, the one that takes the keys.
// Where activation comes in the window system's own time (Qt) it is waited
// for, and a wait that runs out fails the test.
[[nodiscard]] bool Active();

// Types into an edit box: its text becomes this.
void Type(int id, std::string_view text);
// With the caret at the end of an edit box's text (nothing selected), a
// paste of this text from the clipboard, as Ctrl+V makes it; and characters
// typed there, a key each.
void PasteAtEnd(int id, std::string_view text);
void TypeAtEnd(int id, std::string_view characters);
// A control's text: an edit box's contents, a button's or a static's text.
std::string Text(int id);
// The selected part of an edit box's text.
std::string SelectedText(int id);
// Presses a push button with the mouse.
void Click(int id);
// A key goes where the window system sends it: to the active window's
// focus. Pressing one while the running dialog is not active is a failure.
void Press(Key key);
// Gives a control the focus, as the Tab key would.
void Focus(int id);
// The identifier of the control that has the focus; 0 for none.
int FocusedId();
// The running dialog has not been ended: its step may go on with it.
bool Running();
// The texts of the dialog's static text controls that have one, in template
// order (static texts share one identifier).
std::vector<std::string> StaticTexts();
// The dialog has a window icon.
bool HasWindowIcon();
// For each icon control of the dialog, in template order, the width in
// pixels of the image it shows; 0 for one that shows none.
std::vector<int> IconControlWidths();
// The dialog's client area, painted now and read back as the window system
// shows it, is its background with the icon drawn over it, its top left
// corner at (x, y) in client coordinates, clipped to the area. Only the
// dialog's own painting counts, not its controls'.
bool ShowsIconAt(int x, int y, afx::backend::Icon* icon);
// What the window system changes by itself: minimized state, client size.
void Minimize();
void SetClientSize(int width, int height);
// The window system's close request (the close box).
void CloseBox();
// A right click on the dialog, away from its controls.
void RightClick();

// ---------------------------------------------------------------------------
// What was shown, oldest first, since Reset.

// The window system shows a system menu of its own (Win32), with entries of
// its own before the program's; elsewhere the platform shows the menu, with
// its own entries (move, close) and then the program's.
bool NativeSystemMenu();

// The dialog windows that exist now, run or not.
int DialogWindows();

const std::vector<MessageBoxRecord>& MessageBoxes();
const std::vector<PopupRecord>& Popups();
// Forgets the records of boxes and menus shown: for a long session, which
// would otherwise keep one for each.
void ForgetShown();
// How many modal runs of a dialog with this caption have begun.
int ModalRuns(const std::string& caption);

// A window-system session is open: the test binary's own, or one that the
// platform started and has not ended. On Win32 there is none to open: a
// program is connected to its window system from its start.
bool SessionOpen();

// The test binary's main: runs every test on the driver's backend, with what
// that backend needs (a watchdog; a window-system session of the test's own
// unless the tests start the platform's).
int RunAllTests(int argc, char** argv, bool withSession = true);

}  // namespace drive
