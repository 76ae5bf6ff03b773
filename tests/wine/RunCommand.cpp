// Runs a command line as Windows gives it to a program, untouched, waits
// for the program to end and prints its exit status (in full: Wine passes
// only its low byte on to the Unix side):
//
//   run_command "COMMAND LINE"
//
// scripts/checks/windows/installer.sh uses it for the command lines that
// an installer takes as they are (/D=FOLDER, _?=FOLDER, with blanks),
// which Wine would quote when started from the Unix side.

#include <windows.h>

#include <cstdio>
#include <string>

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 2) {
        std::fprintf(stderr, "usage: run_command \"COMMAND LINE\"\n");
        return 2;
    }
    std::wstring commandLine = arguments[1];
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "run_command: cannot start it (error %lu)\n", GetLastError());
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::printf("%lu\n", status);
    return 0;
}
