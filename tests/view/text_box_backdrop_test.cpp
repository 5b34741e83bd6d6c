// A text box with only the form's background behind it paints its own
// corners, so that a change to the box alone leaves the canvas unpainted; it
// must look exactly as when the canvas paints under it, and the canvas must
// paint under it again once something is drawn there.
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "paint_counter.h"
#include "surface/qt/view/application_style.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

// Where the disc is once the window is on screen, and whether the canvas
// must then paint under the box when only the box changes.
struct Arrangement {
    const char* name;
    Rect disc;
    bool discShown;
    bool canvasPaintsUnderBox;
};

void PrintTo(const Arrangement& arrangement, std::ostream* out)
{
    *out << arrangement.name;
}

const Arrangement Arrangements[] = {
    {"the disc far from the box", {px(150), px(60), px(80), px(80)}, true, false},
    {"the disc moved under the box's corner", {px(120), px(0), px(30), px(30)}, true, true},
    {"the disc hidden under the box's corner", {px(120), px(0), px(30), px(30)}, false, false},
    {"the disc moved wholly under the box", {px(40), px(14), px(16), px(16)}, true, true},
};

class TextBoxBackdropTest : public ViewFixture, public ::testing::WithParamInterface<Arrangement> {
protected:
    void SetUp() override
    {
        Form& form = open("frmBackdrop", [this](Form& f) {
            disc = &addDisc(f, {px(150), px(60), px(80), px(80)});
            disc->designFill(Colour(0x0000C0));
            box = &f.add<TextBox>("txtTime");
            box->setBounds({px(10), px(10), px(120), px(24)});
            box->designBack(Colour(0x00FFFF));
            box->designText("10:30:00");
        });
        window = view.windowOf(form);
        edit = qobject_cast<QLineEdit*>(canvasOf(form).widgetFor(*box));
        ASSERT_NE(edit, nullptr);
        style.reset(qt::makeApplicationStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        edit->setStyle(style.get());
    }

    void TearDown() override { window->hide(); }

    static void settle()
    {
        for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
    }

    QImage onScreen() const { return QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage(); }

    Shape* disc = nullptr;
    TextBox* box = nullptr;
    qt::FormWindow* window = nullptr;
    QLineEdit* edit = nullptr;
    std::unique_ptr<QStyle> style;
};

TEST_P(TextBoxBackdropTest, TheBoxLooksAsOverThePaintedCanvas)
{
    const Arrangement& arrangement = GetParam();
    window->show();
    settle();
    disc->setBounds(arrangement.disc);
    disc->setVisible(arrangement.discShown);
    settle();

    PaintCounter onCanvas;
    window->canvas()->installEventFilter(&onCanvas);
    box->setText("10:30:01");
    settle();
    EXPECT_EQ(onCanvas.paints > 0, arrangement.canvasPaintsUnderBox);
    const QImage painted = onScreen();

    // The same, with the canvas painting under the box as for any widget.
    qt::setTextBoxBackdrop(*edit, std::nullopt);
    edit->update();
    settle();
    const QImage underPainted = onScreen();
    ASSERT_FALSE(painted.isNull());
    EXPECT_TRUE(painted == underPainted);
}

INSTANTIATE_TEST_SUITE_P(Arrangements, TextBoxBackdropTest, ::testing::ValuesIn(Arrangements), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

}  // namespace
}  // namespace view_tests
