# Run by the install before each of the program's install rules (see
# marlix_install in Install.cmake): makes each folder of ${marlix_destination}
# that does not exist yet, the destination and its missing parents, as
# rwxr-xr-x whatever the umask (CMake's own folders take the umask), and
# appends each to ${marlix_record} for the uninstall.
if(IS_ABSOLUTE "${marlix_destination}")
  set(marlix_dir "$ENV{DESTDIR}${marlix_destination}")
else()
  set(marlix_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${marlix_destination}")
endif()
cmake_path(NORMAL_PATH marlix_dir)
string(REGEX REPLACE "(.)/$" "\\1" marlix_dir "${marlix_dir}")
set(marlix_missing "")
while(NOT EXISTS "${marlix_dir}")
  list(PREPEND marlix_missing "${marlix_dir}")
  cmake_path(GET marlix_dir PARENT_PATH marlix_dir)
endwhile()
foreach(marlix_dir IN LISTS marlix_missing)
  file(MAKE_DIRECTORY "${marlix_dir}")
  file(CHMOD "${marlix_dir}" DIRECTORY_PERMISSIONS
       OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  file(APPEND "${marlix_record}" "${marlix_dir}\n")
endforeach()
