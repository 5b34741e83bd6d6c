// Every window of the program, shown and driven through the changes it
// shows: after each change, what the window holds on screen, repainted only
// where the change asked, is exactly what it holds once it is repainted
// whole. Runs on the offscreen platform and on an X server, at several
// scales (see tests/CMakeLists.txt).
#include <QBackingStore>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>
#include <ostream>
#include <string>
#include <vector>

#include "shell/face_table.h"
#include "shell/window_names.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;
namespace names = shell::names;

// A click on a menu entry or a control, after the tick of a step.
struct Click {
    int step;
    const char* name;
};

// A window, the time its walk starts at (half a second past), how many
// seconds it runs, what is clicked on the way, and whether the walk changes
// what the window shows (About, the e-mail window and Set Timer stand still:
// their walks check that time passing leaves them whole).
struct Walk {
    const char* name;
    const char* window;
    int hour, minute, second;
    int seconds;
    std::vector<Click> clicks;
    bool changes = true;
};

void PrintTo(const Walk& walk, std::ostream* out)
{
    *out << walk.name;
}

const Walk Walks[] = {
    // Noon: every hour disc changes colour, the minute and second discs wrap.
    {"LargeClockAtNoon", names::ClockLarge, 11, 59, 56, 8, {{5, "mnuNumDisp"}, {6, "mnuNumDisp"}}},
    {"LargeClockAtMidnight", names::ClockLarge, 23, 59, 57, 5, {{3, "lblNum(3)"}}},
    // Through minute 0 of an hour the numbers flash every second.
    {"MediumClockIntoTheHour", names::ClockMedium, 9, 59, 57, 6, {}},
    {"SmallClockAtOne", names::ClockSmall, 12, 59, 57, 5, {}},
    {"SimpleClock", names::SimpleClock, 9, 59, 57, 5, {}},
    {"SetTimer", names::SetTime, 10, 0, 0, 3, {}, false},
    {"NumberSystemsBoxesOffAndOn",
     names::NumberSystems,
     9,
     59,
     57,
     6,
     {{2, "mnuBinary"}, {3, "mnuOctal"}, {4, "mnuBinary"}, {5, "mnuOctal"}}},
    // The hour grows from one digit to two, the minute from two to one.
    {"ParameterHourOfTwoDigits", names::Parameter, 9, 59, 57, 5, {}},
    {"ParameterMinuteOfTwoDigits", names::Parameter, 10, 9, 58, 4, {}},
    {"BigNumbersMorningToAfternoon", names::BigNumbers, 11, 59, 57, 5, {}},
    {"KeyboardClockAtNoon", names::KeyBoard, 11, 59, 57, 5, {}},
    {"StopWatchStartedAndStopped", names::StopWatch, 10, 0, 0, 4, {{1, "cmdStart"}, {3, "cmdStop"}}},
    {"GridClockIntoTheHour", names::Grid, 9, 59, 57, 5, {}},
    {"BinaryClockIntoTheHour", names::Binary, 9, 59, 57, 5, {}},
    // A ray comes or goes every second, across a minute.
    {"ColorClockThroughAMinute", names::Color, 10, 59, 30, 62, {}},
    {"SmallColorClockIntoTheHour", names::SmallColor, 10, 59, 57, 5, {}},
    {"About", names::About, 10, 0, 0, 2, {}, false},
    {"EMail", names::EMail, 10, 0, 0, 2, {}, false},
};

class PaintWalkTest : public ViewFixture, public ::testing::WithParamInterface<Walk> {
protected:
    void SetUp() override
    {
        // A steady caret: a blinking one would change the window between two
        // reads by itself.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        for (const shell::FaceTableRow& row : shell::faceTable()) p.runtime.registerForm(row.name, row.make);
    }

    void TearDown() override
    {
        if (window) window->hide();
    }

    // Shows the window and waits until the display has it.
    void show(Form& form)
    {
        window = view.windowOf(form);
        window->show();
        QElapsedTimer waited;
        waited.start();
        while (!window->windowHandle()->isExposed() && waited.elapsed() < 5000) settle();
        settle();
    }

    // A few turns of the event loop, enough for anything posted to be painted and sent to the display.
    static void settle()
    {
        for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
    }

    // Every widget of the window asked to repaint all of itself.
    void repaintWhole() const
    {
        window->update();
        for (QWidget* widget : window->findChildren<QWidget*>()) widget->update();
    }

    // What the display holds of the window: read back from the X server, or
    // elsewhere the image the window's frames are painted into.
    QImage onScreen() const
    {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QPaintDevice* device = window->backingStore()->paintDevice();
        if (device->devType() != QInternal::Image) return {};
        // A deep copy: the image may share the window's pixels, which the next frame overwrites.
        return static_cast<const QImage*>(device)->convertToFormat(QImage::Format_RGB32).copy();
    }

    QWidget* window = nullptr;
};

// The toolkit clips a wide slanting line to the repainted rectangle before
// it works out how much of each pixel the line covers, so the smoothed edge
// of a ray repainted in part may come out a few levels away from the same
// ray painted whole (up to five seen, where rays overlap). Anything left
// unrepainted differs by far more.
constexpr int EdgeLevels = 8;

// How many pixels differ by more than that, and the first of them.
std::string difference(const QImage& shown, const QImage& whole)
{
    if (shown.size() != whole.size()) return "sizes differ";
    int apart = 0;
    std::string first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (levelsApart(shown.pixel(x, y), whole.pixel(x, y)) > EdgeLevels && apart++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return apart == 0 ? std::string() : std::to_string(apart) + " pixels differ, the first at " + first;
}

TEST_P(PaintWalkTest, OnScreenMatchesItPaintedWhole)
{
    const Walk& walk = GetParam();
    p.clock.set(2026, 12, 16, walk.hour, walk.minute, walk.second, 500);
    Form& form = open(walk.window);
    show(form);
    const QImage before = onScreen();
    QImage shown;
    std::size_t nextClick = 0;
    for (int step = 0; step < walk.seconds; ++step) {
        p.advanceBy(1000);
        for (; nextClick < walk.clicks.size() && walk.clicks[nextClick].step == step; ++nextClick)
            ASSERT_TRUE(click(walk.window, walk.clicks[nextClick].name)) << walk.clicks[nextClick].name;
        settle();
        shown = onScreen();
        ASSERT_FALSE(shown.isNull()) << "nothing read from the display";
        repaintWhole();
        settle();
        ASSERT_EQ(difference(shown, onScreen()), "") << "step " << step;
    }
    // A walk that showed nothing new would prove nothing.
    if (walk.changes) {
        EXPECT_NE(shown, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, PaintWalkTest, ::testing::ValuesIn(Walks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace view_tests
