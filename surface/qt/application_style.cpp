#include "application_style.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace surface::qt {

namespace {

// The colour a text box fills its rectangle with before its frame, if any.
constexpr const char* BackdropProperty = "marlixTextBoxBackdrop";

std::optional<QColor> backdropOf(const QWidget* box)
{
    const QVariant colour = box ? box->property(BackdropProperty) : QVariant();
    if (!colour.isValid()) return std::nullopt;
    return colour.value<QColor>();
}

// What a text box's frame looks like: its size, state, line and the colours
// of its palette. By the colours, not the palette's identity: a widget gets a
// new palette of the same colours whenever its colours are set again. Empty
// for a palette with a brush that is more than a colour.
QString frameKey(const QStyleOptionFrame& frame)
{
    QString key = QStringLiteral("marlix-text-box %1x%2 %3 %4 %5")
                      .arg(frame.rect.width())
                      .arg(frame.rect.height())
                      .arg(static_cast<int>(frame.state))
                      .arg(frame.lineWidth)
                      .arg(static_cast<int>(frame.direction));
    const QPalette::ColorGroup group = frame.palette.currentColorGroup();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush& brush = frame.palette.brush(group, static_cast<QPalette::ColorRole>(role));
        if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush) return {};
        key += QLatin1Char(' ') + QString::number(brush.color().rgba(), 16);
    }
    return key;
}

class ApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    // A text box's frame and background are drawn once for each size, look and
    // state, and copied after: a clock's text box repaints whole each second
    // for a few changed characters, and the rounded, smoothed frame would
    // otherwise cost more than the text. Only where a logical pixel is a
    // device pixel: scaled, a copy's smoothed corners come out unlike the
    // frame drawn in place, so there it is drawn in place.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // The panel covers the box's whole rectangle, so its corners get the
        // box's backdrop here, as the window would have painted it.
        if (element == PE_PanelLineEdit)
            if (const std::optional<QColor> backdrop = backdropOf(widget)) painter->fillRect(option->rect, *backdrop);
        const bool copyable = element == PE_PanelLineEdit && frame && !option->rect.isEmpty() &&
                              painter->deviceTransform().type() <= QTransform::TxTranslate;
        const QString key = copyable ? frameKey(*frame) : QString();
        if (key.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->drawPixmap(option->rect.topLeft(), frameDrawn(key, *frame, widget));
    }

private:
    // Kept here, not in the toolkit's shared cache, which the program keeps
    // empty: a few frames, newest first, enough for a face whose text box
    // changes colour by the second.
    static constexpr std::size_t KeptFrames = 8;

    const QPixmap& frameDrawn(const QString& key, const QStyleOptionFrame& frame, const QWidget* widget) const
    {
        const auto kept = std::find_if(frames_.begin(), frames_.end(), [&](const auto& f) { return f.first == key; });
        if (kept != frames_.end()) {
            std::rotate(frames_.begin(), kept, kept + 1);
            return frames_.front().second;
        }
        QPixmap drawn(frame.rect.size());
        drawn.fill(Qt::transparent);
        QStyleOptionFrame atOrigin(frame);
        atOrigin.rect.moveTo(0, 0);
        QPainter offscreen(&drawn);
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &atOrigin, &offscreen, widget);
        offscreen.end();
        if (frames_.size() == KeptFrames) frames_.pop_back();
        frames_.insert(frames_.begin(), {key, drawn});
        return frames_.front().second;
    }

    mutable std::vector<std::pair<QString, QPixmap>> frames_;
};

}  // namespace

QStyle* makeApplicationStyle(QStyle* base)
{
    return new ApplicationStyle(base);
}

void setTextBoxBackdrop(QWidget& box, std::optional<QColor> behind)
{
    if (!dynamic_cast<const ApplicationStyle*>(box.style())) behind.reset();
    if (backdropOf(&box) == behind) return;
    box.setProperty(BackdropProperty, behind ? QVariant(*behind) : QVariant());
    // Nothing to repaint now: the pixels are the same either way, and a
    // control that comes under the box repaints its own area, box and all.
    box.setAttribute(Qt::WA_OpaquePaintEvent, behind.has_value());
}

void useApplicationStyle()
{
    if (QStyle* chosen = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(makeApplicationStyle(chosen));
    // Menu captions are measured before the first window can appear (its
    // height depends on how many rows the menu bar takes); unshaped, they
    // measure in a fraction of the time. Scripts that need shaping keep it.
    for (const char* menus : {"QMenuBar", "QMenu"}) {
        QFont font = QApplication::font(menus);
        font.setStyleStrategy(QFont::PreferNoShaping);
        QApplication::setFont(font, menus);
    }
}

}  // namespace surface::qt
