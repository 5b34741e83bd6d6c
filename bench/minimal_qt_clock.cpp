// The toolkit's floor for the benchmark: the least a Qt 6 Widgets clock of
// twelve hour discs and sixty minute dots can cost. One window, one timer
// armed for each whole second, the whole window repainted on each tick.
#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <numbers>

namespace {

constexpr int Side = 550;  // about the size of the program's Large clock

class MinimalClock : public QWidget {
public:
    MinimalClock()
    {
        setFixedSize(Side, Side);
        setWindowTitle(QStringLiteral("Minimal Qt clock"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &MinimalClock::tick);
        arm();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QTime now = QTime::currentTime();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(0xF0, 0xF0, 0xF0));
        const QPointF centre(Side / 2.0, Side / 2.0);
        p.setPen(Qt::black);
        for (int i = 0; i < 12; ++i) {
            const QColor fill = i <= now.hour() % 12 ? QColor(Qt::red) : QColor(Qt::yellow);
            p.setBrush(fill);
            p.drawEllipse(onCircle(centre, Side * 0.40, i / 12.0), 22, 22);
        }
        for (int i = 0; i < 60; ++i) {
            const bool marked = i == now.second() || i <= now.minute();
            p.setBrush(marked ? QColor(Qt::black) : QColor(Qt::white));
            p.drawEllipse(onCircle(centre, Side * 0.30, i / 60.0), 5, 5);
        }
    }

private:
    static QPointF onCircle(QPointF centre, double radius, double turn)
    {
        const double a = 2 * std::numbers::pi * turn;
        return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
    }

    void tick()
    {
        update();
        arm();
    }

    // Wakes just after the next whole second.
    void arm()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        timer_.start(static_cast<int>(1000 - now % 1000 + 2));
    }

    QTimer timer_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    MinimalClock clock;
    clock.show();
    return QApplication::exec();
}
