// Message maps and command routing without any window: the objects below
// have no handle, and messages reach them through SendMessage, WindowProc
// and OnCmdMsg alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Dialog.h"
#include "platform/core/WinApp.h"

namespace {

// The handlers in these maps append a short text to a `calls` list in their own object, and the
// tests compare whole lists, so a wrong order or an extra call fails as surely as a missing one.
// Plain windows and dialogs are built fresh for each test, while `g_app` is one global object that
// dialogs pass commands on to. Its list therefore has to be left empty by whichever test fills it,
// because the plain-window cases check that it is empty.
constexpr UINT EN_CHANGE = 0x0300;  // a notification other than a click
// No map below has a row for this message, so sending it shows what happens when the whole search
// fails.
constexpr UINT WM_USER = 0x0400;

using Calls = std::vector<std::string>;

// The `#` flag adds the 0x prefix, so WM_COMMAND (0x0111) becomes "0x111". The longest 32-bit
// result, "0xffffffff", takes 11 bytes with its terminator and fits the buffer.
std::string Hex(UINT value) {
    char text[16];
    std::snprintf(text, sizeof text, "%#x", value);
    return text;
}

// The application of this binary: a few rows that only a command passed on
// by a dialog can reach.
class CRoutingApp : public CWinApp {
public:
    // Lives as long as the program, unlike the lists of the windows: entries stay from one test to
    // the next until a test clears them.
    Calls calls;

    void OnHelpCommand() { calls.push_back("app help"); }
    void OnAppOnly() { calls.push_back("app 31"); }
    void OnDialogHasItToo() { calls.push_back("app 20"); }
    void OnLastBeforeSystem() { calls.push_back("app 0xefff"); }
    void OnFirstSystem() { calls.push_back("app 0xf000"); }
    void OnNotification() { calls.push_back("app notification"); }

    DECLARE_MESSAGE_MAP()
};

// The rows for 0xF000 and for EN_CHANGE from 30 exist so that the dialog tests prove something:
// when those commands do not arrive here, it is because the dialog kept them and not because the
// application had no row.
BEGIN_MESSAGE_MAP(CRoutingApp, CWinApp)
    ON_COMMAND(ID_HELP, &CRoutingApp::OnHelpCommand)
    ON_COMMAND(31, &CRoutingApp::OnAppOnly)
    ON_COMMAND(20, &CRoutingApp::OnDialogHasItToo)
    ON_COMMAND(0xEFFF, &CRoutingApp::OnLastBeforeSystem)
    ON_COMMAND(0xF000, &CRoutingApp::OnFirstSystem)
    AFX_MSG_ENTRY(WM_COMMAND, EN_CHANGE, 30, 30, AfxSig::vv, &CRoutingApp::OnNotification)
END_MESSAGE_MAP()

CRoutingApp g_app;

// A window object whose rows cover the ways a row can match: two rows for
// one command, a click, a notification code, a range of identifiers and a
// message without identifiers.
class CRoutingBase : public CWnd {
public:
    Calls calls;

    // Reached when no row takes the message. The answer 77 differs from the 0 that a handler
    // without a result gives, so a test can tell the two apart. The base version is not called, so
    // nothing further happens.
    LRESULT DefWindowProc(UINT message, WPARAM, LPARAM) override {
        calls.push_back("default " + Hex(message));
        return 77;
    }

protected:
    void OnTenFirst() { calls.push_back("ten first"); }
    void OnTenSecond() { calls.push_back("ten second"); }
    void OnBaseEleven() { calls.push_back("base eleven"); }
    void OnTwelveChanged() { calls.push_back("twelve changed"); }
    void OnRange() { calls.push_back("range"); }
    void OnPaint() { calls.push_back("base paint"); }

