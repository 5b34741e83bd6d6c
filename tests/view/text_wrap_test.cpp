// Wrapped texts break only at blanks, so the product web address is never
// split; the About window's rights line fits its designed box.
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "shell/about_window.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/window_names.h"
#include "surface/qt/view/control_geometry.h"
#include "surface/qt/view/text_breaks.h"
#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

const QString Address = QString::fromUtf8(shell::settings::ProductWebAddress);
const QString Notice = QString::fromStdString(shell::versionNoticeText(true));

// Widths in pixels from narrower than the address to wide enough for the
// whole notice on one line; Qt on its own breaks after "https://" at some.
constexpr int Widths[] = {90, 120, 150, 180, 193, 220, 260, 300, 400};

// Lines as laid out for the message box, whose label wraps the text itself.
QStringList messageBoxLines(int width)
{
    QTextDocument document;
    document.setDefaultTextOption(QTextOption(Qt::AlignLeft));  // word wrap, as in a label
    document.setPlainText(qt::joinWithinWords(Notice));
    document.setTextWidth(width);
    document.size();  // lays the text out
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << block.text()
                         .mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength())
                         .remove(QChar(0x2060))
                         .trimmed();
    }
    return lines;
}

// Lines as a wrapping label of that width shows them.
QStringList labelLines(Form& form, int width)
{
    auto& label = static_cast<Label&>(*form.find("lblNotice"));
    label.setWidth(px(width));
    return qt::laidOutCaption(label).split(QLatin1Char('\n'));
}

class TextWrapTest : public ViewFixture {};

TEST_F(TextWrapTest, TheWebAddressStandsWholeOnOneLineAtEveryWidth)
{
    Form& form = open("frmWrap", [](Form& f) {
        Label& notice = f.add<Label>("lblNotice");
        notice.setBounds({0, 0, px(200), px(100)});
        notice.designCaption(Notice.toStdString());
        notice.designWordWrap(true);
        notice.designAlignment(Alignment::Center);
    });
    for (int width : Widths) {
        for (const auto& [where, lines] :
             {std::pair{"message box", messageBoxLines(width)}, std::pair{"label", labelLines(form, width)}}) {
            SCOPED_TRACE(std::string(where) + " " + std::to_string(width) +
                         " px wide: " + lines.join(QLatin1String(" | ")).toStdString());
            EXPECT_EQ(lines.filter(Address).size(), 1);
            EXPECT_EQ(lines.join(QLatin1Char(' ')).toStdString(), Notice.toStdString());  // nothing lost or added
        }
    }
}

TEST_F(TextWrapTest, TheAboutNotesKeepTheAddressWholeAndTheRightsLineFitsItsCentredBox)
{
    p.runtime.registerForm(shell::names::About, shell::makeAboutWindow);
    Form& about = open(shell::names::About);

    const auto& distribution = static_cast<const Label&>(*about.find("lblMarlixclock"));
    EXPECT_TRUE(qt::laidOutCaption(distribution).contains(Address)) << qt::laidOutCaption(distribution).toStdString();

    const auto& rights = static_cast<const Label&>(*about.find("lblRights"));
    const QRectF designed = qt::toPixels(rights.clientBounds());
    const QRectF drawn = qt::labelArea(rights);
    EXPECT_TRUE(designed.contains(drawn))
        << "drawn " << drawn.left() << ".." << drawn.right() << " x " << drawn.top() << ".." << drawn.bottom();
    EXPECT_NEAR(drawn.center().x(), designed.center().x(), 0.5);
}

}  // namespace
}  // namespace view_tests
