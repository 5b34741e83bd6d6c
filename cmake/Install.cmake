# How the program's files are installed: with the same permissions whatever
# the umask of whoever installs them, and with a note of every folder the
# install makes, so that uninstalling (cmake -P BUILD/cmake_uninstall.cmake)
# removes those folders again once they are empty, and no folder it did not
# make. Included after GNUInstallDirs, before any install rule.

# Files get install()'s own permissions, rw-r--r-- and rwxr-xr-x for
# programs, whatever the umask; the folders, which CMake would make under the
# umask, are made before each rule by MakeDestination.cmake.

# Where the notes are kept, beside CMake's own list of installed files.
set(MARLIX_INSTALL_DIRS_RECORD ${CMAKE_BINARY_DIR}/install_dirs.txt)

# marlix_install(<install() arguments with one DESTINATION>): install(), after
# making the folders of DESTINATION that are missing and noting them.
function(marlix_install)
  cmake_parse_arguments(arg "" "DESTINATION" "" ${ARGN})
  if(NOT arg_DESTINATION)
    message(FATAL_ERROR "marlix_install: no DESTINATION in ${ARGN}")
  endif()
  install(CODE "set(marlix_destination [[${arg_DESTINATION}]])
set(marlix_record [[${MARLIX_INSTALL_DIRS_RECORD}]])
include([[${CMAKE_SOURCE_DIR}/cmake/MakeDestination.cmake]])")
  install(${ARGN})
endfunction()

configure_file(${CMAKE_CURRENT_LIST_DIR}/Uninstall.cmake.in ${CMAKE_BINARY_DIR}/cmake_uninstall.cmake @ONLY)
