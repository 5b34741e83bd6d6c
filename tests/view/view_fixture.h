#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QRgb>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "support/driver.h"
#include "surface/qt/view/form_canvas.h"
#include "surface/qt/view/form_window.h"
#include "surface/qt/view/qt_view.h"

namespace view_tests {

// A runtime on fake services with the Qt view attached; windows are made but
// never shown on screen.
class ViewFixture : public ::testing::Test,
                    protected testing_support::OnFakePlatform,
                    protected testing_support::Driver {
protected:
    ViewFixture() : Driver(p) { view.setShowWindows(false); }
    ~ViewFixture() override
    {
        // Let deferred deletions and the end-of-program quit run now, not in a later test.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    using Driver::open;
    // Registers a window 300 x 200 px built by `build` and opens it.
    surface::Form& open(const std::string& name, std::function<void(surface::Form&)> build)
    {
        p.runtime.registerForm(name, [name, build](surface::Runtime& rt) {
            surface::WindowDesign design;
            design.clientWidth = 300 * surface::TwipsPerPixel;
            design.clientHeight = 200 * surface::TwipsPerPixel;
            design.backColor = surface::Colour(0xFFFFFF);
            auto form = std::make_unique<surface::Form>(rt, name, design);
            build(*form);
            return form;
        });
        return Driver::open(name);
    }

    surface::qt::FormCanvas& canvasOf(const surface::Form& form) { return *view.windowOf(form)->canvas(); }

    surface::qt::QtView view{p.runtime};
};

// Twips for a place given in pixels.
constexpr surface::Twips px(int pixels)
{
    return pixels * surface::TwipsPerPixel;
}

// A filled circle, "shpDisc", at `bounds`: the drawn control the tests put
// beside or under the others.
inline surface::Shape& addDisc(surface::Form& form, surface::Rect bounds)
{
    auto& disc = form.add<surface::Shape>("shpDisc");
    disc.designShape(surface::ShapeKind::Circle);
    disc.designFilled(true);
    disc.setBounds(bounds);
    return disc;
}

// How far apart two colours are: the largest difference of their channels.
inline int levelsApart(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

inline void sendMouse(QWidget& widget, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

inline void mouseClick(QWidget& widget, QPoint at)
{
    sendMouse(widget, QEvent::MouseButtonPress, at);
    sendMouse(widget, QEvent::MouseButtonRelease, at);
}

}  // namespace view_tests
