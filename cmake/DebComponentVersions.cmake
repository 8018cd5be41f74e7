# Read by CPack as it starts: gives each Debian package the version named by
# CPACK_DEBIAN_<COMPONENT>_PACKAGE_VERSION, or the project's version when there is none, has
# only the library's package declare shlibs, and keeps CPack from writing postinst and postrm
# scripts that call ldconfig.
# CPack's DEB generator has one CPACK_DEBIAN_PACKAGE_VERSION for all components, and names the
# component it is about to package in CPACK_DEB_PACKAGE_COMPONENT; the version follows that name.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

set(ORBIVANE_DEB_DEFAULT_VERSION "${CPACK_DEBIAN_PACKAGE_VERSION}")

# A macro, so the version is set in the scope where CPack reads it.
macro(orbivane_deb_component_version variable access component)
    if("${access}" STREQUAL "MODIFIED_ACCESS")
        string(TOUPPER "${component}" orbivaneDebComponent)
        if(DEFINED CPACK_DEBIAN_${orbivaneDebComponent}_PACKAGE_VERSION)
            set(CPACK_DEBIAN_PACKAGE_VERSION "${CPACK_DEBIAN_${orbivaneDebComponent}_PACKAGE_VERSION}")
        else()
            set(CPACK_DEBIAN_PACKAGE_VERSION "${ORBIVANE_DEB_DEFAULT_VERSION}")
        endif()
    endif()
endmacro()
variable_watch(CPACK_DEB_PACKAGE_COMPONENT orbivane_deb_component_version)

# The Designer plugin in the development package is a shared object no host links, so only the
# library's package says what its shared objects give.
macro(orbivane_deb_shlibs_of_the_library variable access component)
    if("${access}" STREQUAL "MODIFIED_ACCESS")
        if("${component}" STREQUAL "ZibPanel6_Runtime")
            set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
        else()
            set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
        endif()
    endif()
endmacro()
variable_watch(CPACK_DEB_PACKAGE_COMPONENT orbivane_deb_shlibs_of_the_library)

# CPack writes ldconfig scripts for any library under /usr/lib, though the library package's
# trigger already refreshes the cache; with scripts, a removed package would stay behind in
# dpkg's "rc" state until purged. CPack decides in its own function, so the decision is undone
# where it is made.
macro(orbivane_deb_no_ldconfig_script variable access)
    if("${access}" STREQUAL "MODIFIED_ACCESS" AND "${${variable}}")
        set(${variable} 0)
    endif()
endmacro()
variable_watch(CPACK_DEBIAN_GENERATE_POSTINST orbivane_deb_no_ldconfig_script)
variable_watch(CPACK_DEBIAN_GENERATE_POSTRM orbivane_deb_no_ldconfig_script)
