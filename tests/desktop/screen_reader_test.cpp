// What a screen reader finds in the windows, through Qt's accessibility
// interfaces: the painted texts, the names of the text boxes, the roles of the
// windows and what changes it is told of.
#include <QAccessible>
#include <QPushButton>
#include <string>
#include <utility>
#include <vector>

#include "faces/readout/set_time_dialog.h"
#include "program_fixture.h"
#include "shell/face_table.h"
#include "shell/settings.h"
#include "surface/qt/view/form_accessible.h"

namespace desktop_tests {
namespace {

using namespace surface;
namespace names = shell::names;

using Item = std::pair<QAccessible::Role, std::string>;

// Qt owns the returned interface and keeps it in its own cache, so callers must not delete it. It
// is null when Qt has no interface for the object, which the helpers below don't check before
// using it.
QAccessibleInterface* interfaceOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The client area's children as a screen reader walks them: role and name.
std::vector<Item> walk(qt::FormCanvas& canvas)
{
    // Checks the tree while reading it: each child must name the canvas as its parent and report
    // the index it was fetched by. The checks are EXPECT because ASSERT returns without a value
    // and won't compile in a function that returns one.
    std::vector<Item> items;
    QAccessibleInterface* area = interfaceOf(&canvas);
    for (int i = 0; i < area->childCount(); ++i) {
        QAccessibleInterface* child = area->child(i);
        EXPECT_EQ(child->parent(), area);
        EXPECT_EQ(area->indexOfChild(child), i);
        items.emplace_back(child->role(), child->text(QAccessible::Name).toStdString());
    }
    return items;
}

// Needs the role as well as the name, because a label and the box it names read the same: "Binary
// (2)" is both a static text and an editable text. The first match in child order wins, and null
// means there was none.
QAccessibleInterface* childNamed(qt::FormCanvas& canvas, const std::string& name, QAccessible::Role role)
{
    QAccessibleInterface* area = interfaceOf(&canvas);
    for (int i = 0; i < area->childCount(); ++i) {
        QAccessibleInterface* child = area->child(i);
        if (child->role() == role && child->text(QAccessible::Name).toStdString() == name) return child;
    }
    return nullptr;
}

constexpr auto Text = QAccessible::StaticText;
constexpr auto Box = QAccessible::EditableText;
constexpr auto Button = QAccessible::Button;

// The list is compared whole, so a missing, extra or reordered child fails the row just as a wrong
// role or name does.
struct TreeRow {
    const char* window;
    std::vector<Item> items;  // in reading order
};

// Takes the parameter through WithParamInterface, since ProgramFixture already derives from
// ::testing::Test and TestWithParam would bring in a second, ambiguous Test base.
class TreeTest : public ProgramFixture, public ::testing::WithParamInterface<TreeRow> {};

TEST_P(TreeTest, EveryTextShownIsReadInReadingOrder)
{
    const TreeRow& row = GetParam();
    Form& form = open(row.window);
    qt::FormCanvas& canvas = canvasOf(form);
    EXPECT_EQ(walk(canvas), row.items);

    // The fixture keeps windows hidden, so the test shows this one itself. It must come before the
    // area is computed, as mapToGlobal depends on where the window stands.
    windowOf(form).show();  // widgets have a place only once on screen
    // Each painted text lies where it is drawn, inside the client area.
    const QRect area(canvas.mapToGlobal(QPoint(0, 0)), canvas.size());
    // Buttons and text boxes are children too, so their rectangles are held to the same rule as
    // the painted texts.
    QAccessibleInterface* iface = interfaceOf(&canvas);
    for (int i = 0; i < iface->childCount(); ++i) {
        const QRect rect = iface->child(i)->rect();
        EXPECT_FALSE(rect.isEmpty()) << i;
        EXPECT_TRUE(area.contains(rect)) << i;
    }
}

// Names are compared exactly, so the two spaces after the colon have to match the text on the
// window.
const std::string Address = std::string("Address:  ") + shell::settings::SupportAddress;

// A labelled box repeats its label's name, so "Target Time" appears once as Text and once as Box.
// The last Number Systems text is the date the fixture sets on the simulated clock, and changes
// with it.
INSTANTIATE_TEST_SUITE_P(Windows, TreeTest,
                         ::testing::Values(TreeRow{names::About,
                                                   {{Text, shell::settings::AboutDistribution},
                                                    {Text, shell::settings::AboutAuthorship},
                                                    {Text, shell::settings::AboutRights},
                                                    {Button, "Close"}}},
                                           TreeRow{names::EMail,
                                                   {{Text, Address}, {Button, "Compose"}, {Button, "Close"}}},
                                           TreeRow{names::SetTime,
                                                   {{Text, "Target Time"},
                                                    {Box, "Target Time"},
                                                    {Text, "Enter 24-hour format with no punctuation."},
                                                    {Button, "Close"}}},
                                           TreeRow{names::NumberSystems,
                                                   {{Text, "12-HR FORMAT"},
                                                    {Text, "Binary (2)"},
                                                    {Box, "Binary (2)"},
                                                    {Text, "Octal (8)"},
                                                    {Box, "Octal (8)"},
                                                    {Text, "Decimal (10)"},
                                                    {Box, "Decimal (10)"},
                                                    {Text, "Hexidecimal (16)"},
                                                    {Box, "Hexidecimal (16)"},
                                                    {Text, "2026-12-16"}}}),
                         [](const auto& info) { return std::string(info.param.window); });

// Each base name is the label of its own box and of no other.
TEST_F(ProgramFixture, NumberSystemNamesLabelTheirBoxes)
{
    // The caption finds the label among the canvas's children; the second string is the control's
    // name on the form, which finds the box's widget.
    const std::pair<const char*, const char*> pairs[] = {{"Binary (2)", "txtBinary"},
                                                         {"Octal (8)", "txtOctal"},
                                                         {"Decimal (10)", "txtDecimal"},
                                                         {"Hexidecimal (16)", "txtHexadecimal"}};
    Form& form = open(names::NumberSystems);
    for (const auto& [caption, box] : pairs) {
        SCOPED_TRACE(caption);
        QAccessibleInterface* label = childNamed(canvasOf(form), caption, Text);
        ASSERT_NE(label, nullptr);
        // Labelled relations lead from the label to what it labels. Exactly one is required before
        // the first is read, which also rules out a label tied to a second box.
        const auto relations = label->relations(QAccessible::Labelled);
        ASSERT_EQ(relations.size(), 1);
        EXPECT_EQ(relations[0].first->object(), &widgetOf(form, box));
        EXPECT_EQ(relations[0].second, QAccessible::Labelled);
    }
}

// Boxes that no label on screen names are named for what they show.
struct BoxNameRow {
    const char* window;
    // The control's name on the form, as widgetOf looks it up, not the name a screen reader hears.
    const char* box;
    const char* name;
};

class BoxNameTest : public ProgramFixture, public ::testing::WithParamInterface<BoxNameRow> {};

TEST_P(BoxNameTest, BoxesWithoutALabelAreNamedForWhatTheyShow)
{
    const BoxNameRow& row = GetParam();
    Form& form = open(row.window);
    // Asks the box's own widget for its interface instead of searching the canvas's children, so a
    // wrong name shows up as a mismatch and not as a missing child.
    QAccessibleInterface* box = interfaceOf(&widgetOf(form, row.box));
    EXPECT_EQ(box->role(), Box);
    EXPECT_EQ(box->text(QAccessible::Name).toStdString(), row.name);
}

// The test name joins window and box because StopWatch has two rows, and googletest rejects
// duplicate names within a suite.
INSTANTIATE_TEST_SUITE_P(Windows, BoxNameTest,
                         ::testing::Values(BoxNameRow{names::SimpleClock, "txtTime", "Time"},
                                           BoxNameRow{names::ClockSmall, "txtTime", "Time"},
                                           BoxNameRow{names::StopWatch, "txtStartTime", "Start time"},
                                           BoxNameRow{names::StopWatch, "txtStopTime", "Stop time"}),
                         [](const auto& info) { return std::string(info.param.window) + "_" + info.param.box; });

TEST_F(ProgramFixture, StopWatchCountsAreReadAfterAStop)
{
    Form& form = open(names::StopWatch);
    // The cast is unchecked: widgetOf returns a plain QWidget, and both controls must really be
    // push buttons for click() to be valid.
    auto& start = static_cast<QPushButton&>(widgetOf(form, "cmdStart"));
    auto& stop = static_cast<QPushButton&>(widgetOf(form, "cmdStop"));
    start.click();
    // The fixture's clock stands at 10:00:00 when Start is clicked, so Stop at 10:01:15 measures
    // 75 seconds: "75.0" seconds, and 75 / 60 = 1.25 minutes shown as "1.3".
    p.clock.set(2026, 12, 16, 10, 1, 15, 0);
    stop.click();

    std::vector<std::string> texts;
    for (const Item& item : walk(canvasOf(form)))
        if (item.first == Text) texts.push_back(item.second);
    // The hours stay empty below an hour and are not read at all.
    const std::vector<std::string> expected = {"75.0", "Seconds (1 to 86,400)", "1.3", "Minutes (1 to 1,440)",
                                               "Hours (1 to 24)"};
    EXPECT_EQ(texts, expected);
}

// Records what a listening screen reader would be told of the painted texts.
class Listening {
public:
    Listening()
    {
        // The list is static and outlives each listener, so whatever an earlier one recorded is
        // dropped first.
        heard().clear();
        qt::CanvasAccessibility::setSink([](QAccessibleEvent* event) {
            // Events without an interface are skipped. The name is copied when the event arrives,
            // so a later change of the text does not alter what was recorded.
            if (QAccessibleInterface* iface = event->accessibleInterface())
                heard().emplace_back(event->type(), iface->text(QAccessible::Name).toStdString());
        });
    }
    // The sink is set for the whole class, not for one object; left in place it would go on
    // recording during later tests.
    ~Listening() { qt::CanvasAccessibility::setSink(nullptr); }
    // A copy's destructor would remove the sink while the first listener still relied on it.
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

