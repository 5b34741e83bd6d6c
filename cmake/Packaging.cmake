# What a desktop needs to list, start and show the program, and the Debian
# package that carries it all. Included at the end of the top-level file, after
# the program and its help document have their install rules.

set(MARLIX_APP_ID "org.example.MarlixClock")  # the name main.cpp gives the desktop file
set(MARLIX_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/assets/desktop)
set(MARLIX_ICON_SIZES 16 24 32 48 64 128 256)

# The metainfo carries the version and the web address, filled in here.
set(MARLIX_METAINFO ${CMAKE_BINARY_DIR}/share/metainfo/${MARLIX_APP_ID}.metainfo.xml)
configure_file(${MARLIX_DESKTOP_DIR}/${MARLIX_APP_ID}.metainfo.xml.in ${MARLIX_METAINFO} @ONLY)

install(FILES ${MARLIX_DESKTOP_DIR}/${MARLIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MARLIX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the drawing itself for any size, and pixel versions for the sizes
# panels and menus ask for most (made once from the same drawing).
install(FILES ${CMAKE_SOURCE_DIR}/assets/pictures/app-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${MARLIX_APP_ID}.svg)
foreach(size ${MARLIX_ICON_SIZES})
  set(icon_dir icons/hicolor/${size}x${size}/apps)
  set(icon ${MARLIX_DESKTOP_DIR}/${icon_dir}/${MARLIX_APP_ID}.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "Missing icon ${icon}: make it with rsvg-convert -w ${size} -h ${size} from app-icon.svg")
  endif()
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/${icon_dir})
endforeach()

# The Debian package. The program has its data folder compiled in, so the
# package installs under the prefix the program was built for: configure
# with -DCMAKE_INSTALL_PREFIX=/usr to make a package for the system.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marlix-clock)
set(CPACK_PACKAGE_VENDOR "Kestrin Darudorazer")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop novelty clock with fourteen faces")
set(CPACK_PACKAGE_DESCRIPTION
    "Marlix Clock shows the local time in fourteen faces, each a window of its own:\n\
dial clocks of coloured discs and dots, binary, number-system, grid and keyboard\n\
clocks, colour clocks, digital readouts with a target-time alarm, and a stop\n\
watch. The Large clock is the hub that reaches the others.")
set(CPACK_PACKAGE_CONTACT ${MARLIX_SUPPORT_ADDRESS})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kestrin Darudorazer <${MARLIX_SUPPORT_ADDRESS}>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MARLIX_PRODUCT_WEB_ADDRESS})
# Libraries the program links come from dpkg-shlibdeps; what Qt loads at run
# time (the SVG image and icon plugins) and the fonts the faces name do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation")
# xdg-utils opens the mail program; the Wayland plugin lets the program run
# natively on a Wayland desktop instead of through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
include(CPack)
