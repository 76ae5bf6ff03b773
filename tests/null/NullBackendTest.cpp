// The null backend on its own: its dialog manager, modal runs, the waits it
// hands to its user, and its records, with the two portable entry points
// replaced by a recorder below.
// Nothing here needs the portable classes or a window system.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/null/NullBackend.h"
#include "platform/vocabulary/WinTypes.h"

namespace {

using afx::backend::DialogKey;
using afx::backend::Event;
using afx::backend::EventKind;
using afx::backend::Window;
namespace null = afx::null;

// What reached the portable side: the events delivered and the windows
// reported gone.
struct Recorder {
    // Copies in order of arrival, so a test can inspect an event after the call that caused it has
    // returned. Several tests clear the list first, so that the Init of opening a window does not
    // shift the indexes they check.
    std::vector<Event> events;
    // The pointers serve only for comparison: by the time a test reads them the windows no longer
    // exist.
    std::vector<Window*> gone;
    std::intptr_t initResult = 1;
    // Runs inside the delivery, after the event has been recorded, and may call back into the
    // backend, as the painting test does.
    std::function<void(Window*, const Event&)> onEvent;
};
// Set only between SetUp and TearDown. The two entry points below are free functions with no
// fixture to reach, so they go through this pointer and do nothing while it is null.
Recorder* g_recorder = nullptr;

}  // namespace

// This definition stands in for the portable side's own, which is what lets the backend run here
// without the portable classes. Only Init gets the configurable answer. Each other event is
// answered 0, and since nothing here reacts to events, a dialog or box ends only when a test calls
// EndModal or the backend closes it.
std::intptr_t afx::Deliver(backend::Window* window, const backend::Event& event) {
    if (g_recorder == nullptr) {
        return 0;
    }
    g_recorder->events.push_back(event);
    if (g_recorder->onEvent) {
        g_recorder->onEvent(window, event);
    }
    return event.kind == backend::EventKind::Init ? g_recorder->initResult : 0;
}

void afx::WindowGone(backend::Window* window) {
    if (g_recorder != nullptr) {
        g_recorder->gone.push_back(window);
    }
}

namespace {

constexpr DWORD kDefaultButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT;

constexpr int kLabelId = 10;
constexpr int kEditId = 11;
constexpr int kHiddenId = 12;
constexpr int kDisabledId = 13;
constexpr int kOkId = 1;
constexpr int kSecondEditId = 14;

// The rows differ in one respect each, and tests rely on both mix and order. With the label, the
// hidden edit, the disabled edit and the edit without WS_TABSTOP ruled out, only kEditId and kOkId
// are usable tab stops. ControlAt indexes follow this order, and so do the reports when a dialog
// is freed, so a new or moved row changes what several tests expect.
constexpr DialogItemTemplate kItems[] = {
    {kLabel, 0, 5, 5, 40, 8, kLabelId, kStaticClass, "&Name", 0, 0},
    {kEdit & ~WS_VISIBLE, 0, 5, 15, 40, 12, kHiddenId, kEditClass, "hidden", 0, 0},
    {kEdit | WS_DISABLED, 0, 5, 30, 40, 12, kDisabledId, kEditClass, "disabled", 0, 0},
    {kEdit, 0, 5, 45, 40, 12, kEditId, kEditClass, "12.5", 0, 0},
    {kEdit & ~WS_TABSTOP, 0, 5, 60, 40, 12, kSecondEditId, kEditClass, "", 0, 0},
    {kDefaultButton, 0, 60, 5, 40, 14, kOkId, kButtonClass, "OK", 0, 0},
};
// The 120 by 80 size is in dialog units. The first test expects a client area of 240 by 160, two
// pixels per unit in each direction, so a change here must be carried over there.
constexpr DialogTemplate kTemplate{
    false, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 120, 80, "Outer", 9, 0, 0, 1, "宋体", 0,
    kItems};
constexpr DialogItemTemplate kInnerItems[] = {
    {kDefaultButton, 0, 5, 5, 40, 14, kOkId, kButtonClass, "确定", 0, 0},
};
// A second title lets ModalRuns tell the two dialogs apart, and a single button keeps the list of
// windows reported gone short.
constexpr DialogTemplate kInnerTemplate{
    false, WS_POPUP | WS_CAPTION, 0, 0, 0, 60, 30, "Inner", 9, 0, 0, 1, "宋体", 0, kInnerItems};

// What each wait of a test does, in turn; a wait the test did not expect is
// a failure (and does nothing).
struct Waits {
    // Entries are used in the order in which runs start, not end. With nested runs the outer
    // dialog's entry comes first, and the inner one's is taken while the outer is still executing.
    std::deque<std::function<void(Window*)>> runs;
    std::deque<std::function<void(const null::ShownMessage&)>> boxes;
    // The returned value is the id of the chosen entry, or 0 for a menu dismissed without a
    // choice.
    std::deque<std::function<std::uint32_t(const null::ShownPopup&)>> popups;
    // Turns of the event loop. Unlike the other three queues, running out is a legitimate state
    // here: it tells the loop that nothing is left to do.
    std::deque<std::function<void()>> turns;