    // Static so that the sink, which captures nothing, and the tests reach the same list.
    static std::vector<std::pair<QAccessible::Event, std::string>>& heard()
    {
        static std::vector<std::pair<QAccessible::Event, std::string>> events;
        return events;
    }
};

TEST_F(ProgramFixture, ChangedCountsAreAnnounced)
{
    Listening listening;
    Form& form = open(names::StopWatch);
    walk(canvasOf(form));  // as a screen reader does when the window opens
    auto& start = static_cast<QPushButton&>(widgetOf(form, "cmdStart"));
    auto& stop = static_cast<QPushButton&>(widgetOf(form, "cmdStop"));
    using E = std::pair<QAccessible::Event, std::string>;

    start.click();  // the three zeros go
    // Cleared both before and after the event loop runs, so neither events sent during the click
    // nor those queued by it mix with the ones from Stop.
    Listening::heard().clear();
    QCoreApplication::processEvents();
    Listening::heard().clear();
    p.clock.set(2026, 12, 16, 10, 1, 15, 0);
    stop.click();
    QCoreApplication::processEvents();
    // Told once the click is over: the count as shown, not the "75" written on the way.
    EXPECT_EQ(Listening::heard(),
              (std::vector<E>{{QAccessible::ObjectCreated, "75.0"}, {QAccessible::ObjectCreated, "1.3"}}));

    // A new stop: only the seconds read differently.
    Listening::heard().clear();
    // There is no new Start, so the count still runs from 10:00:00: 80 seconds, and 80 / 60 = 1.33
    // minutes again shown as "1.3". The minutes text is unchanged and so not announced.
    p.clock.set(2026, 12, 16, 10, 1, 20, 0);
    stop.click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Listening::heard(), (std::vector<E>{{QAccessible::NameChanged, "80.0"}}));

