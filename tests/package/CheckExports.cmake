# Compares the symbols a shared library exports, demangled, with the list kept beside its
# sources, so that no export appears or disappears by accident. With -DUPDATE=ON it rewrites
# the list instead. Run with cmake -DNM=... -DLIBRARY=... -DLIST=... -P CheckExports.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/ExportedSymbols.cmake")
read_exported_symbols(${NM} ${LIBRARY} exported DEMANGLE)
list(JOIN exported "\n" actual)
set(actual "${actual}\n")

if(UPDATE)
    file(WRITE ${LIST} "${actual}")
    message(STATUS "wrote ${LIST}")
    return()
endif()

file(READ ${LIST} expected)
if(NOT actual STREQUAL expected)
    string(REPLACE "\n" ";" wanted "${expected}")
    set(added ${exported})
    list(REMOVE_ITEM added ${wanted})
    set(removed ${wanted})
    list(REMOVE_ITEM removed ${exported} "")
    set(difference "")
    foreach(name IN LISTS added)
        string(APPEND difference "  + ${name}\n")
    endforeach()
    foreach(name IN LISTS removed)
        string(APPEND difference "  - ${name}\n")
    endforeach()
    message(FATAL_ERROR "the exports of ${LIBRARY} differ from ${LIST}:\n${difference}"
        "If the change is meant, rewrite the list: ${CMAKE_COMMAND} -DNM=${NM} -DLIBRARY=${LIBRARY} -DLIST=${LIST} -DUPDATE=ON -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
