# 32-bit x86 with doubles on SSE2, run natively (Debian's g++-12-multilib).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
include(${CMAKE_CURRENT_LIST_DIR}/i386-common.cmake)
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse ${ORVELIN_I386_INCLUDE}")
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse ${ORVELIN_I386_INCLUDE}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