    // Hands over the front entry of any of the queues. For an empty queue it records a test
    // failure and returns an empty std::function, which callers must test before calling, since
    // invoking one throws std::bad_function_call.
    template <typename Queue>
    static auto Take(Queue& queue, const char* what) {
        typename Queue::value_type next;
        if (queue.empty()) {
            ADD_FAILURE() << "an unexpected " << what;
        } else {
            next = std::move(queue.front());
            // Removed before the caller runs it, because the action may itself start another wait
            // and come back here. A nested run would otherwise find the outer run's action still
            // at the front.
            queue.pop_front();
        }
        return next;
    }
    // Builds the backend's user from the queues, in the order modal run, message box, popup menu,
    // event-loop turn. The lambdas hold this, so the Waits object must outlive its use as the user
    // and must not move; TearDown replaces the user before the fixture's members are destroyed.
    null::User AsUser() {
        return {[this](Window* dialog) {
                    if (auto run = Take(runs, "modal run")) {
                        run(dialog);
                    }
                },
                [this](const null::ShownMessage& shown) {
                    if (auto box = Take(boxes, "message box")) {
                        box(shown);
                    }
                },
                [this](const null::ShownPopup& shown) -> std::uint32_t {
                    auto popup = Take(popups, "popup menu");
                    return popup ? popup(shown) : 0;
                },
                [this] {
                    // Tested before Take, which would otherwise count the end of the queue as a
                    // test failure. Returning false leaves it to the backend to report that the
                    // loop has nothing left.
                    if (turns.empty()) {
                        return false;
                    }
                    Take(turns, "turn")();
                    return true;
                }};
    }
    // Turns are left out on purpose of the count: only runs, boxes and popups that were queued but
    // never asked for make TearDown fail.
    bool AllTaken() const { return runs.empty() && boxes.empty() && popups.empty(); }
};

class NullBackend : public testing::Test {
protected:
    void SetUp() override {
        // Reset comes before the recorder is attached, so windows left from earlier cannot show up
        // in this test's list of windows gone.
        null::Reset();
        // Backend failures are collected rather than turned into test failures, because many tests
        // provoke them and compare the exact messages. A test that expects none has to check for
        // an empty list itself; TearDown does not.
        null::SetFailureHandler([this](const std::string& what) { failures.push_back(what); });
        null::SetUser(waits.AsUser());
        g_recorder = &recorder;
    }
    void TearDown() override {
        // Detached before the reset below, so windows a test left open are closed without being
        // recorded.
        g_recorder = nullptr;
        EXPECT_TRUE(waits.AllTaken()) << "a wait that never came";
        null::Reset();
        // The user and the failure handler both refer to members of this fixture, so neither may
        // stay installed once it is destroyed.
        null::SetUser({});
        null::SetFailureHandler({});
    }

    Window* Open(const DialogTemplate& dialogTemplate = kTemplate, Window* owner = nullptr) {
        // The 77 is an arbitrary parameter that must come back unchanged as the param of the Init
        // event.
        return afx::backend::OpenDialog(dialogTemplate, owner, 77);
    }

    Recorder recorder;
    std::vector<std::string> failures;
    Waits waits;
};

TEST_F(NullBackend, KeepsTheControlsOfTheTemplateInItsOrder) {
    Window* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(afx::backend::ReadText(dialog), "Outer");
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        Window* control = afx::backend::ControlAt(dialog, i);
        ASSERT_NE(control, nullptr) << i;
        EXPECT_EQ(null::IdOf(control), kItems[i].id);
        EXPECT_EQ(null::ClassOf(control), kItems[i].windowClass);
        EXPECT_EQ(null::StyleOf(control), kItems[i].style);
        // The text as the template holds it, mnemonic marks and all.
        EXPECT_EQ(afx::backend::ReadText(control), kItems[i].text);
        EXPECT_EQ(null::Control(dialog, kItems[i].id), control);
        EXPECT_EQ(null::DialogOf(control), dialog);
    }
    EXPECT_EQ(afx::backend::ControlAt(dialog, std::size(kItems)), nullptr);
    // A control has no controls of its own, so asking one for its first gives null, just as an
    // index past the end does.
    EXPECT_EQ(afx::backend::ControlAt(afx::backend::ControlAt(dialog, 0), 0), nullptr);
    EXPECT_EQ(afx::backend::ClientSize(dialog).width, 240);
    EXPECT_EQ(afx::backend::ClientSize(dialog).height, 160);
    afx::backend::FreeWindow(dialog);
    EXPECT_TRUE(failures.empty());
}

