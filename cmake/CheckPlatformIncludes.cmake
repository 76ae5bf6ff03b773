# The layering of the sources, checked by their includes (platform/README.md
# draws it):
#  - the program (app/, dialogs/, model/, resources/) and the portable layers
#    of platform/ include no toolkit, no <windows.h> and no backend's header;
#  - each layer of platform/ includes only itself and the layers below it:
#
#      start/                        the process start
#      core/    qt/ win32/ web/ null/ the classes with their machinery; the backends
#      rules/                        the rules a user sees, as pure functions
#      Backend.h (platform/*)        the seam
#      vocabulary/  helpers/         the words every layer speaks; plain helpers
#
#    so a backend includes neither the core nor another backend, and the
#    program includes of platform/ only the core's classes and the vocabulary
#    (the model, pure C++, nothing of it).
#
#   cmake -DROOT=<repository> -P CheckPlatformIncludes.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
    message(FATAL_ERROR "ROOT must name the repository")
endif()

set(backends qt null win32 web)

# What each layer may include of platform/, besides itself. "seam" is the
# files at the top of platform/ (Backend.h, NoCompiledResources.cpp).
set(below_helpers "")
set(below_vocabulary helpers)
set(below_seam vocabulary helpers)
set(below_rules seam vocabulary helpers)
set(below_core rules seam vocabulary helpers)
set(below_backend rules seam vocabulary helpers)
set(below_start core rules seam vocabulary helpers)
set(below_program core vocabulary)
set(below_model "")

set(violations "")

# The layer of a path under platform/ ("platform/core/Wnd.h" is core).
function(layer_of path out)
    if(path MATCHES "^platform/([^/]+)/")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${out} seam PARENT_SCOPE)
    endif()
endfunction()

function(includes_of file out)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# check_folder(FOLDER LAYER RULE): each file under FOLDER (a folder of the
# repository, or "platform" for the seam's files alone) includes of platform/
# only LAYER itself and the layers that below_RULE names; TOOLKIT_FREE as a
# fourth argument also refuses any toolkit's or <windows.h>'s header.
function(check_folder folder layer rule)
    cmake_parse_arguments(PARSE_ARGV 3 arg "TOOLKIT_FREE" "" "")
    if(folder STREQUAL "platform")
        file(GLOB files ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp)
    else()
        file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    endif()
    set(allowed ${below_${rule}})
    if(layer)
        list(APPEND allowed ${layer})
    endif()
    set(found "")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH relative ${ROOT} ${file})
        includes_of(${file} lines)
        foreach(line IN LISTS lines)
            if(arg_TOOLKIT_FREE)
                string(TOLOWER "${line}" lower)
                if(line MATCHES "[<\"]Q[A-Za-z]*[>\"/]" OR line MATCHES "[<\"]qt[a-z]*/"
                   OR lower MATCHES "[<\"/](windows|winuser|wingdi|winbase|windef|commctrl)\\.h"
                   OR line MATCHES "<emscripten")
                    list(APPEND found "${relative}: ${line} (a window system's header)")
                endif()
            endif()
            if(line MATCHES "\"(platform/[^\"]+)\"")
                layer_of("${CMAKE_MATCH_1}" included)
                if(NOT included IN_LIST allowed)
                    list(APPEND found "${relative}: ${line} (${folder}/ may not include ${included})")
                endif()
            endif()
        endforeach()
    endforeach()
    set(violations ${violations} ${found} PARENT_SCOPE)
endfunction()

check_folder(platform/helpers helpers helpers TOOLKIT_FREE)
check_folder(platform/vocabulary vocabulary vocabulary TOOLKIT_FREE)
check_folder(platform seam seam TOOLKIT_FREE)
check_folder(platform/rules rules rules TOOLKIT_FREE)
check_folder(platform/core core core TOOLKIT_FREE)
check_folder(platform/start start start TOOLKIT_FREE)
foreach(backend IN LISTS backends)
    check_folder(platform/${backend} ${backend} backend)
endforeach()
foreach(folder IN ITEMS app dialogs resources)
    check_folder(${folder} "" program TOOLKIT_FREE)
endforeach()
check_folder(model "" model TOOLKIT_FREE)

# Every folder of platform/ with sources in it is a layer named above: a new
# one is placed in the drawing, and here, before it is used.
file(GLOB_RECURSE sources RELATIVE ${ROOT}/platform ${ROOT}/platform/*/*.h ${ROOT}/platform/*/*.cpp)
foreach(source IN LISTS sources)
    string(REGEX REPLACE "/.*" "" folder "${source}")
    if(NOT folder IN_LIST backends AND NOT folder MATCHES "^(helpers|vocabulary|rules|core|start)$")
        list(APPEND violations "platform/${source}: in no layer of the check")
    endif()
endforeach()

if(violations)
    list(JOIN violations "\n  " report)
    message(FATAL_ERROR "Includes across the platform's layers:\n  ${report}")
endif()
