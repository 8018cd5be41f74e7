# The Debian packages: `cpack -G DEB` in the build folder makes one package per install component
# from the same install rules as `cmake --install`: the game orbivane_<version>_amd64.deb, the
# library libzibpanel6-1_<library version>_amd64.deb and its development files
# libzibpanel6-dev_<library version>_amd64.deb. Their names and the library's version come from
# Install.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbivane)
set(CPACK_PACKAGE_VENDOR "The Orbivane developers")
set(CPACK_PACKAGE_CONTACT "${ORBIVANE_MAINTAINER}")
# No CPACK_PACKAGE_DESCRIPTION_SUMMARY: CPack would put it above every package's own description.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# A host built against version 1.0.0 runs with any later version 1 (the soname says so).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# dpkg-shlibdeps runs in each package's staging folder and finds the library the game and the
# Designer plugin link in the library package's folder beside it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "../ZibPanel6_Runtime/usr/${CMAKE_INSTALL_LIBDIR}")
# The library's packages carry the library's version, not the game's, and no package calls
# ldconfig from a maintainer script.
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/DebComponentVersions.cmake")

set(CPACK_DEBIAN_ORBIVANE_PACKAGE_NAME orbivane)
# Not "games": Debian keeps that section for programs in /usr/games, and these go to bin/.
set(CPACK_DEBIAN_ORBIVANE_PACKAGE_SECTION x11)
# The game is built against this very library, so it asks for that version exactly.
set(CPACK_DEBIAN_ORBIVANE_PACKAGE_DEPENDS "${ZIBPANEL_DEB_RUNTIME} (= ${ZIBPANEL_DEB_VERSION})")
# Qt's own translations give the standard buttons the system's language.
set(CPACK_DEBIAN_ORBIVANE_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_ORBIVANE_DESCRIPTION "maze game drawn in perspective
Orbivane makes random mazes, square or hexagonal, draws them in
perspective as hedges standing on a floor, and lets you walk from the
entrance to the exit with the keyboard. The interface is in French.
The package also holds orbivane-maze, a command that prints or draws
the same mazes.")

set(CPACK_DEBIAN_ZIBPANEL6_RUNTIME_PACKAGE_NAME ${ZIBPANEL_DEB_RUNTIME})
set(CPACK_DEBIAN_ZIBPANEL6_RUNTIME_PACKAGE_VERSION ${ZIBPANEL_DEB_VERSION})
set(CPACK_DEBIAN_ZIBPANEL6_RUNTIME_PACKAGE_SECTION libs)
# The library refreshes the linker cache through a trigger; its symbols file names every symbol
# the built library exports (the list the suite holds it to), each with this version, so a host
# asks for at least the version it was built against, as the shlibs do.
set(zibPanelSymbols "${PROJECT_BINARY_DIR}/debian/${ZIBPANEL_DEB_RUNTIME}/symbols")
add_custom_command(OUTPUT "${zibPanelSymbols}"
    COMMAND "${CMAKE_COMMAND}" -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:ZibPanel6>
        -DSONAME=$<TARGET_SONAME_FILE_NAME:ZibPanel6> -DPACKAGE=${ZIBPANEL_DEB_RUNTIME}
        -DDEV_PACKAGE=${ZIBPANEL_DEB_DEVELOPMENT} -DVERSION=${ZIBPANEL_DEB_VERSION} -DOUTPUT=${zibPanelSymbols}
        -P "${PROJECT_SOURCE_DIR}/cmake/DebSymbolsFile.cmake"
    DEPENDS ZibPanel6 "${PROJECT_SOURCE_DIR}/cmake/DebSymbolsFile.cmake" "${PROJECT_SOURCE_DIR}/cmake/ExportedSymbols.cmake"
    COMMENT "Listing the symbols of ${ZIBPANEL_DEB_RUNTIME}")
add_custom_target(zibpanel6_deb_symbols ALL DEPENDS "${zibPanelSymbols}")
set(CPACK_DEBIAN_ZIBPANEL6_RUNTIME_PACKAGE_CONTROL_EXTRA
    "${PROJECT_SOURCE_DIR}/resources/debian/triggers;${zibPanelSymbols}")
# The control files get dpkg's modes whatever the checkout's or the build's umask gave them.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_ZIBPANEL6_RUNTIME_DESCRIPTION "gradient panel container widget for Qt 6
ZibPanel6 is a Qt Widgets container: a plain or two-colour gradient
background, a tiled picture with an optional transparent colour, a
caption in nine positions and two directions, and a 3-D border.
Other widgets are placed on it as children.
This package holds the shared library.")

set(CPACK_DEBIAN_ZIBPANEL6_DEVELOPMENT_PACKAGE_NAME ${ZIBPANEL_DEB_DEVELOPMENT})
set(CPACK_DEBIAN_ZIBPANEL6_DEVELOPMENT_PACKAGE_VERSION ${ZIBPANEL_DEB_VERSION})
set(CPACK_DEBIAN_ZIBPANEL6_DEVELOPMENT_PACKAGE_SECTION libdevel)
# The CMake package finds Qt's Core, Gui and Widgets packages, which qt6-base-dev holds.
set(CPACK_DEBIAN_ZIBPANEL6_DEVELOPMENT_PACKAGE_DEPENDS
    "${ZIBPANEL_DEB_RUNTIME} (= ${ZIBPANEL_DEB_VERSION}), qt6-base-dev (>= 6.4)")
set(CPACK_DEBIAN_ZIBPANEL6_DEVELOPMENT_DESCRIPTION "gradient panel container widget for Qt 6 - development files
ZibPanel6 is a Qt Widgets container: a plain or two-colour gradient
background, a tiled picture with an optional transparent colour, a
caption in nine positions and two directions, and a 3-D border.
This package holds the headers, the CMake and pkg-config packages,
and the Qt Designer plugin that offers ZibPanel in Designer's
widget box.")

# Release builds of everything packaged are hardened as Debian's own packages are.
zibpanel6_harden(orbivane_warnings INTERFACE)

include(CPack)
