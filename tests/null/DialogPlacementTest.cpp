// Where a dialog opens, decided by the portable core: centred where its
// initialisation left it where it was, over its owner or else in the work
// area, kept inside the work area; left where a window manager places
// windows. On the null backend, whose dialogs open at 0, 0.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/core/DialogPlacement.h"
#include "platform/null/NullBackend.h"
#include "platform/vocabulary/WinTypes.h"

namespace {

using afx::backend::ScreenRect;
using afx::backend::Window;
namespace backend = afx::backend;
namespace null = afx::null;

std::string Text(const ScreenRect& r) {
    std::ostringstream text;
    text << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
    return text.str();
}

struct CentringCase {
    const char* what;
    ScreenRect frame;
    bool hasOwner;
    ScreenRect owner;
    ScreenRect workArea;
    ScreenRect expected;
};

// The work area need not start at 0, 0 (a task bar at the top or left).
const CentringCase kCentringCases[] = {
    {"no owner: the middle of the work area",
     {0, 0, 480, 300},
     false,
     {},
     {0, 0, 1280, 984},
     {400, 342, 880, 642}},
    {"a work area below a task bar",
     {0, 0, 480, 300},
     false,
     {},
     {0, 40, 1280, 1024},
     {400, 382, 880, 682}},
    {"an odd leftover rounds towards the top left",
     {0, 0, 481, 301},
     false,
     {},
     {0, 0, 1280, 984},
     {399, 341, 880, 642}},
    {"over its owner",
     {0, 0, 350, 90},
     true,
     {400, 342, 880, 642},
     {0, 0, 1280, 984},
     {465, 447, 815, 537}},
    {"over an owner at the left edge: pushed back inside",
     {0, 0, 350, 90},
     true,
     {-200, 10, 100, 200},
     {0, 0, 1280, 984},
     {0, 60, 350, 150}},
    {"over an owner past the bottom right: pushed back inside",
     {0, 0, 350, 90},
     true,
     {1200, 950, 1500, 1100},
     {0, 0, 1280, 984},
     {930, 894, 1280, 984}},
    {"larger than the work area: its top left corner at the area's",
     {0, 0, 1400, 1000},
     false,
     {},
     {0, 0, 1280, 984},
     {0, 0, 1400, 1000}},
};

TEST(DialogPlacement, CentresOverTheOwnerOrInTheWorkAreaAndKeepsInsideIt) {
    for (const CentringCase& c : kCentringCases) {
        const ScreenRect got =
            afx::CentredFrame(c.frame, c.hasOwner ? &c.owner : nullptr, c.workArea);
        EXPECT_EQ(got, c.expected) << c.what << ": " << Text(got) << ", not " << Text(c.expected);
    }
}

}  // namespace

// The portable side that the null backend reports to: nothing is attached.
std::intptr_t afx::Deliver(backend::Window*, const backend::Event&) {
    return 0;
}
void afx::WindowGone(backend::Window*) {}

namespace {

constexpr DialogTemplate kMain{
    false, WS_POPUP | WS_CAPTION, 0, 0, 0, 120, 80, "Main", 9, 0, 0, 1, "宋体", 0, {}};
constexpr DialogTemplate kBox{
    false, WS_POPUP | WS_CAPTION, 0, 0, 0, 60, 30, "Box", 9, 0, 0, 1, "宋体", 0, {}};

class DialogPlacementOnNull : public testing::Test {
protected:
    void SetUp() override {
        null::Reset();
        null::SetFailureHandler([this](const std::string& what) { failures.push_back(what); });
        null::SetScreen(kArea, false);
    }
    void TearDown() override {
        EXPECT_EQ(failures, std::vector<std::string>());
        null::Reset();
        null::SetFailureHandler({});
    }
    // Opens a dialog and places it as after an initialisation that did not
    // move it.
    Window* OpenPlaced(const DialogTemplate& dialogTemplate, Window* owner) {
        Window* dialog = backend::OpenDialog(dialogTemplate, owner, 0);
        afx::PlaceUnlessPlaced(dialog, backend::WindowFrame(dialog));
        return dialog;
    }
    static constexpr ScreenRect kArea{0, 20, 1000, 820};
    std::vector<std::string> failures;
};

TEST_F(DialogPlacementOnNull, TheMainDialogInTheWorkAreaAndABoxOverItsOwner) {
    Window* main = OpenPlaced(kMain, nullptr);
    const ScreenRect mainFrame = backend::WindowFrame(main);
    EXPECT_EQ(mainFrame, afx::CentredFrame({0, 0, mainFrame.right - mainFrame.left,
                                            mainFrame.bottom - mainFrame.top},
                                           nullptr, kArea))
        << Text(mainFrame);
    EXPECT_NE(mainFrame.left, 0);

    Window* box = OpenPlaced(kBox, main);
    const ScreenRect boxFrame = backend::WindowFrame(box);
    EXPECT_EQ((boxFrame.left + boxFrame.right) / 2, (mainFrame.left + mainFrame.right) / 2);
    EXPECT_EQ((boxFrame.top + boxFrame.bottom) / 2, (mainFrame.top + mainFrame.bottom) / 2);
    backend::FreeWindow(box);

    // Over a minimized owner there is nothing to centre on: the work area.
    null::SetMinimized(main, true);
    Window* second = OpenPlaced(kBox, main);
    const ScreenRect secondFrame = backend::WindowFrame(second);
    EXPECT_EQ((secondFrame.left + secondFrame.right) / 2, (kArea.left + kArea.right) / 2);
    backend::FreeWindow(second);
    backend::FreeWindow(main);
}

TEST_F(DialogPlacementOnNull, ADialogThatPlacedItselfOrAWindowManagerPlacesStaysWhereItIs) {
    Window* moved = backend::OpenDialog(kMain, nullptr, 0);
    const ScreenRect before = backend::WindowFrame(moved);
    backend::MoveWindowTo(moved, {7, 9});  // as its initialisation would
    afx::PlaceUnlessPlaced(moved, before);
    EXPECT_EQ(backend::WindowFrame(moved).left, 7);
    EXPECT_EQ(backend::WindowFrame(moved).top, 9);
    backend::FreeWindow(moved);

    null::SetScreen(kArea, true);
    Window* managed = OpenPlaced(kMain, nullptr);
    EXPECT_EQ(backend::WindowFrame(managed).left, 0);
    EXPECT_EQ(backend::WindowFrame(managed).top, 0);
    backend::FreeWindow(managed);
}

}  // namespace
