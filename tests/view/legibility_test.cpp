// Every caption each window can show, measured with the fonts the program
// draws with: no two labels' text boxes overlap, each stays inside the client
// area, and each stays off the shapes, pictures and widgets of its window,
// except where a design stacks them on purpose.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "shell/face_table.h"
#include "shell/window_names.h"
#include "support/driver.h"
#include "support/fake_platform.h"
#include "surface/qt/services/qt_locale.h"
#include "surface/qt/view/control_geometry.h"
#include "surface/qt/view/qt_style.h"

namespace view_tests {
namespace {

using namespace surface;
namespace names = shell::names;

constexpr const char* ClientArea = "client area";

// A label that stands on another control, or reaches outside the client
// area, by design. Names without an index stand for every member of an array.
struct Stacking {
    const char* window;
    const char* label;
    const char* other;  // a control's name, or ClientArea
    const char* reason;
};

const Stacking Exemptions[] = {
    {names::ClockLarge, "lblNum", "shpHour", "each hour number stands on its hour disc"},
    {names::ClockLarge, "lblNum", "Image1", "the dial picture is the ground of the hour numbers"},
    {names::ClockMedium, "lblNum", "shpHour", "each hour number stands on its hour disc"},
    {names::ClockMedium, "lblMinNum", "shpMin", "each minute number stands on its minute disc"},
    {names::ClockMedium, "lblNum", "Picture1", "the dial picture is the ground of the numbers"},
    {names::ClockMedium, "lblMinNum", "Picture1", "the dial picture is the ground of the numbers"},
    {names::KeyBoard, "lblHour", "shpHour", "each hour number stands on its hour key"},
    {names::KeyBoard, "lblAmPm", "shpHour", "each AM or PM tag stands on its hour key"},
};

// Everything the windows reach outside themselves, faked, but with the
// regional formats of the machine so dates and designators read as shown.
struct MachineLocale {
    qt::QtLocale locale;
};
struct LocalPlatform : MachineLocale, sim::SimPlatform {
    LocalPlatform() : sim::SimPlatform(MachineLocale::locale) {}
};

// One finding, kept once per pair of controls with the first time it showed.
struct Finding {
    std::string when;
    std::string detail;
    int frames = 0;
};

std::string describe(const QRectF& r)
{
    return "(" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ") to (" + std::to_string(r.right()) +
           ", " + std::to_string(r.bottom()) + ")";
}

// Checks each distinct look of a window once and keeps what it finds.
class LegibilityCheck {
public:
    LegibilityCheck(const Form& form, std::function<std::string()> when) : form_(form), when_(std::move(when))
    {
        for (const Stacking& row : Exemptions)
            if (form.name() == row.window) exemptions_.push_back(&row);
        for (const auto& control : form.controls())
            if (control->kind() == ControlKind::Label) unmeasured_.insert(control->name());
    }

    void look()
    {
        if (!seen_.insert(frameHash()).second) return;
        std::vector<std::pair<const Label*, QRectF>> shown;
        for (const auto& control : form_.controls()) {
            if (control->kind() != ControlKind::Label || !qt::isShown(*control)) continue;
            const auto& label = static_cast<const Label&>(*control);
            if (label.caption().empty()) continue;
            shown.emplace_back(&label, textBox(label));
            unmeasured_.erase(label.name());
        }
        const QRectF client(0, 0, form_.design().clientWidth / double(TwipsPerPixel),
                            form_.design().clientHeight / double(TwipsPerPixel));
        // Shapes, pictures and widgets, shown or not: any may be shown later.
        std::vector<std::pair<const Control*, QRectF>> obstacles;
        for (const auto& control : form_.controls())
            if (control->kind() != ControlKind::Label && control->kind() != ControlKind::Line &&
                control->kind() != ControlKind::Timer)
                obstacles.emplace_back(control.get(), qt::toPixels(control->clientBounds()));

        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto& [label, box] = shown[i];
            if (!client.contains(box)) report(*label, nullptr, box, client, "leaves the client area");
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (box.intersects(shown[j].second)) report(*label, shown[j].first, box, shown[j].second, "overlaps");
            for (const auto& [control, area] : obstacles)
                if (box.intersects(area)) report(*label, control, box, area, "covers");
        }
    }

