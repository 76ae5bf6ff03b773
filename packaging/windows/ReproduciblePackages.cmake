# Run by cpack before it packages the staged files (CPACK_PRE_BUILD_SCRIPTS)
# and after (CPACK_POST_BUILD_SCRIPTS), so that the installer and the zip of
# one commit are the same bytes however often the program is rebuilt.
#
# Before: every staged file gets the time of the changelog's last entry (or
# SOURCE_DATE_EPOCH where the environment gives it), not the time the build
# wrote it. After: the zip is written again by Info-ZIP's zip without the
# extra fields, as CPack's zip keeps each file's inode change time, which
# nothing can set; its times are those of UTC.
if(NOT DEFINED CPACK_PACKAGE_FILES)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(date "@$ENV{SOURCE_DATE_EPOCH}")
    else()
        # An entry's trailer: " -- NAME <ADDRESS>  DATE", the newest first.
        file(STRINGS "${CPACK_ORVELIN_CHANGELOG}" trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
        string(REGEX REPLACE "^ -- .*>  " "" date "${trailer}")
        if(date STREQUAL "")
            message(FATAL_ERROR "${CPACK_ORVELIN_CHANGELOG} gives no date")
        endif()
    endif()
    file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
    if(staged)
        execute_process(COMMAND touch --no-dereference --date "${date}" ${staged}
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "the staged files could not be given the date ${date}")
        endif()
    endif()
    return()
endif()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.zip$")
        continue()
    endif()
    # The zip holds the staged folder, named after the package, beside it.
    get_filename_component(folder "${CPACK_TEMPORARY_DIRECTORY}" NAME)
    file(REMOVE "${package}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
            zip --quiet --recurse-paths -X -D "${package}" "${folder}"
        WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "zip could not write ${package}")
    endif()
endforeach()
