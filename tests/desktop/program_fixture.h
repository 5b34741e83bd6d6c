#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

#include "shell/shell.h"
#include "shell/window_names.h"
#include "support/driver.h"
#include "surface/qt/view/form_canvas.h"
#include "surface/qt/view/form_window.h"
#include "surface/qt/view/qt_view.h"

namespace desktop_tests {

// The whole program on a simulated clock, started on the Large clock, every
// window wired by the shell, with the Qt view attached; windows are made but
// never shown on screen.
class ProgramFixture : public ::testing::Test,
                       protected testing_support::OnFakePlatform,
                       protected testing_support::Driver {
protected:
    ProgramFixture() : Driver(p)
    {
        view.setShowWindows(false);
        p.clock.set(2026, 12, 16, 10, 0, 0, 0);
        shell.start();
    }
    ~ProgramFixture() override
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens a window and lets the view catch up with it.
    surface::Form& open(const char* name)
    {
        surface::Form& form = Driver::open(name);
        QCoreApplication::processEvents();
        return form;
    }

    surface::qt::FormWindow& windowOf(const surface::Form& form) { return *view.windowOf(form); }
    surface::qt::FormCanvas& canvasOf(const surface::Form& form) { return *windowOf(form).canvas(); }
    // The widget of a text box or button, by the control's name.
    QWidget& widgetOf(const surface::Form& form, const char* control)
    {
        QWidget* widget = canvasOf(form).widgetFor(*form.find(control));
        EXPECT_NE(widget, nullptr) << control;
        return *widget;
    }

    shell::Shell shell{p.runtime};
    surface::qt::QtView view{p.runtime};
};

// A key pressed on `widget` as if it had the focus: what it leaves alone
// goes on to its parents, as Qt delivers keys.
inline void pressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
}

}  // namespace desktop_tests
