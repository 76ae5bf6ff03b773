// The UTF-8 decoder that every reader of the platform's texts shares.

#include "platform/helpers/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using afx::DecodeUtf8;

struct Sequence {
    const char* name;
    std::string bytes;
    std::size_t length;  // 0: not a character
    char32_t character;
    bool cutByTheEnd = false;  // continuation bytes after it would complete it
};

// The first and last value of each length, both sides of the surrogates and
// the end of Unicode; then each way a sequence is not well formed, next to
// the well-formed sequence it comes closest to.
const Sequence kSequences[] = {
    {"nul", std::string(1, '\0'), 1, 0},
    {"last of one byte", "\x7F", 1, 0x7F},
    {"first of two bytes", "\xC2\x80", 2, 0x80},
    {"last of two bytes", "\xDF\xBF", 2, 0x7FF},
    {"first of three bytes", "\xE0\xA0\x80", 3, 0x800},
    {"before the surrogates", "\xED\x9F\xBF", 3, 0xD7FF},
    {"after the surrogates", "\xEE\x80\x80", 3, 0xE000},
    {"ideographic full stop", "\xE3\x80\x82", 3, 0x3002},
    {"last of three bytes", "\xEF\xBF\xBF", 3, 0xFFFF},
    {"first of four bytes", "\xF0\x90\x80\x80", 4, 0x10000},
    {"last code point", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},

    {"lone continuation", "\x80", 0, 0},
    {"last continuation", "\xBF", 0, 0},
    {"overlong nul", "\xC0\x80", 0, 0},
    {"overlong in two bytes", "\xC1\xBF", 0, 0},
    {"overlong in three bytes", "\xE0\x9F\xBF", 0, 0},
    {"overlong in four bytes", "\xF0\x8F\xBF\xBF", 0, 0},
    {"first surrogate", "\xED\xA0\x80", 0, 0},
    {"last surrogate", "\xED\xBF\xBF", 0, 0},
    {"past the last code point", "\xF4\x90\x80\x80", 0, 0},
    {"largest four-byte form", "\xF7\xBF\xBF\xBF", 0, 0},
    {"five-byte lead", "\xF8\x88\x80\x80\x80", 0, 0},
    {"six-byte lead", "\xFC\x84\x80\x80\x80\x80", 0, 0},
    {"byte FE", "\xFE", 0, 0},
    {"byte FF", "\xFF", 0, 0},
    {"two bytes cut at the end", "\xC3", 0, 0, true},
    {"three bytes cut at the end", "\xE5\xAE", 0, 0, true},
    {"four bytes cut at the end", "\xF0\x9F\x98", 0, 0, true},
    {"three bytes interrupted by ASCII", "\xE5\x41\xAE", 0, 0},
    {"four bytes interrupted by a lead", "\xF0\x9F\xC3\xA9", 0, 0},
    {"two leads", "\xC3\xC3", 0, 0},
};

// Each sequence alone, after a character (so that the end of the text lies
// as many bytes further from the start), and followed by continuation
// bytes, in the text or in memory just past its end. The decoder reads no
// byte past the length that the first byte announces, nor past the end.
TEST(DecodeUtf8, EachSequenceWhereverItStandsAndWhateverFollowsIt) {
    const std::string character = "\xE5\xAE\x8B";
    const std::string continuations = "\x80\xBF\x80";
    for (const Sequence& s : kSequences) {
        SCOPED_TRACE(s.name);
        struct Place {
            std::string bytes;
            std::size_t at;
            std::size_t textSize;  // the rest of the bytes lie past the text's end
        };
        const std::string followed = s.bytes + continuations;
        std::vector<Place> places = {
            {s.bytes, 0, s.bytes.size()},
            {character + s.bytes, character.size(), character.size() + s.bytes.size()},
            {followed, 0, s.bytes.size()},
        };
        if (!s.cutByTheEnd) {
            places.push_back({followed, 0, followed.size()});
        }
        for (const Place& place : places) {
            const std::string_view text(place.bytes.data(), place.textSize);
            char32_t c = 0xFFFFFFFF;
            EXPECT_EQ(DecodeUtf8(text, place.at, c), s.length)
                << "at " << place.at << " of " << text.size() << " bytes";
            if (s.length != 0) {
                EXPECT_EQ(c, s.character);
            }
        }
    }
}

// An encoder of our own, for the round trip below.
std::string Encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

TEST(DecodeUtf8, EveryCharacterDecodesToItselfAndEverySurrogateIsRefused) {
    int wrong = 0;
    for (char32_t c = 0; c <= 0x10FFFF && wrong < 10; ++c) {
        const std::string bytes = Encode(c);
        char32_t decoded = 0;
        const std::size_t length = DecodeUtf8(bytes, 0, decoded);
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        const bool right = surrogate ? length == 0 : length == bytes.size() && decoded == c;
        if (!right) {
            ++wrong;
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c) << ": length "
                          << length;
        }
    }
}

}  // namespace
