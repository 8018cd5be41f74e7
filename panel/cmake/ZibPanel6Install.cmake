# Installs the library in the GNU places: the runtime component holds the shared library, the
# development component its link, public headers, CMake package and pkg-config file.
include(CMakePackageConfigHelpers)

set(ZIBPANEL6_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZibPanel6)
set(ZIBPANEL6_QT_VERSION 6.4)

install(TARGETS ZibPanel6 EXPORT ZibPanel6Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ZibPanel6_Runtime NAMELINK_COMPONENT ZibPanel6_Development
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZibPanel6 COMPONENT ZibPanel6_Development)
install(EXPORT ZibPanel6Targets
    NAMESPACE ZibPanel6::
    DESTINATION ${ZIBPANEL6_CMAKE_DIR}
    COMPONENT ZibPanel6_Development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZibPanel6Config.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/ZibPanel6Config.cmake
    INSTALL_DESTINATION ${ZIBPANEL6_CMAKE_DIR})
# Version 1 grows without breaking hosts; a version 2 would be another package.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ZibPanel6ConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ZibPanel6Config.cmake ${CMAKE_CURRENT_BINARY_DIR}/ZibPanel6ConfigVersion.cmake
    DESTINATION ${ZIBPANEL6_CMAKE_DIR}
    COMPONENT ZibPanel6_Development)

# The pkg-config file finds its prefix from its own place, so any install prefix works.
set(ZIBPANEL6_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH ZIBPANEL6_PC_TO_PREFIX /prefix/${ZIBPANEL6_PC_DIR} /prefix)
string(REGEX REPLACE "/$" "" ZIBPANEL6_PC_TO_PREFIX "${ZIBPANEL6_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/ZibPanel6.pc.in ${CMAKE_CURRENT_BINARY_DIR}/ZibPanel6.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ZibPanel6.pc
    DESTINATION ${ZIBPANEL6_PC_DIR}
    COMPONENT ZibPanel6_Development)
