# Writes the Debian symbols file of a shared library: every symbol it exports, by its mangled
# name (dpkg's tools and lintian read those without quoting), each with VERSION.
# Run with cmake -DNM=... -DLIBRARY=... -DSONAME=... -DPACKAGE=... -DDEV_PACKAGE=... -DVERSION=...
#   -DOUTPUT=... -P DebSymbolsFile.cmake
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
    RESULT_VARIABLE rc OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${errors}")
endif()

# "address type name": the name only; the linker's own markers (_end, __bss_start) are no export.
string(REPLACE "\n" ";" lines "${listing}")
set(exported "")
foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-fA-F]* [A-Za-z] ([^ ]+)$")
        set(name "${CMAKE_MATCH_1}")
        if(NOT name MATCHES "^_[_A-Za-z]*$")
            list(APPEND exported "${name}")
        endif()
    endif()
endforeach()
list(REMOVE_DUPLICATES exported)
list(SORT exported)

set(text "${SONAME} ${PACKAGE} #MINVER#\n* Build-Depends-Package: ${DEV_PACKAGE}\n")
foreach(symbol IN LISTS exported)
    string(APPEND text " ${symbol}@Base ${VERSION}\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
