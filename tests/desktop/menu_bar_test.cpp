// Every window's menu bar at the window's designed width: every entry in
// sight and reachable from the keyboard, the client area at its designed size.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "shell/face_table.h"
#include "shell/window_names.h"
#include "support/driver.h"
#include "support/fake_platform.h"
#include "surface/qt/view/form_canvas.h"
#include "surface/qt/view/form_window.h"
#include "surface/qt/view/qt_view.h"
#include "surface/qt/view/wrapping_menu_bar.h"

namespace shell {
void PrintTo(const FaceTableRow& row, std::ostream* out)
{
    *out << row.name;
}
}  // namespace shell

namespace desktop_tests {
namespace {

using namespace surface;

// One window of the face table open in the Qt view, shown on screen.
class OpenWindow {
public:
    explicit OpenWindow(const shell::FaceTableRow& row)
    {
        p.runtime.registerForm(row.name, row.make);
        form = &testing_support::Driver(p).open(row.name);
        QCoreApplication::processEvents();
        window().activateWindow();
        QCoreApplication::processEvents();
    }
    ~OpenWindow()
    {
        if (p.runtime.find(form->name()) == form) p.runtime.dispatch([&] { p.runtime.close(form->name()); });
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qt::FormWindow& window() { return *view.windowOf(*form); }
    qt::WrappingMenuBar& bar() { return *window().menuBar(); }

    // The row showing `entry`, or null.
    QMenuBar* rowOf(QAction* entry)
    {
        for (QMenuBar* row : window().findChildren<QMenuBar*>())
            if (!row->isHidden() && row->actions().contains(entry)) return row;
        return nullptr;
    }

    testing_support::FakePlatform p;
    qt::QtView view{p.runtime};
    Form* form = nullptr;
};

std::string nameOf(const ::testing::TestParamInfo<shell::FaceTableRow>& info)
{
    return info.param.name;
}

const std::vector<shell::FaceTableRow> WindowsWithMenus = [] {
    std::vector<shell::FaceTableRow> rows;
    testing_support::FakePlatform p;
    for (const shell::FaceTableRow& row : shell::faceTable())
        if (!row.make(p.runtime)->menus().empty()) rows.push_back(row);
    return rows;
}();

class EveryMenuBar : public ::testing::TestWithParam<shell::FaceTableRow> {};

TEST_P(EveryMenuBar, ShowsEveryEntryWhollyAndKeepsTheClientArea)
{
    OpenWindow open(GetParam());
    qt::FormWindow& window = open.window();
    const QSize client(open.form->design().clientWidth / TwipsPerPixel,
                       open.form->design().clientHeight / TwipsPerPixel);
    const QRect canvas = window.canvas()->geometry();
    EXPECT_EQ(canvas.size(), client);
    EXPECT_EQ(window.size(), QSize(client.width(), canvas.bottom() + 1)) << "the window grows taller, never wider";

    const auto& entries = open.form->menus();
    for (const auto& item : entries) {
        SCOPED_TRACE(item->caption());
        // Found by its exact caption among the bars on screen.
        QMenuBar* row = nullptr;
        QAction* action = nullptr;
        for (QMenuBar* candidate : window.findChildren<QMenuBar*>())
            for (QAction* a : candidate->actions())
                if (!candidate->isHidden() && a->text().toStdString() == item->caption()) row = candidate, action = a;
        ASSERT_NE(action, nullptr);
        const QRect inRow = row->actionGeometry(action);
        ASSERT_FALSE(inRow.isEmpty());
        EXPECT_TRUE(row->rect().contains(inRow));
        const QRect inWindow(row->mapTo(&window, inRow.topLeft()), inRow.size());
        EXPECT_TRUE(window.rect().contains(inWindow));
        EXPECT_FALSE(inWindow.intersects(canvas)) << "the bar stays above the client area";
    }
    for (QMenuBar* row : window.findChildren<QMenuBar*>()) {
        if (row->isHidden()) continue;
        for (QToolButton* overflow : row->findChildren<QToolButton*>()) EXPECT_TRUE(overflow->isHidden());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryMenuBar, ::testing::ValuesIn(WindowsWithMenus), nameOf);

// The narrow faces whose bars take more than one row at their designed width.
class NarrowMenuBar : public ::testing::TestWithParam<shell::FaceTableRow> {};

const shell::FaceTableRow* rowNamed(const char* name)
{
    for (const shell::FaceTableRow& row : shell::faceTable())
        if (row.name == std::string(name)) return &row;
    return nullptr;
}

const shell::FaceTableRow NarrowFaces[] = {*rowNamed(shell::names::ClockSmall), *rowNamed(shell::names::Grid)};

// Picks the entry: a plain one runs its click once, one with entries under it
// opens its menu, which is closed again.
void expectPicked(MenuItem& item, QAction& action, const std::function<void()>& pick)
{
    int clicks = 0;
    item.onClick = [&clicks] { ++clicks; };
    pick();
    QCoreApplication::processEvents();
    if (item.isSubMenu()) {
        ASSERT_TRUE(action.menu()->isVisible());
        action.menu()->hide();
    } else {
        EXPECT_EQ(clicks, 1);
    }
}

TEST_P(NarrowMenuBar, AltAndTheAccessKeyPicksEntriesOnLaterRows)
{
    OpenWindow open(GetParam());
    const std::vector<QMenuBar*> rows = open.bar().rows();
    ASSERT_GE(rows.size(), 2u);
    ASSERT_EQ(QApplication::activeWindow(), &open.window());
    const QList<QAction*> actions = open.bar().actions();
    int tried = 0;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        MenuItem& item = *open.form->menus()[static_cast<std::size_t>(i)];
        const QKeySequence key = QKeySequence::mnemonic(actions[i]->text());
        if (rows.front()->actions().contains(actions[i]) || key.isEmpty()) continue;
        SCOPED_TRACE(item.caption());
        expectPicked(item, *actions[i], [&] { QTest::keyClick(&open.window(), key[0].key(), Qt::AltModifier); });
        ++tried;
    }
    EXPECT_GT(tried, 0);
}

TEST_P(NarrowMenuBar, ArrowKeysRunAcrossTheRows)
{
    OpenWindow open(GetParam());
    const std::vector<QMenuBar*> rows = open.bar().rows();
    ASSERT_GE(rows.size(), 2u);
    const QList<QAction*> firstRow = rows[0]->actions();
    const QList<QAction*> secondRow = rows[1]->actions();
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };

