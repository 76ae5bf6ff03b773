// Sets the x87 unit's precision control to 53 bits at process start, on
// 32-bit x86 built without SSE2 math; elsewhere this file adds nothing.

#include "platform/start/FloatPrecision.h"

#if defined(AFX_DOUBLES_ON_X87) && defined(_WIN32)

namespace {

// mingw-w64's start-up resets the x87 unit (to 64 bits) just before it
// builds the executable's static objects, in the order of their priorities;
// 101 is the first that a program may use, so this runs before any of them.
[[gnu::constructor(101)]] void SetDoublePrecision() {
    _controlfp(_PC_53, _MCW_PC);
}

}  // namespace

#elif defined(AFX_DOUBLES_ON_X87)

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
