// The process entry point of a program built on the platform.

#include "platform/AppModule.h"
#include "platform/Resources.h"

#if defined(__i386__) && !defined(__SSE2_MATH__)
#include <fpu_control.h>

namespace {

// The x87 unit computes in 64-bit significands unless told otherwise; the
// program's arithmetic is defined in binary64, so the precision is set to 53
// bits before any static object is built, and stays so for the whole run.
void SetDoublePrecision() {
    fpu_control_t control;
    _FPU_GETCW(control);
    control = (control & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(control);
}

[[gnu::section(".preinit_array"),
  gnu::used]] void (*const kSetDoublePrecision)() = SetDoublePrecision;

}  // namespace
#endif

int main(int argc, char** argv) {
    return afx::RunProgram(&g_programResources, argc, argv);
}
