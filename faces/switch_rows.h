#pragma once

#include <span>

#include "surface/core/form.h"

namespace faces {

// The names of the menu entries that switch from one face to another.
namespace entries {
inline constexpr const char* Large = "mnuLarge";
inline constexpr const char* LargeClock = "mnuLargeClock";
inline constexpr const char* Medium = "mnuMedium";
inline constexpr const char* Small = "mnuSmall";
inline constexpr const char* KeyBoard = "mnuKBClock";
inline constexpr const char* Simple = "mnuSimple";
inline constexpr const char* NumberSystems = "mnuNumSys";
inline constexpr const char* Parameter = "mnuParameter";
inline constexpr const char* BigNumbers = "mnuBigNumbers";
inline constexpr const char* StopWatch = "mnuStopWatch";
inline constexpr const char* Grid = "mnuGridClock";
inline constexpr const char* Binary = "mnuBinary";
inline constexpr const char* Color = "mnuColor";
inline constexpr const char* SmallColor = "mnuSmallColor";
}  // namespace entries

// Where a switch entry stands in its window's menus.
enum class SwitchPlace { SizeMenu, MenuBar };

// One menu entry that switches faces: the window it is in, its name and
// caption, and the window it brings up. What the switch closes on the way is
// the shell's business.
struct SwitchRow {
    const char* source;
    const char* entry;
    const char* caption;
    const char* target;
    SwitchPlace place;
};

// Every switch entry of every face, each window's in menu order.
std::span<const SwitchRow> switchRows();

// Adds the switch entries of the Size menu's window to `size`, in table order.
void addSizeMenuSwitches(surface::MenuItem& size);

// Adds the window's menu-bar switch entry (the way back to the Large clock).
void addMenuBarSwitch(surface::Form& form);

}  // namespace faces
