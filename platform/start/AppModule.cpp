#include "platform/start/AppModule.h"

#include <string>

#include "platform/Backend.h"
#include "platform/core/WinApp.h"
#include "platform/helpers/ProgramPath.h"

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nShowCmd) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nShowCmd);
}

namespace {

// The command line after the program's name, as one string: arguments that
// hold a blank are quoted.
std::string CommandLineAfterName(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (!line.empty()) {
            line += ' ';
        }
        const std::string argument = argv[i];
        const bool quote = argument.find_first_of(" \t") != std::string::npos;
        line += quote ? '"' + argument + '"' : argument;
    }
    return line;
}

}  // namespace

int afx::RunProgram(HINSTANCE module, int argc, char** argv) {
    afx::SetProgramPath(argc > 0 ? argv[0] : nullptr);
    // Kept for the whole run, as the process's own command line is.
    static std::string commandLine;
    commandLine = CommandLineAfterName(argc, argv);
    return WinMain(module, nullptr, commandLine.data(), SW_SHOWDEFAULT);
}