// The default focus is the platform's, whatever the init message answers.
TEST_F(NullBackend, DeliversInitOnceBeforeOpenReturnsAndFocusesNothingItself) {
    for (const std::intptr_t initResult : {0, 1}) {
        // Besides clearing the events this drops the previous round's handler, which refers to a
        // local variable that has gone out of scope. It must happen before the next dialog opens
        // and delivers its Init.
        recorder = {};
        recorder.initResult = initResult;
        // A non-null marker that is never dereferenced. Finding null afterwards proves both that
        // the handler ran and that nothing had the focus then; starting from null would prove
        // neither.
        Window* focusDuringInit = reinterpret_cast<Window*>(1);
        recorder.onEvent = [&](Window* window, const Event& event) {
            if (event.kind == EventKind::Init) {
                focusDuringInit = afx::backend::FocusedControl(window);
            }
        };
        Window* dialog = Open();
        ASSERT_EQ(recorder.events.size(), 1u);
        EXPECT_EQ(recorder.events[0].kind, EventKind::Init);
        EXPECT_EQ(recorder.events[0].param, 77);
        EXPECT_EQ(focusDuringInit, nullptr);
        EXPECT_EQ(afx::backend::FocusedControl(dialog), nullptr);
        EXPECT_FALSE(null::IsShown(dialog)) << "built hidden";
        afx::backend::FreeWindow(dialog);
    }
}

TEST_F(NullBackend, FreeingADialogReportsEachControlAndThenTheDialogAndLaterCallsFail) {
    Window* dialog = Open();
    std::vector<Window*> expected;
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        expected.push_back(afx::backend::ControlAt(dialog, i));
    }
    expected.push_back(dialog);
    // Kept past the dialog's end on purpose: the calls at the end of the test pass pointers to
    // freed windows, which the backend must recognise and report by the name of the call.
    Window* control = expected.front();
    afx::backend::FreeWindow(control);  // a control cannot be freed on its own
    EXPECT_TRUE(recorder.gone.empty());
    afx::backend::FreeWindow(dialog);
    EXPECT_EQ(recorder.gone, expected);
    EXPECT_TRUE(null::Dialogs().empty());
    EXPECT_TRUE(failures.empty());
    afx::backend::WriteText(control, "late");
    afx::backend::RunModal(dialog);
    EXPECT_EQ(failures, (std::vector<std::string>{"WriteText: a window that is gone",
                                                  "RunModal: a window that is gone"}));
}

