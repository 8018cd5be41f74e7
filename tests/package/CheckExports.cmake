# Compares the symbols a shared library exports, demangled, with the list kept beside its
# sources, so that no export appears or disappears by accident. With -DUPDATE=ON it rewrites
# the list instead. Run with cmake -DNM=... -DLIBRARY=... -DLIST=... -P CheckExports.cmake
execute_process(COMMAND ${NM} -D --defined-only -C ${LIBRARY}
    RESULT_VARIABLE rc OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${errors}")
endif()

# "address type name": the name only; the linker's own markers (_end, __bss_start) are no export.
string(REPLACE "\n" ";" lines "${listing}")
set(exported "")
foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-fA-F]* [A-Za-z] (.+)$")
        set(name "${CMAKE_MATCH_1}")
        if(NOT name MATCHES "^_[_A-Za-z]*$")
            list(APPEND exported "${name}")
        endif()
    endif()
endforeach()
list(REMOVE_DUPLICATES exported)
list(SORT exported)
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
