// Message boxes: a window of one push button while shown, recorded, and
// closed by the user.

#include <memory>

#include "platform/Backend.h"
#include "platform/null/NullModalOver.h"
#include "platform/null/NullState.h"

namespace afx::backend {

using null::detail::Fail;
using null::detail::OwnerDialog;
using null::detail::TheState;

namespace {

// Presses the box's button, as a user closes it.
void ClickOk(Window* box) {
    Event click;
    click.kind = EventKind::Clicked;
    click.controlId = IDOK;
    afx::Deliver(box, click);
}

}  // namespace

// The box is a Window local to this call and is not added to state.dialogs, so it has to be
// entered in the live set here and taken out again before returning. The user's function runs
// inside the call; if it leaves the box open, or there is none, the box's button is clicked
// instead.
void ShowMessage(Window* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                 std::string_view okText, std::intptr_t param) {
    null::detail::State& state = TheState();
    owner = OwnerDialog(owner, "ShowMessage");

    Window box;
    box.owner = owner;
    box.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    box.text = std::string(caption);
    auto ok = std::make_unique<Window>();
    ok->dialog = &box;
    ok->id = IDOK;
    ok->windowClass = kButtonClass;
    ok->style = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    ok->text = std::string(okText);
    Window* button = ok.get();
    box.controls.push_back(std::move(ok));
    box.focus = button;
    state.live.insert(&box);
    state.live.insert(button);

    const null::ShownMessage shown{owner,
                                   owner ? owner->text : std::string(),
                                   std::string(text),
                                   std::string(caption),
                                   icon,
                                   std::string(okText),
                                   &box};
    // The record is a copy. The user is given the local one, which stays valid when a nested
    // message box makes the vector grow.
    state.messages.push_back(shown);
    {
        null::detail::ModalOver over(owner);
        Event init;
        init.kind = EventKind::Init;
        init.param = param;
        afx::Deliver(&box, init);
        box.shown = true;
        // Set only after Init has been delivered; until then EndModal has no effect on the box.
        box.modalRunning = true;
        state.active = &box;
        if (!state.user.messageBox) {
            Fail("a message box \"" + shown.text + "\" waits with no user to answer it");
        } else {
            state.user.messageBox(shown);
            if (!box.modalEnded) {
                Fail("the message box \"" + shown.text + "\" was left open by its user");
            }
        }
        if (!box.modalEnded) {
            ClickOk(&box);
        }
        box.shown = false;
        box.modalRunning = false;
    }
    state.live.erase(button);
    afx::WindowGone(button);
    state.live.erase(&box);
    afx::WindowGone(&box);
    // ModalOver has by now made a live owner, or else the previously active window, active again.
    // Where neither was live, the pointer to the box would outlive it.
    if (state.active == &box) {
        state.active = nullptr;
    }
    // Found by pointer and not taken as the last record, since boxes shown meanwhile add theirs
    // after this one.
    for (null::ShownMessage& record : state.messages) {
        if (record.box == &box) {
            record.box = nullptr;
        }
    }
}

}  // namespace afx::backend
