# What a desktop needs to list, start and show the program, and the Debian
# package that carries it all. Included by the top-level file after
# the program and its help document have their install rules.

set(MARLIX_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/assets/desktop)
set(MARLIX_ICON_SIZES 16 24 32 48 64 128 256)

# The desktop entry and the metainfo are named after the desktop id and carry
# the title, the version and the web address, filled in here.
set(MARLIX_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/share/applications/${MARLIX_DESKTOP_ID}.desktop)
configure_file(${MARLIX_DESKTOP_DIR}/marlix-clock.desktop.in ${MARLIX_DESKTOP_ENTRY} @ONLY)
set(MARLIX_METAINFO ${CMAKE_BINARY_DIR}/share/metainfo/${MARLIX_DESKTOP_ID}.metainfo.xml)
configure_file(${MARLIX_DESKTOP_DIR}/marlix-clock.metainfo.xml.in ${MARLIX_METAINFO} @ONLY)

install(FILES ${MARLIX_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MARLIX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the drawing itself for any size, and pixel versions for the sizes
# panels and menus ask for most (made once from the same drawing).
install(FILES ${CMAKE_SOURCE_DIR}/assets/pictures/app-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${MARLIX_DESKTOP_ID}.svg)
foreach(size ${MARLIX_ICON_SIZES})
  set(icon_dir icons/hicolor/${size}x${size}/apps)
  set(icon ${MARLIX_DESKTOP_DIR}/${icon_dir}/app-icon.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "Missing icon ${icon}: make it with rsvg-convert -w ${size} -h ${size} from app-icon.svg")
  endif()
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/${icon_dir} RENAME ${MARLIX_DESKTOP_ID}.png)
endforeach()

# The licence, in the machine-readable form Debian reads, beside the program's
# other documents.
set(MARLIX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/marlix-clock)
configure_file(${CMAKE_SOURCE_DIR}/assets/debian/copyright.in ${CMAKE_BINARY_DIR}/share/doc/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/share/doc/copyright DESTINATION ${MARLIX_DOC_DIR})

# The manual page, filled in with the install prefix and compressed without a
# time stamp so that every build of it is the same file.
set(MARLIX_MAN_PAGE ${CMAKE_BINARY_DIR}/share/man/man1/marlix-clock.1)
configure_file(${CMAKE_SOURCE_DIR}/assets/man/marlix-clock.1.in ${MARLIX_MAN_PAGE} @ONLY)
# The Debian change log travels only in the package (see DebianExtras below).
set(MARLIX_DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/share/doc/changelog.Debian)
configure_file(${CMAKE_SOURCE_DIR}/assets/debian/changelog ${MARLIX_DEBIAN_CHANGELOG} COPYONLY)
add_custom_command(OUTPUT ${MARLIX_MAN_PAGE}.gz ${MARLIX_DEBIAN_CHANGELOG}.gz
  COMMAND gzip -9nkf ${MARLIX_MAN_PAGE} ${MARLIX_DEBIAN_CHANGELOG}
  DEPENDS ${MARLIX_MAN_PAGE} ${MARLIX_DEBIAN_CHANGELOG}
  COMMENT "Compressing the manual page and the Debian change log")
add_custom_target(marlix-docs ALL DEPENDS ${MARLIX_MAN_PAGE}.gz ${MARLIX_DEBIAN_CHANGELOG}.gz)
add_dependencies(marlix-clock marlix-docs)  # so that building the program alone is enough to install it
install(FILES ${MARLIX_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package. The program has its data folder compiled in, so the
# package installs under the prefix the program was built for: configure
# with -DCMAKE_INSTALL_PREFIX=/usr to make a package for the system.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marlix-clock)
set(CPACK_PACKAGE_VENDOR "${MARLIX_VENDOR}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop novelty clock with fourteen faces")
# Debian shows each line of the long description indented by one blank, in
# at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "${MARLIX_APPLICATION_TITLE} shows the local time in fourteen faces, each a window of its\n\
own: dial clocks of coloured discs and dots, binary, number-system, grid and\n\
keyboard clocks, colour clocks, digital readouts with a target-time alarm,\n\
and a stop watch. The Large clock is the hub that reaches the others.")
set(CPACK_PACKAGE_CONTACT ${MARLIX_SUPPORT_ADDRESS})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)  # the Debian revision, as in assets/debian/changelog
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MARLIX_VENDOR} <${MARLIX_SUPPORT_ADDRESS}>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MARLIX_PRODUCT_WEB_ADDRESS})
# Libraries the program links, Qt's SVG library with its image and icon
# plugins among them, come from dpkg-shlibdeps; the fonts the faces name do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# xdg-utils opens the mail program; the Wayland plugin lets the program run
# natively on a Wayland desktop instead of through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
set(CPACK_STRIP_FILES ON)
# What only the package carries, added to the staged files: the change log,
# and the lintian tags that do not apply to this package.
set(MARLIX_LINTIAN_OVERRIDES ${CMAKE_BINARY_DIR}/share/lintian/overrides/marlix-clock)
configure_file(${CMAKE_SOURCE_DIR}/assets/debian/lintian-overrides ${MARLIX_LINTIAN_OVERRIDES} COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/DebianExtras.cmake.in ${CMAKE_BINARY_DIR}/DebianExtras.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/DebianExtras.cmake)
include(CPack)
