// What an edit box does with text coming in, and what its context menu
// offers, as portable rules: no window is opened.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rules/EditBoxKeys.h"
#include "platform/rules/EditBoxLength.h"
#include "platform/rules/EditBoxWord.h"
#include "platform/rules/EditMenu.h"
#include "platform/rules/SingleLineText.h"

namespace {

using afx::EditBoxState;
using afx::EditCommand;
using afx::EditKey;
using afx::EditKeyAction;

// kept is the part of text before its first CR or LF, the break itself left out.
struct CutCase {
    std::string_view text;
    std::string_view kept;
};

TEST(FirstLine, KeepsWhatStandsBeforeTheFirstLineBreak) {
    // The last row carries a NUL, which must not end the line. Its views need explicit lengths,
    // since one made from a bare literal stops at the first NUL: 6 counts 3, 1, NUL, 0, LF and 5,
    // and 4 is what stands before the LF. The literals are split after \0 because a 0 right behind
    // it would be read as part of the same octal escape.
    const CutCase cases[] = {
        {"", ""},
        {"310", "310"},
        {"310\n", "310"},
        {"310\r\n", "310"},
        {"310\r", "310"},
        {"310\n50", "310"},
        {"310\r\n50\r\n", "310"},
        {"310\n\r50", "310"},
        {"\n310", ""},
        {"\r\n", ""},
        {"3 1\t0\n", "3 1\t0"},
        {"三一〇\n五〇", "三一〇"},
        {std::string_view("31\0"
                          "0\n5",
                          6),
         std::string_view("31\0"
                          "0",
                          4)},
    };
    for (const CutCase& c : cases) {
        EXPECT_EQ(afx::FirstLine(c.text), c.kept) << c.text;
        // The same cut in UTF-16 and in wide characters, for the backends
        // that hold text so.
        const std::u16string text16(c.text.begin(), c.text.end());
        // This widens byte by byte and does not decode UTF-8, so a Chinese digit becomes three
        // units. That is enough here, as text and kept are widened alike and the breaks are single
        // ASCII bytes.
        const std::u16string kept16(c.kept.begin(), c.kept.end());
        EXPECT_EQ(afx::FirstLine(std::u16string_view(text16)), kept16) << c.text;
        const std::wstring wide(c.text.begin(), c.text.end());
        const std::wstring keptWide(c.kept.begin(), c.kept.end());
        EXPECT_EQ(afx::FirstLine(std::wstring_view(wide)), keptWide) << c.text;
    }
}

TEST(FirstLine, CutsNoCharacterOfAnotherScriptInUtf16) {
    // U+010A and U+0D0A hold the units 0x0A and 0x0D only in their bytes,
    // not as code units of their own.
    const std::u16string text = u"\u010A\u0D0A\U0001F600\n";
    EXPECT_EQ(afx::FirstLine(std::u16string_view(text)), u"\u010A\u0D0A\U0001F600");
}

// A text coming in goes in whole or not at all: at the limit exactly it goes
// in, one unit past it nothing does, whatever the selection gives back.
TEST(EditBoxLength, ATextGoesInWholeOnlyWhereTheBoxThenKeepsToTheLimit) {
    constexpr std::size_t kLimit = afx::kEditBoxLimit;
    struct Case {
        std::size_t length, selected, incoming;
        bool fits;
    };
    // The length afterwards, length - selected + incoming, may reach the larger of kLimit and the
    // present length. With kLimit + 50 units and 10 selected, 10 coming in leave the length as it
    // was and fit, while 11 would make it one longer and do not.
    const Case cases[] = {
        {0, 0, 3, true},
        {0, 0, kLimit, true},
        {0, 0, kLimit + 1, false},
        {0, 0, 1000000, false},
        {10, 0, kLimit - 10, true},
        {10, 0, kLimit - 9, false},
        {kLimit, 0, 0, true},
        {kLimit, 0, 1, false},
        {kLimit, 5, 5, true},  // the selection makes room
        {kLimit, 5, 6, false},
        {kLimit, kLimit, kLimit, true},
        {kLimit + 50, 10, 10, true},  // the program's longer text: no longer for it
        {kLimit + 50, 10, 11, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(afx::FitsInEditBox(c.length, c.selected, c.incoming), c.fits)
            << c.length << " with " << c.selected << " selected, " << c.incoming << " coming in";
    }
}

TEST(EditBoxLength, CountsUtf16UnitsOfUtf8) {
    EXPECT_EQ(afx::Utf16Length(""), 0u);
    EXPECT_EQ(afx::Utf16Length("310"), 3u);
    // Holds only where narrow literals are encoded as UTF-8: the three characters are then 2 + 3 +
    // 3 = 8 bytes but 3 units.
    EXPECT_EQ(afx::Utf16Length("\u00E9\u3002\uFF10"), 3u);  // two and three bytes: one unit each
    EXPECT_EQ(afx::Utf16Length("1\U0001F600"), 3u);         // four bytes: a surrogate pair
}

// Flattens the menu to one string per entry, with "-" for a separator, so that a single comparison
// checks texts, order and grouping.
std::vector<std::string> Layout() {
    std::vector<std::string> layout;
    for (const afx::EditMenuEntry& entry : afx::EditMenuEntries()) {
        layout.push_back(entry.separator ? "-" : entry.text);
    }
    return layout;
}

TEST(EditMenu, HasTheEntriesInOrder) {
    EXPECT_EQ(Layout(),
              (std::vector<std::string>{"撤消(&U)", "重做(&R)", "-", "剪切(&T)", "复制(&C)",
                                        "粘贴(&P)", "删除(&D)", "-", "全选(&A)"}));
}

// Asks IsEnabled about each command in menu order, so the expected lists must be in that order
// too. Separators are skipped, having no command to ask about.
std::vector<EditCommand> Enabled(const EditBoxState& state) {
    std::vector<EditCommand> enabled;
    for (const afx::EditMenuEntry& entry : afx::EditMenuEntries()) {
        if (!entry.separator && afx::IsEnabled(entry.command, state)) {
            enabled.push_back(entry.command);
        }
    }
    return enabled;
}

// A state names just the fields that matter to its row, the others keeping their defaults; the
// "empty" row checks that those defaults enable nothing. Designated fields must follow the order
// in which EditBoxState declares them.
struct EnablingCase {
    const char* name;
    EditBoxState state;
    std::vector<EditCommand> enabled;
};

TEST(EditMenu, EnablesEachEntryWhenItCanDoSomething) {
    using enum EditCommand;
    // Select All goes off once everything is selected, having nothing left to do. The read-only
    // row offers undo, redo, a selection and clipboard text all at once, and still only Copy and
    // Select All remain, as they change no text.
    const EnablingCase cases[] = {
        {"empty", {}, {}},
        {"clipboard", {.clipboardHasText = true}, {Paste}},
        {"text", {.hasText = true}, {SelectAll}},
        {"part selected", {.hasText = true, .hasSelection = true}, {Cut, Copy, Delete, SelectAll}},
        {"all selected",
         {.hasText = true, .hasSelection = true, .allSelected = true},
         {Cut, Copy, Delete}},
        {"edited", {.canUndo = true, .hasText = true}, {Undo, SelectAll}},
        {"undone", {.canRedo = true}, {Redo}},
        {"read-only",
         {.readOnly = true,
          .canUndo = true,
          .canRedo = true,
          .hasText = true,
          .hasSelection = true,
          .clipboardHasText = true},
         {Copy, SelectAll}},
    };
    for (const EnablingCase& c : cases) {
        EXPECT_EQ(Enabled(c.state), c.enabled) << c.name;
    }
}

// The three flags of press are Shift, Ctrl and Alt, in that order: Ctrl+Z is {Z, false, true,
// false}.
struct KeyCase {
    const char* name;
    afx::EditKeyPress press;
    EditKeyAction action;
};

// The using enum stays inside each test because EditCommand and EditKeyAction both have Undo and
// Redo, which would clash in a shared scope.
TEST(EditBoxKeys, ArePlatformKeysOrTheBoxsOwn) {
    using enum EditKeyAction;
    // Modifiers must match exactly: Ctrl+Z is Undo, but Ctrl+Shift+Z stays with the box. Alt is
    // the exception, swallowing every listed combination except plain Alt+Backspace. The menu key
    // accepts Shift but not Ctrl.
    const KeyCase cases[] = {
        {"Ctrl+Z", {EditKey::Z, false, true, false}, Undo},
        {"Alt+Backspace", {EditKey::Backspace, false, false, true}, Undo},
        {"Ctrl+Y", {EditKey::Y, false, true, false}, Redo},
        {"Shift+F10", {EditKey::F10, true, false, false}, ContextMenu},
        {"Menu", {EditKey::Menu, false, false, false}, ContextMenu},
        {"Shift+Menu", {EditKey::Menu, true, false, false}, ContextMenu},
        // With Alt, nothing is typed and nothing edited.
        {"Alt+A", {EditKey::Other, false, false, true}, Nothing},
        {"Alt+Shift+A", {EditKey::Other, true, false, true}, Nothing},
        {"Alt+Z", {EditKey::Z, false, false, true}, Nothing},
        {"Alt+Y", {EditKey::Y, false, false, true}, Nothing},
        {"Ctrl+Alt+Z", {EditKey::Z, false, true, true}, Nothing},
        {"Alt+Shift+Backspace", {EditKey::Backspace, true, false, true}, Nothing},
        {"Alt+F10", {EditKey::F10, false, false, true}, Nothing},
        {"Alt+Menu", {EditKey::Menu, false, false, true}, Nothing},
        // The rest is the box's own: typing, its other shortcuts, and the
        // same keys with other modifiers.
        {"A", {EditKey::Other, false, false, false}, Own},
        {"Z", {EditKey::Z, false, false, false}, Own},
        {"Shift+Y", {EditKey::Y, true, false, false}, Own},
        {"Ctrl+Shift+Z", {EditKey::Z, true, true, false}, Own},
        {"Ctrl+Shift+Y", {EditKey::Y, true, true, false}, Own},
        {"Backspace", {EditKey::Backspace, false, false, false}, Own},
        {"Ctrl+Backspace", {EditKey::Backspace, false, true, false}, Own},
        {"F10", {EditKey::F10, false, false, false}, Own},
        {"Ctrl+F10", {EditKey::F10, false, true, false}, Own},
        {"Ctrl+Menu", {EditKey::Menu, false, true, false}, Own},
        {"Ctrl+A", {EditKey::Other, false, true, false}, Own},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(afx::ActionOfEditKey(c.press), c.action) << c.name;
    }
}

// position is a cursor place between units, from 0 to the length, and word is a half-open range in
// UTF-16 units: {2, 5} covers units 2, 3 and 4.
struct WordCase {
    std::u16string_view text;
    std::size_t position;
    afx::TextRange word;
};

TEST(EditBoxWord, IsTheWholeNumberBrokenOnlyAtBlanks) {
    // In "  310  " the blanks are units 0-1 and 5-6. Cursor 5 touches the number's end and gives
    // {2, 5}; cursor 6 has blanks on both sides and gives {5, 7}; cursor 9 lies past the length of
    // 7 and is treated as the end. Between "12" and "34", a tab or the ideographic space U+3000
    // breaks the word, but the no-break space U+00A0 does not, so {0, 5} spans the whole text.
    const WordCase cases[] = {
        {u"", 0, {0, 0}},
        {u"77.5", 0, {0, 4}},
        {u"77.5", 2, {0, 4}},
        {u"77.5", 3, {0, 4}},
        {u"77.5", 4, {0, 4}},
        {u"-1.25e-3", 5, {0, 8}},
        {u"７７。５", 2, {0, 4}},
        {u"1,5;x/y", 3, {0, 7}},
        {u"nan", 1, {0, 3}},
        {u"  310  ", 3, {2, 5}},
        // A cursor just after a word belongs to it; one amid blanks, to them.
        {u"  310  ", 5, {2, 5}},
        {u"  310  ", 6, {5, 7}},
        {u"  310  ", 0, {0, 2}},
        {u"  310  ", 9, {5, 7}},
        {u"12 34", 3, {3, 5}},
        {u"12\t34", 2, {0, 2}},
        {u"12\u300034", 4, {3, 5}},
        {u"12\u00a034", 1, {0, 5}},
    };
    for (const WordCase& c : cases) {
        // The message narrows each unit to a char, so rows with characters beyond ASCII print
        // garbled; the comparison itself uses the UTF-16 text.
        EXPECT_EQ(afx::WordAt(c.text, c.position), c.word)
            << std::string(c.text.begin(), c.text.end()) << " at " << c.position;
    }
}

}  // namespace