    DECLARE_MESSAGE_MAP()
};

// Rows are tried from the top and the first match ends the search, so the second row for 10 must
// not run. The range row takes both of its ends, 200 and 209.
BEGIN_MESSAGE_MAP(CRoutingBase, CWnd)
    ON_COMMAND(10, &CRoutingBase::OnTenFirst)
    ON_COMMAND(10, &CRoutingBase::OnTenSecond)
    ON_BN_CLICKED(11, &CRoutingBase::OnBaseEleven)
    AFX_MSG_ENTRY(WM_COMMAND, EN_CHANGE, 12, 12, AfxSig::vv, &CRoutingBase::OnTwelveChanged)
    AFX_MSG_ENTRY(WM_COMMAND, 0, 200, 209, AfxSig::vv, &CRoutingBase::OnRange)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// Takes command 11 itself, adds the two handler forms with arguments and a
// result, and has no row for WM_PAINT.
class CRoutingDerived : public CRoutingBase {
public:
    // An arbitrary non-null value that is only compared and never used as a cursor. It differs
    // from both 0 and 77, so it can only come from the handler's own return value.
    static inline const HCURSOR kCursor = reinterpret_cast<HCURSOR>(std::uintptr_t{0x5A5A0});

protected:
    void OnDerivedEleven() { calls.push_back("derived eleven"); }
    // Records both arguments, so a cut identifier or a lost sign in lParam would show in the text.
    // It does not call the base, which is why no "default" entry follows it.
    void OnSysCommand(UINT nID, LPARAM lParam) {
        calls.push_back("syscommand " + Hex(nID) + " " + std::to_string(lParam));
    }
    HCURSOR OnQueryDragIcon() {
        calls.push_back("drag icon");
        return kCursor;
    }

    DECLARE_MESSAGE_MAP()
};

// This map is searched before the base's. Its row for 11 hides the base's row, while 10, 12, the
// range and WM_PAINT are still found one level up.
BEGIN_MESSAGE_MAP(CRoutingDerived, CRoutingBase)
    ON_BN_CLICKED(11, &CRoutingDerived::OnDerivedEleven)
    ON_WM_SYSCOMMAND()
    ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

WPARAM Command(UINT id, UINT code = 0) {
    // Packs the identifier into the low word and the notification code into the high word, as
    // WM_COMMAND carries them: Command(12, EN_CHANGE) is 0x0300000C.
    return MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code));
}

struct RouteCase {
    const char* name;
    bool derived;  // which object the message is sent to
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    Calls expected;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name on failure in
    // place of the struct's raw bytes.
    friend void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }
};

class MessageRouting : public testing::TestWithParam<RouteCase> {};

TEST_P(MessageRouting, ReachesExactlyTheExpectedHandler) {
    const RouteCase& c = GetParam();
    CRoutingBase base;
    CRoutingDerived derived;
    // Both branches convert to a reference to the base, so nothing is copied or sliced. The
    // derived rows must therefore be found from the object's run-time class.
    CRoutingBase& target = c.derived ? derived : base;
    target.SendMessage(c.message, c.wParam, c.lParam);
    EXPECT_EQ(target.calls, c.expected);
    // Also depends on every earlier dialog test having emptied the global list.
    EXPECT_TRUE(g_app.calls.empty()) << "a plain window passes no command to the application";
}

