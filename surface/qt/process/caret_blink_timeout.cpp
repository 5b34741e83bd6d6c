/*
 * Rests the caret by setting the application-wide cursor flash time to zero when a single-shot
 * timer runs out, and restores the value saved at construction on the next input. A filter on the
 * application object sees the events that restart the timer.
 */
#include "caret_blink_timeout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace surface::qt {

namespace {
// Below this the toolkit does not blink at all.
constexpr int ShortestBlinkingFlashTime = 2;

bool blinking(int flashTime)
{
    return flashTime >= ShortestBlinkingFlashTime;
}
}  // namespace

CaretBlinkTimeout::CaretBlinkTimeout(std::chrono::milliseconds timeout)
    : flashTime_(QGuiApplication::styleHints()->cursorFlashTime())
{
    if (!blinking(flashTime_)) return;
    idle_.setSingleShot(true);
    idle_.setInterval(timeout);
    idle_.setTimerType(Qt::CoarseTimer);
    connect(&idle_, &QTimer::timeout, this, [this] { rest(); });
    QCoreApplication::instance()->installEventFilter(this);
    idle_.start();
}

CaretBlinkTimeout::~CaretBlinkTimeout()
{
    // Mirrors the constructor's early return: without blinking, no filter was installed and no
    // flash time changed.
    if (!blinking(flashTime_)) return;
    QCoreApplication::instance()->removeEventFilter(this);
    if (resting_) QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}

bool CaretBlinkTimeout::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::InputMethod:
        case QEvent::FocusIn: blink(); break;
        default: break;
    }
    // The base class returns false, so the events are only watched and still reach their
    // receivers.
    return QObject::eventFilter(watched, event);
}

void CaretBlinkTimeout::blink()
{
    // Starting a running timer begins its interval anew: with 10 seconds, a key pressed at second
    // 9 moves the rest to second 19.
    idle_.start();
    if (!resting_) return;
    resting_ = false;
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}

// A flash time of zero leaves every caret shown and its blink timer stopped.
void CaretBlinkTimeout::rest()
{
    resting_ = true;
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

}  // namespace surface::qt
