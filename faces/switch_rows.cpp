/*
 * Keeps every switch between faces in one table and builds the menus from it. Both functions that
 * add entries walk the whole table and pick the rows whose source is the window's name and whose
 * place is the menu being filled, so a new switch needs only a new row. Rows of one window and
 * place appear in the menu in table order. The target is not used while building; switchRows()
 * hands it out with the rest of the row.
 */
#include "switch_rows.h"

#include <string>

#include "window_names.h"

namespace faces {

namespace {

using namespace names;
// The window names are used unqualified in the table, while the entry names keep their prefix
// because both namespaces define names such as Grid and Binary. Including a header that declares a
// class like faces::SimpleClock here would make that name ambiguous.
constexpr SwitchPlace Size = SwitchPlace::SizeMenu;
constexpr SwitchPlace Bar = SwitchPlace::MenuBar;
// Shared by all the menu-bar rows, so the way back reads the same in each window.
constexpr const char* LargeClockCaption = "&Large Clock";

// Only the Large, Medium and Small clocks have Size rows, each listing the twelve other faces and
// never itself. Each window except the Large clock has one Bar row. Entry names repeat between
// windows, so a row is identified by source and entry together. Medium and Small reach the Large
// clock by two entries, which is why mnuLarge and mnuLargeClock are separate names.
const SwitchRow Rows[] = {
    {ClockLarge, entries::Medium, "&Medium", ClockMedium, Size},
    {ClockLarge, entries::Small, "S&mall", ClockSmall, Size},
    {ClockLarge, entries::KeyBoard, "&KeyBoard Clock", KeyBoard, Size},
    {ClockLarge, entries::Simple, "Simple &Military", SimpleClock, Size},
    {ClockLarge, entries::NumberSystems, "&Number Systems", NumberSystems, Size},
    {ClockLarge, entries::Parameter, "&Parameter", Parameter, Size},
    {ClockLarge, entries::BigNumbers, "&Big Numbers", BigNumbers, Size},
    {ClockLarge, entries::StopWatch, "Stop &Watch", StopWatch, Size},
    {ClockLarge, entries::Grid, "&Grid Clock", Grid, Size},
    {ClockLarge, entries::Binary, "B&inary Clock", Binary, Size},
    {ClockLarge, entries::Color, "&Color Clock", Color, Size},
    {ClockLarge, entries::SmallColor, "Small Color Clock", SmallColor, Size},

    {ClockMedium, entries::Large, "&Large", ClockLarge, Size},
    {ClockMedium, entries::Small, "&Small", ClockSmall, Size},
    {ClockMedium, entries::KeyBoard, "&Keyboard Clock", KeyBoard, Size},
    {ClockMedium, entries::Simple, "Simple &Military", SimpleClock, Size},
    {ClockMedium, entries::NumberSystems, "&Number Systems", NumberSystems, Size},
    {ClockMedium, entries::Parameter, "&Parameter", Parameter, Size},
    {ClockMedium, entries::BigNumbers, "&Big Numbers", BigNumbers, Size},
    {ClockMedium, entries::StopWatch, "Stop &Watch", StopWatch, Size},
    {ClockMedium, entries::Grid, "&Grid Clock", Grid, Size},
    {ClockMedium, entries::Binary, "B&inary Clock", Binary, Size},
    {ClockMedium, entries::Color, "Color Clock", Color, Size},
    {ClockMedium, entries::SmallColor, "Small Color Clock", SmallColor, Size},
    {ClockMedium, entries::LargeClock, LargeClockCaption, ClockLarge, Bar},

    {ClockSmall, entries::Large, "&Large", ClockLarge, Size},
    {ClockSmall, entries::Medium, "&Medium", ClockMedium, Size},
    {ClockSmall, entries::KeyBoard, "&KeyBoard Clock", KeyBoard, Size},
    {ClockSmall, entries::Simple, "Simple &Military", SimpleClock, Size},
    {ClockSmall, entries::NumberSystems, "&Number Systems", NumberSystems, Size},
    {ClockSmall, entries::Parameter, "&Parameter", Parameter, Size},
    {ClockSmall, entries::BigNumbers, "&Big Numbers", BigNumbers, Size},
    {ClockSmall, entries::StopWatch, "Stop &Watch", StopWatch, Size},
    {ClockSmall, entries::Grid, "&Grid Clock", Grid, Size},
    {ClockSmall, entries::Binary, "B&inary Clock", Binary, Size},
    {ClockSmall, entries::Color, "&Color Clock", Color, Size},
    {ClockSmall, entries::SmallColor, "Small Color", SmallColor, Size},
    {ClockSmall, entries::LargeClock, LargeClockCaption, ClockLarge, Bar},

    {SimpleClock, entries::LargeClock, LargeClockCaption, ClockLarge, Bar},
    {NumberSystems, entries::LargeClock, LargeClockCaption, ClockLarge, Bar},
    {Parameter, entries::LargeClock, LargeClockCaption, ClockLarge, Bar},
    {BigNumbers, entries::LargeClock, LargeClockCaption, ClockLarge, Bar},
    {KeyBoard, entries::LargeClock, LargeClockCaption, ClockLarge, Bar},
    {StopWatch, entries::LargeClock, LargeClockCaption, ClockLarge, Bar},
    {Grid, entries::LargeClock, LargeClockCaption, ClockLarge, Bar},
    {Binary, entries::LargeClock, LargeClockCaption, ClockLarge, Bar},
    {Color, entries::LargeClock, LargeClockCaption, ClockLarge, Bar},
    {SmallColor, entries::LargeClock, LargeClockCaption, ClockLarge, Bar},
};

}  // namespace

std::span<const SwitchRow> switchRows()
{
    // The span views the static table, so it stays valid for the whole run and nothing is copied.
    return Rows;
}

void addSizeMenuSwitches(surface::MenuItem& size)
{
    // The window is taken from the menu item itself, so the caller cannot pair a menu with another
    // window's rows. A window without Size rows gets no entries.
    for (const SwitchRow& row : Rows)
        if (row.place == SwitchPlace::SizeMenu && size.form().name() == row.source) size.add(row.entry, row.caption);
}

void addMenuBarSwitch(surface::Form& form)
{
    // The match adds an entry at the point of the call, so callers add the menus that should come
    // before it first. For the Large clock no row matches and nothing is added.
    for (const SwitchRow& row : Rows)
        if (row.place == SwitchPlace::MenuBar && form.name() == row.source) form.addMenu(row.entry, row.caption);
}

}  // namespace faces
