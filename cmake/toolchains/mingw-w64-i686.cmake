# 32-bit Windows, cross-compiled with Debian's mingw-w64 and run under Wine
# in a 32-bit prefix (WINEARCH=win32).
#
# The -posix compilers, as for 64-bit (mingw-w64-x86_64.cmake). Doubles are
# computed on the x87 unit, as 32-bit Windows programs of this kind compute
# them: the compiler's default for i686 is -mfpmath=387, said here so that a
# changed default cannot move the model to SSE2 unseen. The model is right
# there only because every executable that links it sets the precision
# control to 53 bits at start (platform/start/FloatPrecision.cpp), which the build
# declares to the model.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_CXX_FLAGS_INIT "-mfpmath=387")
set(CMAKE_C_FLAGS_INIT "-mfpmath=387")
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ORVELIN_X87_PRECISION_SET_AT_START ON CACHE BOOL
    "every executable linking the model sets the x87 precision to 53 bits at start")
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
