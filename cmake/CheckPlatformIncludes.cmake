# The layering of the sources, checked by their includes:
#  - the program (app/, dialogs/, model/, resources/) and the portable core
#    (platform/*.h, platform/*.cpp) include no toolkit, no <windows.h> and no
#    backend's header;
#  - a backend (platform/qt/, platform/null/, platform/win32/) includes of the
#    portable files only the interface and the helpers that are not classes.
#
#   cmake -DROOT=<repository> -P CheckPlatformIncludes.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
    message(FATAL_ERROR "ROOT must name the repository")
endif()

set(backends qt null win32)
# What a backend may include of the portable core.
set(backend_may_include
    Backend.h
    DesktopEntry.h
    Diagnostics.h
    DialogUnits.h
    EditBoxKeys.h
    EditBoxWord.h
    EditMenu.h
    IconImage.h
    IconSize.h
    MnemonicText.h
    PlatformTexts.h
    ResourceData.h
    Resources.h
    SingleLineText.h
    Utf8.h
    WinTypes.h)

set(violations "")

function(includes_of file out)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The program and the portable core.
set(portable "")
foreach(dir IN ITEMS app dialogs model resources)
    file(GLOB_RECURSE found ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
    list(APPEND portable ${found})
endforeach()
file(GLOB found ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp)
list(APPEND portable ${found})
foreach(file IN LISTS portable)
    includes_of(${file} lines)
    foreach(line IN LISTS lines)
        string(TOLOWER "${line}" lower)
        if(line MATCHES "[<\"]Q[A-Za-z]*[>\"/]" OR line MATCHES "[<\"]qt[a-z]*/"
           OR lower MATCHES "[<\"/](windows|winuser|wingdi|winbase|windef|commctrl)\\.h"
           OR line MATCHES "\"platform/(qt|null|win32)/")
            file(RELATIVE_PATH relative ${ROOT} ${file})
            list(APPEND violations "${relative}: ${line}")
        endif()
    endforeach()
endforeach()

# The backends.
foreach(backend IN LISTS backends)
    file(GLOB_RECURSE files ${ROOT}/platform/${backend}/*.h ${ROOT}/platform/${backend}/*.cpp)
    foreach(file IN LISTS files)
        includes_of(${file} lines)
        foreach(line IN LISTS lines)
            if(line MATCHES "\"platform/([^/\"]+)\"")
                if(NOT CMAKE_MATCH_1 IN_LIST backend_may_include)
                    file(RELATIVE_PATH relative ${ROOT} ${file})
                    list(APPEND violations "${relative}: ${line} (a portable class header)")
                endif()
            elseif(line MATCHES "\"platform/([a-z0-9]+)/" AND NOT CMAKE_MATCH_1 STREQUAL backend)
                file(RELATIVE_PATH relative ${ROOT} ${file})
                list(APPEND violations "${relative}: ${line} (another backend's header)")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    list(JOIN violations "\n  " report)
    message(FATAL_ERROR "Includes across the platform's layers:\n  ${report}")
endif()
