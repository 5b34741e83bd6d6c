#pragma once

#include <QHash>
#include <QImage>
#include <QRgb>
#include <QSize>

namespace surface::qt {

// Small smoothed discs drawn once for each size and colour, then copied.
// Qt's smoothed fill of an ellipse costs a fixed setup far above the pixels
// of a small one, and a face may redraw dozens of them each second. A copy
// made over the window blends each pixel exactly as the fill would: the
// colour at the pixel's coverage over what lies beneath.
class DiscSprites {
public:
    static DiscSprites& instance();

    // Copies larger than this on a side are not kept; the caller fills.
    static constexpr int MaxSide = 48;

    // The disc filling a box of `size` device pixels in the opaque `colour`,
    // on a transparent ground; null when the box is empty or too large.
    QImage disc(QSize size, QRgb colour);

private:
    struct Key {
        QSize size;
        QRgb colour;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.size.width(), key.size.height(), key.colour);
        }
    };

    DiscSprites() = default;

    QHash<Key, QImage> discs_;
};

}  // namespace surface::qt
