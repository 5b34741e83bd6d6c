#include "picture_cache.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

namespace surface::qt {

namespace {

QString resourcePath(const std::string& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(QString::fromStdString(name));
}

struct Key {
    QString name;
    QSize size;
    qreal dpr;
    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& k, size_t seed = 0)
{
    return qHashMulti(seed, k.name, k.size.width(), k.size.height(), k.dpr);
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
            if (!loaded->isValid()) loaded.reset();
        }
        it = renderers.insert(path, loaded);
    }
    return it->get();
}

}  // namespace

PictureCache& PictureCache::instance()
{
    static PictureCache cache;
    return cache;
}

QPixmap PictureCache::pixmap(const std::string& name, QSize logicalSize, qreal dpr)
{
    static QHash<Key, QPixmap> rendered;
    if (name.empty() || logicalSize.isEmpty()) return {};
    const Key key{QString::fromStdString(name), logicalSize, dpr};
    if (auto it = rendered.constFind(key); it != rendered.constEnd()) return *it;

    QPixmap pixmap;
    if (QSvgRenderer* svg = renderer(name)) {
        pixmap = QPixmap(logicalSize * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        svg->render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    }
    rendered.insert(key, pixmap);
    return pixmap;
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
