#pragma once

// The precision the processor computes doubles with while the program runs.
//
// The program's arithmetic is defined in binary64. On 32-bit x86 built
// without SSE2 math, doubles are computed on the x87 unit, which rounds its
// results to 64-bit significands unless its precision control says
// otherwise. An executable that links FloatPrecision.cpp has that control set
// to 53 bits by the process start, before any static object is built, and it
// stays so for the whole run. On every other processor the file sets nothing.
//
// The control is reached through the C library: glibc's <fpu_control.h>, or
// the Windows runtime's _controlfp.

#if defined(__i386__) && !defined(__SSE2_MATH__)
#define AFX_DOUBLES_ON_X87 1
#if defined(_WIN32)
#include <float.h>
#else
#include <fpu_control.h>
#endif
#endif

namespace afx {

// The significand width, in bits, that doubles are rounded to right now: on
// the x87 unit the width its precision control selects (24, 53 or 64);
// elsewhere always 53.
inline int DoublePrecisionBits() noexcept {
#if defined(AFX_DOUBLES_ON_X87) && defined(_WIN32)
    switch (_controlfp(0, 0) & _MCW_PC) {
        case _PC_24:
            return 24;
        case _PC_53:
            return 53;
        default:
            return 64;
    }
#elif defined(AFX_DOUBLES_ON_X87)
    fpu_control_t control;
    _FPU_GETCW(control);
    switch (control & _FPU_EXTENDED) {
        case _FPU_SINGLE:
            return 24;
        case _FPU_DOUBLE:
            return 53;
        default:
            return 64;
    }
#else
    return 53;
#endif
}

}  // namespace afx
