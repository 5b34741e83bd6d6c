/*
 * Writes a colour as text: a fixed name for a system colour, otherwise its stored value in six
 * hexadecimal digits, so that 0x80 gives 0x000080.
 */
#include "colour.h"

#include <cstdio>

namespace surface {

std::string Colour::text() const
{
    switch (system) {
        case System::WindowText: return "system:window-text";
        case System::ButtonText: return "system:button-text";
        case System::Window: return "system:window";
        case System::ActiveBorder: return "system:active-border";
        case System::None: break;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%06X", static_cast<unsigned>(bgr));
    return buffer;
}

}  // namespace surface
