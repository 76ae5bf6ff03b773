#pragma once

// What a driver of Driver.h keeps that no window system has a part in: the
// steps and answers a test queues before a modal run, taken in turn as the
// dialogs, message boxes and popup menus come, and the record of the boxes
// and menus shown. The drivers that answer the real windows of a window
// system as it shows them (DriverQt.cpp, DriverWin32.cpp) share it; with it
// come Driver.h's queueing calls and its records. The null backend queues
// and records in the backend itself (DriverNull.cpp).

#include <functional>
#include <optional>
#include <string>

#include "platform/Backend.h"
#include "tests/support/Driver.h"

namespace drive::queue {

struct DialogStep {
    std::string caption;  // empty: for any dialog
    std::function<void()> step;
};

// Forgets every queued step and answer and every record: the part of
// Reset that is the same on every window system.
void Forget();

// The modal run of a dialog with this caption has begun: the step queued
// for it. None, and a failure, when nothing is queued or the next step is
// for another dialog; the run is then to be ended.
std::optional<DialogStep> TakeStepFor(const std::string& caption);

// After a step: its dialog's modal loop still runs, which is a failure; the
// run is ended.
void EndRunLeftGoing(afx::backend::Window* dialog, const std::string& caption);

// A message box is shown: recorded, and what is to see it before it is
// closed with its first button. Empty when nothing was queued, a failure
// unless every box is to be answered.
std::function<void(const MessageBoxRecord&)> TakeBoxAnswer(const MessageBoxRecord& box);

// A popup menu is shown: recorded, and the text of the entry to choose.
// None to dismiss it, also when nothing was queued (a failure).
std::optional<std::string> TakePopupChoice(const PopupRecord& popup);

// The chosen entry is not in the popup menu.
void FailNoEntry(const std::string& entryText);

}  // namespace drive::queue
