// The version record: version 1.0.0.1 of a debug build, and one string block
// in Chinese (PRC), UTF-16.

#include "resources/ResourceTables.h"

namespace {

constexpr WORD kCodePageUtf16 = 1200;

// Keys in the order of the block; the empty ones are present with no text.
constexpr VersionString kStrings[] = {
    {"Comments", ""},
    {"CompanyName", ""},
    {"FileDescription", "Orvelin Platform 基础类应用程序"},
    {"FileVersion", "1, 0, 0, 1"},
    {"InternalName", "Orvelin"},
    {"LegalCopyright", "版权所有 (C) 2026"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "Orvelin.EXE"},
    {"PrivateBuild", ""},
    {"ProductName", "Orvelin 应用程序"},
    {"ProductVersion", "1, 0, 0, 1"},
    {"SpecialBuild", ""},
};

}  // namespace

constinit const VersionResource g_versionInfo{
    .language = kResourceLanguage,
    .fileVersion = {1, 0, 0, 1},
    .productVersion = {1, 0, 0, 1},
    .fileFlagsMask = VS_FFI_FILEFLAGSMASK,
    .fileFlags = VS_FF_DEBUG,
    .fileOs = VOS__WINDOWS32,
    .fileType = VFT_APP,
    .fileSubtype = VFT2_UNKNOWN,
    .fileDateMs = 0,
    .fileDateLs = 0,
    .stringBlock = "080404b0",
    .strings = kStrings,
    .translationLanguage = kResourceLanguage,
    .translationCodePage = kCodePageUtf16,
};
