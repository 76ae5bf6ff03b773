#pragma once

// The program's resources and their look-ups by identifier. The data types
// are in ResourceData.h.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/vocabulary/ResourceData.h"
#include "platform/vocabulary/WinTypes.h"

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
const StringResource* AfxFindStringResource(HINSTANCE module, UINT id);
const DialogResource* AfxFindDialogResource(HINSTANCE module, UINT id);
const IconGroupResource* AfxFindIconGroup(HINSTANCE module, UINT id);
const IconImageResource* AfxFindIconImage(HINSTANCE module, UINT id);

// The images of an icon group, each in the icon-resource format, in the
// group's order; an image the module does not hold is left out. Empty when
// the module holds no such group.
std::vector<std::span<const std::uint8_t>> AfxIconGroupImages(HINSTANCE module, UINT id);
