#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <future>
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
    // Starts drawing what pixmap() will be asked for on a second thread, so
    // that a window's first frame finds its pictures drawn, or nearly.
    void prepare(const std::string& name, QSize logicalSize, qreal dpr);
    // The picture's own size in logical pixels; empty when there is none.
    QSize naturalSize(const std::string& name);
    QIcon icon(const std::string& name);

private:
    struct Key {
        QString name;
        QSize size;
        qreal dpr;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.name, key.size.width(), key.size.height(), key.dpr);
        }
    };

    PictureCache() = default;

    QHash<Key, QPixmap> rendered_;
    QHash<Key, std::shared_future<QImage>> pending_;
};

}  // namespace surface::qt
