# The hardening Debian builds its packages with, for the optimised builds: fortified libc calls
# (which need optimisation), a strong stack protector, and relocations read-only and bound at
# start. zibpanel6_harden(TARGET SCOPE) adds them to TARGET, PRIVATE or INTERFACE.
function(zibpanel6_harden target scope)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" OR APPLE)
        return()
    endif()
    set(optimised "$<NOT:$<CONFIG:Debug>>")
    target_compile_options(${target} ${scope}
        "$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>" -fstack-protector-strong)
    target_link_options(${target} ${scope} "LINKER:-z,relro,-z,now")
endfunction()
