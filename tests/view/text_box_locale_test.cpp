// Every text box of every face that writes formatted time shows its whole
// text, in every locale the toolkit knows: a box that cannot hold its text
// scrolls it, and shows one end cut off.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/face_table.h"
#include "shell/window_names.h"
#include "support/driver.h"
#include "surface/qt/services/qt_locale.h"
#include "surface/qt/view/form_canvas.h"
#include "surface/qt/view/form_window.h"
#include "surface/qt/view/qt_view.h"

namespace view_tests {
namespace {

using namespace surface;
namespace names = shell::names;

struct LocalePlatform : sim::SimPlatform {
    explicit LocalePlatform(qt::QtLocale& locale) : sim::SimPlatform(locale) {}
};

// Pixels inside the box's frame as drawn that are nearer its text's colour
// than its ground's: how much of the text shows.
int inkOf(QLineEdit& box)
{
    QImage image(box.size(), QImage::Format_RGB32);
    box.render(&image);
    const QColor text = box.palette().color(QPalette::Text);
    const QColor ground = box.palette().color(QPalette::Base);
    const auto distance = [](QRgb a, const QColor& b) {
        return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
    };
    int ink = 0;
    // The frame, and corners painted in the window's colour, are no text.
    constexpr int Frame = 4;
    for (int y = Frame; y < image.height() - Frame; ++y)
        for (int x = Frame; x < image.width() - Frame; ++x)
            if (distance(image.pixel(x, y), text) < distance(image.pixel(x, y), ground)) ++ink;
    return ink;
}

// The box shows as much of its text as a box far wider shows: nothing of it
// is cut, at either end or, in text of two directions, in the middle.
bool showsWholeText(QLineEdit& box)
{
    if (box.text().isEmpty()) return true;
    QLineEdit wide;
    wide.setFont(box.font());
    wide.setPalette(box.palette());
    wide.setAlignment(box.alignment());
    wide.setFrame(box.hasFrame());
    wide.resize(box.width() * 8, box.height());
    wide.setText(box.text());
    const int shown = inkOf(box);
    const int whole = inkOf(wide);
    // Smoothed edges fall a little differently at another place.
    return shown >= whole - whole / 50 - 2;
}

// Whether the fonts the package depends on can draw every character of
// `text`: those they cannot show as boxes at any size, so a text in such a
// script is no measure of the box.
bool packageFontsDraw(const QString& text, const QFont& font)
{
    static const QFont others[] = {QFont(QStringLiteral("DejaVu Sans")), QFont(QStringLiteral("Liberation Sans"))};
    for (const uint c : text.toUcs4()) {
        if (QChar::isSpace(c) || QFontMetrics(font).inFontUcs4(c)) continue;
        if (std::none_of(std::begin(others), std::end(others),
                         [c](const QFont& other) { return QFontMetrics(other).inFontUcs4(c); }))
            return false;
    }
    return true;
}

// The times each face is looked at: both halves of the day, hours written
// with one and two digits, minutes with the widest digits and minute 0.
const int Hours[] = {0, 9, 10, 11, 12, 21, 22, 23};
const int Minutes[] = {0, 8, 37, 59};

struct FaceRun {
    const char* window;
    std::vector<const char*> clicks;  // at each time looked at, before looking
};

const FaceRun Faces[] = {
    {names::NumberSystems, {}},
    {names::StopWatch, {"cmdStart", "cmdStop"}},
    {names::SimpleClock, {}},
    {names::ClockSmall, {}},
};

TEST(TextBoxLocales, EveryBoxShowsItsWholeTextInEveryLocale)
{
    std::set<QString> names;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
        names.insert(locale.name());
    ASSERT_GT(names.size(), 100u);

    std::set<std::string> checked;                        // window, box and text: each look once
    std::map<std::string, std::vector<std::string>> cut;  // window and box: each text cut, and where
    std::map<std::string, std::set<std::string>> cutIn;   // window and box: the locales it cut a text in
    std::set<QString> undrawable;                         // locales whose texts the package's fonts cannot draw
    for (const QString& name : names) {
        qt::QtLocale locale{QLocale(name)};
        LocalePlatform p(locale);
        for (const shell::FaceTableRow& row : shell::faceTable()) p.runtime.registerForm(row.name, row.make);
        qt::QtView view{p.runtime};
        view.setShowWindows(false);
        testing_support::Driver driver(p);
        p.clock.set(2024, 5, 6, 0, 0, 0, 0);
        for (const FaceRun& face : Faces) driver.open(face.window);
        for (int hour : Hours) {
            for (int minute : Minutes) {
                p.jumpTo(TimeReading{2024, 5, 6, hour, minute, 58, 0}.localMs());
                p.advanceBy(1000);
                for (const FaceRun& face : Faces) {
                    for (const char* click : face.clicks) driver.click(face.window, click);
                    const Form& form = driver.window(face.window);
                    qt::FormCanvas& canvas = *view.windowOf(form)->canvas();
                    for (const auto& control : form.controls()) {
                        if (control->kind() != ControlKind::TextBox) continue;
                        auto* box = qobject_cast<QLineEdit*>(canvas.widgetFor(*control));
                        if (!box) continue;
                        const std::string where = std::string(face.window) + " " + control->name();
                        const std::string text = box->text().toStdString();
                        if (!checked.insert(where + "\n" + text + "\n" + box->font().toString().toStdString()).second)
                            continue;
                        if (!packageFontsDraw(box->text(), box->font())) {
                            undrawable.insert(name);
                            continue;
                        }
                        if (!showsWholeText(*box)) {
                            cut[where].push_back("\"" + text + "\" in " + name.toStdString());
                            cutIn[where].insert(name.toStdString());
                        }
                    }
                }
            }
        }
    }
    std::printf("%zu locales, %zu of them with box texts the package's fonts cannot draw\n", names.size(),
                undrawable.size());
    for (const auto& [where, texts] : cut) {
        std::string some;
        for (std::size_t i = 0; i < std::min<std::size_t>(texts.size(), 5); ++i) some += "\n  " + texts[i];
        std::string locales;
        for (const std::string& locale : cutIn[where]) locales += " " + locale;
        ADD_FAILURE() << where << " cuts " << texts.size() << " texts, in" << locales << ":" << some;
    }
}

}  // namespace
}  // namespace view_tests