// The identifiers 199, 200, 209 and 210 probe both sides of each end of the range. The name
// function's results become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, MessageRouting,
    testing::Values(
        RouteCase{"FirstOfTwoRowsWins", true, WM_COMMAND, Command(10), 0, {"ten first"}},
        RouteCase{"DerivedRowComesBeforeTheBaseRow",
                  true,
                  WM_COMMAND,
                  Command(11, BN_CLICKED),
                  0,
                  {"derived eleven"}},
        RouteCase{"BaseObjectKeepsItsOwnRow",
                  false,
                  WM_COMMAND,
                  Command(11, BN_CLICKED),
                  0,
                  {"base eleven"}},
        RouteCase{"BaseRowServesTheDerivedClass",
                  true,
                  WM_COMMAND,
                  Command(12, EN_CHANGE),
                  0,
                  {"twelve changed"}},
        RouteCase{"NotificationCodeMustMatch",
                  true,
                  WM_COMMAND,
                  Command(12, BN_CLICKED),
                  0,
                  {"default 0x111"}},
        RouteCase{"CommandRowTakesNoNotification",
                  true,
                  WM_COMMAND,
                  Command(10, EN_CHANGE),
                  0,
                  {"default 0x111"}},
        RouteCase{"BelowTheRange", true, WM_COMMAND, Command(199), 0, {"default 0x111"}},
        RouteCase{"FirstOfTheRange", true, WM_COMMAND, Command(200), 0, {"range"}},
        RouteCase{"LastOfTheRange", true, WM_COMMAND, Command(209), 0, {"range"}},
        RouteCase{"AboveTheRange", true, WM_COMMAND, Command(210), 0, {"default 0x111"}},
        RouteCase{"MessageWithoutRowInTheDerivedMap", true, WM_PAINT, 0, 0, {"base paint"}},
        // Outside WM_COMMAND the parameters play no part in the match.
        RouteCase{"OtherMessagesMatchOnTheMessageAlone",
                  true,
                  WM_PAINT,
                  Command(12, EN_CHANGE),
                  5,
                  {"base paint"}},
        RouteCase{"SystemCommandArgumentsArriveUnchanged",
                  true,
                  WM_SYSCOMMAND,
                  0xF061,
                  -12345,
                  {"syscommand 0xf061 -12345"}},
        RouteCase{"SystemCommandWithoutRow", false, WM_SYSCOMMAND, 0x10, 0, {"default 0x112"}},
        RouteCase{"MessageNoRowTakes", true, WM_USER, 1, 2, {"default 0x400"}}),
    [](const testing::TestParamInfo<RouteCase>& info) { return info.param.name; });

TEST(MessageRoutingResults, HandlerResultIsTheMessageResultAndDefaultsAnswerTheRest) {
    CRoutingDerived derived;
    EXPECT_EQ(derived.SendMessage(WM_QUERYDRAGICON),
              reinterpret_cast<LRESULT>(CRoutingDerived::kCursor));
    EXPECT_EQ(derived.SendMessage(WM_SYSCOMMAND, 0x10, 0), 0);  // a handler with no result
    EXPECT_EQ(derived.SendMessage(WM_USER), 77);                // DefWindowProc's answer
    // The three sends share one object, so this also checks their order.
    EXPECT_EQ(derived.calls, (Calls{"drag icon", "syscommand 0x10 0", "default 0x400"}));
}

TEST(MessageRoutingResults, OnCmdMsgReportsWhetherARowTookTheCommandAndNothingElse) {
    CRoutingDerived derived;
    EXPECT_TRUE(derived.OnCmdMsg(10, 0));
    EXPECT_TRUE(derived.OnCmdMsg(12, static_cast<int>(EN_CHANGE)));
    EXPECT_FALSE(derived.OnCmdMsg(13, 0));
    // The row for 12 asks for EN_CHANGE, so the same identifier that was taken above is refused
    // with code 0.
    EXPECT_FALSE(derived.OnCmdMsg(12, 0));
    // OnCmdMsg offers the command to the map only: no default handling.
    EXPECT_EQ(derived.calls, (Calls{"ten first", "twelve changed"}));
}

// DECLARE_MESSAGE_MAP writes no access specifier: the members declared after
// it keep the access of the part it stands in, and a map declared in a
// private part still chains to its base's and serves a derived class.
class CPublicMapPart : public CWnd {
public:
    // If the macro ended in an access specifier of its own, the function declared next could lose
    // its public access and the first static_assert below would fail.
    DECLARE_MESSAGE_MAP()
    void DeclaredAfterTheMap() {}
};

BEGIN_MESSAGE_MAP(CPublicMapPart, CWnd)
END_MESSAGE_MAP()

class CPrivateMapPart : public CWnd {
    // Stands in the class's default private part, yet the map of the derived class must still be
    // able to chain to this one.
    DECLARE_MESSAGE_MAP()
    void DeclaredAfterTheMap() {}

public:
    Calls calls;

protected:
    void OnForty() { calls.push_back("private part 40"); }
};

BEGIN_MESSAGE_MAP(CPrivateMapPart, CWnd)
    ON_COMMAND(40, &CPrivateMapPart::OnForty)