// Null is treated differently from a window that is gone: calls on null do nothing, give an empty
// answer and report no failure, whereas calls on a freed window are reported.
TEST_F(NullBackend, NullWindowsAreNothing) {
    afx::backend::WriteText(nullptr, "x");
    afx::backend::RunModal(nullptr);
    afx::backend::EndModal(nullptr);
    afx::backend::FreeWindow(nullptr);
    afx::backend::FocusControl(nullptr);
    afx::backend::SelectAllText(nullptr);
    afx::backend::SetIcons(nullptr, nullptr, nullptr);
    afx::backend::PaintDefault(nullptr);
    EXPECT_EQ(afx::backend::ReadText(nullptr), "");
    EXPECT_EQ(afx::backend::FocusedControl(nullptr), nullptr);
    EXPECT_EQ(afx::backend::ControlAt(nullptr, 0), nullptr);
    EXPECT_FALSE(afx::backend::IsMinimized(nullptr));
    EXPECT_EQ(afx::backend::ClientSize(nullptr).width, 0);
    EXPECT_EQ(afx::backend::BeginPainting(nullptr), nullptr);
    EXPECT_FALSE(afx::backend::PaintIcon(nullptr, 0, 0, nullptr));
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(NullBackend, AModalRunIsTheUsersUntilItEnds) {
    Window* dialog = Open();
    int steps = 0;
    // RunModal calls this synchronously and returns only after it does. EndModal merely marks the
    // run as over, so the dialog is still shown inside the callback and hidden once RunModal has
    // returned.
    waits.runs.push_back([&](Window* running) {
        ++steps;
        EXPECT_EQ(running, dialog);
        EXPECT_TRUE(null::IsShown(dialog));
        EXPECT_EQ(null::RunningDialog(), dialog);
        EXPECT_EQ(null::ActiveDialog(), dialog);
        afx::backend::EndModal(running);
        EXPECT_TRUE(null::IsShown(dialog)) << "ends once the user returns";
    });
    afx::backend::RunModal(dialog);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(null::IsShown(dialog));
    EXPECT_EQ(null::RunningDialog(), nullptr);
    EXPECT_EQ(null::ModalRuns(), std::vector<std::string>{"Outer"});
    afx::backend::EndModal(dialog);  // no run: no effect
    afx::backend::FreeWindow(dialog);
    EXPECT_TRUE(failures.empty());
}

struct WaitCase {
    const char* name;
    // False removes the user altogether; true installs one that returns without calling EndModal.
    // Both would hang on a real window system, and each has its own failure message.
    bool withUser;  // who leaves the run going
    std::string failure;
};

// NullBackend already derives from testing::Test, so only the parameter interface is added;
// deriving from TestWithParam as well would bring in a second testing::Test base.
class AModalRunThatWouldWait : public NullBackend, public testing::WithParamInterface<WaitCase> {};

TEST_P(AModalRunThatWouldWait, FailsAndEndsInsteadOfHanging) {
    Window* dialog = Open();
    if (GetParam().withUser) {
        waits.runs.push_back([](Window*) {});
    } else {
        null::SetUser({});
    }
    afx::backend::RunModal(dialog);
    EXPECT_EQ(failures, std::vector<std::string>{GetParam().failure});
    EXPECT_FALSE(null::IsShown(dialog));
    // The dialog is not freed by the test, so this reset disposes of it.
    null::Reset();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AModalRunThatWouldWait,
    testing::Values(
        WaitCase{"NoUser", false, "the modal run of \"Outer\" waits with no user to answer it"},
        WaitCase{"LeftGoing", true, "the modal run of \"Outer\" was left going by its user"}),
    [](const testing::TestParamInfo<WaitCase>& info) { return info.param.name; });

// Giving the owner the keys back is the platform's: the backend only keeps
// the owner from input while the run goes on, and leaves its focus alone.
TEST_F(NullBackend, ANestedRunDisablesItsOwnerWhileItRuns) {
    Window* outer = Open();
    Window* edit = null::Control(outer, kEditId);
    afx::backend::FocusControl(edit);
    Window* inner = Open(kInnerTemplate, edit);  // a control's dialog owns
    EXPECT_EQ(null::OwnerOf(inner), outer);
    std::vector<std::string> seen;
    // This entry belongs to the outer run, the next one to the inner run that it starts. The focus
    // is checked on both sides of the nested run, because the inner one focuses its own button and
    // must not disturb the edit of the outer dialog.
    waits.runs.push_back([&](Window*) {
        EXPECT_EQ(afx::backend::FocusedControl(outer), edit);
        afx::backend::RunModal(inner);
        EXPECT_EQ(afx::backend::FocusedControl(outer), edit);
        EXPECT_TRUE(null::IsEnabled(outer));
        afx::backend::ActivateWindow(outer);
        EXPECT_EQ(null::ActiveDialog(), outer);
        afx::backend::EndModal(outer);
    });
    waits.runs.push_back([&](Window*) {
        EXPECT_FALSE(null::IsEnabled(outer));
        EXPECT_EQ(null::RunningDialog(), inner);
        // The owner takes no input meanwhile.
        EXPECT_FALSE(null::Press(outer, DialogKey::Escape));
        EXPECT_FALSE(null::Type(edit, "typed"));
        afx::backend::FocusControl(null::Control(inner, kOkId));
        afx::backend::EndModal(inner);
    });
    afx::backend::RunModal(outer);
    EXPECT_EQ(null::ModalRuns(), (std::vector<std::string>{"Outer", "Inner"}));
    EXPECT_EQ(afx::backend::ReadText(edit), "12.5");
    afx::backend::FreeWindow(inner);
    afx::backend::FreeWindow(outer);
    EXPECT_TRUE(failures.empty());
}

// A test's windows end with it: the platform hears of each, so that no
// record of it (and no object attached to it) passes to a later window made
// at the same address.
TEST_F(NullBackend, ResetTellsEveryOpenWindowGone) {
    Window* owner = Open();
    Window* owned = Open(kInnerTemplate, owner);
    // Looked up before the reset, since afterwards the dialog can no longer be asked for it. Only
    // the pointer's value is compared later.
    const Window* ownedButton = null::Control(owned, kOkId);
    null::Reset();
    // Six controls, one inner button and two dialogs make 9 reports: the button at 0, its dialog
    // at 1, and the owner last at 8. The assertion stops the test before the indexing below if any
    // are missing.
    ASSERT_EQ(recorder.gone.size(), std::size(kItems) + std::size(kInnerItems) + 2);
    EXPECT_EQ(recorder.gone[0], ownedButton) << "the newest dialog's controls first";
    EXPECT_EQ(recorder.gone[1], owned);
    EXPECT_EQ(recorder.gone.back(), owner);
    EXPECT_TRUE(null::Dialogs().empty());
    EXPECT_TRUE(failures.empty());
}

// Portable code frees a dialog only once its run is over; asked during the
// run, the null backend reports the misuse and does what the other backends
// do: the run ends, and the dialog stays for the caller of RunModal.
TEST_F(NullBackend, FreeingADialogDuringItsRunFailsEndsTheRunAndLeavesTheDialog) {
    Window* dialog = Open();
    waits.runs.push_back([&](Window* running) { afx::backend::FreeWindow(running); });
    afx::backend::RunModal(dialog);
    // A single message also shows that the refused call really ended the run; had it not, the
    // backend would have added that the run was left going by its user.
    EXPECT_EQ(failures,
              (std::vector<std::string>{"FreeWindow: the modal run of \"Outer\" still runs"}));
    EXPECT_TRUE(recorder.gone.empty());
    EXPECT_EQ(null::Dialogs(), (std::vector<Window*>{dialog}));
    afx::backend::FreeWindow(dialog);
    ASSERT_FALSE(recorder.gone.empty());
    EXPECT_EQ(recorder.gone.back(), dialog);
    EXPECT_TRUE(null::Dialogs().empty());
}

// A box is a window of one push button while it is shown: its Init comes
// with the param, and a user's keys reach it as a dialog's do.
TEST_F(NullBackend, MessageBoxesAreWindowsOverTheirOwnerWhileTheUserHasThem) {
    Window* dialog = Open();
    Window* edit = null::Control(dialog, kEditId);
    afx::backend::FocusControl(edit);
    bool ownerTookInput = true;
    Window* box = nullptr;
    Window* button = nullptr;
    // The recorder does not act on events, so neither Escape nor the click closes the box, and
    // EndModal has to. Clearing the events first drops the box's Init and leaves exactly the key
    // and the click to be checked.
    waits.boxes.push_back([&](const null::ShownMessage& shown) {
        EXPECT_EQ(shown.text, "first");
        ownerTookInput = null::IsEnabled(dialog);
        box = shown.box;
        button = null::Control(box, IDOK);
        EXPECT_EQ(null::ActiveDialog(), box);
        EXPECT_EQ(null::TextOf(null::Control(box, IDOK)), "确定");
        recorder.events.clear();
        EXPECT_TRUE(null::Press(box, DialogKey::Escape));
        EXPECT_TRUE(null::Click(null::Control(box, IDOK)));
        afx::backend::EndModal(box);
    });
    waits.boxes.push_back(
        [](const null::ShownMessage& shown) { afx::backend::EndModal(shown.box); });
    recorder.events.clear();
    // The owner passed is the edit, yet the record below names its dialog: a control stands for
    // the dialog it belongs to.
    afx::backend::ShowMessage(edit, "first", "Caption", afx::backend::MessageIcon::Warning, "确定",
                              55);
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0].kind, EventKind::Key);
    EXPECT_EQ(recorder.events[0].key, DialogKey::Escape);
    EXPECT_EQ(recorder.events[0].controlId, IDOK);
    EXPECT_EQ(recorder.events[1].kind, EventKind::Clicked);
    // Checked before the second box is shown, whose own button and window would be appended to the
    // same list.
    EXPECT_EQ(recorder.gone, (std::vector<Window*>{button, box}))
        << "the button and then the box are gone before ShowMessage returns";
    afx::backend::ShowMessage(nullptr, "second", "", afx::backend::MessageIcon::None, "OK", 0);
    EXPECT_FALSE(ownerTookInput);
    EXPECT_TRUE(null::IsEnabled(dialog));
    EXPECT_EQ(afx::backend::FocusedControl(dialog), edit);
    ASSERT_EQ(null::Messages().size(), 2u);
    EXPECT_EQ(null::Messages()[0].owner, dialog);
    EXPECT_EQ(null::Messages()[0].caption, "Caption");
    EXPECT_EQ(null::Messages()[0].icon, afx::backend::MessageIcon::Warning);
    EXPECT_EQ(null::Messages()[0].okText, "确定");
    EXPECT_EQ(null::Messages()[0].box, nullptr) << "closed";
    EXPECT_EQ(null::Messages()[1].owner, nullptr);
    EXPECT_TRUE(failures.empty());
    afx::backend::FreeWindow(dialog);
}

