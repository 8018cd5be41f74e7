# The Debian package: `cpack -G DEB` in the build folder makes orbivane_<version>_amd64.deb from
# the same install rules as `cmake --install`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbivane)
set(CPACK_PACKAGE_VENDOR "The Orbivane developers")
set(CPACK_PACKAGE_CONTACT "${ORBIVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maze game drawn in perspective")
set(CPACK_PACKAGE_DESCRIPTION
    "Orbivane makes random mazes, square or hexagonal, draws them in
perspective as hedges standing on a floor, and lets you walk from the
entrance to the exit with the keyboard. The interface is in French.
The package also holds orbivane-maze, a command that prints or draws
the same mazes, and the ZibPanel6 panel library the game uses.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps that section for programs in /usr/games, and these go to bin/.
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations give the standard buttons the system's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# The library in /usr/lib refreshes the linker cache through a trigger.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${PROJECT_SOURCE_DIR}/resources/debian/triggers")

include(CPack)
