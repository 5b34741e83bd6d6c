/*
 * Sends mouse events to a form's canvas and triggers menu actions, then checks which handlers ran.
 * The click tests share a fixture whose three overlapping controls append their names to one list,
 * so a result shows both who took the click and that nobody beneath got it too. The menu test
 * opens a form of its own and compares the Qt actions with the model's check marks.
 */
#include <QMenu>

#include "surface/qt/view/wrapping_menu_bar.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

// Three controls stacked on one spot; each records its clicks.
class ClickTest : public ViewFixture {
protected:
    void SetUp() override
    {
        form = &open("frmClicks", [this](Form& f) {
            front = &f.add<Label>("lblFront");
            middle = &f.add<Shape>("shpMiddle");
            back = &f.add<Picture>("Image1");
            for (Control* c : std::initializer_list<Control*>{front, middle, back}) {
                c->setBounds({px(50), px(50), px(100), px(60)});
                c->onClick = [this, c](int) { clicked.push_back(c->name()); };
            }
        });
    }

    // Clears the list first, so the result holds the names from this click alone; an empty result
    // means no control took it.
    std::vector<std::string> clickAt(QPoint at)
    {
        clicked.clear();
        mouseClick(canvasOf(*form), at);
        return clicked;
    }

    Form* form = nullptr;
    Label* front = nullptr;
    Shape* middle = nullptr;
    Picture* back = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(ClickTest, TheFrontmostShownControlTakesTheClick)
{
    struct Row {
        bool frontVisible;
        bool middleTakesClicks;
        const char* expected;
    };
    const Row rows[] = {
        {true, true, "lblFront"},
        {false, true, "shpMiddle"},  // hidden controls take no clicks
        {false, false, "Image1"},    // nor do controls without a handler
    };
    for (const Row& row : rows) {
        front->setVisible(row.frontVisible);
        // The handler is not put back for later rows, so the row without it has to stay last.
        if (!row.middleTakesClicks) middle->onClick = nullptr;
        EXPECT_EQ(clickAt({60, 60}), std::vector<std::string>{row.expected}) << row.expected;
    }
    EXPECT_TRUE(clickAt({10, 10}).empty());  // the bare background
}

TEST_F(ClickTest, ALabelSizedToItsTextTakesClicksOnItsTextOnly)
{
    front->designAutoSize(true);
    front->designCaption("1");
    // The one-digit caption is far narrower than the designed 100 px.
    EXPECT_EQ(clickAt({52, 55}), std::vector<std::string>{"lblFront"});
    // x = 140 is still inside the designed box, which spans 50 to 150, but beyond the digit, so
    // the click falls through to the shape behind.
    EXPECT_EQ(clickAt({140, 55}), std::vector<std::string>{"shpMiddle"});
}

TEST_F(ClickTest, ADoubleClickGoesToTheDoubleClickHandlerAfterTheFirstClick)
{
    std::vector<std::string> events;
    front->onClick = [&](int) { events.push_back("click"); };
    front->onDblClick = [&](int) { events.push_back("dblclick"); };
    surface::qt::FormCanvas& canvas = canvasOf(*form);
    // Qt delivers the second press as a double-click event, so the release that follows it must
    // not count as another click.
    sendMouse(canvas, QEvent::MouseButtonPress, {60, 60});
    sendMouse(canvas, QEvent::MouseButtonRelease, {60, 60});
    sendMouse(canvas, QEvent::MouseButtonDblClick, {60, 60});
    sendMouse(canvas, QEvent::MouseButtonRelease, {60, 60});
    EXPECT_EQ(events, (std::vector<std::string>{"click", "dblclick"}));
}

TEST_F(ClickTest, AMenuEntryRunsItsHandlerOnce)
{
    int picked = 0;
    Form& withMenu = open("frmMenu", [&](Form& f) {
        MenuItem& size = f.addMenu("mnuSize", "&Size");
        size.add("mnuSmall", "S&mall").onClick = [&] { ++picked; };
        size.add("mnuNumbers", "&Numbers").designChecked(true);
    });
    surface::qt::FormWindow* window = view.windowOf(withMenu);
    QAction* small = nullptr;
    QAction* numbers = nullptr;
    // Any entry not titled "S&mall" lands in numbers, which works because this menu has just two
    // entries.
    for (QAction* top : window->menuBar()->actions())
        for (QAction* a : top->menu()->actions()) (a->text() == "S&mall" ? small : numbers) = a;
    ASSERT_TRUE(small && numbers);
    EXPECT_FALSE(small->isCheckable());
    EXPECT_TRUE(numbers->isChecked());

    small->trigger();
    EXPECT_EQ(picked, 1);
    // The model, not Qt's toggle, decides the check mark.
    numbers->trigger();
    // Triggering a checkable action flips it to unchecked, so the mark survives only if the view
    // restores it from the model.
    EXPECT_TRUE(numbers->isChecked());
    withMenu.findMenu("mnuNumbers")->setChecked(false);
    EXPECT_FALSE(numbers->isChecked());
}

}  // namespace
}  // namespace view_tests
