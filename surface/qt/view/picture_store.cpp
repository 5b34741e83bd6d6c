#include "picture_store.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace surface::qt {

QString picturePath(const std::string& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(QString::fromStdString(name));
}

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

    QPixmap pixmap;
    if (QSvgRenderer* svg = renderer(name)) {
        QImage image(logicalSize * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg->render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
        painter.end();
        pixmap = QPixmap::fromImage(std::move(image));
    }
    rendered_.insert(key, pixmap);
    return pixmap;
}

QSize PictureStore::naturalSize(const std::string& name)
{
    QSvgRenderer* svg = renderer(name);
    return svg ? svg->defaultSize() : QSize();
}

}  // namespace surface::qt
