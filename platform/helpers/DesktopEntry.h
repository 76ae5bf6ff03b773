#pragma once

// The desktop entry that a program is installed under: the name of its
// .desktop file without the extension ("org.example.Program"), by which the
// desktop matches the program's windows to the entry's name and icon.
//
// The platform does not know it: the build of an installed program names it
// from a file of its own (packaging/DesktopEntry.cpp.in) before main runs, and
// a program or test built without one leaves the matching to the desktop's
// own guesses. A setter rather than a symbol that the program may or may not
// define, because an undefined weak symbol does not link on every target
// (mingw-w64's PE linker refuses it).

namespace afx {

// The name given, or null when no build has named one.
const char* DesktopEntryName() noexcept;

// Keeps name (which must live for the whole run); called before the window
// system's session starts.
void SetDesktopEntryName(const char* name) noexcept;

}  // namespace afx
