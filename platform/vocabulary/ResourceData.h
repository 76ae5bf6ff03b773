#pragma once

// Resources as data: what a resource compiler would put into the program's
// executable, held as constant tables that the linker binds. Texts are UTF-8.
//
// Fixed-width types only, and no name of the Win32 API: a backend includes
// this beside its window system's headers (<windows.h> among them). The
// constants that fill these fields (styles, classes) are in WinTypes.h.

#include <array>
#include <cstdint>
#include <span>

// One control of a dialog template, in template order.
struct DialogItemTemplate {
    std::uint32_t style;
    std::uint32_t exStyle;
    short x, y, cx, cy;         // dialog units
    int id;                     // IDC_STATIC (-1) for a control without an identifier
    std::uint16_t windowClass;  // kButtonClass, kEditClass or kStaticClass
    const char* text;  // the control's text, UTF-8; empty when titleOrdinal names a resource
    std::uint16_t
        titleOrdinal;  // non-zero: the title is a resource (the icon of an SS_ICON static)
    std::uint32_t helpId;
};

struct DialogTemplate {
    bool extended;  // DIALOGEX rather than DIALOG
    std::uint32_t style;
    std::uint32_t exStyle;
    short x, y, cx, cy;  // dialog units
    const char* caption;
    std::uint16_t pointSize;
    std::uint16_t weight;
    std::uint8_t italic;
    std::uint8_t charset;
    const char* typeface;
    std::uint32_t helpId;
    std::span<const DialogItemTemplate> items;
};

// Icon images in the icon-resource format: a BITMAPINFOHEADER whose height is
// twice the image's, the colour table, the colour bits (bottom-up rows padded
// to 32 bits) and the 1-bit transparency mask (likewise).
struct IconImageResource {
    std::uint32_t id;
    std::uint16_t language;
    std::span<const std::uint8_t> bits;
};

struct IconGroupEntry {
    std::uint8_t width;
    std::uint8_t height;
    std::uint8_t colorCount;
    std::uint16_t planes;
    std::uint16_t bitCount;
    std::uint32_t bytesInRes;
    std::uint16_t imageId;  // the IconImageResource that holds the image
};

// An image of an icon at a size its group has no image of, drawn by the
// build from the icon's scalable picture (see AfxSetIconDrawings): size x
// size pixels, top row first, each 0xAARRGGBB with its colour not multiplied
// by its alpha.
struct IconDrawing {
    std::uint16_t size;
    std::span<const std::uint32_t> pixels;
};

struct IconGroupResource {
    std::uint32_t id;
    std::uint16_t language;
    std::span<const IconGroupEntry> entries;
};

struct DialogResource {
    std::uint32_t id;
    std::uint16_t language;
    const DialogTemplate* dialog;
};

struct StringResource {
    std::uint32_t id;
    std::uint16_t language;
    const char* text;
};

struct VersionString {
    const char* key;
    const char* value;
};

struct VersionResource {
    std::uint16_t language;
    std::array<std::uint16_t, 4> fileVersion;
    std::array<std::uint16_t, 4> productVersion;
    std::uint32_t fileFlagsMask;
    std::uint32_t fileFlags;
    std::uint32_t fileOs;
    std::uint32_t fileType;
    std::uint32_t fileSubtype;
    std::uint32_t fileDateMs;
    std::uint32_t fileDateLs;
    const char* stringBlock;  // language and code page in hex, "080404b0"
    std::span<const VersionString> strings;
    std::uint16_t translationLanguage;
    std::uint16_t translationCodePage;
};

struct ResourceModule {
    std::span<const DialogResource> dialogs;
    std::span<const StringResource> strings;
    std::span<const IconGroupResource> iconGroups;
    std::span<const IconImageResource> iconImages;
    const VersionResource* version;
};