// A box left open is closed by its button; with no user, too.
TEST_F(NullBackend, AMessageBoxThatWouldWaitFailsAndIsClosedByItsButton) {
    waits.boxes.push_back([](const null::ShownMessage&) {});
    afx::backend::ShowMessage(nullptr, "left", "", afx::backend::MessageIcon::None, "OK", 0);
    null::SetUser({});
    // Drops the first box's events, so the click found below can only come from the box shown
    // without a user.
    recorder.events.clear();
    afx::backend::ShowMessage(nullptr, "unanswered", "", afx::backend::MessageIcon::None, "OK", 0);
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events.back().kind, EventKind::Clicked);
    EXPECT_EQ(recorder.events.back().controlId, IDOK);
    EXPECT_EQ(failures, (std::vector<std::string>{
                            "the message box \"left\" was left open by its user",
                            "a message box \"unanswered\" waits with no user to answer it"}));
}

TEST_F(NullBackend, PopupMenusAreRecordedAndAnswerWithTheChosenEntry) {
    Window* dialog = Open();
    const afx::backend::MenuEntry entries[] = {
        {0xF010, "移动(&M)", false, true}, {0, "", true}, {0x10, "About", false}};
    // Four answers for four menus: a valid entry, a dismissal, an id that is not in the menu, and
    // an entry that is greyed. The last two are reported as failures and turned into 0, so a
    // caller sees them as a dismissal.
    waits.popups.push_back([](const null::ShownPopup&) { return 0x10u; });
    waits.popups.push_back([](const null::ShownPopup&) { return 0u; });
    waits.popups.push_back([](const null::ShownPopup&) { return 0x20u; });
    waits.popups.push_back([](const null::ShownPopup&) { return 0xF010u; });
    EXPECT_EQ(afx::backend::ShowPopupMenu(dialog, entries, {3, 4}), 0x10u);
    EXPECT_EQ(afx::backend::ShowPopupMenu(dialog, entries, {}), 0u);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(afx::backend::ShowPopupMenu(dialog, entries, {}), 0u);
    // A greyed entry cannot be chosen.
    EXPECT_EQ(afx::backend::ShowPopupMenu(dialog, entries, {}), 0u);
    null::SetUser({});
    EXPECT_EQ(afx::backend::ShowPopupMenu(dialog, entries, {}), 0u);
    // The messages give ids in decimal: 0x20 is 32 and 0xF010 is 61456. The dismissal with 0 adds
    // no message.
    EXPECT_EQ(failures,
              (std::vector<std::string>{"the popup menu has no entry 32 that can be chosen",
                                        "the popup menu has no entry 61456 that can be chosen",
                                        "a popup menu waits with no user to answer it"}));
    // Every menu shown is recorded, including the rejected choices and the one that had no user:
    // four queued answers and one unanswered make 5.
    ASSERT_EQ(null::Popups().size(), 5u);
    const null::ShownPopup& first = null::Popups()[0];
    EXPECT_EQ(first.owner, dialog);
    EXPECT_EQ(first.point.x, 3);
    EXPECT_EQ(first.point.y, 4);
    EXPECT_EQ(first.chosen, 0x10u);
    ASSERT_EQ(first.entries.size(), 3u);
    EXPECT_TRUE(first.entries[1].separator);
    EXPECT_EQ(first.entries[0].text, "移动(&M)");
    EXPECT_TRUE(first.entries[0].grayed);
    afx::backend::FreeWindow(dialog);
}

