/*
 * Builds a bare form for a window name, with a caption, size, border, back colour and menus but no
 * controls or click handlers. makePlaceholder copies the look from the design row with that name,
 * then picks a menu table by name. addMenus turns the flat rows of that table into top-level
 * entries and sub-menus, so the order of the rows decides the structure.
 */
#include <cstring>

#include "face_table.h"
#include "window_names.h"

namespace shell {

using namespace surface;

namespace {

struct PlaceholderDesign {
    const char* name;
    const char* caption;
    // Twips are 1440 to the inch, or 15 to a pixel at 96 dots per inch, so a width of 6765 is 451
    // pixels there.
    Twips width;
    Twips height;
    BorderStyle border;
    // Red is in the low byte: 0x000080 is red 128 with no green or blue, a dark red and not a dark
    // blue.
    std::uint32_t back;
};

// Looked up by name, so the order of the rows is free as long as no name appears twice. A name
// without a row keeps the design a new Form starts with.
const PlaceholderDesign Designs[] = {
    {names::ClockMedium, "   Kestrin Darudorazer Clock", 6765, 6810, BorderStyle::None, 0xFFFFFF},
    {names::ClockSmall, "   Kestrin Darudorazer Clock", 3705, 3210, BorderStyle::None, 0xFFFFFF},
    {names::ClockLarge, "   Kestrin Darudorazer Clock", 8325, 8115, BorderStyle::FixedSingle, 0xFFFFFF},
    {names::SimpleClock, "  Simple Military", 2400, 750, BorderStyle::FixedSingle, 0xF0F0F0},
    {names::SetTime, "  Set Timer", 2265, 1320, BorderStyle::FixedDialog, 0xB4B4B4},
    {names::NumberSystems, "   Number Systems Time", 3105, 4035, BorderStyle::FixedSingle, 0xF0F0F0},
    {names::Parameter, "  Parameter", 4035, 4230, BorderStyle::FixedSingle, 0x400040},
    {names::BigNumbers, "  Big Numbers", 7140, 1590, BorderStyle::FixedSingle, 0x000080},
    {names::KeyBoard, "  KeyBoard Clock", 11850, 1530, BorderStyle::None, 0x404040},
    {names::StopWatch, "  Stop Watch", 3285, 2910, BorderStyle::FixedSingle, 0xFFFFFF},
    {names::Grid, "  Grid Clock", 2925, 4260, BorderStyle::FixedSingle, 0xFFFFFF},
    {names::Binary, "  Binary Clock", 7125, 750, BorderStyle::FixedSingle, 0x000000},
    {names::Color, "  Color Clock", 7815, 8280, BorderStyle::FixedSingle, 0xFFFFFF},
    {names::SmallColor, "   Small Color Clock", 3525, 4005, BorderStyle::FixedSingle, 0xFFFFFF},
    {names::EMail, " Schedule Mail", 2985, 1200, BorderStyle::FixedSingle, 0xF0F0F0},
};

// One menu entry. The nesting is not stored; it follows from the child flag and the position of
// the row.
struct MenuRow {
    const char* name;
    const char* caption;
    bool child;  // belongs to the sub-menu opened by the row above it that has children
};

// The twelve child rows after mnuSize form its sub-menu, and mnuNumDisp ends it. An ampersand
// marks the access key, so B&inary answers to i while &Big Numbers has b in the same sub-menu.
const MenuRow MediumMenus[] = {
    {"mnuAbout", "&About    ", false},        {"mnuSize", "Size/Style", false},
    {"mnuLarge", "&Large", true},             {"mnuSmall", "&Small", true},
    {"mnuKBClock", "&Keyboard Clock", true},  {"mnuSimple", "Simple &Military", true},
    {"mnuNumSys", "&Number Systems", true},   {"mnuParameter", "&Parameter", true},
    {"mnuBigNumbers", "&Big Numbers", true},  {"mnuStopWatch", "Stop &Watch", true},
    {"mnuGridClock", "&Grid Clock", true},    {"mnuBinary", "B&inary Clock", true},
    {"mnuColor", "Color Clock", true},        {"mnuSmallColor", "Small Color Clock", true},
    {"mnuNumDisp", "Show/Hide &Numbers     ", false}, {"mnuHelp", "&Help   ", false},
    {"mnuLargeClock", "&Large Clock", false},
};

const MenuRow SmallMenus[] = {
    {"mnuAbout", "&About", false},            {"mnuSize", "Size", false},
    {"mnuLarge", "&Large", true},             {"mnuMedium", "&Medium", true},
    {"mnuKBClock", "&KeyBoard Clock", true},  {"mnuSimple", "Simple &Military", true},
    {"mnuNumSys", "&Number Systems", true},   {"mnuParameter", "&Parameter", true},
    {"mnuBigNumbers", "&Big Numbers", true},  {"mnuStopWatch", "Stop &Watch", true},
    {"mnuGridClock", "&Grid Clock", true},    {"mnuBinary", "B&inary Clock", true},
    {"mnuColor", "&Color Clock", true},       {"mnuSmallColor", "Small Color", true},
    {"mnuShowNumbers", "Show/Hide &Digital", false}, {"mnuLargeClock", "&Large Clock", false},
};

// The only table with mnuContact and mnuExit, the two entries that shell.cpp binds for the Large
// clock alone.
const MenuRow LargeMenus[] = {
    {"mnuAbout", "&About   ", false},         {"mnuSize", "&Size/Style   ", false},
    {"mnuMedium", "&Medium", true},           {"mnuSmall", "S&mall", true},
    {"mnuKBClock", "&KeyBoard Clock", true},  {"mnuSimple", "Simple &Military", true},
    {"mnuNumSys", "&Number Systems", true},   {"mnuParameter", "&Parameter", true},
    {"mnuBigNumbers", "&Big Numbers", true},  {"mnuStopWatch", "Stop &Watch", true},
    {"mnuGridClock", "&Grid Clock", true},    {"mnuBinary", "B&inary Clock", true},
    {"mnuColor", "&Color Clock", true},       {"mnuSmallColor", "Small Color Clock", true},
    {"mnuNumDisp", "Show/Hide &Numbers   ", false}, {"mnuHelp", "&Help   ", false},
    {"mnuContact", "&E-Mail Contact   ", false}, {"mnuExit", "E&Xit", false},
};

const MenuRow FaceMenus[] = {
    {"mnuAbout", "&About", false},
    {"mnuLargeClock", "&Large Clock", false},
};

// N is deduced from the array, so a table can grow without a separate count. In the Large table
// mnuAbout and mnuSize become top-level entries, mnuMedium goes under mnuSize, and so do the rows
// after it until mnuNumDisp, which is top-level again.
template <std::size_t N>
void addMenus(Form& form, const MenuRow (&rows)[N])
{
    // Points to the latest top-level entry and is replaced at each addMenu, so it is not used
    // after a later entry has been added.
    MenuItem* submenu = nullptr;
    for (const MenuRow& row : rows) {
        // A child row with no top-level entry before it has no parent to join and becomes a
        // top-level entry itself.
        if (row.child && submenu)
            submenu->add(row.name, row.caption);
        else
            submenu = &form.addMenu(row.name, row.caption);
    }
}

}  // namespace

// The name is used as given and is not checked: an unknown one still yields a form, with the
// default design and the two entries of FaceMenus.
std::unique_ptr<Form> makePlaceholder(Runtime& runtime, const std::string& name)
{
    auto form = std::make_unique<Form>(runtime, name);
    for (const PlaceholderDesign& d : Designs) {
        // name is a std::string, so this compares the text and not the pointers. The loop runs on
        // after a match, so the last of two rows with one name would win.
        if (name != d.name) continue;
        form->design.caption = d.caption;
        form->design.clientWidth = d.width;
        form->design.clientHeight = d.height;
        form->design.border = d.border;
        form->design.backColor = Colour(d.back);
    }
    // The three dial clocks have tables of their own. Set Timer and the mail window get no menu,
    // and every other name gets the short one.
    if (name == names::ClockMedium)
        addMenus(*form, MediumMenus);
    else if (name == names::ClockSmall)
        addMenus(*form, SmallMenus);
    else if (name == names::ClockLarge)
        addMenus(*form, LargeMenus);
    else if (name != names::SetTime && name != names::EMail)
        addMenus(*form, FaceMenus);
    return form;
}

}  // namespace shell
