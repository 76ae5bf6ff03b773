// Texts a user (or a paste) can put into the boxes that try the reading:
// look-alike digits, invisible marks, control characters, incomplete forms,
// emoji, a megabyte of anything. Each text goes into every box of the real
// dialog in turn, the other boxes holding figures of their own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "app/Orvelin.h"
#include "dialogs/OrvelinDlg.h"
#include "model/TurnCount.h"
#include "platform/core/NumberText.h"
#include "tests/support/DriverQt.h"
#include "tests/support/GuiTest.h"

namespace {

using guitest::ButtonWithText;
using guitest::EditAt;

const QString kCaption = QStringLiteral("Orvelin");
const QString kNotANumber = QStringLiteral("请输入一个数字。");
constexpr int kBoxes = 8;
constexpr std::size_t kMegabyte = std::size_t{1} << 20;

using Fields = std::array<float, kBoxes>;

// The figures in every box before the text under test is typed.
const std::array<QString, kBoxes> kFirstTexts = {"310", "50", "200", "4", "25", "15", "10", "0"};
const Fields kFirst = {310, 50, 200, 4, 25, 15, 10, 0};
// The figures typed into the other boxes together with it, in forms that
// the reading must take: full-width digits, blanks, exponent, sign.
const std::array<QString, kBoxes> kSecondTexts = {"３２０", " 60",  "2.1e2", "4.44",
                                                  "+30",    "10.0", "１２",  "5"};
const Fields kSecond = {320, 60, 210, 4.44f, 30, 10, 12, 5};

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

Fields FieldsOf(const COrvelinDlg& d) {
    return {d.m_fVoltage,       d.m_fFrequency,     d.m_fFluxDensity, d.m_fWaveFactor,
            d.m_fOuterDiameter, d.m_fInnerDiameter, d.m_fHeight,      d.m_fTurns};
}

float TurnsOf(const Fields& f) {
    return CalculateTurns(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
}

std::vector<std::uint32_t> BitsOf(const Fields& fields) {
    std::vector<std::uint32_t> bits;
    for (float field : fields) {
        bits.push_back(Bits(field));
    }
    return bits;
}

std::vector<QString> ShownTexts(QWidget* window) {
    std::vector<QString> texts;
    for (int i = 0; i < kBoxes; ++i) {
        texts.push_back(EditAt(window, i)->text());
    }
    return texts;
}

std::vector<QString> FormattedTexts(const Fields& fields) {
    std::vector<QString> texts;
    for (float field : fields) {
        texts.push_back(QString::fromStdString(afx::FormatFloat(field)));
    }
    return texts;
}

QString Repeated(char c, std::size_t count) {
    return QString(static_cast<qsizetype>(count), QLatin1Char(c));
}

class HostileText : public testing::Test {
protected:
    void SetUp() override {
        AfxGetApp()->InitApplication();
        theApp.m_pMainWnd = &dialog;
    }

    // Runs the dialog; the session gets the window, then Escape ends it.
    void Run(const std::function<void(QWidget* window)>& session) {
        drive::Reset();
        // A box that comes is recorded and closed with its button.
        drive::AnswerEveryMessageBox();
        drive::qt::OnDialog(kCaption, [&](QWidget* window) {
            session(window);
            QTest::keyClick(window, Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(drive::ModalRuns(kCaption.toStdString()), 1);
        EXPECT_EQ(drive::Unused(), std::vector<std::string>());
        drive::Reset();
    }

    // Types the texts, presses Calculate and returns the prompts it gave.
    std::vector<drive::MessageBoxRecord> Calculate(QWidget* window,
                                                   const std::array<QString, kBoxes>& texts) {
        for (int i = 0; i < kBoxes; ++i) {
            EditAt(window, i)->setText(texts[i]);
            // The box must hold the whole text, or the test would try less
            // than it claims.
            EXPECT_EQ(EditAt(window, i)->text().size(), texts[i].size()) << "box " << i;
        }
        drive::ForgetShown();
        ButtonWithText(window, QStringLiteral("计算结果"))->click();
        return drive::MessageBoxes();
    }

    // First the figures of kFirstTexts, then those of kSecondTexts with this
    // text in box `box` in their place.
    std::vector<drive::MessageBoxRecord> CalculateWith(QWidget* window, int box,
                                                       const QString& text) {
        EXPECT_TRUE(Calculate(window, kFirstTexts).empty());
        std::array<QString, kBoxes> texts = kSecondTexts;
        texts[box] = text;
        return Calculate(window, texts);
    }

    COrvelinDlg dialog;
};

// A megabyte goes into one box only: laying it out takes Qt a good part of
// a second, and one box shows what it needs to.
constexpr int kEveryBox = -1;

// The boxes a text is tried in.
std::vector<int> BoxesFor(int only, int count) {
    if (only != kEveryBox) {
        return {only};
    }
    std::vector<int> boxes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        boxes[static_cast<std::size_t>(i)] = i;
    }
    return boxes;
}

struct NotANumberCase {
    const char* name;
    QString text;
    int box = kEveryBox;
};

class TextsThatAreNotNumbers : public HostileText,
                               public testing::WithParamInterface<NotANumberCase> {};

// One prompt, and nothing else lost: every other box is read and written
// back, and the rejected box shows its field's earlier value, focused and
// selected for typing over.
TEST_P(TextsThatAreNotNumbers, GiveTheOnePromptAndLoseNothingElse) {
    const QString& text = GetParam().text;
    Run([&](QWidget* window) {
        for (int box : BoxesFor(GetParam().box, kBoxes)) {
            SCOPED_TRACE(testing::Message() << "box " << box);
            const auto prompts = CalculateWith(window, box, text);
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_EQ(QString::fromStdString(prompts.front().text), kNotANumber);
            EXPECT_EQ(QString::fromStdString(prompts.front().caption), kCaption);
            // The main dialog is the only window of that caption.
            EXPECT_EQ(QString::fromStdString(prompts.front().ownerCaption), window->windowTitle());

            Fields expected = kSecond;
            expected[box] = kFirst[box];
            expected[7] = TurnsOf(expected);
            EXPECT_EQ(BitsOf(FieldsOf(dialog)), BitsOf(expected));
            EXPECT_EQ(ShownTexts(window), FormattedTexts(expected));
            QLineEdit* rejected = EditAt(window, box);
            EXPECT_EQ(window->focusWidget(), rejected);
            EXPECT_EQ(rejected->selectedText(), rejected->text());
        }
    });
}

QString WithNul() {
    QString text = QStringLiteral("12");
    text += QChar(u'\0');
    text += QStringLiteral("34");
    return text;
}

QString WithLoneSurrogate() {
    QString text = QStringLiteral("5");
    text += QChar(0xD800);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextsThatAreNotNumbers,
    testing::Values(
        // Control characters, also behind or inside a number: a reader that
        // stopped at the first it did not know would take the number before.
        NotANumberCase{"NulInsideANumber", WithNul()}, NotANumberCase{"Bell", "\a"},
        NotANumberCase{"NewlineAfter", "5\n"}, NotANumberCase{"CarriageReturnAfter", "5\r"},
        NotANumberCase{"VerticalTabBefore", "\v5"}, NotANumberCase{"FormFeedAfter", "5\f"},
        NotANumberCase{"Backspace", "51\b"}, NotANumberCase{"EscapeSequence", "\x1b[1m5"},
        NotANumberCase{"Delete", "5\x7f"}, NotANumberCase{"NextLine", "5\u0085"},
        // Invisible marks: zero-width characters, byte-order mark, soft
        // hyphen, no-break and other spaces than the three blanks.
        NotANumberCase{"ZeroWidthSpace", "\u200B5"},
        NotANumberCase{"ZeroWidthNonJoiner", "5\u200C"},
        NotANumberCase{"ZeroWidthJoiner", "1\u200D0"},
        NotANumberCase{"ByteOrderMark", QChar(0xFEFF) + QStringLiteral("5")},
        NotANumberCase{"WordJoiner", "5\u2060"}, NotANumberCase{"SoftHyphen", "1\u00AD0"},
        NotANumberCase{"NoBreakSpace", "5\u00A0"}, NotANumberCase{"EmSpace", "\u20035"},
        // Direction marks and overrides.
        NotANumberCase{"RightToLeftMark", "\u200F5"}, NotANumberCase{"LeftToRightMark", "5\u200E"},
        NotANumberCase{"RightToLeftOverride", "\u202E01"},
        NotANumberCase{"ArabicLetterMark", "\u061C5"},
        NotANumberCase{"RightToLeftIsolate", "\u20675\u2069"},
        // Digits of other scripts and other digit-like characters.
        NotANumberCase{"ArabicIndicDigits", "٣١٠"},
        NotANumberCase{"ExtendedArabicIndicDigits", "۳۱۰"},
        NotANumberCase{"ArabicDecimalSeparator", "3٫5"}, NotANumberCase{"DevanagariDigits", "३१०"},
        NotANumberCase{"BengaliDigit", "৩"}, NotANumberCase{"ThaiDigits", "๓๑๐"},
        NotANumberCase{"MathematicalBoldDigits", "𝟑𝟏𝟎"}, NotANumberCase{"Superscript", "3³"},
        NotANumberCase{"Subscript", "₃"}, NotANumberCase{"CircledDigit", "③"},
        NotANumberCase{"RomanNumeral", "Ⅻ"}, NotANumberCase{"ChineseNumerals", "三一〇"},
        NotANumberCase{"VulgarFraction", "½"}, NotANumberCase{"FullWidthComma", "３，５"},
        NotANumberCase{"ArabicDigitAfterFullWidth", "３١"},
        // Incomplete and malformed forms.
        NotANumberCase{"LoneMinus", "-"}, NotANumberCase{"LonePlus", "+"},
        NotANumberCase{"LonePoint", "."}, NotANumberCase{"ExponentWithoutNumber", "e5"},
        NotANumberCase{"NumberWithoutExponent", "1e"}, NotANumberCase{"ExponentSignOnly", "1e+"},
        NotANumberCase{"FullWidthExponentWithoutDigits", "1ｅ"},
        NotANumberCase{"PointBeforeExponent", ".e1"}, NotANumberCase{"Hexadecimal", "0x10"},
        NotANumberCase{"Binary", "0b101"}, NotANumberCase{"DoubleMinus", "--1"},
        NotANumberCase{"PlusMinus", "+-1"}, NotANumberCase{"TwoPoints", "1..2"},
        NotANumberCase{"ThreeParts", "1.2.3"}, NotANumberCase{"TwoNumbers", "1 2"},
        NotANumberCase{"DecimalComma", "1,5"}, NotANumberCase{"DigitSeparator", "1_000"},
        NotANumberCase{"FractionalExponent", "1e5.5"}, NotANumberCase{"TwoExponents", "5e5e5"},
        NotANumberCase{"MinusSign", "\u22125"}, NotANumberCase{"Hyphen", "\u20105"},
        NotANumberCase{"SmallHyphenMinus", "\uFE635"}, NotANumberCase{"Percent", "5%"},
        NotANumberCase{"Currency", "$5"}, NotANumberCase{"NanWithDigits", "nan1"},
        NotANumberCase{"NanWithPayload", "nan(123)"}, NotANumberCase{"ShortInfinity", "infinit"},
        NotANumberCase{"LongInfinity", "infinityy"}, NotANumberCase{"SplitInf", "i nf"},
        NotANumberCase{"InfinitySign", "∞"}, NotANumberCase{"FullWidthLetters", "ｉｎｆ"},
        NotANumberCase{"Empty", ""}, NotANumberCase{"BlanksOnly", " \t\u3000"},
        // Emoji, one of them beginning with an ASCII digit.
        NotANumberCase{"Emoji", "🔥"}, NotANumberCase{"KeycapFive", "5\uFE0F\u20E3"},
        NotANumberCase{"NumberThenEmoji", "1🙂"}, NotANumberCase{"SkinTone", "👍🏽"},
        NotANumberCase{"Flag", "🇨🇳"}, NotANumberCase{"LoneSurrogate", WithLoneSurrogate()},
        // A megabyte of letters, and digits that stop being a number only at
        // their very end or start.
        NotANumberCase{"MegabyteOfLetters", Repeated('a', kMegabyte), 0},
        NotANumberCase{"MegabyteOfDigitsThenALetter", Repeated('1', kMegabyte) + "x", 3},
        NotANumberCase{"ALetterThenAMegabyteOfDigits", "x" + Repeated('1', kMegabyte), 5},
        NotANumberCase{"MegabyteOfMinusSigns", Repeated('-', kMegabyte) + "1", 7}),
    [](const testing::TestParamInfo<NotANumberCase>& info) { return info.param.name; });

struct NumberCase {
    const char* name;
    QString text;
    std::uint32_t bits;
    int box = kEveryBox;
};

class TextsThatAreNumbers : public HostileText, public testing::WithParamInterface<NumberCase> {};

// However long or large, a number reads as the nearest binary32, and the
// box is then rewritten in the shortest form of that value.
TEST_P(TextsThatAreNumbers, ReadAsTheNearestBinary32) {
    const NumberCase& c = GetParam();
    Run([&](QWidget* window) {
        // The result box is read too, but the formula overwrites its field.
        for (int box : BoxesFor(c.box, kBoxes - 1)) {
            SCOPED_TRACE(testing::Message() << "box " << box);
            EXPECT_TRUE(CalculateWith(window, box, c.text).empty());
            Fields expected = kSecond;
            expected[box] = std::bit_cast<float>(c.bits);
            expected[7] = TurnsOf(expected);
            EXPECT_EQ(BitsOf(FieldsOf(dialog)), BitsOf(expected));
            EXPECT_EQ(ShownTexts(window), FormattedTexts(expected));
        }
        if (c.box == kEveryBox) {
            EXPECT_TRUE(CalculateWith(window, 7, c.text).empty());
        }
    });
}

// 1 + 2^-24, halfway between 1 and the next binary32 above it.
const QString kHalfwayAboveOne = QStringLiteral("1.000000059604644775390625");
// 2^-150, halfway between 0 and the smallest subnormal.
const QString kHalfwayAboveZero = QStringLiteral(
    "0.00000000000000000000000000000000000000000000070064923216240853546186479164495806564013"
    "0970938257885878534141944895541342930300743319094181060791015625");
// 2^128 - 2^103, halfway between the largest finite value and 2^128.
const QString kHalfwayToOverflow = QStringLiteral("340282356779733661637539395458142568448");

// Digits after the point padded to a thousand.
QString Fraction(const QString& number, char pad, const QString& last = {}) {
    const qsizetype point = number.indexOf(u'.');
    const qsizetype have = point < 0 ? 0 : number.size() - point - 1;
    QString text = point < 0 ? number + "." : number;
    text += Repeated(pad, static_cast<std::size_t>(1000 - have - last.size()));
    return text + last;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextsThatAreNumbers,
    testing::Values(
        NumberCase{"MegabyteOfDigits", Repeated('1', kMegabyte), 0x7F800000, 0},
        NumberCase{"NegativeMegabyteOfDigits", "-" + Repeated('9', kMegabyte), 0xFF800000, 1},
        NumberCase{"HugeExponent", "1e99999999999", 0x7F800000},
        NumberCase{"TinyExponent", "1e-99999999999", 0x00000000},
        NumberCase{"NegativeTinyExponent", "-1e-99999999999", 0x80000000},
        NumberCase{"ExponentBeyondAnyInteger", "1e999999999999999999999999999999", 0x7F800000},
        NumberCase{"NegativeExponentBeyondAnyInteger", "5e-999999999999999999999999999999", 0},
        NumberCase{"ZeroWithAHugeExponent", "0e99999999999", 0x00000000},
        NumberCase{"MegabyteOfLeadingZeros", Repeated('0', kMegabyte) + "5", 0x40A00000, 2},
        NumberCase{"MegabyteOfTrailingZeros", "5." + Repeated('0', kMegabyte), 0x40A00000, 3},
        NumberCase{"MegabyteOfZerosAfterThePoint", "0." + Repeated('0', kMegabyte) + "1", 0, 4},
        // A megabyte of places, given back by the exponent.
        NumberCase{"ExponentUndoesLeadingZeros",
                   "0." + Repeated('0', kMegabyte) + "25e" + QString::number(kMegabyte + 1),
                   0x40200000, 5},
        NumberCase{"ExponentUndoesTrailingZeros",
                   "1" + Repeated('0', kMegabyte) + "e-" + QString::number(kMegabyte), 0x3F800000,
                   6},
        // A thousand digits after the point, where only the last one or the
        // whole length decides the rounding.
        NumberCase{"HalfwayTiesToEven", Fraction(kHalfwayAboveOne, '0'), 0x3F800000},
        NumberCase{"AboveHalfwayByTheThousandthDigit", Fraction(kHalfwayAboveOne, '0', "1"),
                   0x3F800001},
        NumberCase{"BelowHalfwayByAThousandNines", Fraction("1.000000059604644775390624", '9'),
                   0x3F800000},
        NumberCase{"SubnormalHalfwayTiesToZero", Fraction(kHalfwayAboveZero, '0'), 0x00000000},
        NumberCase{"SubnormalAboveHalfwayByTheThousandthDigit",
                   Fraction(kHalfwayAboveZero, '0', "1"), 0x00000001},
        NumberCase{"OverflowHalfwayTiesToInfinity", Fraction(kHalfwayToOverflow, '0'), 0x7F800000},
        NumberCase{"BelowOverflowByAThousandNines",
                   Fraction("340282356779733661637539395458142568447", '9'), 0x7F7FFFFF}),
    [](const testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

}  // namespace

int main(int argc, char** argv) {
    AfxSetResourceHandle(&g_programResources);
    return guitest::RunAllTests(argc, argv);
}