// The events a user causes reach only a shown dialog that takes input, and
// carry what the dialog manager reports with them.
TEST_F(NullBackend, UserEventsCarryTheFocusedControlAndNeedAUsableControl) {
    Window* dialog = Open();
    Window* edit = null::Control(dialog, kEditId);
    Window* ok = null::Control(dialog, kOkId);
    EXPECT_FALSE(null::Press(dialog, DialogKey::Enter)) << "not shown yet";
    afx::backend::FocusControl(edit);
    waits.runs.push_back([&](Window*) {
        // Drops the Init of opening the dialog, so that index 0 below is the Help key.
        recorder.events.clear();
        EXPECT_TRUE(null::Press(dialog, DialogKey::Help));
        // Moves the focus without delivering an event. The next key therefore carries kOkId
        // instead of kEditId, and the space bar after it clicks the button.
        EXPECT_TRUE(null::Focus(ok));
        EXPECT_TRUE(null::Press(dialog, DialogKey::SystemMenu));
        EXPECT_TRUE(null::PressSpace(dialog));
        EXPECT_TRUE(null::Click(ok));
        EXPECT_FALSE(null::Click(edit));
        EXPECT_FALSE(null::Type(null::Control(dialog, kDisabledId), "x"));
        EXPECT_FALSE(null::Type(null::Control(dialog, kHiddenId), "x"));
        EXPECT_FALSE(null::Focus(null::Control(dialog, kHiddenId)));
        EXPECT_TRUE(null::Type(edit, "3.25"));
        EXPECT_TRUE(null::RequestClose(dialog));
        EXPECT_TRUE(null::ContextMenu(dialog, {7, 8}));
        EXPECT_TRUE(null::SystemCommand(dialog, 0xF012, 99));
        afx::backend::EndModal(dialog);
    });
    afx::backend::RunModal(dialog);
    // Of the calls above, two keys, two clicks, the close request, the context menu and the system
    // command deliver an event each, which makes 7. Focus and Type succeed without one, and the
    // refused calls deliver nothing.
    ASSERT_EQ(recorder.events.size(), 7u);
    EXPECT_EQ(recorder.events[0].kind, EventKind::Key);
    EXPECT_EQ(recorder.events[0].key, DialogKey::Help);
    EXPECT_EQ(recorder.events[0].controlId, kEditId);
    EXPECT_EQ(recorder.events[1].key, DialogKey::SystemMenu);
    EXPECT_EQ(recorder.events[1].controlId, kOkId);
    EXPECT_EQ(recorder.events[2].kind, EventKind::Clicked);
    EXPECT_EQ(recorder.events[2].controlId, kOkId);
    EXPECT_EQ(recorder.events[3].kind, EventKind::Clicked);
    EXPECT_EQ(recorder.events[4].kind, EventKind::CloseRequest);
    EXPECT_EQ(recorder.events[5].kind, EventKind::ContextMenu);
    EXPECT_EQ(recorder.events[5].point.x, 7);
    EXPECT_EQ(recorder.events[6].kind, EventKind::SystemCommand);
    EXPECT_EQ(recorder.events[6].command, 0xF012u);
    EXPECT_EQ(recorder.events[6].param, 99);
    EXPECT_EQ(afx::backend::ReadText(edit), "3.25");
    // Typing the four characters of 3.25 leaves {4, 0}, while WriteText leaves {0, 0}, as the test
    // of edit text shows.
    EXPECT_EQ(null::SelectionOf(edit), (null::Selection{4, 0}));
    afx::backend::FreeWindow(dialog);
    EXPECT_TRUE(failures.empty());
}

