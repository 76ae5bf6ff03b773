// Reading and writing the edit boxes' numbers: tables of texts and values,
// round trips and locale independence. The comparisons with MPFR are in
// NumberTextMpfrTest.cpp, which needs MPFR and so is not built everywhere.

#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/FloatConversion.h"
#include "tests/platform/NumberTextTestSupport.h"

namespace {

using namespace number_text_test;

// -----------------------------------------------------------------------------
// Reading

TEST(ParseFloatTest, ReadsPlainSignedAndBlankSurroundedNumbers) {
    // The expected values are bit patterns, because a float comparison would take -0 and 0 as
    // equal. A minus before a zero must set the sign bit, even in "-0.0e5". As a worked pattern,
    // 77.5 is 1.2109375 * 2^6, which gives the biased exponent 133 and the bits 0x429b0000.
    ExpectReads({
        {"0", 0x00000000},
        {"-0", 0x80000000},
        {"+0", 0x00000000},
        {"-0.0e5", 0x80000000},
        {"0.000", 0x00000000},
        {"00000", 0x00000000},
        {"77.5", 0x429b0000},
        {"310", 0x439b0000},
        {"000123.4500", 0x42f6e666},
        {"0.1", 0x3dcccccd},
        {".5", 0x3f000000},
        {"5.", 0x40a00000},
        {"5.25", 0x40a80000},
        {"+5.25", 0x40a80000},
        {"-5.25", 0xc0a80000},
        {"-.5", 0xbf000000},
        {"+5.", 0x40a00000},
        {" 1.5", 0x3fc00000},
        {"1.5 ", 0x3fc00000},
        {"\t-1.5\t", 0xbfc00000},
        {"  \t 1.5 \t  ", 0x3fc00000},
        {"\u3000"
         "1.5"
         "\u3000",
         0x3fc00000},
        {"\u3000 \t-1.5", 0xbfc00000},
        {"5. ", 0x40a00000},
    });
}

// Digits on one side of the point are enough before an exponent too, as in "5.e3" and ".5e1", and
// leading zeros in the exponent do not count. "1e-40" lies below the smallest normal float and
// lands on the subnormal 0x116c2, which is 71362 steps of 2^-149.
TEST(ParseFloatTest, ReadsExponentForms) {
    ExpectReads({
        {"1e3", 0x447a0000},
        {"1E3", 0x447a0000},
        {"1e+3", 0x447a0000},
        {"1e-3", 0x3a83126f},
        {"1E-3", 0x3a83126f},
        {"1e0003", 0x447a0000},
        {"2.5e-0", 0x40200000},
        {"5.e3", 0x459c4000},
        {".5e1", 0x40a00000},
        {"-.5E+1", 0xc0a00000},
        {"1e3 ", 0x447a0000},
        {"1e38", 0x7e967699},
        {"1e-40", 0x000116c2},
    });
}

// Each character may be full-width or ASCII on its own, so mixed texts such as "7７.５e＋0" read like
// plain ones. The ten-digit case also rounds: floats near 123456789 are 8 apart, and 123456792 is
// nearer than 123456784.
TEST(ParseFloatTest, ReadsFullWidthFormsAsTheirAsciiTwins) {
    ExpectReads({
        {"７７．５", 0x429b0000},
        {"０１２３４５６７８９", 0x4ceb79a3},
        {"－５．２５", 0xc0a80000},
        {"＋５．２５", 0x40a80000},
        {"１ｅ３", 0x447a0000},
        {"１Ｅ－３", 0x3a83126f},
        {"１ｅ＋３", 0x447a0000},
        {"．５", 0x3f000000},
        {"５．", 0x40a00000},
        {"\u3000７７．５\u3000", 0x429b0000},
        {"7７.５e＋0", 0x429b0000},
        {"-７7．5", 0xc29b0000},
        {"1ｅ-3", 0x3a83126f},
        // The ideographic full stop that Chinese punctuation types for the
        // point, with the rest typed full-width or not.
        {"４。０", 0x40800000},
        {"７７。５", 0x429b0000},
        {"77。5", 0x429b0000},
        {"－２。５ｅ＋１", 0xc1c80000},
        {"。５", 0x3f000000},
        {"５。", 0x40a00000},
        {"\u3000４。４４\u3000", 0x408e147b},
    });
}

TEST(ParseFloatTest, ReadsInfinityAndNanInAnyCaseWithSign) {
    const std::uint32_t kInf = 0x7f800000;
    // Infinity has one pattern for each sign, so these cases can compare the full bits, with the
    // minus as the top bit over kInf.
    for (const ReadCase& c : std::vector<ReadCase>{
             {"inf", kInf},
             {"INF", kInf},
             {"Inf", kInf},
             {"infinity", kInf},
             {"INFINITY", kInf},
             {"InFiNiTy", kInf},
             {"+inf", kInf},
             {"-inf", 0x80000000 | kInf},
             {"-Infinity", 0x80000000 | kInf},
             {" inf\t", kInf},
             {"\u3000-INF\u3000", 0x80000000 | kInf},
         }) {
        EXPECT_EQ(Read(c.text), Describe(c.bits)) << Printable(c.text);
    }
    // Here the bits column holds only the expected sign bit, not a full pattern. The loop asks for
    // some NaN with that sign and leaves the payload open.
    for (const ReadCase& c : std::vector<ReadCase>{
             {"nan", 0},
             {"NaN", 0},
             {"NAN", 0},
             {"nAn", 0},
             {"+nan", 0},
             {"-nan", 0x80000000},
             {"-NaN", 0x80000000},
             {"  nan  ", 0},
         }) {
        float value = 0;
        // A refusal ends the test here, since the checks below would otherwise judge a value that
        // no reading had set.
        ASSERT_TRUE(afx::ParseFloat(c.text, value)) << Printable(c.text);
        EXPECT_TRUE(std::isnan(value)) << Printable(c.text) << " read " << Describe(Bits(value));
        EXPECT_EQ(Bits(value) & 0x80000000, c.bits) << Printable(c.text);
    }
}

TEST(ParseFloatTest, RoundsHalfwayCasesToEven) {
    // 1 + 3 * 2^-24 lies halfway between the first and the second float
    // above 1.
    const std::string halfAbove1 = kHalfAbove1;
    // A tie goes to the pattern whose last bit is 0. Floats from 2^24 on are 2 apart, so 16777217
    // ties between 0x4b800000 and 0x4b800001 and goes down, while 16777219 ties between 0x4b800001
    // and 0x4b800002 and goes up. One nonzero digit after a thousand zeros still breaks a tie, so
    // no digit may be dropped unseen. In the last two cases the exponent cancels the zeros: 15 *
    // 10^-1002 * 10^1001 is 1.5.
    ExpectReads({
        {halfAbove1, 0x3f800000},
        {halfAbove1 + "000000001", 0x3f800001},
        {halfAbove1 + Repeat("0", 1000) + "1", 0x3f800001},
        {halfAbove1 + Repeat("0", 1000), 0x3f800000},
        {"1.0000000596046447753906249" + Repeat("9", 1000), 0x3f800000},
        // Nearest double is exactly the midpoint: reading via a double
        // would round this down to 1.
        {"1.00000005960464477539062500000001", 0x3f800001},
        {"1.000000178813934326171875", 0x3f800002},
        {"1.000000178813934326171874999", 0x3f800001},
        {"16777217", 0x4b800000},
        {"16777219", 0x4b800002},
        {"16777217.000000000000000000001", 0x4b800001},
        {"-16777217", 0xcb800000},
        {Repeat("0", 1000) + "1.5", 0x3fc00000},
        {"0." + Repeat("0", 1000) + "15e1001", 0x3fc00000},
        {"15" + Repeat("0", 1000) + "e-1001", 0x3fc00000},
    });
}

// Overflow counts as a successful reading that gives a signed infinity, not as a refusal. The
// texts ending in 7366e38 and 7367e38 lie just below and just above the threshold. The long
// exponents do not fit 32 bits, and one does not fit 64, so they must not wrap around; a zero
// stays zero whatever its exponent.
TEST(ParseFloatTest, OverflowsToInfinityAtTheThreshold) {
    // The threshold is 2^128 - 2^103, halfway between the largest float and
    // 2^128; it rounds to even, which is 2^128, hence infinity.
    ExpectReads({
        {"340282346638528859811704183484516925440", 0x7f7fffff},
        {"3.4028234663852886e38", 0x7f7fffff},
        {"3.4028235e38", 0x7f7fffff},
        {"340282356779733661637539395458142568447.999999999999", 0x7f7fffff},
        {"340282356779733661637539395458142568448", 0x7f800000},
        {"3.4028235677973366e38", 0x7f7fffff},
        {"3.4028235677973367e38", 0x7f800000},
        {"-3.4028235677973366e38", 0xff7fffff},
        {"-3.4028235677973367e38", 0xff800000},
        {"1e39", 0x7f800000},
        {"1e99999999999", 0x7f800000},
        {"-1e99999999999", 0xff800000},
        {"1e99999999999999999999999999999999", 0x7f800000},
        {"0." + Repeat("0", 1000) + "1e99999999999", 0x7f800000},
        {"0e99999999999", 0x00000000},
        {"-0.000e99999999999", 0x80000000},
    });
}

TEST(ParseFloatTest, UnderflowsGraduallyThroughTheSubnormals) {
    // Exact decimals of 2^-150 (half the smallest subnormal), 3 * 2^-150 and
    // (2^24 - 1) * 2^-150 (halfway between the largest subnormal and the
    // smallest normal).
    const std::string halfSmallest =
        "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319"
        "094181060791015625e-46";
    const std::string threeHalves =
        "2.10194769648722560638559437493487419692039291281477365763560242583468662402879090222995"
        "7282543182373046875e-45";
    const std::string halfBelowNormal =
        "1.17549428075736429172788299103576651332285899275899042768296311842500306496517303855853"
        "24256680905818939208984375e-38";
    // Below the smallest normal, floats are 2^-149 apart, and ties again go to the even pattern.
    // Half a step therefore becomes 0, one and a half steps become 2, and the tie between
    // 0x007fffff and 0x00800000 goes up to the normal. "1e-45" is about 0.71 of a step and rounds
    // to 1. Underflow is a successful reading as well, and a negative text keeps its sign as -0.
    ExpectReads({
        {"1.4e-45", 0x00000001},
        {"1.401298464324817e-45", 0x00000001},
        {"1e-45", 0x00000001},
        {halfSmallest, 0x00000000},
        {"-" + halfSmallest, 0x80000000},
        {"7.0064923216240853e-46", 0x00000000},
        {"7.0064923216240854e-46", 0x00000001},
        {"-7.0064923216240854e-46", 0x80000001},
        {"0.000000000000000000000000000000000000000000000700649232162408535461864791644958065640130"
         "970938257885878534141944895541342930300743319094181060791015625000001",
         0x00000001},
        {threeHalves, 0x00000002},
        {"1.1754942e-38", 0x007fffff},
        {"1.17549435e-38", 0x00800000},
        {"1."
         "1754943508222875079687365372222456778186655567720875215087517062784172594547271728515625e"
         "-"
         "38",
         0x00800000},
        {halfBelowNormal, 0x00800000},
        {"1."
         "1754942807573642917278829910357665133228589927589904276829631184250030649651730385585324"
         "2566809058189392089843749e-38",
         0x007fffff},
        {"1e-46", 0x00000000},
        {"1e-99999999999", 0x00000000},
        {"-1e-99999999999", 0x80000000},
        // A std::string first: for these lines mingw-w64's GCC 12 at -O3 wrongly
        // warns of an overlapping copy (-Wrestrict) in const char* + string.
        {std::string("1") + Repeat("0", 1000) + "e-99999999999", 0x00000000},
        {std::string("0.") + Repeat("0", 1000) + "1e-99999999999", 0x00000000},
        {"99999999999999999999e-99999999999", 0x00000000},
    });
}

TEST(ParseFloatTest, ReadsMegabyteLongNumbers) {
    const std::size_t kMegabyte = std::size_t{1} << 20;
    // The exponent must be weighed against the count of zeros before deciding on overflow or
    // underflow. With n zeros after the point, the 1 stands for 10^-(n+1), and the exponent n+1
    // brings it back to exactly 1. The blanks are long too: each ideographic space takes three
    // bytes, so the leading run alone is 3 MiB.
    ExpectReads({
        {Repeat("1", kMegabyte), 0x7f800000},
        {"-" + Repeat("9", kMegabyte), 0xff800000},
        {"0." + Repeat("0", kMegabyte) + "1e" + std::to_string(kMegabyte + 1), 0x3f800000},
        {"1" + Repeat("0", kMegabyte) + "e-" + std::to_string(kMegabyte), 0x3f800000},
        {"1." + Repeat("0", kMegabyte) + "1", 0x3f800000},
        {kHalfAbove1 + Repeat("0", kMegabyte) + "1", 0x3f800001},
        {Repeat("\u3000", kMegabyte) + "７７．５" + Repeat(" ", kMegabyte), 0x429b0000},
        {"0." + Repeat("0", kMegabyte), 0x00000000},
    });
}

// Past the length up to which the conversion is handed the text as it
// stands, the text is read character by character, to the same value.
TEST(ParseFloatTest, ReadsNumbersLongerThanTheConversionTakes) {
    const std::size_t length = afx::kLongestDecimal;
    // One text at a time, made in place: each is 64 MiB.
    for (const auto& [head, tail, bits] :
         std::vector<std::tuple<std::string, std::string, std::uint32_t>>{
             {"0.", "1e" + std::to_string(length + 1), 0x3f800000},
             {"-1", "e-" + std::to_string(length), 0xbf800000},
             {kHalfAbove1, "1 ", 0x3f800001},
         }) {
        // Reserving the full size first keeps the appends from reallocating and copying a text of
        // this length.
        std::string text;
        text.reserve(head.size() + length + tail.size());
        text.append(head).append(length, '0').append(tail);
        EXPECT_EQ(Read(text), Describe(bits)) << Printable(text);
    }
}

TEST(ParseFloatTest, RefusesWhatIsNotOneNumber) {
    using namespace std::string_literals;
    // Some literals are split because a hex escape takes in every hex digit that follows: "\x01"
    // and "1" written together would be one escape. The s suffix keeps the characters after an
    // embedded NUL. Without it, the string would end at the NUL, and "1\0" would become "1", which
    // is a number.
    const std::vector<std::string> refused = {
        // Nothing, or only blanks.
        "",
        " ",
        "\t",
        "\u3000",
        " \t\u3000 ",
        // Wrong shapes.
        "3,5",
        "1.2.3",
        "12abc",
        "1 000",
        "1\t000",
        "1\u3000"
        "000",
        "0x10",
        "0x1p3",
        "1_000",
        "--1",
        "+-1",
        "-+1",
        "- 1",
        "-",
        "+",
        ".",
        "-.",
        "e5",
        ".e5",
        "1e",
        "1e+",
        "1e-",
        "1e 5",
        "1 e5",
        "1e5e5",
        "1e5.5",
        "1e+-5",
        "1.5f",
        "5.e",
        "+inf+",
        "infnan",
        "in",
        "infin",
        "infinit",
        "infinityy",
        "n",
        "na",
        "nann",
        "- inf",
        "nan(123)",
        "nan()",
        "nan(",
        "inf5",
        "5inf",
        // Full-width forms outside the accepted set, or alone.
        "．",
        "－",
        "＋",
        "ｅ５",
        "１ｅ",
        "３，５",
        "ｉｎｆ",
        "ｎａｎ",
        "１\u3000０",
        "ｅ",
        "。",
        "－。",
        "１。５。",
        "１。．５",
        "１．５。",
        "１ｅ。５",
        "。ｅ５",
        "１\uff61５",
        // Control characters and invisible marks.
        "\n1",
        "1\n",
        "1\r",
        "\x01"
        "1",
        "1\x7f",
        "\v1",
        "\f1",
        "1\u200b"
        "2",
        "\u200b"
        "1",
        "\u200f"
        "1",
        "\u202e"
        "1",
        "\u00a0"
        "1",
        "\ufeff"
        "1",
        "1\u2009",
        // Other digits and symbols.
        "\u0661",
        "\u0967",
        "\u0e51",
        "\u00b2",
        "\u221e",
        "\u2212"
        "1",
        "\uff11\u0661",
        // Broken UTF-8: stray or missing continuation bytes, overlong forms,
        // surrogates, beyond U+10FFFF.
        "\xff",
        "\x80",
        "1\x80",
        "\xc0\xb1",
        "\xe0\x80\xb1",
        "\xf0\x80\x80\xb1",
        "\xef\xbc",
        "\xef\xbc"
        "1",
        "\xed\xa0\x80",
        "\xf4\x90\x80\x80",
        "\xf8\x88\x80\x80\x80",
        "\xc3",
        // Embedded NUL.
        "1\0"
        "2"s,
        "1\0"s,
        "\0"
        "1"s,
        "\0"s,
    };
    for (const std::string& text : refused) {
        // A refusal must also leave the caller's float alone. Read fills it with kUntouched before
        // the call and reports its bits afterwards, so a value written on the way to a refusal
        // shows up here.
        EXPECT_EQ(Read(text), "refused, value " + Describe(kUntouched)) << Printable(text);
    }
    // A view may end inside a character whose remaining bytes follow in
    // memory; they are not part of the text.
    const std::string_view buffer = "1\xef\xbc\x91";  // "1１"
    // The full-width digit takes three bytes, so the lengths 2 and 3 cut it after its first and
    // its second byte. A reader that looked past the end of the view would find the whole digit
    // and return 11.
    for (const std::size_t length : {2, 3}) {
        const std::string_view text = buffer.substr(0, length);
        EXPECT_EQ(Read(text), "refused, value " + Describe(kUntouched)) << Printable(text);
    }
}

// -----------------------------------------------------------------------------
// Writing

TEST(FormatFloatTest, WritesTheShortestTextAndNamesTheSpecialValues) {
    struct Case {
        std::uint32_t bits;
        std::string_view text;
    };
    // Shortest means the fewest digits that still read back to the same float, in the shorter of
    // the two notations. Ten million becomes "1e+07", with 5 characters against 8, while 16777216
    // stays plain because its exponent form is longer. The smallest subnormal needs just one
    // digit, "1e-45".
    for (const Case& c : std::vector<Case>{
             {0x00000000, "0"},
             {0x80000000, "-0"},
             {0x429b0000, "77.5"},
             {0x439b0000, "310"},
             {0xc0a80000, "-5.25"},
             {0x3dcccccd, "0.1"},
             {0x3eaaaaab, "0.33333334"},
             {0x4b800000, "16777216"},
             {0x4b189680, "1e+07"},
             {0x60ad78ec, "1e+20"},
             {0x7f7fffff, "3.4028235e+38"},
             {0x00800000, "1.1754944e-38"},
             {0x007fffff, "1.1754942e-38"},
             {0x00000001, "1e-45"},
             {0x80000001, "-1e-45"},
             {0x7f800000, "inf"},
             {0xff800000, "-inf"},
             // A NaN by its sign alone, whatever its payload and quiet bit.
             {0x7fc00000, "nan"},
             {0xffc00000, "-nan"},
             {0x7f800001, "nan"},
             {0x7fbfffff, "nan"},
             {0xffffffff, "-nan"},
             {0x7fc12345, "nan"},
             {0xff800001, "-nan"},
         }) {
        EXPECT_EQ(afx::FormatFloat(FromBits(c.bits)), c.text) << Describe(c.bits);
    }
}
void ExpectRoundTrip(std::uint32_t bits) {
    const float value = FromBits(bits);
    const std::string text = afx::FormatFloat(value);
    float back = FromBits(kUntouched);
    const bool read = afx::ParseFloat(text, back);
    // A NaN keeps its sign; its payload is not written.
    const bool same = std::isnan(value)
                          ? std::isnan(back) && std::signbit(back) == std::signbit(value)
                          : Bits(back) == bits;
    // Bits are compared because == would let -0 pass for 0 and would fail each NaN. The message is
    // put together only on failure, which matters with millions of calls.
    if (!read || !same) {
        ADD_FAILURE() << Describe(bits) << " written as " << text << " read back "
                      << (read ? "as " + Describe(Bits(back)) : "as no number");
    }
}

TEST(FormatFloatTest, RoundTripsAStridedSampleOfAllPatterns) {
    // An odd stride visits every low-order bit combination along the way.
    const std::uint64_t kStride = 557;
    // The counter has 64 bits so that it can pass 0xffffffff and end the loop; a 32-bit one would
    // wrap around and run forever. The stride gives about 7.7 million patterns, among them
    // infinities' neighbours, the NaNs, of both signs.
    for (std::uint64_t bits = 0; bits <= 0xffffffff; bits += kStride) {
        ExpectRoundTrip(static_cast<std::uint32_t>(bits));
        // Stopping at the first failure keeps a broken conversion from reporting millions of them.
        if (HasFailure()) {
            return;
        }
    }
}
TEST(FormatFloatTest, RoundTripsPowersOfTwoAndExponentBoundaries) {
    // The patterns come without a sign, so each is tried with both. Those with the exponent 0xff
    // are infinity and NaNs, for which ExpectRoundTrip checks only the sign.
    for (const std::uint32_t bits : ExponentBoundaryPatterns()) {
        for (const std::uint32_t sign : {0x00000000u, 0x80000000u}) {
            ExpectRoundTrip(sign | bits);
        }
    }
}

// The NaNs that reading nan and -nan gives, the only ones the program holds,
// come back bit for bit.
TEST(FormatFloatTest, RoundTripsTheQuietNaNsBitForBit) {
    // ExpectRoundTrip would accept any payload, so these two go through Read, which shows all 32
    // bits.
    for (const std::uint32_t bits : {0x7fc00000u, 0xffc00000u}) {
        const std::string text = afx::FormatFloat(FromBits(bits));
        EXPECT_EQ(Read(text), Describe(bits)) << text;
    }
}

// -----------------------------------------------------------------------------
// Locale independence

void ExpectPointNotComma() {
    // Called while a decimal comma is in force, this checks both directions. The point must still
    // be read and written, and "77,5" must be refused with the float untouched, not read as 77.5
    // or cut to 77.
    ExpectReads({{"77.5", 0x429b0000}, {"-1.25e-3", 0xbaa3d70a}, {"７７．５", 0x429b0000}});
    float value = FromBits(kUntouched);
    EXPECT_FALSE(afx::ParseFloat("77,5", value));
    EXPECT_EQ(Bits(value), kUntouched);
    EXPECT_EQ(afx::FormatFloat(77.5f), "77.5");
    EXPECT_EQ(afx::FormatFloat(FromBits(0xbaa3d70a)), "-0.00125");
    EXPECT_EQ(afx::FormatFloat(FromBits(0x7f7fffff)), "3.4028235e+38");
}

TEST(NumberTextLocaleTest, IgnoresACDecimalCommaLocale) {
    // The name is copied into a string because a later setlocale call may overwrite the text that
    // the returned pointer refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    bool found = false;
    // The C library's names, then the Windows runtime's.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8",
                             "nl_NL.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8", "pt_BR.UTF-8",
                             "German_Germany.1252", "French_France.1252"}) {
        // An accepted name is not enough, as the locale must really use a comma, or the test would
        // prove nothing.
        if (std::setlocale(LC_ALL, name) != nullptr &&
            std::string_view(std::localeconv()->decimal_point) == ",") {
            found = true;
            break;
        }
    }
    if (!found) {
        // The loop may have switched to a locale that was accepted but has no comma, so the old
        // one is restored before skipping too.
        std::setlocale(LC_ALL, saved.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    ExpectPointNotComma();
    // The locale belongs to the whole process, and tests that run later would otherwise inherit
    // the comma.
    std::setlocale(LC_ALL, saved.c_str());
}

// With these rules a C++ stream writes 77.5 as "77,5" and 16777216 as "16.777.216". The grouping
// string holds the byte value 3, not the digit, and means groups of three.
struct CommaPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberTextLocaleTest, IgnoresAGlobalCppLocaleWithADecimalComma) {
    // The new locale owns the facet and deletes it with its last reference, so there is no delete
    // here. The call returns the previous global locale, which is put back at the end.
    const std::locale saved =
        std::locale::global(std::locale(std::locale::classic(), new CommaPunctuation));
    ExpectPointNotComma();
    std::locale::global(saved);
}

}  // namespace

// The test is linked without gtest_main.
int main(int argc, char** argv) {
    // This must come before RUN_ALL_TESTS, since it takes the test options, such as a filter, out
    // of the arguments. The returned result is nonzero if a test failed.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
