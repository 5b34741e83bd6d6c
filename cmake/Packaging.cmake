# What a desktop needs to list, start and show the program, and its manual
# page and licence, each installed where the GNU install folders say:
# DATAROOTDIR for what other programs read (desktop entries, metainfo, icons),
# MANDIR for the manual and DOCDIR for the licence. The Debian package is made
# from these install rules by debian/rules.

set(MARLIX_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/assets/desktop)
set(MARLIX_ICON_SIZES 16 24 32 48 64 128 256)

# The desktop entry and the metainfo are named after the desktop id and carry
# the title, the releases and the web address, filled in here.
set(MARLIX_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/share/applications/${MARLIX_DESKTOP_ID}.desktop)
configure_file(${MARLIX_DESKTOP_DIR}/marlix-clock.desktop.in ${MARLIX_DESKTOP_ENTRY} @ONLY)
set(MARLIX_METAINFO ${CMAKE_BINARY_DIR}/share/metainfo/${MARLIX_DESKTOP_ID}.metainfo.xml)
configure_file(${MARLIX_DESKTOP_DIR}/marlix-clock.metainfo.xml.in ${MARLIX_METAINFO} @ONLY)

marlix_install(FILES ${MARLIX_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
marlix_install(FILES ${MARLIX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# Icons: the drawing itself for any size, and pixel versions for the sizes
# panels and menus ask for most (made once from the same drawing).
marlix_install(FILES ${CMAKE_SOURCE_DIR}/assets/pictures/app-icon.svg
               DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps RENAME ${MARLIX_DESKTOP_ID}.svg)
foreach(size ${MARLIX_ICON_SIZES})
  set(icon_dir icons/hicolor/${size}x${size}/apps)
  set(icon ${MARLIX_DESKTOP_DIR}/${icon_dir}/app-icon.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "Missing icon ${icon}: make it with rsvg-convert -w ${size} -h ${size} from app-icon.svg")
  endif()
  marlix_install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/${icon_dir} RENAME ${MARLIX_DESKTOP_ID}.png)
endforeach()

# The licence, in the machine-readable form Debian reads, as the package
# carries it.
marlix_install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page, filled in with the release and the install folders, and
# compressed without a time stamp so that every build of it is the same file.
set(MARLIX_MAN_PAGE ${CMAKE_BINARY_DIR}/share/man/man1/marlix-clock.1)
configure_file(${CMAKE_SOURCE_DIR}/assets/man/marlix-clock.1.in ${MARLIX_MAN_PAGE} @ONLY)
add_custom_command(OUTPUT ${MARLIX_MAN_PAGE}.gz
  COMMAND gzip -9nkf ${MARLIX_MAN_PAGE}
  DEPENDS ${MARLIX_MAN_PAGE}
  COMMENT "Compressing the manual page")
add_custom_target(marlix-docs ALL DEPENDS ${MARLIX_MAN_PAGE}.gz)
add_dependencies(marlix-clock marlix-docs)  # so that building the program alone is enough to install it
marlix_install(FILES ${MARLIX_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
