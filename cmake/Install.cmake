# Installs Orbivane as a Linux desktop program: the two commands, the menu entry, the icons, the
# AppStream metainfo, the manual pages and the licence, laid out by GNUInstallDirs, all in the
# install component Orbivane that becomes the game's Debian package.
include(GNUInstallDirs)

# The reverse-DNS name of the program, shared by the desktop entry, the icon and the metainfo.
set(ORBIVANE_APP_ID "io.github.orbivane.Orbivane")
# The day of this version's release, as the metainfo and as Debian's changelog write it.
set(ORBIVANE_RELEASE_DATE "2026-12-12")
set(ORBIVANE_RELEASE_DAY "Sat, 12 Dec 2026")
set(ORBIVANE_SCREENSHOT_BASE_URL "https://orbivane.github.io/orbivane/docs" CACHE STRING
    "Web address where docs/ is published: its classic.png and honeycomb.png are the screenshots the AppStream metainfo names")
set(ORBIVANE_DOC_DIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/orbivane")
set(ORBIVANE_ICON_SIZES 16 32 48 64 128 256)

find_program(ORBIVANE_GZIP gzip REQUIRED)

# The game finds the library under its own prefix, so no environment variable is needed.
file(RELATIVE_PATH orbivaneBinToLib
    "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}")
set_target_properties(orbivane PROPERTIES
    INSTALL_RPATH "$ORIGIN/${orbivaneBinToLib}")
# The game names its version and its desktop entry as installed here.
target_compile_definitions(orbivane PRIVATE
    ORBIVANE_VERSION="${PROJECT_VERSION}" ORBIVANE_APP_ID="${ORBIVANE_APP_ID}")
install(TARGETS orbivane orbivane-maze
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Orbivane)

# The ZibPanel6 library installs itself (panel/cmake/ZibPanel6Install.cmake), runtime and
# development files as two components.

set(orbivaneStage "${PROJECT_BINARY_DIR}/install-files")
configure_file(resources/orbivane.desktop.in "${orbivaneStage}/${ORBIVANE_APP_ID}.desktop" @ONLY)
configure_file(resources/orbivane.metainfo.xml.in
    "${orbivaneStage}/${ORBIVANE_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${orbivaneStage}/${ORBIVANE_APP_ID}.desktop"
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications COMPONENT Orbivane)
install(FILES "${orbivaneStage}/${ORBIVANE_APP_ID}.metainfo.xml"
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo COMPONENT Orbivane)
install(FILES resources/orbivane.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
    RENAME ${ORBIVANE_APP_ID}.svg COMPONENT Orbivane)
install(FILES LICENSE DESTINATION ${ORBIVANE_DOC_DIR} COMPONENT Orbivane)
# Debian looks for the licence under this name.
install(FILES LICENSE DESTINATION ${ORBIVANE_DOC_DIR} RENAME copyright COMPONENT Orbivane)

# The fixed-size icons are drawn from the one SVG at build time.
set(orbivaneGenerated "")
foreach(size IN LISTS ORBIVANE_ICON_SIZES)
    set(png "${orbivaneStage}/icons/${size}/${ORBIVANE_APP_ID}.png")
    add_custom_command(OUTPUT "${png}"
        COMMAND svg-png "${PROJECT_SOURCE_DIR}/resources/orbivane.svg" "${png}" ${size}
        DEPENDS svg-png resources/orbivane.svg
        COMMENT "Drawing the ${size}x${size} icon")
    list(APPEND orbivaneGenerated "${png}")
    install(FILES "${png}"
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
        COMPONENT Orbivane)
endforeach()

# Configures SOURCE into the stage as NAME and installs it compressed, without a time stamp, as
# Debian wants manual pages and changelogs.
function(orbivane_install_gzipped source name destination component)
    set(staged "${orbivaneStage}/${name}")
    configure_file("${source}" "${staged}" @ONLY)
    add_custom_command(OUTPUT "${staged}.gz"
        COMMAND "${ORBIVANE_GZIP}" -9 -n -f -k "${staged}"
        DEPENDS "${staged}"
        COMMENT "Compressing ${name}")
    install(FILES "${staged}.gz" DESTINATION "${destination}" COMPONENT ${component})
    set(orbivaneGenerated ${orbivaneGenerated} "${staged}.gz" PARENT_SCOPE)
endfunction()

foreach(page orbivane.6 orbivane-maze.1)
    string(REGEX MATCH "[0-9]$" section "${page}")
    orbivane_install_gzipped("resources/man/${page}" "man/${page}"
        ${CMAKE_INSTALL_MANDIR}/man${section} Orbivane)
endforeach()

# The release history in Debian's format, which a Debian package must carry.
set(ORBIVANE_MAINTAINER "The Orbivane developers <orbivane@users.noreply.github.com>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")
orbivane_install_gzipped(resources/debian/changelog.in changelog ${ORBIVANE_DOC_DIR} Orbivane)

# The library's two Debian packages are named after its soname, libZibPanel6.so.1, carry its
# version, and each holds the licence and the library's changelog in its own doc folder.
get_target_property(ZIBPANEL_DEB_VERSION ZibPanel6 VERSION)
get_target_property(zibPanelSoVersion ZibPanel6 SOVERSION)
set(ZIBPANEL_DEB_RUNTIME "libzibpanel6-${zibPanelSoVersion}")
set(ZIBPANEL_DEB_DEVELOPMENT libzibpanel6-dev)
set(zibPanelPackages ${ZIBPANEL_DEB_RUNTIME} ${ZIBPANEL_DEB_DEVELOPMENT})
set(zibPanelComponents ZibPanel6_Runtime ZibPanel6_Development)
foreach(package component IN ZIP_LISTS zibPanelPackages zibPanelComponents)
    set(docDir "${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}")
    install(FILES LICENSE DESTINATION ${docDir} RENAME copyright COMPONENT ${component})
    orbivane_install_gzipped(resources/debian/libzibpanel6.changelog.in "${package}/changelog"
        ${docDir} ${component})
endforeach()

add_custom_target(orbivane_install_files ALL DEPENDS ${orbivaneGenerated})
