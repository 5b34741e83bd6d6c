#include "face_table.h"

#include "about_window.h"
#include "window_names.h"

namespace shell {

namespace {
template <const char* const& Name>
std::unique_ptr<surface::Form> placeholder(surface::Runtime& runtime)
{
    return makePlaceholder(runtime, Name);
}
}  // namespace

const std::vector<FaceTableRow>& faceTable()
{
    using namespace names;
    static const std::vector<FaceTableRow> table = {
        {ClockMedium, placeholder<ClockMedium>},
        {ClockSmall, placeholder<ClockSmall>},
        {ClockLarge, placeholder<ClockLarge>},
        {SimpleClock, placeholder<SimpleClock>},
        {SetTime, placeholder<SetTime>},
        {NumberSystems, placeholder<NumberSystems>},
        {Parameter, placeholder<Parameter>},
        {BigNumbers, placeholder<BigNumbers>},
        {KeyBoard, placeholder<KeyBoard>},
        {StopWatch, placeholder<StopWatch>},
        {Grid, placeholder<Grid>},
        {Binary, placeholder<Binary>},
        {Color, placeholder<Color>},
        {SmallColor, placeholder<SmallColor>},
        {About, makeAboutWindow},
        {EMail, placeholder<EMail>},
    };
    return table;
}

}  // namespace shell
