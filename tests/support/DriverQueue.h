#pragma once

// What a driver of Driver.h keeps that no window system has a part in: the
// steps and answers a test queues before a modal run, taken in turn as the
// dialogs, message boxes and popup menus come, and the record of the boxes
// and menus shown. Every driver shares it (DriverNull.cpp, DriverQt.cpp,
// DriverWin32.cpp); with it come Driver.h's queueing calls and its records.

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// The modal run of a dialog with this caption has begun: counted, and its
// step for every run, if it has one (it may leave its dialog running).
std::function<void()> StandingStepFor(const std::string& caption);

// The modal run of a dialog with this caption has begun, and has no
// standing step: the step queued for it. None, and a failure, when nothing
// is queued or the next step is for another dialog; the run is then to be
// ended.
std::optional<DialogStep> TakeStepFor(const std::string& caption);

// Runs a dialog's step with the dialog as the innermost of the driver's
// running ones meanwhile: the one the calls inside the step act on.
template <typename Running, typename Dialog>
void RunStep(std::vector<Running>& running, Dialog dialog, const std::function<void()>& step) {
    running.emplace_back(dialog);
    step();
    running.pop_back();
}

// After a step: its dialog's modal loop still runs, which is a failure; the
// run is ended.
void EndRunLeftGoing(afx::backend::Window* dialog, const std::string& caption);

// What is to see a message box, and how it is then closed.
struct BoxAnswer {
    std::function<void(const MessageBoxRecord&)> whileShown;  // may be empty
    BoxClosing closing = BoxClosing::Button;
};

// A message box is shown: recorded, and its answer. By its button, seeing
// nothing, when nothing was queued: a failure unless every box is to be
// answered.
BoxAnswer TakeBoxAnswer(const MessageBoxRecord& box);

// The key that closes a box this way; none for its button and its close box.
std::optional<Key> KeyOf(BoxClosing closing);

// The box was still open after its answer: a failure (it is then to be
// closed with its button).
void FailBoxLeftOpen(const MessageBoxRecord& box, BoxClosing closing);

// A popup menu is shown: recorded, and the text of the entry to choose.
// None to dismiss it, also when nothing was queued (a failure).
std::optional<std::string> TakePopupChoice(const PopupRecord& popup);

// The chosen entry is not in the popup menu.
void FailNoEntry(const std::string& entryText);

}  // namespace drive::queue
