/*
 * Pairs each window name with the function that builds that window. The Shell constructor walks
 * the rows once and registers every pair with the runtime, which can then create a window by name.
 */
#include "face_table.h"

#include "about_window.h"
#include "email_window.h"
#include "faces/coded/binary_clock.h"
#include "faces/coded/grid_clock.h"
#include "faces/coded/keyboard_clock.h"
#include "faces/coded/number_systems_clock.h"
#include "faces/colour/color_clock.h"
#include "faces/colour/small_color_clock.h"
#include "faces/dial/clock_large.h"
#include "faces/dial/clock_medium.h"
#include "faces/dial/clock_small.h"
#include "faces/readout/big_numbers_clock.h"
#include "faces/readout/parameter_clock.h"
#include "faces/readout/set_time_dialog.h"
#include "faces/readout/simple_clock.h"
#include "faces/readout/stop_watch.h"
#include "window_names.h"

namespace shell {

const std::vector<FaceTableRow>& faceTable()
{
    using namespace names;
    // Built on the first call and shared from then on. A row keeps the name's pointer, not a copy,
    // so the text must outlive the table. The name must also be the one the built form reports,
    // because Shell matches its wiring tables against form.name().
    static const std::vector<FaceTableRow> table = {
        {ClockMedium, faces::makeClockMedium},
        {ClockSmall, faces::makeClockSmall},
        {ClockLarge, faces::makeClockLarge},
        {SimpleClock, faces::makeSimpleClock},
        {SetTime, faces::makeSetTimeDialog},
        {NumberSystems, faces::makeNumberSystems},
        {Parameter, faces::makeParameterClock},
        {BigNumbers, faces::makeBigNumbersClock},
        {KeyBoard, faces::makeKeyBoardClock},
        {StopWatch, faces::makeStopWatch},
        {Grid, faces::makeGridClock},
        {Binary, faces::makeBinary},
        {Color, faces::makeColorClock},
        {SmallColor, faces::makeSmallColorClock},
        {About, makeAboutWindow},
        {EMail, makeEmailWindow},
    };
    return table;
}

}  // namespace shell
