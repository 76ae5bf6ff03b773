# The layering of the sources, checked by their includes:
#  - the program (app/, dialogs/, model/, resources/) and the portable core
#    (platform/Backend.h and platform/classes/, core/, shared/, start/)
#    include no toolkit, no <windows.h> and no backend's header;
#  - a backend (platform/qt/, platform/null/, platform/win32/) includes of the
#    portable files only the interface (Backend.h), the helpers made for
#    backends (shared/) and the vocabulary they share with the program
#    (classes/WinTypes.h and the resources' data types and look-ups).
#
#   cmake -DROOT=<repository> -P CheckPlatformIncludes.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
    message(FATAL_ERROR "ROOT must name the repository")
endif()

set(backends qt null win32 web)
# The portable folders, and what a backend may include of them.
set(portable_folders core helpers rules start vocabulary)
set(backend_may_include
    Backend.h
    vocabulary/ResourceData.h
    vocabulary/Resources.h
    vocabulary/WinTypes.h)
set(backend_may_include_folders helpers rules)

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
foreach(folder IN LISTS portable_folders)
    file(GLOB_RECURSE found ${ROOT}/platform/${folder}/*.h ${ROOT}/platform/${folder}/*.cpp)
    list(APPEND portable ${found})
endforeach()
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
            # (CMake evaluates a parenthesised condition before the rest, so
            # the match's groups are read in an if of their own.)
            set(portable_folder "")
            if(line MATCHES "\"platform/(([a-z]+)/)?([^/\"]+)\"")
                set(included "${CMAKE_MATCH_1}${CMAKE_MATCH_3}")
                set(folder "${CMAKE_MATCH_2}")
                if(folder STREQUAL "" OR folder IN_LIST portable_folders)
                    set(portable_folder "${folder}/")
                endif()
            endif()
            if(portable_folder)
                if(NOT included IN_LIST backend_may_include AND
                   NOT folder IN_LIST backend_may_include_folders)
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
