// The toolkit's floor for the benchmark: the least a Qt 6 Widgets clock can
// cost. One window showing the time, one timer due on each whole second, and
// on each tick only the text that changed is repainted (update(QRect)), as a
// careful clock would.
//
//   minimal-qt-clock [--poll-ms N] [--menu] [--numerals] [--pixel-size N]
//
// By default the window shows "HH:MM:SS" in a fixed-width font of 63 px and
// repaints each character that changed. The toolkit keeps rendered glyphs
// only for text below 64 px; a larger font loads every glyph's outline again
// at each repaint, which would make the floor pay for work a face of small
// text never does (--pixel-size 68 shows what that costs).
//
// --numerals shows the hours, minutes and seconds as two-digit numbers in a
// bold proportional font of 84 px, each in a box of its own repainted when its
// number changes: the floor for faces of large numerals, whose glyphs are
// outlined afresh at each repaint.
//
// --poll-ms 100 keeps a timer firing every 100 ms on the grid of whole
// seconds, as a face that reads the time ten times a second does, and still
// repaints only when the text changed.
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
#include <vector>

namespace {

constexpr int Side = 550;  // about the size of the program's Large clock

// How the time is written and cut into the pieces that are repainted alone.
struct Look {
    QFont font;
    QLatin1StringView format;
    std::vector<std::pair<int, int>> pieces;  // (first character, length)
    int gap;                                  // pixels between two pieces' boxes
    QSize window;
};

Look characters(int pixelSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(pixelSize);
    Look look{font, QLatin1StringView("HH:mm:ss"), {}, 0, {Side, Side / 3}};
    for (int i = 0; i < static_cast<int>(look.format.size()); ++i) look.pieces.emplace_back(i, 1);
    return look;
}

// About the Big Numbers face's window and numerals.
Look numerals()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(84);
    font.setBold(true);
    return {font, QLatin1StringView("HH mm ss"), {{0, 2}, {3, 2}, {6, 2}}, 20, {476, 106}};
}

class MinimalClock : public QWidget {
public:
    MinimalClock(Look look, int periodMs) : look_(std::move(look)), periodMs_(periodMs)
    {
        setFixedSize(look_.window);
        setWindowTitle(QStringLiteral("Minimal Qt clock"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFont(look_.font);
        shown_ = QTime::currentTime().toString(look_.format);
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
        for (std::size_t i = 0; i < look_.pieces.size(); ++i) {
            const QRect box = pieceRect(i);
            const auto [first, length] = look_.pieces[i];
            if (event->region().intersects(box)) p.drawText(box, Qt::AlignCenter, shown_.sliced(first, length));
        }
    }

private:
    // Equal boxes side by side, each as wide as its piece's text (the digits
    // of both fonts are equally wide), centred in the window.
    QRect pieceRect(std::size_t index) const
    {
        const QFontMetrics metrics(font());
        const int box = metrics.horizontalAdvance(QString(look_.pieces[index].second, QLatin1Char('0')));
        const int count = static_cast<int>(look_.pieces.size());
        const int left = (width() - count * box - (count - 1) * look_.gap) / 2;
        return {left + static_cast<int>(index) * (box + look_.gap), (height() - metrics.height()) / 2, box,
                metrics.height()};
    }

    void tick()
    {
        const QString now = QTime::currentTime().toString(look_.format);
        for (std::size_t i = 0; i < look_.pieces.size(); ++i) {
            const auto [first, length] = look_.pieces[i];
            if (now.sliced(first, length) != shown_.sliced(first, length)) update(pieceRect(i));
        }
        shown_ = now;
        arm();
    }

    // Due on the next point of the period's grid, as the program's timers
    // are. The wait runs from a reading cut to its millisecond, so the tick
    // is never before the turn.
    void arm()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        timer_.start(static_cast<int>(periodMs_ - now % periodMs_));
    }

    const Look look_;
    const int periodMs_;
    QString shown_;
    QTimer timer_;
};

int intArgument(const QStringList& args, const QString& name, int fallback, int least, int most)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? std::clamp(args[at + 1].toInt(), least, most) : fallback;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int periodMs = intArgument(args, QStringLiteral("--poll-ms"), 1000, 10, 1000);
    Look look = args.contains(QStringLiteral("--numerals"))
                    ? numerals()
                    : characters(intArgument(args, QStringLiteral("--pixel-size"), 63, 8, 200));
    if (!args.contains(QStringLiteral("--menu"))) {
        MinimalClock clock(std::move(look), periodMs);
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
    layout->addWidget(new MinimalClock(std::move(look), periodMs));
    window.show();
    return QApplication::exec();
}
