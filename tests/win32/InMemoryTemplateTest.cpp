/*
 * Checks, word by word, what InMemoryTemplate writes for a sample dialog in the extended form, the
 * plain form and without a font record. Each test walks the words with a Reader that moves on as
 * it reads, so the order of the expectations is the layout itself: one read too many or too few
 * shifts all that follow.
 */
#include "platform/win32/Win32InMemoryTemplate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vocabulary/WinTypes.h"
#include "platform/win32/Win32Utf16.h"

namespace {

using afx::win32::InMemoryTemplate;

// Reads the template back as the dialog manager does.
class Reader {
public:
    explicit Reader(const std::vector<std::uint16_t>& words) : m_words(words) {}
    // Past the end it returns 0xDEAD and stays put, rather than reading out of bounds.
    std::uint16_t Word() { return m_at < m_words.size() ? m_words[m_at++] : 0xDEAD; }
    std::uint32_t DoubleWord() {
        // The low word comes first: 0x0080 then 0x0001 gives 0x00010080. It has its own statement
        // because C++ leaves the evaluation order of the operands of | open.
        const std::uint32_t low = Word();
        return low | static_cast<std::uint32_t>(Word()) << 16;
    }
    std::u16string Text() {
        std::u16string text;
        for (std::uint16_t unit = Word(); unit != 0 && m_at <= m_words.size(); unit = Word()) {
            text += static_cast<char16_t>(unit);
        }
        return text;
    }
    void Align() {
        // An odd word index is off the 32-bit boundary: at 59 one zero word is skipped, at 24
        // nothing.
        if (m_at % 2 != 0) {
            EXPECT_EQ(Word(), 0) << "padding";
        }
    }
    std::size_t At() const { return m_at; }
    bool AtEnd() const { return m_at == m_words.size(); }

private:
    // Held by reference, so the vector must outlive the reader.
    const std::vector<std::uint16_t>& m_words;
    std::size_t m_at = 0;
};

// The items differ where the layout does: a text with a help identifier, a title given by ordinal
// 128, and an extended style with a negative x.
const DialogItemTemplate kItems[] = {
    {WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 10, 20, 50, 14, IDOK, kButtonClass,
     "确定", 0, 7},
    {WS_CHILD | WS_VISIBLE | SS_ICON, 0, 11, 17, 20, 20, IDC_STATIC, kStaticClass, "", 128, 0},
    {WS_CHILD | WS_VISIBLE | WS_BORDER, 0x200, -3, 4, 5, 6, 1001, kEditClass, "a", 0, 0},
};

DialogTemplate Template(bool extended) {
    return DialogTemplate{
        .extended = extended,
        .style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
        .exStyle = WS_EX_APPWINDOW,
        .x = 1,
        .y = 2,
        .cx = 235,
        .cy = 55,
        .caption = "关于",
        .pointSize = 9,
        .weight = 700,
        .italic = 1,
        .charset = 134,
        .typeface = "宋体",
        .helpId = 42,
        .items = kItems,
    };
}

void ExpectTitle(Reader& in, const DialogItemTemplate& item) {
    if (item.titleOrdinal != 0) {
        EXPECT_EQ(in.Word(), 0xFFFF);
        EXPECT_EQ(in.Word(), item.titleOrdinal);
    } else {
        EXPECT_EQ(in.Text(), afx::win32::Utf16FromUtf8(item.text));
    }
}

TEST(InMemoryTemplate, ExtendedFormHoldsEveryFieldInItsPlace) {
    const DialogTemplate dialog = Template(true);
    const std::vector<std::uint16_t> words = InMemoryTemplate(dialog);
    Reader in(words);
    EXPECT_EQ(in.Word(), 1);       // version
    EXPECT_EQ(in.Word(), 0xFFFF);  // the extended form's signature
    EXPECT_EQ(in.DoubleWord(), 42u);
    EXPECT_EQ(in.DoubleWord(), WS_EX_APPWINDOW);
    EXPECT_EQ(in.DoubleWord(), dialog.style);
    EXPECT_EQ(in.Word(), 3);
    EXPECT_EQ(static_cast<short>(in.Word()), 1);
    EXPECT_EQ(static_cast<short>(in.Word()), 2);
    EXPECT_EQ(in.Word(), 235);
    EXPECT_EQ(in.Word(), 55);
    EXPECT_EQ(in.Word(), 0);  // menu
    EXPECT_EQ(in.Word(), 0);  // class
    EXPECT_EQ(in.Text(), u"\u5173\u4E8E");
    EXPECT_EQ(in.Word(), 9);
    EXPECT_EQ(in.Word(), 700);
    EXPECT_EQ(in.Word(), 1 | 134 << 8);  // italic, then the character set
    EXPECT_EQ(in.Text(), u"\u5B8B\u4F53");
    for (const DialogItemTemplate& item : kItems) {
        // The header fills 24 words, so the first item needs no padding. The items start at 24, 42
        // and 60, the last after one padding word because the icon item ends at 59.
        in.Align();
        EXPECT_EQ(in.DoubleWord(), item.helpId);
        EXPECT_EQ(in.DoubleWord(), item.exStyle);
        EXPECT_EQ(in.DoubleWord(), item.style);
        // Stored as an unsigned word, an x of -3 is 0xFFFD and matches only after the cast.
        EXPECT_EQ(static_cast<short>(in.Word()), item.x);
        EXPECT_EQ(static_cast<short>(in.Word()), item.y);
        EXPECT_EQ(static_cast<short>(in.Word()), item.cx);
        EXPECT_EQ(static_cast<short>(in.Word()), item.cy);
        EXPECT_EQ(static_cast<int>(in.DoubleWord()), item.id);
        EXPECT_EQ(in.Word(), 0xFFFF);
        EXPECT_EQ(in.Word(), item.windowClass);
        ExpectTitle(in, item);
        EXPECT_EQ(in.Word(), 0);  // creation data
    }
    // No padding follows the last item: the walk ends at 77 words, an odd count.
    EXPECT_TRUE(in.AtEnd());
}

// The plain form: style before extended style, no help identifiers, a
// 16-bit control identifier, and a font record of size and face alone.
TEST(InMemoryTemplate, PlainFormAsAResourceCompilerWritesDialog) {
    const DialogTemplate dialog = Template(false);
    const std::vector<std::uint16_t> words = InMemoryTemplate(dialog);
    Reader in(words);
    EXPECT_EQ(in.DoubleWord(), dialog.style);
    EXPECT_EQ(in.DoubleWord(), WS_EX_APPWINDOW);
    EXPECT_EQ(in.Word(), 3);
    for (int i = 0; i < 4; ++i) {
        in.Word();
    }
    EXPECT_EQ(in.Word(), 0);
    EXPECT_EQ(in.Word(), 0);
    EXPECT_EQ(in.Text(), u"\u5173\u4E8E");
    EXPECT_EQ(in.Word(), 9);
    EXPECT_EQ(in.Text(), u"\u5B8B\u4F53");
    for (const DialogItemTemplate& item : kItems) {
        // Here the first item runs from 18 to 33, so the padding falls before the second, at 34.
        in.Align();
        EXPECT_EQ(in.DoubleWord(), item.style);
        EXPECT_EQ(in.DoubleWord(), item.exStyle);
        for (int i = 0; i < 4; ++i) {
            in.Word();
        }
        EXPECT_EQ(in.Word(), static_cast<std::uint16_t>(item.id));  // IDC_STATIC is 0xFFFF
        EXPECT_EQ(in.Word(), 0xFFFF);
        EXPECT_EQ(in.Word(), item.windowClass);
        ExpectTitle(in, item);
        EXPECT_EQ(in.Word(), 0);
    }
    EXPECT_TRUE(in.AtEnd());
}

// Without DS_SETFONT there is no font record at all: the items follow the
// caption, on the next 32-bit boundary.
TEST(InMemoryTemplate, NoFontRecordWithoutSetFont) {
    DialogTemplate dialog = Template(true);
    // The point size and typeface stay filled in, so the style bit alone must keep the record out.
    dialog.style &= ~DS_SETFONT;
    dialog.caption = "abc";  // the header ends on an odd word: padding follows
    const std::vector<std::uint16_t> words = InMemoryTemplate(dialog);
    Reader in(words);
    // Fifteen words precede the caption: version, signature, three double words, item count, four
    // coordinates, menu and class. "abc" and its zero bring the header to 19.
    for (int i = 0; i < 15; ++i) {
        in.Word();
    }
    EXPECT_EQ(in.Text(), u"abc");
    EXPECT_EQ(in.At() % 2, 1u);
    in.Align();
    EXPECT_EQ(in.DoubleWord(), kItems[0].helpId);
    EXPECT_EQ(in.DoubleWord(), kItems[0].exStyle);
    EXPECT_EQ(in.DoubleWord(), kItems[0].style);
}

}  // namespace
