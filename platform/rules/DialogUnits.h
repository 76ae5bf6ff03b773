#pragma once

// Dialog units: template coordinates scale with the dialog's font. A
// horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its height.

namespace afx {

// a * b / c rounded half away from zero, computed without overflow.
constexpr int MulDiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    const long long product = static_cast<long long>(a) * b;
    const long long half = (c < 0 ? -c : c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const long long magnitude = (product < 0 ? -product : product);
    const long long divisor = (c < 0 ? -c : c);
    const long long quotient = (magnitude + half) / divisor;
    return static_cast<int>(negative ? -quotient : quotient);
}

struct DialogBaseUnits {
    int x;  // average character width in pixels
    int y;  // character height in pixels
};

// The average width is taken over the 52 letters A-Z and a-z and rounded,
// as the classic dialog manager does.
constexpr DialogBaseUnits BaseUnitsFromFont(int widthOf52Letters, int fontHeight) {
    return {(widthOf52Letters / 26 + 1) / 2, fontHeight};
}

// The pixel height of a font's em at a point size on a device of this many
// logical dots per inch, as the classic dialog manager sizes a dialog's
// font. The layout is measured and drawn at this one pixel size, so that it
// depends on no DPI a toolkit may have cached in a font.
constexpr int FontPixelSize(int pointSize, int logicalDpi) {
    return MulDiv(pointSize, logicalDpi, 72);
}

constexpr int DialogUnitsToPixelsX(int units, DialogBaseUnits base) {
    return MulDiv(units, base.x, 4);
}
constexpr int DialogUnitsToPixelsY(int units, DialogBaseUnits base) {
    return MulDiv(units, base.y, 8);
}

}  // namespace afx
