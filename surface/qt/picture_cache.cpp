/*
 * Pictures pass through up to two stores: prepare() leaves a future in pending_ while a pool
 * thread draws, and pixmap() moves that result into rendered_, or draws the picture itself if
 * nothing was prepared. Later calls with the same name, size and ratio are answered from
 * rendered_. Neither store has a lock, so the class's methods belong on one thread; the pool task
 * touches only what it captured.
 */
#include "picture_cache.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <future>
#include <memory>

namespace surface::qt {

namespace {

QString resourcePath(const std::string& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(QString::fromStdString(name));
}

// One parsed renderer per picture; a missing picture keeps a null entry.
QSvgRenderer* renderer(const std::string& name)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    const QString path = resourcePath(name);
    auto it = renderers.find(path);
    if (it == renderers.end()) {
        std::shared_ptr<QSvgRenderer> loaded;
        if (QFile::exists(path)) {
            loaded = std::make_shared<QSvgRenderer>(path);
            // A file that does not parse is remembered as null, just like a missing one, so it is
            // not loaded again.
            if (!loaded->isValid()) loaded.reset();
        }
        it = renderers.insert(path, loaded);
    }
    return it->get();
}

// The picture drawn to fill `logicalSize` at `dpr`. Safe on any thread, each
// with a renderer of its own.
QImage draw(QSvgRenderer& svg, QSize logicalSize, qreal dpr)
{
    // At 16x16 and a ratio of 1.5 the image has 24x24 pixels, while the painter below still works
    // in 16x16 logical units.
    QImage image(logicalSize * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    return image;
}

}  // namespace

PictureCache& PictureCache::instance()
{
    static PictureCache cache;
    return cache;
}

QPixmap PictureCache::pixmap(const std::string& name, QSize logicalSize, qreal dpr)
{
    if (name.empty() || logicalSize.isEmpty()) return {};
    const Key key{QString::fromStdString(name), logicalSize, dpr};
    if (auto it = rendered_.constFind(key); it != rendered_.constEnd()) return *it;

    QImage image;
    if (auto it = pending_.find(key); it != pending_.end()) {
        // Blocks until the pool thread has delivered, so a picture asked for early is waited for,
        // not drawn twice.
        image = it->get();
        pending_.erase(it);
    } else if (QSvgRenderer* svg = renderer(name)) {
        image = draw(*svg, logicalSize, dpr);
    }
    const QPixmap pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
    // A null result is stored too: a picture that failed once stays null for this key.
    rendered_.insert(key, pixmap);
    return pixmap;
}

void PictureCache::prepare(const std::string& name, QSize logicalSize, qreal dpr)
{
    if (name.empty() || logicalSize.isEmpty()) return;
    const Key key{QString::fromStdString(name), logicalSize, dpr};
    if (rendered_.contains(key) || pending_.contains(key)) return;
    const QString path = resourcePath(name);
    if (!QFile::exists(path)) return;
    // On the application's own pool, whose threads the application waits for
    // as it ends, while the toolkit they paint with is still there.
    auto drawn = std::make_shared<std::promise<QImage>>();
    pending_.insert(key, drawn->get_future().share());
    QThreadPool::globalInstance()->start([drawn, path, logicalSize, dpr] {
        // A renderer of the task's own, as those in renderer() are shared without a lock.
        QSvgRenderer svg(path);
        // A value must be set even for an invalid file, since pixmap() may be waiting on it.
        drawn->set_value(svg.isValid() ? draw(svg, logicalSize, dpr) : QImage());
    });
}

QSize PictureCache::naturalSize(const std::string& name)
{
    QSvgRenderer* svg = renderer(name);
    return svg ? svg->defaultSize() : QSize();
}

QIcon PictureCache::icon(const std::string& name)
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128}) {
        const QPixmap p = pixmap(name, QSize(side, side), 1.0);
        if (!p.isNull()) icon.addPixmap(p);
    }
    return icon;
}

}  // namespace surface::qt
