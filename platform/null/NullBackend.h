#pragma once

// The null backend as a test sees it: a window system that exists only as
// state. It keeps each dialog's controls as the template made them (class,
// identifier, style, text), the focus and the selection; it records what it
// was asked to show (message boxes, popup menus, paint operations, system
// commands). What would wait for a user (a modal run, a message box, a
// popup menu, the event loop) it hands to the user the test installs
// (SetUser): the scripting of those moments is the test's. Whatever would
// wait with no one to answer fails loudly instead of hanging.
//
// The test also plays the window system: it delivers the events a user's
// actions would cause (a click, a dialog key, a close request, a context
// menu, a paint request, a system command).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Backend.h"

namespace afx::null {

using backend::DialogKey;
using backend::Icon;
using backend::MessageIcon;
using backend::Point;
using backend::Size;
using backend::Window;

// ---------------------------------------------------------------------------
// Failing loudly. Every misuse and every wait with no user to answer it is
// reported here, with one line that says what happened. The default prints
// the line and aborts; a test framework installs its own (a test failure).
// After reporting, the backend carries on as harmlessly as it can: a modal
// run ends, a message box closes, a popup chooses nothing.
using FailureHandler = std::function<void(const std::string& what)>;
void SetFailureHandler(FailureHandler handler);

// Forgets every window and record: for the start of each test. Windows still
// open are told gone (WindowGone) first, so that nothing of them outlives the
// test. The failure handler and the user stay.
void Reset();

// The screen that dialogs open on: its work area, and whether a window
// manager places new windows itself (no, by default, on a 1280 x 1024 area).
// Kept until Reset.
void SetScreen(backend::ScreenRect workArea, bool windowManagerPlaces);
// Whether anything can move a window (CanMoveWindow): true until set.
void SetWindowsMove(bool windowsMove);

// ---------------------------------------------------------------------------
// The user: whoever answers what would wait for one (a test's driver). Each
// function is called once at each wait; a wait with none to call is a
// failure, and ends at once.

// A shown message box, as the record holds it.
struct ShownMessage {
    Window* owner = nullptr;
    std::string ownerCaption;  // as it was when the box was shown
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    std::string okText;
    // The box's window while it is shown (one push button, IDOK), for the
    // events a user's keys and clicks cause; null once it has closed.
    Window* box = nullptr;
};

// A shown popup menu, as the record holds it.
struct ShownPopup {
    struct Entry {
        std::uint32_t id = 0;
        std::string text;
        bool separator = false;
        bool grayed = false;
    };
    Window* owner = nullptr;
    std::string ownerCaption;  // as it was when the menu was shown
    std::vector<Entry> entries;
    Point point;
    std::uint32_t chosen = 0;
};

struct User {
    // A dialog's modal run has begun: the dialog is shown and takes input.
    // The run must be ended (EndModal, or the dialog freed) by the time this
    // returns; a run left going is a failure, and is ended.
    std::function<void(Window* dialog)> modalRun;
    // A message box is shown. It must be closed by the time this returns; a
    // box left open is a failure, and is closed by its button.
    std::function<void(const ShownMessage& shown)> messageBox;
    // A popup menu is shown: the identifier of the entry chosen, or 0 for
    // none (the menu dismissed). One the menu does not hold is a failure.
    std::function<std::uint32_t(const ShownPopup& shown)> popupMenu;
    // The application's event loop waits: one turn of it, false when the
    // user has nothing more to do (a failure: the loop ends with -1).
    std::function<bool()> eventLoopTurn;
};
void SetUser(User user);

// The next StartSession fails with this line (once).
void FailNextSession(std::string failure);

// ---------------------------------------------------------------------------
// Records, oldest first, since the last Reset.

const std::vector<ShownMessage>& Messages();
const std::vector<ShownPopup>& Popups();

struct PaintOperation {
    enum class Kind : std::uint8_t { Begin, IconBackground, Icon, Default, End };
    Kind kind = Kind::Begin;
    Window* window = nullptr;
    int x = 0;
    int y = 0;
    Icon* icon = nullptr;
    // Inside the delivery of Paint for the window: what an empty update
    // region would not let through otherwise.
    bool seen = false;
    friend bool operator==(const PaintOperation&, const PaintOperation&) = default;
};
const std::vector<PaintOperation>& PaintOperations();

struct SystemCommandCall {
    Window* window = nullptr;
    std::uint32_t command = 0;
    std::intptr_t detail = 0;
    friend bool operator==(const SystemCommandCall&, const SystemCommandCall&) = default;
};
// The commands handed to DefaultSystemCommand.
const std::vector<SystemCommandCall>& DefaultSystemCommands();

// Captions of the dialogs whose modal runs have started, in order.
const std::vector<std::string>& ModalRuns();

// A session has been started and not yet ended.
bool SessionOpen();

// ---------------------------------------------------------------------------
// Windows, as the backend keeps them.

// The dialogs that exist, oldest first; the innermost running modal dialog,
// or null.
std::vector<Window*> Dialogs();
Window* RunningDialog();
// The dialog's modal run has been ended (or the dialog destroyed) and stops
// once the step that runs returns.
bool IsRunEnding(Window* dialog);

// The control with this identifier in a dialog (the first, as a dialog
// manager finds it), or null.
Window* Control(Window* dialog, int id);
Window* DialogOf(Window* control);
int IdOf(Window* control);
std::uint16_t ClassOf(Window* control);  // the template's class ordinal
std::uint32_t StyleOf(Window* window);
std::string TextOf(Window* window);
std::string AccessibleNameOf(Window* control);
Window* LabelOf(Window* control);
Window* OwnerOf(Window* dialog);
bool IsShown(Window* dialog);
// False while a modal window runs over it.
bool IsEnabled(Window* dialog);
// The dialog that is active: the one a modal run or a focus call activated
// last and that still takes input.
Window* ActiveDialog();
Icon* BigIcon(Window* dialog);
Icon* SmallIcon(Window* dialog);
// The entries given to SetSystemMenuEntries (kept; the null backend shows
// none of its own).
std::vector<ShownPopup::Entry> SystemMenuEntries(Window* dialog);

// The selection of an edit box: start and length in bytes of its text.
struct Selection {
    std::size_t start = 0;
    std::size_t length = 0;
    friend bool operator==(const Selection&, const Selection&) = default;
};
Selection SelectionOf(Window* edit);
std::string SelectedText(Window* edit);

// What the window system would change by itself.
void SetMinimized(Window* dialog, bool minimized);
void SetClientSize(Window* dialog, Size size);

// The images an icon was made from: their width and height in pixels.
std::vector<Size> ImageSizes(Icon* icon);
// The size of the image that an icon control shows; 0 x 0 for none.
Size ShownIconImage(Window* control);

// ---------------------------------------------------------------------------
// Events a user's actions cause, delivered as the window system would. Each
// returns false (and delivers nothing) when the window system would not
// deliver it: a window that is gone, a dialog under a modal window, a
// control that is hidden or disabled.

// The user types into an edit box: its text becomes this, nothing selected,
// the caret at the end. No event reaches the dialog.
bool Type(Window* edit, std::string_view text);
// Text pasted into an edit box, or characters typed into it one by one, in
// place of its selection: a paste cut at its first line break and taken
// whole or not at all, each character taken while it fits
// (platform/rules/EditBoxLength.h). The caret ends after what went in.
bool Paste(Window* edit, std::string_view text);
bool TypeCharacters(Window* edit, std::string_view characters);
// A push button is pressed with the mouse (the focus stays where it is).
bool Click(Window* button);
// A dialog key, with the control that has the focus.
bool Press(Window* dialog, DialogKey key);
// Space: presses the focused push button.
bool PressSpace(Window* dialog);
// Tab or Shift+Tab: the focus moves to the next (previous) visible, enabled
// tab stop in template order, coming round at the end.
bool PressTab(Window* dialog, bool backward = false);
bool RequestClose(Window* dialog);
bool ContextMenu(Window* dialog, Point point);
// Delivers Paint; the operations recorded during it are seen.
bool Paint(Window* dialog);
bool SystemCommand(Window* dialog, std::uint32_t command, std::intptr_t detail = 0);
// Focus by the mouse or the tab key: a focus change the dialog is not told of.
bool Focus(Window* control);

}  // namespace afx::null
