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

class ApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // The panel covers the box's whole rectangle, so its corners get the
        // box's backdrop here, as the window would have painted it.
        if (element == PE_PanelLineEdit)
            if (const std::optional<QColor> backdrop = backdropOf(widget)) painter->fillRect(option->rect, *backdrop);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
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
