#include "platform/qt/QtFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QStringList>

namespace afx::backend {

namespace {

// Song-style faces first, so that a template drawn for "宋体" keeps its
// look and its text widths; then any other Chinese face.
QStringList SongFallbacks() {
    return {QStringLiteral("SimSun"),
            QStringLiteral("NSimSun"),
            QStringLiteral("AR PL UMing CN"),
            QStringLiteral("AR PL UMing"),
            QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("Source Han Serif SC"),
            QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("WenQuanYi Zen Hei"),
            QStringLiteral("WenQuanYi Micro Hei"),
            QStringLiteral("Droid Sans Fallback")};
}

// The first of the faces that this system has, alone; all of them if it
// has none. Given a list, Qt asks fontconfig for the fallbacks of each face
// it lacks before it tries the next one, and for the fallbacks of the face
// it finds too, for every script as the script is first met: the Latin one
// for the dialog units, the Chinese one at the first paint. Each question
// sorts every font of the system, and together they cost as much as loading
// the font. One face is found at once, and its fallbacks are asked for only
// when a character is missing from it; the dialog's font is the same. Such
// a character (none of the dialog's own texts) then comes from the face
// fontconfig puts next to this one rather than from the next of the list.
QStringList FirstInstalled(const QStringList& families) {
    QStringList installed;
    for (const QString& name : QFontDatabase::families()) {
        // A family that several foundries make is listed once for each, as
        // "family [foundry]"; Qt matches the family whatever the foundry.
        installed << name.section(QStringLiteral(" ["), 0, 0);
    }
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return {family};
        }
    }
    return families;
}

bool IsSongFace(const QString& face) {
    return face == QStringLiteral("宋体") ||
           face.compare(QStringLiteral("SimSun"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QFont DialogFont(const DialogTemplate& dialogTemplate, const QPaintDevice& device) {
    const QString face = QString::fromUtf8(dialogTemplate.typeface ? dialogTemplate.typeface : "");
    QStringList families;
    if (!face.isEmpty() && !IsSongFace(face)) {
        families << face;
    }
    families << SongFallbacks();
    QFont font;
    font.setFamilies(FirstInstalled(families));
    // A point size would be turned into pixels at the DPI the font was made
    // with, and Qt's application font can carry one from before any screen
    // was known (100 on Wayland, against the 96 the window draws at): the
    // layout would then be measured in a larger font than the one drawn.
    const int pointSize = dialogTemplate.pointSize > 0 ? dialogTemplate.pointSize : 9;
    font.setPixelSize(FontPixelSize(pointSize, device.logicalDpiY()));
    // Without a preference the hinting, and with it the advances, follow
    // the X resources on X11 and fontconfig elsewhere; light hinting and
    // none both keep the outlines' widths, so the layout is the same with
    // either. At one device pixel to the logical one light hinting
    // (fontconfig's usual default) puts the strokes of the 12-pixel glyphs
    // on the pixel grid. At more device pixels (a scale factor, or Xft.dpi
    // above 96) Qt draws the same pixels with either, so there hinting only
    // costs: it reads more of the font file and runs the hinter on every
    // glyph measured. Qt's own default there is no hinting too.
    font.setHintingPreference(device.devicePixelRatio() > 1 ? QFont::PreferNoHinting
                                                            : QFont::PreferVerticalHinting);
    font.setItalic(dialogTemplate.italic != 0);
    if (dialogTemplate.weight >= 700) {
        font.setBold(true);
    }
    return font;
}

DialogBaseUnits BaseUnits(const QFont& font, const QPaintDevice& device) {
    const QFontMetrics metrics(font, &device);
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return BaseUnitsFromFont(width, metrics.height());
}

}  // namespace afx::backend
