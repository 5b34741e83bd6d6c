# Texts and addresses fixed at build time. Change them here only.
set(MARLIX_PRODUCT_WEB_ADDRESS "https://marlix.example" CACHE STRING "Product web address")
set(MARLIX_SUPPORT_ADDRESS "support@marlix.example" CACHE STRING "Support e-mail address")
set(MARLIX_APPLICATION_TITLE "Marlix Clock" CACHE STRING "Application title")
# Who makes and distributes the program: the About texts, the package and its
# copyright file, the metainfo.
set(MARLIX_VENDOR "Kestrin Darudorazer" CACHE STRING "Maker and distributor")
# The name a desktop knows the program by: its desktop entry, metainfo and
# icon files are named after it, and the running program gives it to the
# desktop.
set(MARLIX_DESKTOP_ID "org.example.MarlixClock" CACHE STRING "Desktop application id")
set(MARLIX_ABOUT_DISTRIBUTION
  "${MARLIX_APPLICATION_TITLE} is distributed free of charge by ${MARLIX_VENDOR}. Find the latest version at ${MARLIX_PRODUCT_WEB_ADDRESS}"
  CACHE STRING "About window: distribution note")
set(MARLIX_ABOUT_AUTHORSHIP "Written by ${MARLIX_VENDOR}. Version ${PROJECT_VERSION}"
  CACHE STRING "About window: authorship and version note")
# The rights line stands in a box 107 pixels wide in the default font.
set(MARLIX_ABOUT_RIGHTS "© 2026 Darudorazer" CACHE STRING "About window: rights notice")