TEST_F(NullBackend, TabVisitsTheUsableTabStopsInTemplateOrderBothWays) {
    Window* dialog = Open();
    std::vector<int> forward;
    std::vector<int> backward;
    afx::backend::FocusControl(null::Control(dialog, kEditId));
    waits.runs.push_back([&](Window*) {
        // Three steps over two usable stops force a wrap: from the edit to OK, round to the edit,
        // and to OK again. The backward loop starts from OK, where this one ends, and so begins
        // with the edit.
        for (int i = 0; i < 3; ++i) {
            null::PressTab(dialog);
            forward.push_back(null::IdOf(afx::backend::FocusedControl(dialog)));
        }
        for (int i = 0; i < 3; ++i) {
            null::PressTab(dialog, true);
            backward.push_back(null::IdOf(afx::backend::FocusedControl(dialog)));
        }
        afx::backend::EndModal(dialog);
    });
    afx::backend::RunModal(dialog);
    EXPECT_EQ(forward, (std::vector<int>{kOkId, kEditId, kOkId}));
    EXPECT_EQ(backward, (std::vector<int>{kEditId, kOkId, kEditId}));
    afx::backend::FreeWindow(dialog);
}

TEST_F(NullBackend, EditTextAndSelection) {
    Window* dialog = Open();
    Window* edit = null::Control(dialog, kEditId);
    afx::backend::SelectAllText(edit);
    EXPECT_EQ(null::SelectedText(edit), "12.5");
    afx::backend::WriteText(edit, "0");
    EXPECT_EQ(null::SelectionOf(edit), (null::Selection{0, 0})) << "shown from its start";
    afx::backend::SelectAllText(edit);
    EXPECT_EQ(null::SelectedText(edit), "0");
    Window* label = null::Control(dialog, kLabelId);
    // A label has no selection, so the call has no effect and the default value remains.
    afx::backend::SelectAllText(label);
    EXPECT_EQ(null::SelectionOf(label), null::Selection());
    afx::backend::SetAccessibleName(edit, "Name", label);
    EXPECT_EQ(null::AccessibleNameOf(edit), "Name");
    EXPECT_EQ(null::LabelOf(edit), label);
    afx::backend::FreeWindow(dialog);
}

TEST_F(NullBackend, PaintingIsSeenOnlyInsideThePaintDelivery) {
    Window* dialog = Open();
    // The last field of each operation expected below tells whether it happened inside a Paint
    // delivery. The five calls made here carry true; the three made after Paint has returned carry
    // false.
    recorder.onEvent = [&](Window* window, const Event& event) {
        if (event.kind != EventKind::Paint) {
            return;
        }
        afx::backend::PaintContext* context = afx::backend::BeginPainting(window);
        afx::backend::PaintIconBackground(window, context);
        afx::backend::PaintIcon(context, 4, 5, nullptr);
        afx::backend::EndPainting(window, context);
        afx::backend::PaintDefault(window);
    };
    null::Paint(dialog);
    // Outside a delivery a context is still handed out and the calls are still recorded, but
    // PaintIcon answers false because nothing would be seen.
    afx::backend::PaintContext* unseen = afx::backend::BeginPainting(dialog);
    EXPECT_NE(unseen, nullptr);
    EXPECT_FALSE(afx::backend::PaintIcon(unseen, 1, 2, nullptr));
    afx::backend::EndPainting(dialog, unseen);
    using Op = null::PaintOperation;
    using Kind = Op::Kind;
    EXPECT_EQ(null::PaintOperations(), (std::vector<Op>{
                                           {Kind::Begin, dialog, 0, 0, nullptr, true},
                                           {Kind::IconBackground, dialog, 0, 0, nullptr, true},
                                           {Kind::Icon, dialog, 4, 5, nullptr, true},
                                           {Kind::End, dialog, 0, 0, nullptr, true},
                                           {Kind::Default, dialog, 0, 0, nullptr, true},
                                           {Kind::Begin, dialog, 0, 0, nullptr, false},
                                           {Kind::Icon, dialog, 1, 2, nullptr, false},
                                           {Kind::End, dialog, 0, 0, nullptr, false},
                                       }));
    afx::backend::FreeWindow(dialog);
}

