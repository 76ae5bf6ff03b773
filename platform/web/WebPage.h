#pragma once

// The calls from the web backend into the page (page.js), which builds and
// shows the elements and turns the browser's events into the platform's.
// Texts cross as UTF-8.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/Backend.h"

namespace afx::backend::web {

// What the page reports, in the order it happened.
struct PageEvent {
    int handle = 0;  // the dialog's
    EventKind kind = EventKind::Init;
    int controlId = 0;
    DialogKey key = DialogKey::Enter;
    Point point;
};

enum class ControlKind : int { Button = 0, Edit = 1, Static = 2, Icon = 3 };

// The width of the 52 letters A-Z a-z and the line height, in pixels, of
// the dialogs' face at this pixel size, as the page draws it.
void MeasureFont(int pixelSize, int& widthOf52Letters, int& height);

int CreateDialogElement(std::string_view caption, Size client, int pixelSize, bool systemMenu);
int CreateControlElement(int dialog, ControlKind kind, int id, std::string_view text, int x, int y,
                         int width, int height, bool tabStop, bool visible, bool enabled,
                         bool defaultButton);
void RemoveDialogElement(int dialog);

std::string ElementText(int element);
void SetElementText(int element, std::string_view text);
void FocusElement(int element);
int FocusedElement(int dialog);
void SelectElementText(int element);
void NameElement(int element, std::string_view name);
// Shows an image (0xAARRGGBB pixels, top row first) in an icon control, or
// none for no pixels.
void SetElementImage(int element, std::span<const std::uint32_t> pixels, int width, int height);

// A dialog shown modal over its owner (which then takes no input), or alone.
void ShowDialogElement(int dialog, int owner);
void HideDialogElement(int dialog);

// Waits, letting the browser run, until the page reports an event.
PageEvent NextEvent();
// An event as the page reports it: the dialog's handle, the kind, the
// control's identifier, the key and the point.
PageEvent PageEventOfRecord(const int (&record)[6]);
// One event of the page to the window it is for, if that window still
// exists (WebModalRun.cpp).
void DeliverPageEvent(const PageEvent& event);

std::uint32_t ShowMenu(std::string_view entries, Point point);
// A message box's element, not shown yet, with its one button (okButton).
int CreateMessageBoxElement(int owner, std::string_view text, std::string_view caption, int icon,
                            std::string_view okText, int& okButton);
// The dialog takes the keys again, its focus where it was.
void ActivateDialogElement(int dialog);

// The page shows its dialogs, or says that the program has ended.
void ProgramStarted();
void ProgramEnded();

}  // namespace afx::backend::web
