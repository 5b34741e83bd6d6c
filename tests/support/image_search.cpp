// image-search SCREEN.png WINDOW.png: finds where the picture WINDOW stands
// inside the screenshot SCREEN and prints "X Y EQUAL TOTAL": the best
// placement's top-left corner, how many of WINDOW's pixels the screenshot
// repeats there, and how many pixels WINDOW has. Exit status 2 when a file
// cannot be read or WINDOW is larger than SCREEN.
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// The compositor copies the program's buffer; only the rounding of a colour
// conversion may differ.
constexpr int Tolerance = 2;

bool same(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= Tolerance && std::abs(qGreen(a) - qGreen(b)) <= Tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= Tolerance;
}

struct Point {
    int x, y;
};

int differing(const QImage& screen, const QImage& window, int left, int top, const std::vector<Point>& points,
              int limit)
{
    int count = 0;
    for (const Point& p : points) {
        const QRgb shown = reinterpret_cast<const QRgb*>(screen.constScanLine(top + p.y))[left + p.x];
        const QRgb drawn = reinterpret_cast<const QRgb*>(window.constScanLine(p.y))[p.x];
        if (!same(shown, drawn) && ++count > limit) break;
    }
    return count;
}
}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: image-search SCREEN.png WINDOW.png\n");
        return 2;
    }
    const QImage screen = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage window = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (screen.isNull() || window.isNull()) {
        std::fprintf(stderr, "image-search: cannot read %s\n", screen.isNull() ? argv[1] : argv[2]);
        return 2;
    }
    if (window.width() > screen.width() || window.height() > screen.height()) {
        std::fprintf(stderr, "image-search: %s is larger than the screen\n", argv[2]);
        return 2;
    }

    // A coarse grid of the window's pixels picks the placement; every pixel
    // is then compared there.
    std::vector<Point> grid;
    for (int y = 0; y < window.height(); y += std::max(1, window.height() / 20))
        for (int x = 0; x < window.width(); x += std::max(1, window.width() / 20)) grid.push_back({x, y});
    std::vector<Point> all;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) all.push_back({x, y});

    // Placements where a quarter of the grid differs are not worth finishing.
    int bestLeft = 0, bestTop = 0;
    int bestMisses = static_cast<int>(grid.size()) / 4 + 1;
    for (int top = 0; top + window.height() <= screen.height(); ++top) {
        for (int left = 0; left + window.width() <= screen.width(); ++left) {
            const int misses = differing(screen, window, left, top, grid, bestMisses);
            if (misses < bestMisses) {
                bestMisses = misses;
                bestLeft = left;
                bestTop = top;
            }
        }
    }
    const int total = static_cast<int>(all.size());
    const int equal = total - differing(screen, window, bestLeft, bestTop, all, total);
    std::printf("%d %d %d %d\n", bestLeft, bestTop, equal, total);
    return 0;
}
