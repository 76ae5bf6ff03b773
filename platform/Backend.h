#pragma once

// The window system behind the platform: what the portable classes ask of a
// backend, in the backend's own vocabulary. Each backend (qt/, win32/, null/,
// web/) defines the opaque types and every function below; a program links
// exactly one. Nothing above the platform sees this header.
//
// The header includes only standard headers and the resource data (fixed-width
// types), so that a backend can include it beside its window system's own
// headers (<windows.h> among them): no name here is a <windows.h> macro or a
// global Win32 function, and no Win32 type name is declared.
//
// Threads: one, the user-interface thread; nothing here is called from any
// other.
//
// Ownership: the backend owns every Window, Icon and PaintContext it hands
// out; portable code only holds the pointers. Texts are UTF-8.
//
// Null: every function that takes a Window*, Icon* or PaintContext* accepts a
// null pointer and then does nothing and returns the "nothing" value given
// (false, 0, an empty text, null), except ShowMessage and ShowPopupMenu,
// whose owner may be null: the box or menu is shown with no owner.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/vocabulary/ResourceData.h"

namespace afx::backend {

// A dialog window or one of its controls.
struct Window;
// A decoded icon group: all its images, for drawing at any size.
struct Icon;
// An open painting of one window.
struct PaintContext;

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

// ---------------------------------------------------------------------------
// Calls from a backend up into the core's machinery: Deliver and WindowGone,
// declared below, are the only ones, and a backend never sees the portable
// classes. Beside them a backend calls only the rules that it applies, in
// platform/rules/ (dialog units, mnemonic and single-line texts, the edit
// box's keys, words and menu, push buttons, a dialog's init...), and plain
// helpers, in platform/helpers/ (icon images, UTF-8, failure reports...).

// What happens to a window, as the classic dialog manager reports it.
enum class EventKind : std::uint8_t {
    // The dialog and all its controls exist; nothing is shown yet. Delivered
    // once, from inside OpenDialog, before it returns (param is OpenDialog's
    // param); or for a message box the backend draws itself, from inside
    // ShowMessage before the box is shown (param is ShowMessage's). Portable
    // code gives the default focus during the delivery: the result tells a
    // dialog manager that nothing is left for it to focus (0).
    Init,
    // A push button was pressed (by the mouse, or by Space on the focused
    // button): controlId is the button's identifier.
    Clicked,
    // A key that the dialog claims before any control sees it (see DialogKey).
    // controlId is the identifier of the control that has the focus, or 0.
    Key,
    // The window system asks to close the window (its close box, the window
    // manager's close). Never closes anything by itself.
    CloseRequest,
    // An entry of the window's system menu was chosen where the window system
    // shows the menu itself, or the window system issued a system command of
    // its own (move, minimize, the keyboard's menu): command is its
    // identifier, param the window system's detail for it, handed back to
    // DefaultSystemCommand.
    SystemCommand,
    // The user asked for the dialog's context menu (right click on the dialog,
    // not on a control that has one of its own); point is on the screen.
    ContextMenu,
    // The window system asks the window to paint itself. During the delivery,
    // BeginPainting paints the window, and PaintDefault paints what the window
    // system paints by default.
    Paint,
};

// The keys a dialog claims for itself. A backend whose window system has a
// dialog manager reports what that manager reports; any other backend
// recognises them in its key events, before the focused control sees them.
enum class DialogKey : std::uint8_t {
    Help,        // F1
    SystemMenu,  // Alt+Space; point is where the window's menu belongs (its top-left corner)
    Close,       // Alt+F4
    Enter,       // Return or Enter, no modifier
    Escape,      // Escape, no modifier
    // Shift+F10, or the Menu key with no modifier or Shift, that no control
    // took for itself (an edit box opens its own menu with them); point is
    // where the window's menu belongs (its top-left corner).
    ContextMenu,
};

struct Event {
    EventKind kind = EventKind::Init;
    int controlId = 0;
    DialogKey key = DialogKey::Enter;
    std::uint32_t command = 0;
    Point point;
    std::intptr_t param = 0;
};

}  // namespace afx::backend

namespace afx {

// Delivers an event to the object attached to a window (a dialog); returns
// the handler's result, or 0 when no object is attached.
std::intptr_t Deliver(backend::Window* window, const backend::Event& event);

// The window (a dialog or a control) no longer exists: its object is
// detached. The backend calls it for each control and then for the dialog,
// from inside FreeWindow, or when the window system destroyed a window on its
// own.
void WindowGone(backend::Window* window);

}  // namespace afx

