#pragma once

// The pieces that ProgramResources.cpp gathers into the program's resource
// module, each defined in the file named after it. All are constant-initialised
// (constinit), so the module is complete before any code runs.

#include <array>
#include <cstdint>

#include "platform/vocabulary/Resources.h"

// Every resource of the program is in Chinese (PRC).
inline constexpr WORD kResourceLanguage = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);

// OrvelinDialog.cpp and AboutDialog.cpp.
extern const DialogTemplate g_orvelinDialogTemplate;
extern const DialogTemplate g_aboutDialogTemplate;

// StringTable.cpp.
extern const std::array<StringResource, 1> g_stringTable;

// MainFrameIcon.cpp: the group and its two images, 32 x 32 and 16 x 16 pixels
// in 16 colours.
inline constexpr UINT kMainFrameIcon32Id = 1;
inline constexpr UINT kMainFrameIcon16Id = 2;
extern const std::array<IconGroupEntry, 2> g_mainFrameIconEntries;
extern const std::array<std::uint8_t, 744> g_mainFrameIcon32;
extern const std::array<std::uint8_t, 296> g_mainFrameIcon16;

// VersionInfo.cpp.
extern const VersionResource g_versionInfo;
