#pragma once

#include <cstdint>
#include <string>

namespace surface {

// A colour as the forms store it: 0x00BBGGRR (red in the low byte), or one of
// the desktop's system colours, resolved only when drawn.
struct Colour {
    enum class System : std::uint8_t { None, WindowText, ButtonText, Window, ActiveBorder };

    std::uint32_t bgr = 0;
    System system = System::None;

    constexpr Colour() = default;
    constexpr Colour(std::uint32_t value) : bgr(value & 0xFFFFFFu) {}  // NOLINT: colours read as literals
    static constexpr Colour systemColour(System s)
    {
        Colour c;
        c.system = s;
        return c;
    }

    constexpr bool isSystem() const { return system != System::None; }
    constexpr int red() const { return bgr & 0xFF; }
    constexpr int green() const { return (bgr >> 8) & 0xFF; }
    constexpr int blue() const { return (bgr >> 16) & 0xFF; }

    constexpr bool operator==(const Colour&) const = default;

    // "0xBBGGRR" in upper-case hexadecimal, or "system:window-text" and friends.
    std::string text() const;
};

namespace colours {
inline constexpr Colour WindowText = Colour::systemColour(Colour::System::WindowText);
inline constexpr Colour ButtonText = Colour::systemColour(Colour::System::ButtonText);
inline constexpr Colour Window = Colour::systemColour(Colour::System::Window);
inline constexpr Colour ActiveBorder = Colour::systemColour(Colour::System::ActiveBorder);
// The default face of dialogs, labels and buttons: a plain colour, not a system one.
inline constexpr Colour ButtonFace = Colour(0xF0F0F0);
}  // namespace colours

}  // namespace surface
