#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <string>

namespace surface::qt {

// The program's pictures (SVG resources under :/pictures/) rendered once per
// name, pixel size and device pixel ratio, so repaints only blit them.
class PictureCache {
public:
    static PictureCache& instance();

    // The picture drawn to fill `logicalSize` at `dpr`; null when there is no
    // such picture.
    QPixmap pixmap(const std::string& name, QSize logicalSize, qreal dpr);
    // The picture's own size in logical pixels; empty when there is none.
    QSize naturalSize(const std::string& name);
    QIcon icon(const std::string& name);

private:
    PictureCache() = default;
};

}  // namespace surface::qt
