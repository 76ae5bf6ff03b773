# 64-bit Windows, cross-compiled with Debian's mingw-w64 and run under Wine.
#
# The -posix compilers, not the -win32 ones (which the plain names point at
# when both are installed): only the posix thread model gives std::thread,
# which GoogleTest needs. Nothing here links statically: the project adds
# -static to its own link options, because a CMAKE_EXE_LINKER_FLAGS given on
# the command line would replace a _INIT value set here.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# add_test runs the tests' executables through it; the caller chooses the
# prefix (WINEPREFIX) and the display.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
