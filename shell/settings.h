#pragma once

// Texts and addresses fixed when the program is built.
namespace shell::settings {
extern const char* const ProductWebAddress;
extern const char* const SupportAddress;
extern const char* const ApplicationTitle;
extern const char* const DesktopId;
extern const char* const AboutDistribution;
extern const char* const AboutAuthorship;
extern const char* const AboutRights;
}  // namespace shell::settings
