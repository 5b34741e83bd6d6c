#include "picture_store.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

namespace surface::qt {

QString picturePath(const std::string& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(QString::fromStdString(name));
}

namespace {

// The picture drawn to fill `logicalSize` at `dpr`. Safe on any thread, each
// with a renderer of its own.
QImage draw(QSvgRenderer& svg, QSize logicalSize, qreal dpr)
{
    QImage image(logicalSize * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    painter.end();
    return image;
}

}  // namespace

PictureStore::PictureStore() = default;
PictureStore::~PictureStore() = default;

QSvgRenderer* PictureStore::renderer(const std::string& name)
{
    const QString path = picturePath(name);
    auto it = renderers_.find(path);
    if (it == renderers_.end()) {
        std::shared_ptr<QSvgRenderer> loaded;
        if (QFile::exists(path)) {
            loaded = std::make_shared<QSvgRenderer>(path);
            if (!loaded->isValid()) loaded.reset();
        }
        it = renderers_.insert(path, loaded);
    }
    return it->get();
}

QPixmap PictureStore::pixmap(const std::string& name, QSize logicalSize, qreal dpr)
{
    if (name.empty() || logicalSize.isEmpty()) return {};
    const Key key{QString::fromStdString(name), logicalSize, dpr};
    if (auto it = rendered_.constFind(key); it != rendered_.constEnd()) return *it;

    QImage image;
    if (auto it = pending_.find(key); it != pending_.end()) {
        image = it->get();
        pending_.erase(it);
    } else if (QSvgRenderer* svg = renderer(name)) {
        image = draw(*svg, logicalSize, dpr);
    }
    const QPixmap pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
    rendered_.insert(key, pixmap);
    return pixmap;
}

void PictureStore::prepare(const std::string& name, QSize logicalSize, qreal dpr)
{
    if (name.empty() || logicalSize.isEmpty()) return;
    const Key key{QString::fromStdString(name), logicalSize, dpr};
    if (rendered_.contains(key) || pending_.contains(key)) return;
    const QString path = picturePath(name);
    if (!QFile::exists(path)) return;
    // On the application's own pool, whose threads the application waits for
    // as it ends, while the toolkit they paint with is still there. The
    // promise is shared, so a window gone before the picture is drawn leaves
    // the thread nothing to write into.
    auto drawn = std::make_shared<std::promise<QImage>>();
    pending_.insert(key, drawn->get_future().share());
    QThreadPool::globalInstance()->start([drawn, path, logicalSize, dpr] {
        QSvgRenderer svg(path);
        drawn->set_value(svg.isValid() ? draw(svg, logicalSize, dpr) : QImage());
    });
}

QSize PictureStore::naturalSize(const std::string& name)
{
    QSvgRenderer* svg = renderer(name);
    return svg ? svg->defaultSize() : QSize();
}

}  // namespace surface::qt
