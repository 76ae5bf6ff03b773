/*
 * Keeps what a test queues in one process-wide Queues object and hands it out as a driver reports
 * modal runs, message boxes and popup menus. For a dialog the driver asks StandingStepFor first,
 * which also counts the run, and TakeStepFor when that gives nothing. Queued entries leave from
 * the front, so they are matched to what is shown by order, with a caption check for dialog steps.
 * A mismatch is reported with ADD_FAILURE, which lets the test go on, so the caller still gets a
 * fallback to act on.
 */
#include "tests/support/DriverQueue.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace drive {

namespace queue {

namespace {

struct Queues {
    std::deque<DialogStep> dialogSteps;
    std::map<std::string, std::function<void()>> standingSteps;
    std::map<std::string, int> modalRuns;
    std::deque<BoxAnswer> boxAnswers;
    // Looked at once boxAnswers is empty, so queued answers still go first.
    bool answerEveryBox = false;
    std::deque<std::optional<std::string>> popupChoices;  // empty: dismiss
    std::vector<MessageBoxRecord> boxes;
    std::vector<PopupRecord> popups;
};

Queues& TheQueues() {
    static Queues queues;
    return queues;
}

}  // namespace

void Forget() {
    TheQueues() = Queues();
}

std::function<void()> StandingStepFor(const std::string& caption) {
    Queues& queues = TheQueues();
    ++queues.modalRuns[caption];
    const auto found = queues.standingSteps.find(caption);
    // The step is returned as a copy, so it may replace or remove its own standing entry while it
    // runs.
    return found == queues.standingSteps.end() ? std::function<void()>() : found->second;
}

std::optional<DialogStep> TakeStepFor(const std::string& caption) {
    auto& steps = TheQueues().dialogSteps;
    // Only the front step is compared. With steps queued for "A" and then "B", a run of "B" fails
    // here and both steps stay queued.
    if (steps.empty() || (!steps.front().caption.empty() && steps.front().caption != caption)) {
        ADD_FAILURE() << "the modal run of \"" << caption << "\" waits"
                      << (steps.empty()
                              ? std::string(" with no step queued")
                              : ", but the next step is for \"" + steps.front().caption + "\"");
        return std::nullopt;
    }
    // Taken off the queue before it runs, so a dialog opened inside the step gets the step after
    // it.
    DialogStep step = std::move(steps.front());
    steps.pop_front();
    return step;
}

void EndRunLeftGoing(afx::backend::Window* dialog, const std::string& caption) {
    ADD_FAILURE() << "the dialog \"" << caption << "\" was left running after its step";
    afx::backend::EndModal(dialog);
}

BoxAnswer TakeBoxAnswer(const MessageBoxRecord& box) {
    Queues& queues = TheQueues();
    // Recorded before an answer is looked for, so MessageBoxes also lists a box nobody expected.
    queues.boxes.push_back(box);
    if (queues.boxAnswers.empty()) {
        if (!queues.answerEveryBox) {
            ADD_FAILURE() << "a message box \"" << box.text << "\" waits with no answer queued";
        }
        return {};
    }
    BoxAnswer answer = std::move(queues.boxAnswers.front());
    queues.boxAnswers.pop_front();
    return answer;
}

std::optional<Key> KeyOf(BoxClosing closing) {
    switch (closing) {
        case BoxClosing::Enter:
            return Key::Enter;
        case BoxClosing::Escape:
            return Key::Escape;
        case BoxClosing::AltF4:
            return Key::AltF4;
        case BoxClosing::Button:
        case BoxClosing::CloseBox:
        case BoxClosing::ByWhileShown:
            break;
    }
    return std::nullopt;
}

void FailBoxLeftOpen(const MessageBoxRecord& box, BoxClosing closing) {
    // Indexed by the value of BoxClosing, so the texts must stand in the order of its enumerators.
    static constexpr const char* kWays[] = {"its button", "Enter",         "Escape",
                                            "Alt+F4",     "its close box", "the test's answer"};
    ADD_FAILURE() << "the message box \"" << box.text << "\" stayed open after "
                  << kWays[static_cast<int>(closing)];
}

std::optional<std::string> TakePopupChoice(const PopupRecord& popup) {
    Queues& queues = TheQueues();
    queues.popups.push_back(popup);
    if (queues.popupChoices.empty()) {
        ADD_FAILURE() << "a popup menu waits with no answer queued";
        return std::nullopt;
    }
    std::optional<std::string> choice = std::move(queues.popupChoices.front());
    queues.popupChoices.pop_front();
    return choice;
}

void FailNoEntry(const std::string& entryText) {
    ADD_FAILURE() << "the popup menu has no entry \"" << entryText << "\"";
}

}  // namespace queue

using queue::TheQueues;

std::vector<std::string> Unused() {
    const queue::Queues& queues = TheQueues();
    std::vector<std::string> unused;
    // Standing steps are not listed, since running them does not use them up.
    for (const queue::DialogStep& step : queues.dialogSteps) {
        unused.push_back("a modal step for " + (step.caption.empty() ? std::string("any dialog")
                                                                     : "\"" + step.caption + "\""));
    }
    if (!queues.boxAnswers.empty()) {
        unused.push_back(std::to_string(queues.boxAnswers.size()) + " message box answer(s)");
    }
    if (!queues.popupChoices.empty()) {
        unused.push_back(std::to_string(queues.popupChoices.size()) + " popup menu answer(s)");
    }
    return unused;
}

void OnDialog(std::string caption, std::function<void()> step) {
    TheQueues().dialogSteps.push_back({std::move(caption), std::move(step)});
}

void AnswerNextMessageBox(std::function<void(const MessageBoxRecord&)> whileShown,
                          BoxClosing closing) {
    TheQueues().boxAnswers.push_back({std::move(whileShown), closing});
}

void AnswerEveryMessageBox() {
    TheQueues().answerEveryBox = true;
}

void OnEveryDialog(std::string caption, std::function<void()> step) {
    if (step) {
        TheQueues().standingSteps[std::move(caption)] = std::move(step);
    } else {
        // An empty step removes the standing one; later runs with this caption need queued steps
        // again.
        TheQueues().standingSteps.erase(caption);
    }
}

void ChooseInNextPopup(std::string entryText) {
    TheQueues().popupChoices.emplace_back(std::move(entryText));
}

void DismissNextPopup() {
    // An empty optional is a queued dismissal, unlike an empty queue, which is a failure.
    TheQueues().popupChoices.emplace_back(std::nullopt);
}

const std::vector<MessageBoxRecord>& MessageBoxes() {
    return TheQueues().boxes;
}

const std::vector<PopupRecord>& Popups() {
    return TheQueues().popups;
}

// Clears the two records; queued answers and the counts of modal runs stay.
void ForgetShown() {
    TheQueues().boxes.clear();
    TheQueues().popups.clear();
}

int ModalRuns(const std::string& caption) {
    const auto& runs = TheQueues().modalRuns;
    // Looks up with find, since operator[] would add an entry for a caption that has not run.
    const auto found = runs.find(caption);
    return found == runs.end() ? 0 : found->second;
}

}  // namespace drive
