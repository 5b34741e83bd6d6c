#pragma once

// Names and folders fixed when the program is built, filled in from the
// project's settings and install folders (build_settings.cpp.in).
namespace surface::qt::build {
extern const char* const ApplicationTitle;
extern const char* const DesktopId;
// Where the help document is installed.
extern const char* const DataInstallDir;
// The help viewer's program, and its path from the clock's folder once installed.
extern const char* const ViewerName;
extern const char* const ViewerFromProgram;
}  // namespace surface::qt::build
