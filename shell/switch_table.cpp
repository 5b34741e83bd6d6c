#include "switch_table.h"

#include <algorithm>

#include "window_names.h"

namespace shell {

using namespace names;

const std::vector<std::string>& baseCloseList()
{
    static const std::vector<std::string> list = {BigNumbers, Binary,   ClockMedium, ClockSmall, Grid,      KeyBoard,
                                                  NumberSystems, Parameter, SetTime, SimpleClock, StopWatch};
    return list;
}

namespace {

// The base close list without `without`, then `then`.
std::vector<std::string> base(std::initializer_list<const char*> without, std::initializer_list<const char*> then)
{
    std::vector<std::string> list;
    for (const std::string& name : baseCloseList())
        if (std::none_of(without.begin(), without.end(), [&](const char* w) { return name == w; })) list.push_back(name);
    list.insert(list.end(), then.begin(), then.end());
    return list;
}

std::vector<SwitchEntry> buildTable()
{
    std::vector<SwitchEntry> t = {
        // From the Medium clock.
        {ClockMedium, "mnuLarge", ClockLarge, base({ClockMedium}, {ClockMedium})},
        {ClockMedium, "mnuLargeClock", ClockLarge, base({ClockSmall}, {ClockLarge, ClockMedium, ClockSmall, Color, SmallColor})},
        {ClockMedium, "mnuSmall", ClockSmall, base({ClockSmall}, {ClockLarge, ClockMedium})},
        {ClockMedium, "mnuKBClock", KeyBoard, base({KeyBoard}, {ClockLarge})},
        {ClockMedium, "mnuSimple", SimpleClock, base({SimpleClock}, {ClockLarge})},
        {ClockMedium, "mnuNumSys", NumberSystems, base({ClockMedium, NumberSystems}, {ClockLarge, ClockMedium})},
        {ClockMedium, "mnuParameter", Parameter, base({Parameter}, {ClockLarge})},
        {ClockMedium, "mnuBigNumbers", BigNumbers, base({BigNumbers}, {ClockLarge})},
        {ClockMedium, "mnuStopWatch", StopWatch, base({StopWatch}, {ClockLarge})},
        {ClockMedium, "mnuGridClock", Grid, base({Binary, Grid}, {ClockLarge, Binary})},
        {ClockMedium, "mnuBinary", Binary, base({Binary}, {ClockLarge})},
        {ClockMedium, "mnuColor", Color, base({Binary}, {ClockLarge, SmallColor})},
        {ClockMedium, "mnuSmallColor", SmallColor, base({Binary, Grid}, {ClockLarge, Binary, Grid, Color})},

        // From the Small clock.
        {ClockSmall, "mnuLarge", ClockLarge, base({ClockSmall}, {ClockLarge})},
        {ClockSmall, "mnuLargeClock", ClockLarge, base({}, {Color, SmallColor})},
        {ClockSmall, "mnuMedium", ClockMedium, base({ClockMedium}, {ClockLarge})},
        {ClockSmall, "mnuKBClock", KeyBoard, base({KeyBoard}, {ClockLarge})},
        {ClockSmall, "mnuSimple", SimpleClock, base({SimpleClock}, {ClockLarge})},
        {ClockSmall, "mnuNumSys", NumberSystems, base({ClockMedium, NumberSystems}, {ClockLarge, ClockMedium})},
        {ClockSmall, "mnuParameter", Parameter, base({Parameter}, {ClockLarge})},
        {ClockSmall, "mnuBigNumbers", BigNumbers, base({BigNumbers}, {ClockLarge})},
        {ClockSmall, "mnuStopWatch", StopWatch, base({StopWatch}, {ClockLarge})},
        {ClockSmall, "mnuGridClock", Grid, base({Binary, Grid}, {ClockLarge, Binary})},
        {ClockSmall, "mnuBinary", Binary, base({Binary}, {ClockLarge})},
        {ClockSmall, "mnuColor", Color, base({Binary}, {ClockLarge, SmallColor})},
        {ClockSmall, "mnuSmallColor", SmallColor, base({Binary, Grid}, {ClockLarge, Binary, Grid, Color})},

        // From the Large clock.
        {ClockLarge, "mnuMedium", ClockMedium, base({ClockMedium}, {ClockLarge, Color, SmallColor})},
        {ClockLarge, "mnuSmall", ClockSmall, base({ClockSmall}, {ClockLarge, Color, SmallColor})},
        {ClockLarge, "mnuKBClock", KeyBoard, base({KeyBoard}, {ClockLarge, Color, SmallColor})},
        {ClockLarge, "mnuSimple", SimpleClock, base({SimpleClock}, {ClockLarge, Color, SmallColor})},
        {ClockLarge, "mnuNumSys", NumberSystems, base({ClockMedium, NumberSystems}, {ClockLarge, Color, SmallColor, ClockMedium})},
        {ClockLarge, "mnuParameter", Parameter, base({Parameter}, {ClockLarge, Color, SmallColor})},
        {ClockLarge, "mnuBigNumbers", BigNumbers, base({BigNumbers}, {ClockLarge, Color, SmallColor})},
        {ClockLarge, "mnuStopWatch", StopWatch, base({StopWatch}, {ClockLarge, Color, SmallColor})},
        {ClockLarge, "mnuGridClock", Grid, base({Binary, Grid}, {ClockLarge, Binary, Color, SmallColor})},
        {ClockLarge, "mnuBinary", Binary, base({Binary}, {ClockLarge, Color, SmallColor})},
        {ClockLarge, "mnuColor", Color, base({Binary}, {ClockLarge, SmallColor})},
        {ClockLarge, "mnuSmallColor", SmallColor, base({Binary, Grid}, {ClockLarge, Binary, Grid, Color})},
    };

    // Every other face returns to the Large clock with its one entry.
    for (const char* face : {SimpleClock, NumberSystems, Parameter, BigNumbers, StopWatch, Grid, Binary})
        t.push_back({face, "mnuLargeClock", ClockLarge, base({}, {})});
    for (const char* face : {KeyBoard, Color, SmallColor})
        t.push_back({face, "mnuLargeClock", ClockLarge, base({}, {Color, SmallColor})});
    return t;
}

}  // namespace

const std::vector<SwitchEntry>& switchTable()
{
    static const std::vector<SwitchEntry> table = buildTable();
    return table;
}

const SwitchEntry* findSwitch(const std::string& form, const std::string& entry)
{
    for (const SwitchEntry& e : switchTable())
        if (e.form == form && e.entry == entry) return &e;
    return nullptr;
}

const std::vector<UnloadHandler>& unloadHandlers()
{
    using K = UnloadStep::Kind;
    static const std::vector<UnloadHandler> handlers = {
        {ClockMedium, {{K::Switch, "mnuLarge"}}},
        {ClockSmall, {{K::Switch, "mnuLarge"}}},
        {ClockLarge, {{K::Exit, ""}}},
        {SimpleClock, {{K::Switch, "mnuLargeClock"}}},
        {NumberSystems, {{K::Switch, "mnuLargeClock"}}},
        {Parameter, {{K::Switch, "mnuLargeClock"}}},
        {BigNumbers, {{K::Switch, "mnuLargeClock"}}},
        {Binary, {{K::Switch, "mnuLargeClock"}}},
        {KeyBoard, {{K::Close, KeyBoard}, {K::Switch, "mnuLargeClock"}}},
        {StopWatch, {{K::Close, StopWatch}, {K::Show, ClockLarge}}},
        {Grid,
         {{K::Close, ClockMedium},
          {K::Close, ClockSmall},
          {K::Close, SimpleClock},
          {K::Close, KeyBoard},
          {K::Close, NumberSystems},
          {K::Close, SetTime},
          {K::Close, Parameter},
          {K::Close, BigNumbers},
          {K::Close, Grid},
          {K::Close, Color},
          {K::Close, SmallColor},
          {K::Show, ClockLarge}}},
        {Color, {{K::Switch, "mnuLargeClock"}}},
        {SmallColor, {{K::Switch, "mnuLargeClock"}}},
    };
    return handlers;
}

const std::vector<std::string>& exitCloseList()
{
    static const std::vector<std::string> list = {About,    ClockMedium, ClockSmall, KeyBoard,  SetTime,  Grid,
                                                  NumberSystems, SimpleClock, Parameter, BigNumbers, StopWatch};
    return list;
}

}  // namespace shell
