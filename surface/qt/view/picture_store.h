#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <future>
#include <memory>
#include <string>

class QSvgRenderer;

namespace surface::qt {

// The pictures one window shows (SVG resources under :/pictures/), each
// rendered once per pixel size and device pixel ratio, so that repaints only
// copy them. They go with the window.
//
// A window's largest picture, its dial, takes about 10 ms to render, as long
// as the rest of the start before the first frame: prepare() has it rendered
// on another thread while the window is being shown, and the first frame
// finds it ready, or nearly.
class PictureStore {
public:
    PictureStore();
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // The picture drawn to fill `logicalSize` at `dpr`; null when there is no
    // such picture.
    QPixmap pixmap(const std::string& name, QSize logicalSize, qreal dpr);
    // Starts rendering what pixmap() will be asked for, on another thread.
    void prepare(const std::string& name, QSize logicalSize, qreal dpr);
    // The picture's own size in logical pixels; empty when there is none.
    QSize naturalSize(const std::string& name);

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

    // The parsed picture; null for one that is missing or unreadable.
    QSvgRenderer* renderer(const std::string& name);

    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers_;
    QHash<Key, QPixmap> rendered_;
    QHash<Key, std::shared_future<QImage>> pending_;
};

// The path of a picture among the program's resources.
QString picturePath(const std::string& name);

}  // namespace surface::qt
