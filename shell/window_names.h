#pragma once

#include "faces/window_names.h"

// The program's sixteen windows: the faces' own and the two the shell makes.
namespace shell::names {
using namespace faces::names;
inline constexpr const char* About = "frmAbout";
inline constexpr const char* EMail = "frmEMail";
}  // namespace shell::names
