# The portable code compiled for Windows as it stands, objects only, nothing
# linked: every source and every header (each on its own, so that each stands
# alone) of app/, dialogs/, model/, resources/ and platform/ without its
# backend folders. These build nothing the program links; they fail the build
# where a file leans on something that only Linux has. Once for 64-bit
# Windows, and once for 32-bit x86 with doubles on the x87 unit, whose
# precision setting takes its own path (platform/start/FloatPrecision.h).
set(portable_sources)
set(portable_headers)
foreach(folder IN ITEMS app dialogs model resources platform platform/core platform/helpers
                       platform/rules platform/start platform/vocabulary)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
         ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND portable_sources ${sources})
    list(APPEND portable_headers ${headers})
endforeach()
# The icon's drawn images are a generated header's, of the Linux program alone.
list(REMOVE_ITEM portable_sources ${PROJECT_SOURCE_DIR}/resources/IconDrawings.cpp)

set(header_checks ${PROJECT_BINARY_DIR}/portable_headers)
foreach(header IN LISTS portable_headers)
    set(check ${header_checks}/${header}.cpp)
    file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${header}\"\n")
    list(APPEND portable_sources ${check})
endforeach()

# A backend includes the window system's headers beside the backend
# interface, in either order. Neither order may fail, and no name the
# interface declares may be one of <windows.h>'s macros: a macro would rename
# the name at every use in a Win32 backend file and not in the portable code
# that defines or calls it, so the two would no longer link.
set(interface_names)
foreach(header IN ITEMS platform/Backend.h platform/vocabulary/ResourceData.h)
    file(READ ${PROJECT_SOURCE_DIR}/${header} text)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${header})
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "#[^\n]*" "" text "${text}")
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" names "${text}")
    list(APPEND interface_names ${names})
endforeach()
list(REMOVE_DUPLICATES interface_names)
set(macro_checks "#include <windows.h>\n#include \"platform/Backend.h\"\n")
foreach(name IN LISTS interface_names)
    string(APPEND macro_checks
           "#ifdef ${name}\n#error \"${name}, a name of the backend interface, is a macro of <windows.h>\"\n#endif\n")
endforeach()
file(CONFIGURE OUTPUT ${header_checks}/backend_beside_windows.cpp CONTENT "${macro_checks}")
file(CONFIGURE OUTPUT ${header_checks}/backend_before_windows.cpp
     CONTENT "#include \"platform/Backend.h\"\n#include <windows.h>\n")
list(APPEND portable_sources ${header_checks}/backend_beside_windows.cpp
     ${header_checks}/backend_before_windows.cpp)

add_library(portable_compile_check OBJECT ${portable_sources})
target_include_directories(portable_compile_check PRIVATE ${PROJECT_SOURCE_DIR})
if(ORVELIN_X87_PRECISION_SET_AT_START)
    # The 32-bit build is the x87 case itself, with its declaration.
    target_compile_definitions(portable_compile_check PRIVATE ORVELIN_X87_PRECISION_SET_AT_START)
    return()
endif()

# A run that builds the 32-bit Windows program as well compiles all of this
# there, as the x87 case itself: scripts/checks/windows.sh turns this copy off.
option(ORVELIN_PORTABLE_X87_CHECK
       "Also compile the portable code for 32-bit x86 on the x87 unit in this 64-bit build" ON)
if(NOT ORVELIN_PORTABLE_X87_CHECK)
    return()
endif()

add_library(portable_compile_check_x87 OBJECT ${portable_sources})
target_include_directories(portable_compile_check_x87 PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(portable_compile_check_x87 PRIVATE -m32 -mfpmath=387)
# As a program build that links the precision setting declares it; without
# the declaration the model refuses the x87 unit.
target_compile_definitions(portable_compile_check_x87 PRIVATE ORVELIN_X87_PRECISION_SET_AT_START)
