#pragma once

// The names of the faces' windows, as the runtime, the menus and the scenario
// dumps know them.
namespace faces::names {
inline constexpr const char* ClockMedium = "frmClockMed";
inline constexpr const char* ClockSmall = "frmClockSml";
inline constexpr const char* ClockLarge = "frmClockLrg";
inline constexpr const char* SimpleClock = "frmSimpleClock";
inline constexpr const char* SetTime = "frmSetTime";
inline constexpr const char* NumberSystems = "frmNumSysTime";
inline constexpr const char* Parameter = "frmParameter";
inline constexpr const char* BigNumbers = "frmBigNumbers";
inline constexpr const char* KeyBoard = "frmKBClock";
inline constexpr const char* StopWatch = "frmStopWatch";
inline constexpr const char* Grid = "frmGridClock";
inline constexpr const char* Binary = "frmBinary";
inline constexpr const char* Color = "frmColor";
inline constexpr const char* SmallColor = "frmSmallColor";
}  // namespace faces::names
