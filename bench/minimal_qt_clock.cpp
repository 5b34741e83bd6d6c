// The toolkit's floor for the benchmark: the least a Qt 6 Widgets clock can
// cost. One window showing "HH:MM:SS", one timer due on each whole second,
// and on each tick only the characters that changed are repainted
// (update(QRect)), as a careful clock would.
//
//   minimal-qt-clock [--poll-ms N] [--menu]
//
// --poll-ms 100 keeps a timer firing every 100 ms on the grid of whole
// seconds, as a face that reads the time ten times a second does, and still
// repaints only when a character changed: the floor for such a face.
//
// --menu puts a menu bar of six entries above the clock, kept in the window:
// the floor for the start-up of a window with a menu bar, whose height the
// toolkit must measure with the menu font before the window can appear.
#include <QApplication>
#include <QDateTime>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int Side = 550;  // about the size of the program's Large clock
constexpr QLatin1StringView Format("HH:mm:ss");

class MinimalClock : public QWidget {
public:
    explicit MinimalClock(int periodMs) : periodMs_(periodMs)
    {
        setFixedSize(Side, Side / 3);
        setWindowTitle(QStringLiteral("Minimal Qt clock"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(Side / 8);
        setFont(font);
        shown_ = QTime::currentTime().toString(Format);
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &MinimalClock::tick);
        arm();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.fillRect(event->rect(), QColor(0xF0, 0xF0, 0xF0));
        p.setPen(Qt::black);
        for (int i = 0; i < shown_.size(); ++i) {
            const QRect cell = cellRect(i);
            if (event->region().intersects(cell)) p.drawText(cell, Qt::AlignCenter, shown_.sliced(i, 1));
        }
    }

private:
    // The character cells of a fixed-width font, centred in the window.
    QRect cellRect(int index) const
    {
        const QFontMetrics metrics(font());
        const int cell = metrics.horizontalAdvance(QLatin1Char('0'));
        const int left = (width() - cell * static_cast<int>(Format.size())) / 2;
        return {left + index * cell, (height() - metrics.height()) / 2, cell, metrics.height()};
    }

    void tick()
    {
        const QString now = QTime::currentTime().toString(Format);
        for (int i = 0; i < now.size(); ++i)
            if (now[i] != shown_[i]) update(cellRect(i));
        shown_ = now;
        arm();
    }

    // Due on the next point of the period's grid, as the program's timers
    // are. The wait runs from a reading cut to its millisecond, so the tick
    // is never before the turn. The aim matters beyond punctuality: of
    // clients side by side, the one that wakes first after the cores idle
    // pays for the cold caches, so a floor aimed later than the program is
    // measured cheaper for it beside the program (the goals read each client
    // alone for that reason).
    void arm()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        timer_.start(static_cast<int>(periodMs_ - now % periodMs_));
    }

    const int periodMs_;
    QString shown_;
    QTimer timer_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int periodMs = 1000;
    const QStringList args = QApplication::arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--poll-ms")); at >= 0 && at + 1 < args.size())
        periodMs = std::clamp(args[at + 1].toInt(), 10, 1000);
    if (!args.contains(QStringLiteral("--menu"))) {
        MinimalClock clock(periodMs);
        clock.show();
        return QApplication::exec();
    }
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt clock"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* bar = new QMenuBar(&window);
    for (const char* entry : {"&File", "&Size", "&Show", "&Help", "&Contact", "E&xit"})
        bar->addMenu(QString::fromLatin1(entry))->addAction(QStringLiteral("Entry"));
    layout->setMenuBar(bar);
    layout->addWidget(new MinimalClock(periodMs));
    window.show();
    return QApplication::exec();
}
