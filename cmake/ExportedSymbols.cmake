# Lists the symbols a shared library exports, sorted and without repeats, into the variable
# named by OUT: by their mangled names, or demangled when DEMANGLE is given. The linker's own
# markers (_end, __bss_start) are no export. For scripts run with cmake -P.
function(read_exported_symbols nm library out)
    cmake_parse_arguments(PARSE_ARGV 3 arg "DEMANGLE" "" "")
    set(demangle "")
    if(arg_DEMANGLE)
        set(demangle -C)
    endif()
    execute_process(COMMAND ${nm} -D --defined-only ${demangle} ${library}
        RESULT_VARIABLE rc OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${nm} failed on ${library}: ${errors}")
    endif()
    # "address type name": the name only, which keeps its spaces once demangled.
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
    set(${out} "${exported}" PARENT_SCOPE)
endfunction()
