# The program's resources as Windows resources, written at build time from
# the tables in resources/ by tools/WindowsResources.cpp, a tool built for the
# build machine (tools/host/), and compiled by windres where a target lists
# ORVELIN_WINDOWS_RC among its sources (after a dependency on
# windows_resource_script).
include(ExternalProject)

set(ORVELIN_HOST_CXX c++ CACHE STRING "The build machine's C++ compiler, for the build-time tools")
set(host_tools ${PROJECT_BINARY_DIR}/host-tools)
set(windows_resources ${host_tools}/windows_resources)
ExternalProject_Add(host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/host
    BINARY_DIR ${host_tools}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${ORVELIN_HOST_CXX}
    INSTALL_COMMAND ""
    # The tool's sources are the resource tables: its own build decides what
    # is out of date.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${windows_resources})

set(script_folder ${PROJECT_BINARY_DIR}/windows-resources)
set(ORVELIN_WINDOWS_RC ${script_folder}/orvelin.rc)
# The icon file and the product version, for the installer
# (packaging/windows/).
set(ORVELIN_WINDOWS_ICON ${script_folder}/orvelin.ico)
set(ORVELIN_WINDOWS_VERSION ${script_folder}/version)
add_custom_command(
    OUTPUT ${ORVELIN_WINDOWS_RC} ${ORVELIN_WINDOWS_ICON} ${ORVELIN_WINDOWS_VERSION}
    COMMAND ${windows_resources} ${script_folder}
    DEPENDS ${windows_resources}
    COMMENT "Writing the Windows resource script from the resource tables"
    VERBATIM)
add_custom_target(windows_resource_script DEPENDS ${ORVELIN_WINDOWS_RC})
add_dependencies(windows_resource_script host_tools)

# The compiled resources as a .res file, for the test that reads them back.
set(ORVELIN_WINDOWS_RES ${script_folder}/orvelin.res)
add_custom_command(OUTPUT ${ORVELIN_WINDOWS_RES}
    COMMAND ${CMAKE_RC_COMPILER} -O res -i ${ORVELIN_WINDOWS_RC} -o ${ORVELIN_WINDOWS_RES}
    DEPENDS ${ORVELIN_WINDOWS_RC} ${script_folder}/orvelin.ico
    COMMENT "Compiling the Windows resources"
    VERBATIM)
add_custom_target(windows_resources_compiled ALL DEPENDS ${ORVELIN_WINDOWS_RES})
