#pragma once

// Resources as data: what a resource compiler would put into the program's
// executable, held as constant tables that the linker binds. Texts are UTF-8.

#include <array>
#include <cstdint>
#include <span>

#include "platform/WinTypes.h"

// One control of a dialog template, in template order.
struct DialogItemTemplate {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;  // dialog units
    int id;              // IDC_STATIC (-1) for a control without an identifier
    WORD windowClass;    // kButtonClass, kEditClass or kStaticClass
    const char* text;    // the control's text, UTF-8; empty when titleOrdinal names a resource
    WORD titleOrdinal;   // non-zero: the title is a resource (the icon of an SS_ICON static)
    DWORD helpId;
};

struct DialogTemplate {
    bool extended;  // DIALOGEX rather than DIALOG
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;  // dialog units
    const char* caption;
    WORD pointSize;
    WORD weight;
    BYTE italic;
    BYTE charset;
    const char* typeface;
    DWORD helpId;
    std::span<const DialogItemTemplate> items;
};

// Icon images in the icon-resource format: a BITMAPINFOHEADER whose height is
// twice the image's, the colour table, the colour bits (bottom-up rows padded
// to 32 bits) and the 1-bit transparency mask (likewise).
struct IconImageResource {
    UINT id;
    WORD language;
    std::span<const std::uint8_t> bits;
};

struct IconGroupEntry {
    BYTE width;
    BYTE height;
    BYTE colorCount;
    WORD planes;
    WORD bitCount;
    DWORD bytesInRes;
    WORD imageId;  // the IconImageResource that holds the image
};

struct IconGroupResource {
    UINT id;
    WORD language;
    std::span<const IconGroupEntry> entries;
};

struct DialogResource {
    UINT id;
    WORD language;
    const DialogTemplate* dialog;
};

struct StringResource {
    UINT id;
    WORD language;
    const char* text;
};

struct VersionString {
    const char* key;
    const char* value;
};

struct VersionResource {
    WORD language;
    std::array<WORD, 4> fileVersion;
    std::array<WORD, 4> productVersion;
    DWORD fileFlagsMask;
    DWORD fileFlags;
    DWORD fileOs;
    DWORD fileType;
    DWORD fileSubtype;
    DWORD fileDateMs;
    DWORD fileDateLs;
    const char* stringBlock;  // language and code page in hex, "080404b0"
    std::span<const VersionString> strings;
    WORD translationLanguage;
    WORD translationCodePage;
};

struct ResourceModule {
    std::span<const DialogResource> dialogs;
    std::span<const StringResource> strings;
    std::span<const IconGroupResource> iconGroups;
    std::span<const IconImageResource> iconImages;
    const VersionResource* version;
};

// The program's own resources: defined by the program, found by the linker,
// and handed to WinMain as the program's module by the process start.
extern const ResourceModule g_programResources;

// The module that resources are loaded from: the one WinMain was given,
// unless a caller (a test, a resource-only module) has chosen another.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);

// Look-ups by identifier; each returns null when the module holds no such
// resource.
const DialogTemplate* AfxFindDialogTemplate(HINSTANCE module, UINT id);
const char* AfxFindString(HINSTANCE module, UINT id);
const IconGroupResource* AfxFindIconGroup(HINSTANCE module, UINT id);
const IconImageResource* AfxFindIconImage(HINSTANCE module, UINT id);