    // The list is not cleared here, so the earlier "80.0" change leads the expected events. The
    // two removals are the seconds and minutes counts, whose names are already empty when told;
    // the hours had no text to remove.
    start.click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Listening::heard(), (std::vector<E>{{QAccessible::NameChanged, "80.0"},
                                                  {QAccessible::ObjectDestroyed, ""},
                                                  {QAccessible::ObjectDestroyed, ""}}));
}

TEST(WindowRoles, DialogBordersAreDialogsTheRestFrames)
{
    qt::installFormAccessibility();  // as the view does, for windows made without one
    testing_support::FakePlatform p;
    for (const shell::FaceTableRow& row : shell::faceTable()) {
        SCOPED_TRACE(row.name);
        // Declared before the window, which refers to it, so that the window is destroyed first.
        const std::unique_ptr<Form> form = row.make(p.runtime);
        qt::FormWindow window(*form, p.runtime);
        // The expected role is worked out from the form's own border, so a face added to the table
        // is covered without a change here.
        const bool dialog = form->design().border == BorderStyle::FixedDialog;
        EXPECT_EQ(interfaceOf(&window)->role(), dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    // Pins one known dialog. The loop compares role with border and would still pass if this form
    // lost its dialog border.
    EXPECT_EQ(faces::makeSetTimeDialog(p.runtime)->design().border, BorderStyle::FixedDialog);
}

struct DescriptionRow {
    const char* window;
    // True expects the fixture's start time, 10:00:00, spelled out in the description; false
    // expects no description at all.
    bool tellsTime;
};

class TimeDescriptionTest : public ProgramFixture, public ::testing::WithParamInterface<DescriptionRow> {};

TEST_P(TimeDescriptionTest, OnlyFacesDescribeThemselvesAsTheTime)
{
    Form& form = open(GetParam().window);
    // The description is asked of the window, not of the canvas that holds the texts.
    const QString description = interfaceOf(&windowOf(form))->text(QAccessible::Description);
    if (GetParam().tellsTime)
        EXPECT_EQ(description.toStdString(), "The time is 10:00:00 AM");
    else
        EXPECT_TRUE(description.isEmpty()) << description.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, TimeDescriptionTest,
                         ::testing::Values(DescriptionRow{names::About, false}, DescriptionRow{names::EMail, false},
                                           DescriptionRow{names::SetTime, false},
                                           DescriptionRow{names::StopWatch, true},
                                           DescriptionRow{names::NumberSystems, true}),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace
}  // namespace desktop_tests
