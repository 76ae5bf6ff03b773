// Message boxes: recorded, and answered from the queue.

#include "platform/Backend.h"
#include "platform/null/ModalOver.h"
#include "platform/null/State.h"

namespace afx::backend {

using null::detail::Fail;
using null::detail::OwnerDialog;
using null::detail::TheState;

// Records the message box, then answers it within the same call by running the next function from
// the queue in the shared state. An empty queue is a failure unless every message is answered, and
// an empty function simply closes the box.
void ShowMessage(Window* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                 std::string_view okText) {
    null::detail::State& state = TheState();
    owner = OwnerDialog(owner, "ShowMessage");
    const null::ShownMessage shown{owner,
                                   owner ? owner->text : std::string(),
                                   std::string(text),
                                   std::string(caption),
                                   icon,
                                   std::string(okText)};
    state.messages.push_back(shown);
    null::detail::ModalOver over(owner);
    if (state.messageAnswers.empty()) {
        if (!state.answerEveryMessage) {
            Fail("a message box \"" + shown.text + "\" waits with no answer queued");
        }
        return;
    }
    std::function<void(const null::ShownMessage&)> whileShown =
        std::move(state.messageAnswers.front());
    // Taken off the queue before it is called, so that a function which shows another message box
    // gets the next answer and not this one again.
    state.messageAnswers.pop_front();
    if (whileShown) {
        whileShown(shown);
    }
}

}  // namespace afx::backend
