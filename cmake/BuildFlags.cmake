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
  # Hardened as Debian builds its packages (dpkg-buildflags with
  # hardening=+all), so that a plain build is protected as the package is:
  # the stack protector, checked string and memory calls
  # (they need the optimiser), a position-independent program, every symbol
  # bound and the relocations read-only before it runs, and on x86 the
  # control-flow marks of CET. Position-independent code throughout: the Qt
  # headers refuse code made for a program alone (-fPIE).
  include(CheckCXXCompilerFlag)
  target_compile_options(marlix_build_flags INTERFACE -fstack-protector-strong -fPIC
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  check_cxx_compiler_flag(-fcf-protection MARLIX_HAS_CF_PROTECTION)
  if(MARLIX_HAS_CF_PROTECTION)
    target_compile_options(marlix_build_flags INTERFACE -fcf-protection)
  endif()
  target_link_options(marlix_build_flags INTERFACE -Wl,-z,relro,-z,now
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>)
endif()
