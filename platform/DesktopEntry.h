#pragma once

// The desktop entry that a program is installed under: the name of its
// .desktop file without the extension ("org.example.Program"), by which the
// desktop matches the program's windows to the entry's name and icon.
//
// The platform does not know it: the build of an installed program defines it
// beside the program's own code, and a program or test built without one
// leaves the matching to the desktop's own guesses. The declaration is weak,
// so that the address is null where nothing defines it.
[[gnu::weak]] extern const char* const g_desktopEntryName;