    // Every finding not named in the table of exemptions.
    const std::map<std::string, Finding>& findings() const { return findings_; }
    // Exemptions of this window that nothing needed.
    std::vector<const Stacking*> unusedExemptions() const
    {
        std::vector<const Stacking*> unused;
        for (const Stacking* row : exemptions_)
            if (!used_.count(row)) unused.push_back(row);
        return unused;
    }
    // Labels, or arrays of labels, never shown with a caption, so never measured.
    const std::set<std::string>& unmeasured() const { return unmeasured_; }

private:
    // What decides the look: each control's place and each label's text,
    // font and visibility.
    std::size_t frameHash() const
    {
        std::size_t h = 0;
        const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        for (const auto& control : form_.controls()) {
            const Rect r = control->clientBounds();
            mix(static_cast<std::size_t>(r.left));
            mix(static_cast<std::size_t>(r.top));
            mix(static_cast<std::size_t>(r.width));
            mix(static_cast<std::size_t>(r.height));
            if (control->kind() != ControlKind::Label) continue;
            const auto& label = static_cast<const Label&>(*control);
            mix(qt::isShown(label));
            mix(std::hash<std::string>{}(label.caption()));
            mix(std::hash<double>{}(label.font().points));
        }
        return h;
    }

    // Where the label's text lies: the area of a label sized to its text, or
    // the text as laid out in a label of fixed size (which may run out of it).
    QRectF textBox(const Label& label)
    {
        const Font& f = label.font();
        const Rect r = label.clientBounds();
        // The rest of what shapes the text is designed and stays as it is.
        const MeasureKey key{&label, f.family, f.points, f.bold, r.left, r.top, r.width, r.height, label.caption()};
        if (const auto it = measured_.find(key); it != measured_.end()) return it->second;
        QRectF box = qt::labelArea(label);
        if (!label.autoSize()) {
            int flags = static_cast<int>(qt::toQtAlignment(label.alignment()) | Qt::AlignTop);
            if (label.wordWrap()) flags |= Qt::TextWordWrap;
            box = QFontMetricsF(qt::toQFont(f)).boundingRect(box, flags, qt::captionText(label));
        }
        measured_.emplace(key, box);
        return box;
    }

    const Stacking* exemption(const Label& label, const Control* other) const
    {
        const std::string otherName = other ? other->name() : ClientArea;
        for (const Stacking* row : exemptions_) {
            if (label.name() == row->label && otherName == row->other) return row;
            if (otherName == row->label && label.name() == row->other) return row;  // two labels, either way
        }
        return nullptr;
    }

    void report(const Label& label, const Control* other, const QRectF& box, const QRectF& otherArea, const char* what)
    {
        if (const Stacking* row = exemption(label, other)) {
            used_.insert(row);
            return;
        }
        const std::string otherName = other ? other->qualifiedName() : ClientArea;
        Finding& finding = findings_[label.qualifiedName() + " " + what + (other ? " " + otherName : "")];
        if (finding.frames++ == 0) {
            std::string detail =
                "\"" + label.caption() + "\" at " + describe(box) + ", " + otherName + " " + describe(otherArea);
            if (other && other->kind() == ControlKind::Label)
                detail += " \"" + static_cast<const Label&>(*other).caption() + "\"";
            finding.when = when_();
            finding.detail = detail;
        }
    }

