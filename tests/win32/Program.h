#pragma once

// The program as the Win32 window tests see it: its run from the process
// entry on, and the identifiers and texts of its resources. Declared without
// the platform's headers, whose Win32-like names clash with <windows.h>.

#include <string>

namespace program {

// Runs the program as orvelin.exe does, from its entry point; returns its
// exit status.
int Run();

struct Ids {
    int help;
    int cancel;
    int calculate;
    int turns;
    int fields[7];  // the design's inputs, in the order of the turn-count call
    unsigned aboutCommand;
};
const Ids& ControlIds();

std::string MainCaption();
std::string AboutCaption();
std::string AboutEntryText();   // the system menu's entry for the About box
std::string HelpText();         // what the Help button shows
std::string NoHelpFileText();   // what F1 shows
std::string ApplicationName();  // the message boxes' caption

}  // namespace program
