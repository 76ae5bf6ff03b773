// The platform's policies as portable functions, without a window: what each
// dialog key does, which label names which edit box, what a static text
// shows, the message-box icons and the system menu's own entries. The same
// on every backend; the dialog tests show them through real windows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DialogKeys.h"
#include "platform/core/EditBoxLabels.h"
#include "platform/core/MessageBoxes.h"
#include "platform/core/SystemMenu.h"
#include "platform/null/NullBackend.h"
#include "platform/rules/MnemonicText.h"
#include "resources/Resource.h"

namespace {

using afx::KeyAction;
using afx::backend::DialogKey;
using Kind = KeyAction::Kind;

// Looks the main dialog up in the program's resources. The result is dereferenced at once, so the
// dialog has to be in that table. Callers get a const reference; tests that need another style or
// other items change a copy.
const DialogTemplate& MainTemplate() {
    return *AfxFindDialogTemplate(&g_programResources, IDD_ORVELIN_DIALOG);
}

// The action expected when a key acts as a command, by default as a click on the button id. The
// cast is needed because braces do not allow an int variable to narrow to UINT.
KeyAction Command(int id, UINT code = BN_CLICKED) {
    return {Kind::Command, static_cast<UINT>(id), code};
}

// One row of the table below: a key, the identifier of the focused control, and the action that
// ActionOfKey has to return for them.
struct KeyCase {
    DialogKey key;
    int focus;  // 0: no control has the focus
    KeyAction action;
};

// Every key with the focus on each kind of control of the main dialog: an
// edit box, the default push button, another push button, none. Enter
// depends on the button focused, the menu keys on whether a box is.
TEST(DialogKeys, EachKeyDoesTheSameWhereverTheFocusIsButEnterAndTheMenuKeys) {
    const KeyAction help = Command(ID_HELP, 0);
    const KeyAction close{Kind::SystemCommand, SC_CLOSE, 0};
    const KeyAction menu{Kind::SystemMenu, 0, 0};
    const KeyAction cancel = Command(IDCANCEL);
    const KeyCase cases[] = {
        {DialogKey::Help, IDC_VOLTAGE, help},
        {DialogKey::Help, IDC_CALCULATE, help},
        {DialogKey::Help, 0, help},
        {DialogKey::Close, IDC_TURNS, close},
        {DialogKey::Close, IDC_SHOW_HELP, close},
        {DialogKey::Close, 0, close},
        {DialogKey::SystemMenu, IDC_HEIGHT, menu},
        {DialogKey::SystemMenu, IDCANCEL, menu},
        {DialogKey::SystemMenu, 0, menu},
        // Shift+F10, the Menu key: the system menu, but in an edit box.
        {DialogKey::ContextMenu, IDC_VOLTAGE, {}},
        {DialogKey::ContextMenu, IDC_TURNS, {}},
        {DialogKey::ContextMenu, IDC_SHOW_HELP, menu},
        {DialogKey::ContextMenu, IDCANCEL, menu},
        {DialogKey::ContextMenu, IDC_STATIC, menu},
        {DialogKey::ContextMenu, 0, menu},
        {DialogKey::Escape, IDC_VOLTAGE, cancel},
        {DialogKey::Escape, IDC_CALCULATE, cancel},
        {DialogKey::Escape, 0, cancel},
        // Enter: the focused push button, else the default one.
        {DialogKey::Enter, IDC_VOLTAGE, Command(IDC_SHOW_HELP)},
        {DialogKey::Enter, IDC_TURNS, Command(IDC_SHOW_HELP)},
        {DialogKey::Enter, IDC_SHOW_HELP, Command(IDC_SHOW_HELP)},
        {DialogKey::Enter, IDC_CALCULATE, Command(IDC_CALCULATE)},
        {DialogKey::Enter, IDCANCEL, Command(IDCANCEL)},
        {DialogKey::Enter, 0, Command(IDC_SHOW_HELP)},
        // A static text is no button, whatever its identifier.
        {DialogKey::Enter, IDC_STATIC, Command(IDC_SHOW_HELP)},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(afx::ActionOfKey(MainTemplate(), c.key, c.focus), c.action)
            << "key " << static_cast<int>(c.key) << ", focus on " << c.focus;
    }
}

TEST(DialogKeys, WithoutSystemMenuAltF4DoesNothingAndWithoutDefaultButtonEnterIsOk) {
    // Changes a copy of the template, with its items in a vector of their own, because
    // MainTemplate hands out a const reference that the other tests read too.
    DialogTemplate plain = MainTemplate();
    plain.style &= ~WS_SYSMENU;
    std::vector<DialogItemTemplate> items(plain.items.begin(), plain.items.end());
    for (DialogItemTemplate& item : items) {
        if (item.windowClass == kButtonClass) {
            // The button type is a number in the low bits of the style and not a flag, so the old
            // type is masked out before the new one goes in. Afterwards no button is the default
            // one, which is what the Enter checks below need.
            item.style = (item.style & ~BS_TYPEMASK) | BS_PUSHBUTTON;
        }
    }
    plain.items = items;
    // A KeyAction without arguments stands for doing nothing.
    EXPECT_EQ(afx::ActionOfKey(plain, DialogKey::Close, IDC_VOLTAGE), KeyAction{});
    // With no default button to press, Enter in an edit box falls back to IDOK; the next check
    // shows that a focused push button still comes first.
    EXPECT_EQ(afx::ActionOfKey(plain, DialogKey::Enter, IDC_VOLTAGE), Command(IDOK));
    EXPECT_EQ(afx::ActionOfKey(plain, DialogKey::Enter, IDC_CALCULATE), Command(IDC_CALCULATE));
    // The system menu still opens: it is the window's, not the close box's.
    EXPECT_EQ(afx::ActionOfKey(plain, DialogKey::SystemMenu, 0),
              (KeyAction{Kind::SystemMenu, 0, 0}));
}

TEST(EditBoxLabels, EachBoxOfTheMainDialogIsNamedByTheLabelAboveIt) {
    const DialogTemplate& dialog = MainTemplate();
    std::vector<std::pair<int, std::string>> named;
    for (const afx::EditBoxLabel& pair : afx::EditBoxLabels(dialog)) {
        // EditBoxLabels returns positions in dialog.items, not identifiers, so both halves of a
        // pair are looked up there before they are compared.
        named.emplace_back(dialog.items[pair.edit].id, dialog.items[pair.label].text);
    }
    const std::vector<std::pair<int, std::string>> expected = {
        {IDC_VOLTAGE, "输入电压V"},         {IDC_FREQUENCY, "工作频率KHZ"},
        {IDC_FLUX_DENSITY, "磁通密度mT"},   {IDC_WAVE_FACTOR, "波形系数K"},
        {IDC_OUTER_DIAMETER, "磁环外径mm"}, {IDC_INNER_DIAMETER, "磁环内径mm"},
        {IDC_HEIGHT, "磁环高度mm"},         {IDC_TURNS, "匝数T"},
    };
    // Compares whole vectors: a missing pair, an extra one or another order fails, not just a
    // wrong label.
    EXPECT_EQ(named, expected);
}

TEST(EditBoxLabels, ALabelBelowBesideOrClearOfTheBoxNamesNothing) {
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE;
    // The edit box covers x 10 to 60 and y 40 to 54. Each other item misses in one respect: the
    // first text starts at y 60, under the box; the second at x 70, past its right edge; the third
    // runs from y 35 to 43, across its top edge; the last lies squarely above but is a button, not
    // a static text.
    const DialogItemTemplate items[] = {
        {kStyle, 0, 10, 40, 50, 14, 100, kEditClass, "", 0, 0},
        {kStyle, 0, 10, 60, 50, 8, IDC_STATIC, kStaticClass, "below", 0, 0},
        {kStyle, 0, 70, 30, 50, 8, IDC_STATIC, kStaticClass, "right of it", 0, 0},
        {kStyle, 0, 10, 35, 50, 8, IDC_STATIC, kStaticClass, "overlapping its top", 0, 0},
        {kStyle, 0, 10, 10, 50, 8, 101, kButtonClass, "a button above", 0, 0},
    };
    DialogTemplate dialog = MainTemplate();
    dialog.items = items;
    EXPECT_TRUE(afx::EditBoxLabels(dialog).empty());
}

TEST(StaticDisplayText, MnemonicMarksAreDroppedUnlessTheStyleSaysNoPrefix) {
    // A single & disappears and a pair leaves one, read from the left: in "&&&x" the first two
    // give &, the third marks the x, and "&x" remains. A lone & at the end is dropped as well.
    // With SS_NOPREFIX the text stays as it is.
    const struct {
        const char* text;
        DWORD style;
        const char* shown;
    } cases[] = {
        {"&File", SS_LEFT, "File"},
        {"Fish && Chips", SS_LEFT, "Fish & Chips"},
        {"&&&x", SS_LEFT, "&x"},
        {"end&", SS_LEFT, "end"},
        {"关于(&A)", SS_LEFT, "关于(A)"},
        {"&File && more", SS_LEFT | SS_NOPREFIX, "&File && more"},
        {"", SS_LEFT, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(afx::StaticDisplayText(c.text, c.style), c.shown) << c.text;
    }
}

TEST(MessageBoxes, TheTypeNamesTheIcon) {
    using afx::backend::MessageIcon;
    EXPECT_EQ(afx::MessageIconOf(MB_OK), MessageIcon::None);
    EXPECT_EQ(afx::MessageIconOf(MB_OK | 0x10), MessageIcon::Error);
    EXPECT_EQ(afx::MessageIconOf(MB_OK | 0x20), MessageIcon::Question);
    // In Win32 MB_ICONEXCLAMATION is 0x30, which contains the bits of both 0x10 and 0x20. The icon
    // therefore has to be compared as one field; testing bit by bit would take a warning for an
    // error or a question.
    EXPECT_EQ(afx::MessageIconOf(MB_OK | MB_ICONEXCLAMATION), MessageIcon::Warning);
    EXPECT_EQ(afx::MessageIconOf(MB_OK | 0x40), MessageIcon::Information);
}

TEST(SystemMenu, ThePlatformsEntriesAreMoveAndCloseAndTheProgramsFollow) {
    afx::MenuData menu = afx::StandardSystemMenu(nullptr);
    // The count marks where the platform's entries end; it is used below as the start of the
    // program's own. Entries added afterwards do not belong to it.
    ASSERT_EQ(menu.platformEntries, 2u);
    menu.items.push_back({MF_SEPARATOR, 0, {}});
    menu.items.push_back({MF_STRING, 0x10, "关于(&A)..."});
    const std::vector<afx::backend::MenuEntry> all = afx::MenuEntries(menu);
    // Fatal on purpose, as the checks below index up to all[3].
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].id, SC_MOVE);
    EXPECT_EQ(all[0].text, "移动(&M)");
    EXPECT_EQ(all[1].id, SC_CLOSE);
    // The tab divides the label from the shortcut shown beside it.
    EXPECT_EQ(all[1].text, "关闭(&C)\tAlt+F4");
    EXPECT_TRUE(all[2].separator);
    EXPECT_EQ(all[2].id, 0u);
    EXPECT_FALSE(all[3].separator);
    EXPECT_EQ(all[3].id, 0x10u);
    // The second argument is the number of entries to skip: with 2 the separator comes first and
    // the program's own entry second.
    const std::vector<afx::backend::MenuEntry> programs =
        afx::MenuEntries(menu, menu.platformEntries);
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_TRUE(programs[0].separator);
    EXPECT_EQ(programs[1].text, "关于(&A)...");
}

}  // namespace
