# The browser's build: Debian's Emscripten (package emscripten) and its own
# CMake platform, with what its C++ library lacks filled in
# (emscripten-library-gaps.h).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
string(APPEND CMAKE_CXX_FLAGS_INIT " -include ${CMAKE_CURRENT_LIST_DIR}/emscripten-library-gaps.h")
# Its JavaScript optimizer, run at link time, needs Debian's acorn
# (node-acorn), which a Node.js other than Debian's does not find by itself.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# The portable core and its backend are linked as one group of archives
# (platform/CMakeLists.txt). wasm-ld, like lld, finds a symbol in any archive
# of the command line whatever their order, and takes the group's options
# for that.
set(CMAKE_CXX_LINK_GROUP_USING_RESCAN_SUPPORTED TRUE)
set(CMAKE_CXX_LINK_GROUP_USING_RESCAN "LINKER:--start-group" "LINKER:--end-group")
