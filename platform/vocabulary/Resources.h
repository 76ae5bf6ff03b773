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

// Larger images of an icon than its group holds, for a backend whose window
// system draws the icon larger than the group's largest image (a screen of
// two device pixels to the logical one, a title bar or a task switcher that
// asks for more pixels): drawn by the build from the icon's scalable picture,
// so that a large icon is not a small image enlarged. The group's own images
// stay the ones every backend shows at their sizes.
//
// The resource tables do not hold them, so that only a program built with
// them carries them (the Linux one: resources/IconDrawings.cpp keeps them
// before main runs); a program or test built without them enlarges the
// group's images.
//
// The drawings kept for the icon whose group holds this image (the bytes of
// one of the group's images, where the module holds them: an equal image
// elsewhere has none), largest first; none when no build has kept any.
std::span<const IconDrawing> AfxIconDrawingsOf(std::span<const std::uint8_t> image);
// Keeps drawings (which must live for the whole run) for the icon whose group
// holds image, in place of any kept before: one icon has them.
void AfxSetIconDrawings(std::span<const std::uint8_t> image, std::span<const IconDrawing> drawings);
