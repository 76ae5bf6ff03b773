// Sets the x87 unit's precision control to 53 bits at process start, on
// 32-bit x86 built without SSE2 math; elsewhere this file adds nothing.

#include "platform/FloatPrecision.h"

#if defined(__i386__) && !defined(__SSE2_MATH__)

namespace {

void SetDoublePrecision() {
    fpu_control_t control;
    _FPU_GETCW(control);
    control = (control & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(control);
}

// The C library calls the functions of .preinit_array before any
// initialiser of the executable or of the libraries it loads, so no static
// object is ever built with the wider precision.
[[gnu::section(".preinit_array"),
  gnu::used]] void (*const kSetDoublePrecision)() = SetDoublePrecision;

}  // namespace

#endif