    // A lone Alt starts on the first entry; Right past the first row's end goes on.
    QTest::keyClick(&open.window(), Qt::Key_Alt);
    ASSERT_EQ(rows[0]->activeAction(), firstRow.first());
    for (qsizetype i = 1; i < firstRow.size(); ++i) press(Qt::Key_Right);
    EXPECT_EQ(rows[0]->activeAction(), firstRow.last());
    press(Qt::Key_Right);
    EXPECT_EQ(rows[0]->activeAction(), nullptr);
    EXPECT_EQ(rows[1]->activeAction(), secondRow.first());

    // Left comes back to the end of the first row, Right goes on again.
    press(Qt::Key_Left);
    EXPECT_EQ(rows[1]->activeAction(), nullptr);
    EXPECT_EQ(rows[0]->activeAction(), firstRow.last());
    press(Qt::Key_Right);
    ASSERT_EQ(rows[1]->activeAction(), secondRow.first());

    // Return picks the entry highlighted on the second row.
    const qsizetype index = open.bar().actions().indexOf(secondRow.first());
    MenuItem& item = *open.form->menus()[static_cast<std::size_t>(index)];
    expectPicked(item, *secondRow.first(), [&] { press(Qt::Key_Return); });
}

// A screen reader walking the bar meets its rows on screen, in order, and
// nothing else: no empty bar for the unseen one that measures them.
TEST_P(NarrowMenuBar, ScreenReadersMeetTheRowsOnly)
{
    OpenWindow open(GetParam());
    const std::vector<QMenuBar*> rows = open.bar().rows();
    ASSERT_GE(rows.size(), 2u);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&open.bar());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->childCount(), static_cast<int>(rows.size()));
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* row = bar->child(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->object(), rows[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(row->state().invisible);
        EXPECT_EQ(bar->indexOfChild(row), i);
        EXPECT_EQ(row->parent()->object(), &open.bar());
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, NarrowMenuBar, ::testing::ValuesIn(NarrowFaces), nameOf);

// The entries on the rows, top row first.
QList<QAction*> entriesOnRows(const qt::WrappingMenuBar& bar)
{
    QList<QAction*> seen;
    for (QMenuBar* row : bar.rows()) seen += row->actions();
    return seen;
}

TEST(WrappingMenuBar, EntriesChangedOutOfSightAreInPlaceWhenShownAgain)
{
    QWidget window;
    auto* bar = new qt::WrappingMenuBar(&window);
    bar->setGeometry(0, 0, 140, 120);
    for (int i = 1; i <= 6; ++i) bar->addAction(QStringLiteral("Entry &%1").arg(i));
    window.show();
    QCoreApplication::processEvents();
    ASSERT_GE(bar->rows().size(), 2u) << "narrow enough to wrap";
    EXPECT_EQ(entriesOnRows(*bar), bar->actions());

    window.hide();
    bar->removeAction(bar->actions().first());
    bar->addAction(QStringLiteral("A much longer &entry"));
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(entriesOnRows(*bar), bar->actions());
    for (QMenuBar* row : bar->rows())
        for (QAction* entry : row->actions()) EXPECT_TRUE(row->rect().contains(row->actionGeometry(entry)));
}

}  // namespace
}  // namespace desktop_tests
