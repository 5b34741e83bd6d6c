// What screen readers get from the windows: a name from the caption, the
// time shown in the description, and the menus' access keys.
#include <QAccessible>
#include <QKeySequence>

#include "large_clock_fixture.h"
#include "shell/face_table.h"
#include "surface/qt/view/form_accessible.h"
#include "surface/qt/view/form_canvas.h"
#include "surface/qt/view/wrapping_menu_bar.h"

namespace desktop_tests {
namespace {

using namespace surface;

// The hour runs from 0 to 23, while spoken is the 12-hour text expected after "The time is ".
struct TimeRow {
    int hour, minute, second;
    const char* spoken;
};

class DescriptionTest : public LargeClockFixture, public ::testing::WithParamInterface<TimeRow> {};

TEST_P(DescriptionTest, ReadsTheTimeShown)
{
    const TimeRow& row = GetParam();
    // Opened a little before, so the time comes from the face's own ticks.
    Form& form = openAt((row.hour + 23) % 24, 59, 58);
    // The hour is stepped back by adding 23 modulo 24, so it can't go negative: hour 0 opens at
    // 23:59:58 and the advance runs over midnight to 00:00:05.
    p.advanceToTime(row.hour, row.minute, row.second);
    QCoreApplication::processEvents();
    qt::FormWindow& window = windowOf(form);
    const QString expected = QStringLiteral("The time is ") + row.spoken;
    // The window and the canvas inside it are separate accessible objects, and both must give the
    // same description.
    for (QWidget* widget : {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.canvas())}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), expected.toStdString());
    }
}

// Midnight and noon both read as 12, told apart by AM and PM; hours carry no leading zero, but
// minutes and seconds keep two digits, so 15:07:09 is "3:07:09 PM".
INSTANTIATE_TEST_SUITE_P(TimesOfDay, DescriptionTest,
                         ::testing::Values(TimeRow{0, 0, 5, "12:00:05 AM"}, TimeRow{9, 0, 59, "9:00:59 AM"},
                                           TimeRow{12, 0, 0, "12:00:00 PM"}, TimeRow{15, 7, 9, "3:07:09 PM"}));

TEST_F(LargeClockFixture, MenusKeepTheirAccessKeys)
{
    Form& form = openAt(10, 0, 0);
    const qt::WrappingMenuBar* bar = windowOf(form).menuBar();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> actions = bar->actions();
    // The loop pairs action i with menu i, so equal counts keep both indexes in range.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(form.menus().size()));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const std::string& caption = form.menus()[static_cast<std::size_t>(i)]->caption();
        SCOPED_TRACE(caption);
        const auto amp = caption.find('&');
        // Without an ampersand, npos + 1 would wrap to 0 and the first letter would pass for the
        // access key.
        ASSERT_NE(amp, std::string::npos);
        // The letter after the ampersand is upper-cased because Qt's key codes for letters are the
        // capitals: a caption such as "E&xit" gives Alt+X.
        EXPECT_EQ(QKeySequence::mnemonic(actions[i]->text()),
                  QKeySequence(Qt::ALT | QChar(caption[amp + 1]).toUpper().unicode()));
    }
}

// A window whose description counts how often it is built.
class CountingForm : public Form {
public:
    using Form::Form;
    std::string accessibleDescription() const override
    {
        ++asked;
        return Form::accessibleDescription();
    }
    // Mutable because the const accessibleDescription() counts its own calls.
    mutable int asked = 0;
};

// With no screen reader listening, the changes of many seconds build no
// description; one that asks gets the time read then.
TEST_F(LargeClockFixture, DescriptionIsBuiltOnlyWhenAScreenReaderAsks)
{
    // The zero count below means something only while no assistive technology is active in this
    // process.
    ASSERT_FALSE(QAccessible::isActive());
    p.runtime.registerForm("frmBusy", [](Runtime& rt) {
        WindowDesign design;
        design.clientWidth = 100 * TwipsPerPixel;
        design.clientHeight = 100 * TwipsPerPixel;
        auto form = std::make_unique<CountingForm>(rt, "frmBusy", design);
        form->add<Shape>("shpLamp").setBounds({0, 0, 300, 300});
        return form;
    });
    p.clock.set(2026, 12, 16, 8, 0, 0, 100);
    testing_support::Driver(p).open("frmBusy");
    auto& form = static_cast<CountingForm&>(*p.runtime.find("frmBusy"));
    auto& lamp = static_cast<Shape&>(*form.find("shpLamp"));
    QCoreApplication::processEvents();

    for (int i = 0; i < 50; ++i) {
        // Ten changes fall in each second, from 8:00:00.200 to 8:00:04.290; i = 37 gives second 3
        // and 270 ms.
        p.clock.set(2026, 12, 16, 8, 0, i / 10, 200 + (i % 10) * 10);
        // The colour alternates, so every dispatch makes a real change to the window.
        p.runtime.dispatch([&] { lamp.setFillColor(Colour(i % 2 ? 0x0000FF : 0xFF0000)); });
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(form.asked, 0);

    // The clock moves with no dispatch or event processing after it, so 8:00:01 can be read only
    // if the text is built during the query itself.
    p.clock.set(2026, 12, 16, 8, 0, 1, 0);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view.windowOf(form));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Description).toStdString(), "The time is 8:00:01 AM");
    // One query builds the text exactly once.
    EXPECT_EQ(form.asked, 1);
}

TEST(WindowNames, EveryWindowIsNamedByItsCaption)
{
    qt::installFormAccessibility();  // as the view does, for windows made without one
    testing_support::FakePlatform p;
    for (const shell::FaceTableRow& row : shell::faceTable()) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<Form> form = row.make(p.runtime);
        // Declared after the form, so the window is destroyed before the form it was made for.
        qt::FormWindow window(*form, p.runtime);
        const QString name = QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_EQ(name, name.trimmed());
        // The name may be shorter than the caption, as when outer blanks are trimmed, so it need
        // only occur within it.
        EXPECT_TRUE(QString::fromStdString(form->design().caption).contains(name));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window.canvas())->text(QAccessible::Name), name);
    }
}

}  // namespace
}  // namespace desktop_tests
