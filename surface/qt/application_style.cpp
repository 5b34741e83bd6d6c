#include "application_style.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

namespace surface::qt {

namespace {

class ApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

void useApplicationStyle()
{
    if (QStyle* chosen = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new ApplicationStyle(chosen));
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
