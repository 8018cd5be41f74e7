# Configures, builds and runs the consumer host in a fresh folder. MODE "install" installs the
# library's two components from LIBRARY_BUILD into a prefix and lets the consumer find them;
# MODE "subdirectory" has the consumer build LIBRARY_SOURCE itself.
# Run with cmake -DMODE=... -DWORK=... -DCONSUMER=... -DLIBRARY_BUILD=... -DLIBRARY_SOURCE=...
#   -DGENERATOR=... -DCXX=... [-DCXX_FLAGS=...] [-DLAUNCHER=...] -P RunConsumer.cmake
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(configure ${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK}/build -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIBPANEL6_BUILD_DESIGNER_PLUGIN=OFF)
# The library's own flags (sanitisers in a checking build) go to the host that links it.
if(CXX_FLAGS)
    list(APPEND configure "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
endif()
if(LAUNCHER)
    list(APPEND configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()

if(MODE STREQUAL "install")
    set(prefix ${WORK}/prefix)
    foreach(component ZibPanel6_Runtime ZibPanel6_Development)
        run(${CMAKE_COMMAND} --install ${LIBRARY_BUILD} --component ${component} --prefix ${prefix})
    endforeach()
    list(APPEND configure -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY=ON)
    find_program(PKG_CONFIG pkg-config)
    if(PKG_CONFIG)
        file(GLOB_RECURSE pcfile ${prefix}/*/ZibPanel6.pc)
        get_filename_component(pcdir "${pcfile}" DIRECTORY)
        set(ENV{PKG_CONFIG_PATH} ${pcdir})
        run(${PKG_CONFIG} --print-errors --cflags "ZibPanel6 >= 1.0")
        if(NOT output MATCHES "-I${pcdir}/[./]*include")
            message(FATAL_ERROR "pkg-config points outside the prefix: ${output}")
        endif()
        # Every public header in C++17 with nothing but pkg-config's flags: the plain command
        # a host's own build runs.
        run(${PKG_CONFIG} --cflags --libs ZibPanel6)
        separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS} ${output}")
        get_filename_component(libdir "${pcdir}" DIRECTORY)
        run(${CXX} -std=c++17 ${CONSUMER}/PlainHost.cpp ${flags} -o ${WORK}/plain-host)
        run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${WORK}/plain-host)
    endif()
elseif(MODE STREQUAL "subdirectory")
    list(APPEND configure -DZIBPANEL6_SOURCE_DIR=${LIBRARY_SOURCE})
else()
    message(FATAL_ERROR "MODE is install or subdirectory, not '${MODE}'")
endif()

run(${configure})
run(${CMAKE_COMMAND} --build ${WORK}/build --parallel 2)
run(${WORK}/build/panel-host)
message(STATUS "${output}")
