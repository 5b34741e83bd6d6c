#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace surface::qt {

// A text caret blinks while the user works and rests, shown and steady, once
// the keyboard and mouse have been idle for a while: the desktops' own
// convention, which keeps a focused text box from waking the program twice a
// second for as long as a clock stays open. Typing, a click or a change of
// focus makes it blink again. Where the desktop has blinking turned off, this
// does nothing. Made after the application; puts the blinking back as it was
// when destroyed.
class CaretBlinkTimeout : public QObject {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{10'000};

    explicit CaretBlinkTimeout(std::chrono::milliseconds timeout = DefaultTimeout);
    ~CaretBlinkTimeout() override;
    CaretBlinkTimeout(const CaretBlinkTimeout&) = delete;
    CaretBlinkTimeout& operator=(const CaretBlinkTimeout&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void blink();
    void rest();

    const int flashTime_;
    QTimer idle_;
    bool resting_ = false;
};

}  // namespace surface::qt
