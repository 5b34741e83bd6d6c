# Compiler and linker flags: every target the project compiles links
# marlix_build_flags (cmake/Checks.cmake fails the configure otherwise), and
# only those targets take them; libraries found on the system keep their own.
option(MARLIX_WERROR "Treat compiler warnings as errors" OFF)
option(MARLIX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(marlix_build_flags INTERFACE)
target_compile_options(marlix_build_flags INTERFACE -Wall -Wextra -Wpedantic)
# A designated initializer names only the fields that differ from their
# defaults (a window's design, for one); GCC 12 would warn about the others.
target_compile_options(marlix_build_flags INTERFACE -Wno-missing-field-initializers)
if(MARLIX_WERROR)
  target_compile_options(marlix_build_flags INTERFACE -Werror)
endif()
if(MARLIX_SANITIZE)
  target_compile_options(marlix_build_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(marlix_build_flags INTERFACE -fsanitize=address,undefined)
else()
  # Hardened as Debian builds its packages: checked string and memory calls
  # (they need the optimiser) and every symbol bound before the program runs.
  target_compile_options(marlix_build_flags INTERFACE $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  target_link_options(marlix_build_flags INTERFACE -Wl,-z,relro,-z,now)
endif()