// A 16-colour image of this size in the icon-resource format, all zero
// beyond its header; short cuts that many bytes off its end.
std::vector<std::uint8_t> IconImage(int size, std::size_t shortBy = 0) {
    // Rows are padded to whole 32-bit words. At 4 bits a pixel, a width of 32 takes 128 bits or 16
    // bytes and a width of 16 takes 8; the 1-bit mask row takes 4 bytes for either.
    const std::size_t colourRow = static_cast<std::size_t>((size * 4 + 31) / 32 * 4);
    const std::size_t maskRow = static_cast<std::size_t>((size + 31) / 32 * 4);
    // Header, palette of 16 four-byte colours, then the colour and mask rows. For size 32 that is
    // 40 + 64 + (16 + 4) * 32 = 744 bytes, for size 16 it is 296.
    std::vector<std::uint8_t> image(40 + 16 * 4 + (colourRow + maskRow) * size);
    // Writes little-endian byte by byte, as the format requires, whatever the byte order of the
    // machine.
    const auto put32 = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            image[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    };
    put32(0, 40);
    put32(4, static_cast<std::uint32_t>(size));
    // An icon image states twice its height, because the colour rows and the mask rows are counted
    // together.
    put32(8, static_cast<std::uint32_t>(size * 2));
    // The low bytes of two 16-bit fields, one plane and 4 bits per pixel; their high bytes are
    // already zero.
    image[12] = 1;
    image[14] = 4;
    image.resize(image.size() - shortBy);
    return image;
}

TEST_F(NullBackend, IconsAreMadeOnlyFromImagesThatHoldWhatTheirHeadersClaim) {
    const std::vector<std::uint8_t> big = IconImage(32);
    const std::vector<std::uint8_t> small = IconImage(16);
    // One byte short, 743 instead of the 744 its header calls for, so the smallest possible
    // shortfall must be noticed.
    const std::vector<std::uint8_t> cut = IconImage(32, 1);
    const std::vector<std::uint8_t> garbage(100, 0xAB);

    // The spans only view the vectors, which must stay alive and unchanged during the call. The
    // sizes read back below follow the order of this list.
    const std::span<const std::uint8_t> both[] = {big, small};
    afx::backend::Icon* icon = afx::backend::CreateIcon(both);
    ASSERT_NE(icon, nullptr);
    const std::vector<afx::backend::Size> sizes = null::ImageSizes(icon);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0].width, 32);
    EXPECT_EQ(sizes[1].height, 16);

    // With no usable image in the list there is no icon at all, and the same goes for an empty
    // list.
    const std::span<const std::uint8_t> bad[] = {cut, garbage};
    EXPECT_EQ(afx::backend::CreateIcon(bad), nullptr);
    EXPECT_EQ(afx::backend::CreateIcon({}), nullptr);
    EXPECT_EQ(afx::backend::IconSize(), 32);
}

TEST_F(NullBackend, TheEventLoopTakesTheUsersTurnsUntilQuitAndASessionCanBeMadeToFail) {
    int steps = 0;
    waits.turns.push_back([&] { ++steps; });
    waits.turns.push_back([&] {
        ++steps;
        // The value given here is what RunEventLoop returns, after the turn that called it has
        // finished.
        afx::backend::QuitEventLoop(5);
    });
    EXPECT_EQ(afx::backend::RunEventLoop(), 5);
    EXPECT_EQ(steps, 2);
    // The queue is empty now, so the user answers false. The loop then reports a failure and
    // returns -1 instead of waiting for ever.
    EXPECT_EQ(afx::backend::RunEventLoop(), -1);
    EXPECT_EQ(failures,
              std::vector<std::string>{"the event loop waits with nothing left for it to do"});

    std::string failure;
    // Applies to one StartSession only: the first call below fails with this text, and the next
    // one succeeds.
    null::FailNextSession("cannot open display :9");
    EXPECT_FALSE(afx::backend::StartSession("orvelin", failure));
    EXPECT_EQ(failure, "cannot open display :9");
    EXPECT_TRUE(afx::backend::StartSession("orvelin", failure));
    Window* left = Open();
    afx::backend::EndSession();
    // Ending the session with a window open is reported but does not free it, so the test still
    // frees the window itself. The last message is compared because the idle event loop has
    // already added one.
    EXPECT_EQ(failures.back(), "EndSession: 1 window(s) still exist");
    afx::backend::FreeWindow(left);
}

}  // namespace
