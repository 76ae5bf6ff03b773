// The arithmetic of dialog units, apart from any font.

#include <gtest/gtest.h>

#include <climits>

#include "platform/rules/DialogUnits.h"

namespace {

// expected is a * b / c rounded to the nearest integer, or -1 where c is 0.
struct MulDivCase {
    int a, b, c;
    int expected;
};

TEST(MulDiv, RoundsHalvesAwayFromZeroWhateverTheSigns) {
    // The minus sign moves over each operand in turn because rounding has to follow the sign of
    // the quotient, not of one operand: -10 * 3 / 4 is -7.5 and gives -8, where adding a half and
    // rounding down would give -7.
    const MulDivCase cases[] = {
        {10, 3, 4, 8},      // 7.5
        {9, 3, 4, 7},       // 6.75
        {7, 3, 4, 5},       // 5.25
        {2, 1, 4, 1},       // 0.5
        {1, 1, 4, 0},       // 0.25
        {-10, 3, 4, -8},    // -7.5
        {10, -3, 4, -8},    // -7.5
        {10, 3, -4, -8},    // -7.5
        {-10, -3, 4, 8},    // 7.5
        {-10, 3, -4, 8},    // 7.5
        {-10, -3, -4, -8},  // -7.5
        {-7, 3, 4, -5},     // -5.25
        {-2, 1, 4, -1},     // -0.5
        {2, 1, 3, 1},       // 0.67
        {-2, 1, 3, -1},     // -0.67
        {1, 1, 3, 0},       // 0.33
        {0, 5, 3, 0},
        {5, 0, -3, 0},
        {320, 7, 4, 560},
        {200, 15, 8, 375},
        {201, 15, 8, 377},  // 376.875
        {13, 15, 8, 24},    // 24.375
        // The product is held wider than int: no overflow on the way.
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, 2, 4, (INT_MAX / 2) + 1},  // 1073741823.5
        {INT_MIN, 3, 6, INT_MIN / 2},
        // No divisor: -1, as the classic call answers.
        {7, 3, 0, -1},
        {0, 0, 0, -1},
    };
    for (const MulDivCase& c : cases) {
        EXPECT_EQ(afx::MulDiv(c.a, c.b, c.c), c.expected)
            << "MulDiv(" << c.a << ", " << c.b << ", " << c.c << ")";
    }
}

// The average is the summed width over 52, halves going up: 338 / 52 is 6.5 and gives 7, while 337
// / 52 is 6.48 and gives 6. The height comes back as it went in.
TEST(BaseUnitsFromFont, AverageOfTheLettersIsRoundedAndTheHeightKept) {
    struct Case {
        int widthOf52Letters, height;
        int x, y;
    };
    const Case cases[] = {
        {312, 12, 6, 12},  // 6.0
        {337, 12, 6, 12},  // 6.48
        {338, 13, 7, 13},  // 6.5: rounded up
        {363, 15, 7, 15},  // 6.98
        {364, 15, 7, 15},  // 7.0
        {25, 1, 0, 1},     // below half a pixel
        {26, 1, 1, 1},     // half a pixel
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const afx::DialogBaseUnits base = afx::BaseUnitsFromFont(c.widthOf52Letters, c.height);
        EXPECT_EQ(base.x, c.x) << "letters " << c.widthOf52Letters;
        EXPECT_EQ(base.y, c.y) << "letters " << c.widthOf52Letters;
    }
}

// A point is 1/72 inch, so the size is pointSize * dpi / 72: 9 points at 100 dpi are 900 / 72 =
// 12.5, hence 13. At 72 dpi points and pixels are equal.
TEST(FontPixelSize, PointsAtTheLogicalDpiRoundedHalfUp) {
    struct Case {
        int pointSize, dpi;
        int pixels;
    };
    const Case cases[] = {
        {9, 96, 12},   // 12.0
        {9, 100, 13},  // 12.5
        {9, 120, 15},  // 15.0
        {9, 144, 18},  // 18.0
        {8, 96, 11},   // 10.67
        {10, 96, 13},  // 13.33
        {12, 72, 12}, {0, 96, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(afx::FontPixelSize(c.pointSize, c.dpi), c.pixels)
            << c.pointSize << " pt at " << c.dpi << " dpi";
    }
}

TEST(DialogUnitsToPixels, QuarterAndEighthOfTheBaseUnits) {
    // Neither 7 divides by 4 nor 15 by 8, so the rounding shows: 54 * 7 / 4 is 94.5 and gives 95,
    // and -2 * 7 / 4 is -3.5 and gives -4, away from zero as in MulDiv.
    const afx::DialogBaseUnits base{7, 15};
    EXPECT_EQ(afx::DialogUnitsToPixelsX(4, base), 7);
    EXPECT_EQ(afx::DialogUnitsToPixelsY(8, base), 15);
    EXPECT_EQ(afx::DialogUnitsToPixelsX(54, base), 95);  // 94.5
    EXPECT_EQ(afx::DialogUnitsToPixelsY(6, base), 11);   // 11.25
    EXPECT_EQ(afx::DialogUnitsToPixelsX(-2, base), -4);  // -3.5
    EXPECT_EQ(afx::DialogUnitsToPixelsY(0, base), 0);
}

}  // namespace
