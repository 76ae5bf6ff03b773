# Whether the program as shipped holds anything that only tests may link: the
# test-access libraries (platform_*_test_access), the backends' access for
# tests and the web backend's test hooks, the class library's calls that only
# tests make, and the page's side of the test hooks.
#
#   cmake -DMAP=<the program's link map> -P CheckNoTestAccess.cmake
#   cmake -DSITE=<the site's folder> -P CheckNoTestAccess.cmake
#
# The link map is read rather than the executable: the Windows program is
# stripped, and the map names every archive member and function linked in
# either way, mangled or not as the linker writes it.

cmake_minimum_required(VERSION 3.25)

# A function's name as a map may write it: mangled, where the name is
# preceded by its length, or demangled, followed by its parameters. (No
# groups: CMake's expressions take but a few.)
function(function_pattern name out)
    string(LENGTH "${name}" length)
    set(${out} "[^0-9]${length}${name}|${name}\\(" PARENT_SCOPE)
endfunction()

set(test_only_functions
    WidgetOf ModalLoopRunning HandleOf
    SetTestHooks CurrentTestHooks DeliverReportedEvents PostWork TakePostedWorkTurn
    GetMenuItemCount GetMenuItemID GetMenuString SetDlgItemText AfxFindString)
# On the page: the tests' access to it (tests/web/page-test-access.js) and
# the test hooks' calls of it.
set(test_only_page_names
    OrvelinTestAccess takeEvent reportTurn orvelin_take_event orvelin_report_turn)

set(found "")
if(DEFINED MAP)
    if(NOT EXISTS "${MAP}")
        message(FATAL_ERROR "${MAP}: no link map; the program's link writes it")
    endif()
    # A map that does not name the program's own functions would not name
    # these either.
    function_pattern(AfxFindDialogTemplate known)
    file(STRINGS "${MAP}" named REGEX "${known}")
    if(NOT named)
        message(FATAL_ERROR "${MAP} names no function of the program (AfxFindDialogTemplate)")
    endif()
    set(patterns "test_access" "QtWidgetAccess" "Win32Access\\." "WebTestHooks")
    foreach(name IN LISTS test_only_functions)
        function_pattern(${name} pattern)
        list(APPEND patterns "${pattern}")
    endforeach()
    list(JOIN patterns "|" pattern)
    file(STRINGS "${MAP}" found REGEX "${pattern}")
elseif(DEFINED SITE)
    file(GLOB_RECURSE files "${SITE}/*.html" "${SITE}/*.js")
    if(NOT files)
        message(FATAL_ERROR "${SITE}: no site; scripts/build-web.sh builds it")
    endif()
    list(JOIN test_only_page_names "|" pattern)
    foreach(file IN LISTS files)
        file(STRINGS "${file}" lines REGEX "${pattern}")
        foreach(line IN LISTS lines)
            string(SUBSTRING "${line}" 0 200 line)
            list(APPEND found "${file}: ${line}")
        endforeach()
    endforeach()
else()
    message(FATAL_ERROR "MAP or SITE must name what to read")
endif()

if(found)
    list(JOIN found "\n  " found)
    message(FATAL_ERROR "What only tests may link is in the program:\n  ${found}")
endif()
message(STATUS "No test access in ${MAP}${SITE}")