namespace afx::backend {

// ---------------------------------------------------------------------------
// The session: the connection to the window system for the life of the
// program.

// Opens the connection. A session that finds one already open (a test's)
// uses it and leaves it open. programPath is the program's argv[0]; the
// window system gets nothing else of the command line. On failure returns
// false and sets failure to one line that says what could not be opened
// (which display), without a trailing newline.
bool StartSession(const char* programPath, std::string& failure);
// Closes what StartSession opened. Every window must be gone by then.
void EndSession();

// Runs the window system's event loop until QuitEventLoop is called; returns
// the status given to it. Portable code calls QuitEventLoop when the
// application's main window goes.
int RunEventLoop();
void QuitEventLoop(int status);

// ---------------------------------------------------------------------------
// Dialogs.

// Builds a dialog window and its controls from a template, in template order,
// hidden, owned by owner (may be null). Delivers Init (with param) before it
// returns. What the window system's dialog manager does by itself belongs
// here (but the default focus, which portable code gives): dialog units
// from the template's font, the default push button, mnemonic marks of static
// texts, the tab order. Returns null when the window could not be created.
// Where the window system destroys the window during its creation, after
// Init (Win32 can), Init has been delivered
// and WindowGone called for each control and then for the dialog before
// OpenDialog returns null; otherwise nothing has been delivered. Either way
// nothing is left for portable code to free.
Window* OpenDialog(const DialogTemplate& dialogTemplate, Window* owner, std::intptr_t param);

// The index-th control of a dialog, in template order; null past the end or
// for a control window.
Window* ControlAt(Window* dialog, std::size_t index);

// Shows the dialog and runs a modal loop over its owner (the owner takes no
// input while it runs) until EndModal. Returns once the loop has ended: the
// dialog is hidden again and the owner enabled. Giving the owner the keys
// back is portable code's (ActivateWindow, FocusControl). Events are
// delivered meanwhile.
void RunModal(Window* dialog);
// Ends the modal loop of this dialog, or closes this message box, once the
// current delivery returns. No effect when no loop of this window runs.
void EndModal(Window* dialog);

// Destroys a dialog and its controls, calling WindowGone for each control
// and then for the dialog. Portable code never calls it while the dialog's
// modal loop runs: destroying a dialog during its run ends the run
// (EndModal), and portable code frees the dialog once RunModal has returned.
// Called during the run all the same, it only ends the run, and the dialog
// stays for the caller of RunModal to free (the null backend also reports the
// misuse). A control cannot be freed on its own.
void FreeWindow(Window* dialog);

// ---------------------------------------------------------------------------
// Controls.

std::string ReadText(Window* window);
// A dialog's caption, a button's or static's text, an edit box's text (which
// the box then shows from its start).
void WriteText(Window* window, std::string_view text);
// Gives the keyboard focus to a control (and activates its dialog, when that
// is shown).
void FocusControl(Window* control);
// Makes a shown dialog the active window, the one that takes the keys, with
// its focus where the window system keeps it. What brings an owner back
// after a modal window over it has closed: without a window manager nothing
// else does.
void ActivateWindow(Window* dialog);
// The control of this dialog that has the focus, or null.
Window* FocusedControl(Window* dialog);
// Selects the whole text of an edit box.
void SelectAllText(Window* edit);
// An icon control (a static of the icon style) shows the icon's image of
// IconSize() pixels, or the closest; nothing for a null icon. Portable code
// gives each icon control its icon during the delivery of Init, before the
// dialog's own initialisation.
void SetControlIcon(Window* control, Icon* icon);
// Names a control for assistive technology, by the static text that labels it
// (label may be null where the backend has no use for it).
void SetAccessibleName(Window* control, std::string_view name, Window* label);

// ---------------------------------------------------------------------------
// Windows.

void SetIcons(Window* window, Icon* big, Icon* small);
bool IsMinimized(Window* window);
Size ClientSize(Window* window);
// The window system's own handling of a system command that the platform
// does not carry out itself (it carries out the close command): the move
// command lets the user move the window; a backend with a native system menu
// also sizes, minimizes, restores and opens the menu from the keyboard here.
// Commands the window system does not know are ignored.
// detail is the param of the SystemCommand event that asked for it (0 when the
// command came from elsewhere). The move is the keyboard's, as a menu's
// entry starts it: the arrow keys move the window, Enter and Escape end the
// move, and the next click goes where it is aimed.
void DefaultSystemCommand(Window* window, std::uint32_t command, std::intptr_t detail);
// True where the move command can move this dialog's window (the window
// system's move, or the backend's own); false where nothing can, and the
// move command does nothing.
bool CanMoveWindow(Window* dialog);
// The entries the program has added to the window's system menu (past the
// platform's own). A backend whose window system shows the system menu itself
// adds them to it; the others ignore it (their menu is shown by
// ShowPopupMenu).
struct MenuEntry {
    std::uint32_t id = 0;   // 0 for a separator
    std::string_view text;  // '&' marks the mnemonic; a tab separates the shortcut's text
    bool separator = false;
    bool grayed = false;  // shown, but cannot be chosen
};
void SetSystemMenuEntries(Window* window, std::span<const MenuEntry> programEntries);

// Shows a popup menu at a point on the screen and waits until it closes.
// Returns the chosen entry's identifier, or 0 when none was chosen.
std::uint32_t ShowPopupMenu(Window* owner, std::span<const MenuEntry> entries, Point point);

// ---------------------------------------------------------------------------
// Message boxes.

enum class MessageIcon : std::uint8_t { None, Error, Question, Warning, Information };

// Shows a modal message box with one button (okText where the backend draws
// its own button; a native box shows the system's) and waits until it is
// closed. The owner (may be null) takes no input meanwhile and is enabled
// again afterwards; giving it the keys back is portable code's.
// A box the window system shows itself (Win32's) closes by its own keys, and
// nothing is delivered for it. A box the backend draws is a window like a
// dialog of one push button (IDOK): its Init (with param) comes before it is
// shown, then its Clicked, Key, CloseRequest and SystemCommand events, as a
// dialog's; it closes only by EndModal, and its WindowGone comes before
// ShowMessage returns.
void ShowMessage(Window* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                 std::string_view okText, std::intptr_t param);

// ---------------------------------------------------------------------------
// Placement: where a dialog opens. The portable core decides (see
// platform/core/DialogPlacement.h); these only tell and move.

// A rectangle on the screen in pixels, right and bottom outside it.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};

// True where a window manager places each new window itself (it then keeps
// the place it chose); false where windows open where the program puts them
// (Windows, X with no window manager, an offscreen platform).
bool WindowSystemPlacesWindows();
// A dialog's window on the screen, its frame included (the frame the window
// system will give it, when it is not shown yet).
ScreenRect WindowFrame(Window* dialog);
// The part of the screen that windows are placed in (without task bars and
// docks), of the screen the dialog is on, or else (a null dialog too: the
// one exception to the rule for null above) of the first screen.
ScreenRect WorkArea(Window* dialog);
// The dialog's owner, or null.
Window* OwnerOf(Window* dialog);
// Moves a dialog so that its frame's top-left corner is at the point.
void MoveWindowTo(Window* dialog, Point topLeft);

// ---------------------------------------------------------------------------
// Resources compiled into the executable.

// The text of a string of the string table compiled into the running
// executable, in the given language, where the window system keeps a
// program's resources in its executable; false where it keeps none there, or
// the executable holds no such string (portable code then takes the text
// from the resource tables). A backend whose window system has compiled
// dialog templates builds each of the program's dialogs from its own
// template in OpenDialog in the same way.
bool CompiledString(std::uint32_t id, std::uint16_t language, std::string& text);

// ---------------------------------------------------------------------------
// Icons and painting.

// Makes an icon from the images of an icon group, each in the icon-resource
// format, in the group's order: of those that ReadIconImage (IconImage.h)
// takes, and only those. Null when it takes none. The icon stays valid at
// least until EndSession, and portable code uses it no longer than that: a
// backend may free its icons there (qt and win32 do) or keep them for the
// process (null and web do).
Icon* CreateIcon(std::span<const std::span<const std::uint8_t>> images);
// The window system's icon size in pixels (the big icon's): the size at
// which PaintIcon draws and an icon control shows an icon, and the size that
// portable code reports for SM_CXICON and SM_CYICON.
int IconSize();

// Opens the painting of a window. Inside the delivery of Paint for this
// window it paints the window; outside one, what is painted goes nowhere (as
// with an empty update region). Null only for a null window.
PaintContext* BeginPainting(Window* window);
void EndPainting(Window* window, PaintContext* context);
// Draws the icon's image of IconSize() pixels (or the closest) with its top
// left corner at x, y; false for a null icon.
bool PaintIcon(PaintContext* context, int x, int y, Icon* icon);
// Fills the client area behind a minimized window's icon.
void PaintIconBackground(Window* window, PaintContext* context);
// Paints what the window system paints for the window by default; only
// inside the delivery of Paint.
void PaintDefault(Window* window);

}  // namespace afx::backend