    const Form& form_;
    std::function<std::string()> when_;
    std::vector<const Stacking*> exemptions_;
    std::set<const Stacking*> used_;
    std::unordered_set<std::size_t> seen_;
    using MeasureKey = std::tuple<const Label*, std::string, double, bool, Twips, Twips, Twips, Twips, std::string>;
    std::map<MeasureKey, QRectF> measured_;
    std::map<std::string, Finding> findings_;
    std::set<std::string> unmeasured_;
};

constexpr int SecondsPerDay = 86'400;
const TimeReading Midnight{2024, 5, 6, 0, 0, 0, 0};  // a Monday

std::string timeText(std::int64_t ms)
{
    const TimeReading t = TimeReading::fromLocalMs(ms);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

// Clicks a menu entry or a control of the window.
void click(LocalPlatform& p, const Form& form, const char* name)
{
    EXPECT_TRUE(testing_support::Driver(p).click(form.name(), name)) << name;
}

// Every second of a day, the window looked at near the end of each second.
void throughTheDay(LocalPlatform& p, Form&, LegibilityCheck& check)
{
    const std::int64_t start = Midnight.localMs();
    for (int s = 0; s < SecondsPerDay; ++s) {
        p.advanceTo(start + s * 1000LL + 950);
        check.look();
    }
}

// The day, then noon of every day of a leap year, for a window that shows
// the date.
void throughTheDayAndYear(LocalPlatform& p, Form& form, LegibilityCheck& check)
{
    throughTheDay(p, form, check);
    for (int day = 1; day <= 366; ++day) {
        p.jumpTo(Midnight.localMs() + day * 86'400'000LL + 43'200'000LL);
        p.advanceTo(p.clock.ms() + 1000);
        check.look();
    }
}

// "Stop Now" once in every second of a day with no start taken measures
// every interval from nought to one second less than a day.
void everyInterval(LocalPlatform& p, Form& form, LegibilityCheck& check)
{
    const std::int64_t start = Midnight.localMs();
    for (int s = 0; s < SecondsPerDay; ++s) {
        p.clock.setMs(start + s * 1000LL + 500);
        click(p, form, "cmdStop");
        check.look();
    }
    click(p, form, "cmdStart");
    check.look();
}

// The window as it opens and after one tick: its captions do not change.
void asOpened(LocalPlatform& p, Form&, LegibilityCheck& check)
{
    check.look();
    p.advanceTo(p.clock.ms() + 1000);
    check.look();
}

struct WindowRun {
    const char* window;
    std::vector<const char*> reveal;  // menu entries that show labels hidden at first
    void (*drive)(LocalPlatform&, Form&, LegibilityCheck&);
};

const std::vector<WindowRun>& windowRuns()
{
    static const std::vector<WindowRun> runs = {
        {names::ClockMedium, {"mnuNumDisp"}, throughTheDay},
        {names::ClockSmall, {"mnuShowNumbers"}, throughTheDay},
        {names::ClockLarge, {"mnuNumDisp"}, throughTheDay},
        {names::SimpleClock, {}, throughTheDay},
        {names::SetTime, {}, asOpened},
        {names::NumberSystems, {}, throughTheDayAndYear},
        {names::Parameter, {}, throughTheDay},
        {names::BigNumbers, {}, throughTheDay},
        {names::KeyBoard, {}, throughTheDay},
        {names::StopWatch, {}, everyInterval},
        {names::Grid, {}, throughTheDay},
        {names::Binary, {"mnuShowDigital"}, throughTheDay},
        {names::Color, {"mnuShowDigital"}, throughTheDay},
        {names::SmallColor, {"mnuShowDigital"}, throughTheDay},
        {names::About, {}, asOpened},
        {names::EMail, {}, asOpened},
    };
    return runs;
}

void PrintTo(const WindowRun& run, std::ostream* os)
{
    *os << run.window;
}

class Legibility : public ::testing::TestWithParam<WindowRun> {};

TEST_P(Legibility, EveryCaptionStaysClearOfTheOthersAndOfTheShapes)
{
    const WindowRun& run = GetParam();
    LocalPlatform p;
    for (const shell::FaceTableRow& row : shell::faceTable()) p.runtime.registerForm(row.name, row.make);
    p.clock.setMs(Midnight.localMs() - 1000 + 200);
    testing_support::Driver(p).open(run.window);
    Form* form = p.runtime.find(run.window);
    ASSERT_NE(form, nullptr);
    for (const char* menu : run.reveal) click(p, *form, menu);

    LegibilityCheck check(*form, [&p] { return timeText(p.clock.ms()); });
    run.drive(p, *form, check);

    for (const auto& [what, finding] : check.findings())
        ADD_FAILURE() << what << " in " << finding.frames << " looks, first at " << finding.when << ": "
                      << finding.detail;
    for (const Stacking* row : check.unusedExemptions())
        ADD_FAILURE() << "exemption " << row->label << " / " << row->other << " is not needed";
    for (const std::string& label : check.unmeasured()) ADD_FAILURE() << label << " never showed a caption";
}

std::string windowName(const ::testing::TestParamInfo<WindowRun>& info)
{
    return info.param.window;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Legibility, ::testing::ValuesIn(windowRuns()), windowName);

}  // namespace
}  // namespace view_tests
