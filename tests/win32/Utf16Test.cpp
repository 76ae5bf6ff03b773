#include "platform/win32/Win32Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using afx::win32::Utf16FromUtf8;
using afx::win32::Utf8FromUtf16;

struct Conversion {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// Every width of UTF-8 sequence, the program's own Chinese, and a character
// past the basic plane (a surrogate pair).
TEST(Utf16, WellFormedTextsConvertBothWays) {
    const Conversion cases[] = {
        {"empty", "", u""},
        {"ascii", "Orvelin 1.0", u"Orvelin 1.0"},
        {"two bytes",
         "\xC2\xB0"
         "C",
         u"\u00B0C"},
        {"chinese", "宋体 取消", u"\u5B8B\u4F53 \u53D6\u6D88"},
        {"four bytes", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"last code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"embedded nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16);
        EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8);
    }
}

// What no well-formed text holds turns into U+FFFD instead of being dropped
// or passed through: a box never shows bytes the program did not mean.
TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
    const Conversion fromUtf8[] = {
        {"lone continuation",
         "a\x80"
         "b",
         u"a\uFFFDb"},
        {"cut sequence at end", "a\xE5\xAE", u"a\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"past unicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead",
         "\xFF"
         "x",
         u"\uFFFDx"},
    };
    for (const Conversion& c : fromUtf8) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16);
    }
    const Conversion fromUtf16[] = {
        {"lone high surrogate",
         "a\xEF\xBF\xBD"
         "b",
         u"a\xD800"
         "b"},
        {"lone low surrogate", "\xEF\xBF\xBD", u"\xDC00"},
        {"high surrogate at end", "x\xEF\xBF\xBD", u"x\xD83D"},
    };
    for (const Conversion& c : fromUtf16) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8);
    }
}

}  // namespace
