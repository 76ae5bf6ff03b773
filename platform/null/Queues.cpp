// What the test queues for the moments a user would act.

#include "platform/null/State.h"

namespace afx::null {

using detail::TheState;

// The caption is stored beside its step, and steps keep the order in which they were queued.
void QueueModalStep(std::string caption, ModalStep step) {
    TheState().modalSteps.push_back({std::move(caption), std::move(step)});
}

void QueueEventLoopStep(std::function<void()> step) {
    TheState().eventLoopSteps.push_back(std::move(step));
}

void QueueMessageAnswer(std::function<void(const ShownMessage&)> whileShown) {
    TheState().messageAnswers.push_back(std::move(whileShown));
}

// A single setting, not a queue: the latest call replaces the one before.
void AnswerEveryMessage(bool answer) {
    TheState().answerEveryMessage = answer;
}

void QueuePopupAnswer(std::function<std::uint32_t(const ShownPopup&)> choose) {
    TheState().popupAnswers.push_back(std::move(choose));
}

// Matches the whole text exactly and takes the first entry that is no separator: with 1 "Open" and
// 2 "Close", "Close" answers 2. A text that is not found fails when the menu is shown, not when
// the choice is queued.
void QueuePopupChoice(std::string entryText) {
    QueuePopupAnswer([text = std::move(entryText)](const ShownPopup& popup) -> std::uint32_t {
        for (const ShownPopup::Entry& entry : popup.entries) {
            if (!entry.separator && entry.text == text) {
                return entry.id;
            }
        }
        detail::Fail("the popup menu has no entry \"" + text + "\"");
        return 0;
    });
}

// Holds one line only, so a second call replaces a failure still waiting.
void FailNextSession(std::string failure) {
    TheState().sessionFailure = std::move(failure);
}

}  // namespace afx::null
