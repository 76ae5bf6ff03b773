#pragma once

// What the web driver reads from the page's elements, named by their
// handles, and the input it makes on them as the visitor would. A browser
// gives an event that a script makes no default action: what a key would do
// by itself (Tab moving the focus, Space pressing a button) is done here as
// the browser does it.

#include <string>

namespace drive::page {

// What an element shows, as text.
enum class Shown : int {
    Text = 0,         // an edit box's value, or the element's text
    Name = 1,         // its accessible name: a dialog's caption
    Selection = 2,    // an edit box's selected text
    Message = 3,      // a message box's text
    Role = 4,         // "dialog", or "alertdialog" for a message box
    BoxButtons = 5,   // a message box's buttons' texts, one a line
    StaticTexts = 6,  // a dialog's static texts that are not empty, one a line
    IconWidths = 7,   // the widths of a dialog's icon controls' images (0 for none), one a line
    BoxIcon = 8,      // a message box's icon, by platform/Backend.h's MessageIcon
};
std::string TextOf(int handle, Shown what);

enum class State : int {
    TakesInput = 0,   // a control: enabled, shown, in a dialog shown
    FocusedId = 1,    // a dialog: the identifier of its control with the focus, or 0
    Active = 2,       // a dialog: the topmost one shown, and the focus in it
    CaptionIcon = 3,  // a dialog: its caption shows the icon
};
int StateOf(int handle, State what);

// An edit box's text, as typed: the box hears of the input.
void SetValue(int handle, const std::string& text);
// With an edit box's caret at the end of its text: a paste of this text,
// as the browser makes one from the clipboard; characters typed, each as
// the browser inserts a typed one.
void PasteAtEnd(int handle, const std::string& text);
void TypeAtEnd(int handle, const std::string& characters);
void Click(int handle);
void Focus(int handle);
void ClickCloseBox(int dialog);
// A right click on the dialog's client area, near its corner.
void RightClickClient(int dialog);
// A key on the element that has the focus in the dialog (or the dialog),
// then what the browser would do by itself with a key nobody took.
void Press(int dialog, const char* key, const char* code, bool alt, bool shift);

// The program's dialogs and message boxes in the page, shown or not.
int DialogWindows();
// The page shows its desk: the program's session is open.
bool DeskShown();
// Tells the runner (behaviour_test.py) that the tests ended, with this status.
void Finished(int status);

}  // namespace drive::page
