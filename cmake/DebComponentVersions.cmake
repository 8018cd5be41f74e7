# Read by CPack as it starts: gives each Debian package the version named by
# CPACK_DEBIAN_<COMPONENT>_PACKAGE_VERSION, or the project's version when there is none.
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