END_MESSAGE_MAP()

class CBelowPrivateMapPart : public CPrivateMapPart {
    // Private, though the map takes its address: the macros must expand the rows where the class's
    // private members are accessible.
    void OnFortyOne() { calls.push_back("below 41"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBelowPrivateMapPart, CPrivateMapPart)
    ON_COMMAND(41, &CBelowPrivateMapPart::OnFortyOne)
END_MESSAGE_MAP()

template <class T>
concept CallableAfterTheMap = requires(T& object) {
    // Access is checked as part of the requirement, from outside the class, so a private member
    // makes the concept false instead of stopping the build.
    object.DeclaredAfterTheMap();
};
static_assert(CallableAfterTheMap<CPublicMapPart>, "a public part stays public after the map");
static_assert(!CallableAfterTheMap<CPrivateMapPart>, "a private part stays private after the map");

TEST(MessageMapAccess, MapDeclaredInAPublicPartTakesNothingItHasNoRowFor) {
    CPublicMapPart publicPart;
    publicPart.DeclaredAfterTheMap();
    EXPECT_FALSE(publicPart.OnCmdMsg(40, 0));
}

TEST(MessageMapAccess, MapDeclaredInAPrivatePartChainsAndServesTheDerivedClass) {
    CBelowPrivateMapPart below;
    EXPECT_TRUE(below.OnCmdMsg(41, 0));
    EXPECT_TRUE(below.OnCmdMsg(40, 0));
    EXPECT_FALSE(below.OnCmdMsg(42, 0));
    EXPECT_EQ(below.calls, (Calls{"below 41", "private part 40"}));
    // Compares addresses: the link must lead to the base's very map, not to an equal one.
    EXPECT_EQ(afx::MessageMapOf<CBelowPrivateMapPart>()->pfnGetBaseMap(),
              afx::MessageMapOf<CPrivateMapPart>());
}

// A dialog without a window that records what reaches its overrides and its
// default handling, and handles system commands as the program's dialogs do:
// by passing them on to the base window.
class CRecordingDialog : public CDialog {
public:
    // The tests never open this dialog, so 4242 need not name an existing template.
    CRecordingDialog() : CDialog(4242) {}

    Calls calls;

    void OnOK() override { calls.push_back("OnOK"); }
    void OnCancel() override { calls.push_back("OnCancel"); }
    // Records before passing on, so messages raised inside the default handling are listed after
    // the one that caused them. The call to the base is needed: it turns the close command into
    // WM_CLOSE and that into OnCancel.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        calls.push_back("default " + Hex(message));
        return CDialog::DefWindowProc(message, wParam, lParam);
    }

protected:
    void OnOwnCommand() { calls.push_back("dialog 20"); }
    void OnSysCommand(UINT nID, LPARAM lParam) {
        calls.push_back("syscommand " + Hex(nID));
        // Leads on to DefWindowProc, which adds "default 0x112" right after the entry made here.
        CWnd::OnSysCommand(nID, lParam);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecordingDialog, CDialog)
    ON_COMMAND(20, &CRecordingDialog::OnOwnCommand)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

struct DialogCase {
    const char* name;
    UINT message;
    WPARAM wParam;
    // Both lists are compared in every case, so an empty one states that this object must not have
    // been touched.
    Calls dialog;
    Calls app;

    friend void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }
};

// Clearing before a case drops leftovers, and clearing after it keeps the plain-window tests valid
// in whatever order the tests run.
class DialogRouting : public testing::TestWithParam<DialogCase> {
protected:
    void SetUp() override { g_app.calls.clear(); }
    void TearDown() override { g_app.calls.clear(); }
};

TEST_P(DialogRouting, ReachesTheDialogTheApplicationOrNeither) {
    const DialogCase& c = GetParam();
    CRecordingDialog dialog;
    dialog.SendMessage(c.message, c.wParam, 0);
    EXPECT_EQ(dialog.calls, c.dialog);
    EXPECT_EQ(g_app.calls, c.app);
}

// 0xEFFF is the last identifier offered to the application and 0xF000 the first one kept back.
// Command 77 has no row in either object, so it ends in the dialog's default handling. In the case
// with low bits, SC_CLOSE | 0x3 is 0xF063: the handler sees the bits unchanged, and the default
// handling still treats the command as a close.
INSTANTIATE_TEST_SUITE_P(
    Commands, DialogRouting,
    testing::Values(
        // The base's rows name virtual handlers: the overrides are called.
        DialogCase{"OkReachesTheOverride", WM_COMMAND, Command(IDOK), {"OnOK"}, {}},
        DialogCase{"CancelReachesTheOverride", WM_COMMAND, Command(IDCANCEL), {"OnCancel"}, {}},
        DialogCase{"HelpGoesOnToTheApplication", WM_COMMAND, Command(ID_HELP), {}, {"app help"}},
        DialogCase{"CommandOnlyTheApplicationTakes", WM_COMMAND, Command(31), {}, {"app 31"}},
        DialogCase{"DialogRowComesFirst", WM_COMMAND, Command(20), {"dialog 20"}, {}},
        DialogCase{
            "LastIdentifierBelowTheSystemRange", WM_COMMAND, Command(0xEFFF), {}, {"app 0xefff"}},
        DialogCase{
            "SystemRangeStaysWithTheDialog", WM_COMMAND, Command(0xF000), {"default 0x111"}, {}},
        DialogCase{"NotificationsStayWithTheDialog",
                   WM_COMMAND,
                   Command(30, EN_CHANGE),
                   {"default 0x111"},
                   {}},
        DialogCase{"CommandNobodyTakes", WM_COMMAND, Command(77), {"default 0x111"}, {}},
        // The close command becomes WM_CLOSE, which a dialog turns into Cancel.
        DialogCase{"CloseCommandCancels",
                   WM_SYSCOMMAND,
                   SC_CLOSE,
                   {"syscommand 0xf060", "default 0x112", "default 0x10", "OnCancel"},
                   {}},
        DialogCase{"CloseCommandWithTheSystemsLowBits",
                   WM_SYSCOMMAND,
                   SC_CLOSE | 0x3,
                   {"syscommand 0xf063", "default 0x112", "default 0x10", "OnCancel"},
                   {}},
        DialogCase{"MoveCommandDoesNotCancel",
                   WM_SYSCOMMAND,
                   SC_MOVE,
                   {"syscommand 0xf010", "default 0x112"},
                   {}},
        DialogCase{"CloseMessageCancels", WM_CLOSE, 0, {"default 0x10", "OnCancel"}, {}}),
    [](const testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

TEST(DialogRoutingResults, OnCmdMsgIsTrueForWhatTheApplicationTook) {
    CRecordingDialog dialog;
    EXPECT_TRUE(dialog.OnCmdMsg(ID_HELP, 0));
    EXPECT_TRUE(dialog.OnCmdMsg(IDCANCEL, 0));
    // The application has rows for this command and for the next one, but the dialog does not
    // offer them, so the result is false.
    EXPECT_FALSE(dialog.OnCmdMsg(0xF000, 0));
    EXPECT_FALSE(dialog.OnCmdMsg(30, static_cast<int>(EN_CHANGE)));
    EXPECT_FALSE(dialog.OnCmdMsg(77, 0));
    EXPECT_EQ(g_app.calls, (Calls{"app help"}));
    // This test has no fixture to clear the list, so it does so itself. The checks above are
    // EXPECT, which do not leave the test early, so this line is still reached when one fails.
    g_app.calls.clear();
}

// The platform's own dialog, with no override: cancelling and closing a
// dialog that has no window ends nothing and touches nothing.
TEST(DialogRoutingResults, PlatformDialogWithoutWindowTakesCancelAndClose) {
    // Uses the platform class directly, so its own OnCancel runs with a null window handle instead
    // of a recording override.
    CDialog dialog(4242);
    EXPECT_TRUE(dialog.OnCmdMsg(IDCANCEL, 0));
    EXPECT_EQ(dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE), 0);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

}  // namespace
