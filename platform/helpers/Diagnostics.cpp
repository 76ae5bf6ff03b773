#include "platform/helpers/Diagnostics.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/helpers/ProgramPath.h"

void afx::ReportFailure(std::string_view what, std::string_view which) {
    std::string line(ProgramName());
    line += ": ";
    line += what;
    line += ": ";
    line += which;
    line += '\n';
    // One write, so that lines from several sources do not interleave.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void afx::ReportFailure(std::string_view what, long long which) {
    ReportFailure(what, std::to_string(which));
}

void afx::ReportNoDisplay(std::string_view tried) {
    ReportFailure("no display could be opened", tried);
}

void afx::FailNoDisplay(std::string_view tried) {
    ReportNoDisplay(tried);
    std::fflush(stdout);
    std::_Exit(kNoWindowExitStatus);
}
