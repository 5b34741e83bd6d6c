#include "qt_style.h"

#include <QFontDatabase>
#include <QString>
#include <cmath>

namespace surface::qt {

namespace {

struct SystemColourRow {
    Colour::System system;
    QRgb rgb;
};

// The desktop colours the forms ask for, fixed so every machine draws alike.
constexpr SystemColourRow SystemColours[] = {
    {Colour::System::WindowText, qRgb(0x00, 0x00, 0x00)},
    {Colour::System::ButtonText, qRgb(0x00, 0x00, 0x00)},
    {Colour::System::Window, qRgb(0xFF, 0xFF, 0xFF)},
    {Colour::System::ActiveBorder, qRgb(0xB4, 0xB4, 0xB4)},
};

struct FontFamilyRow {
    const char* designed;
    const char* installed;
};

// Liberation Sans has the metrics of Arial, so captions keep their designed widths.
constexpr FontFamilyRow FontFamilies[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
};
constexpr const char* FallbackFamily = "DejaVu Sans";

constexpr double DesignDpi = 96.0;
constexpr double PointsPerInch = 72.0;

QString installedFamily(const std::string& designed)
{
    QString family = QString::fromStdString(designed);
    for (const FontFamilyRow& row : FontFamilies)
        if (designed == row.designed) family = QString::fromLatin1(row.installed);
    if (!QFontDatabase::hasFamily(family)) return QString::fromLatin1(FallbackFamily);
    return family;
}

}  // namespace

QColor toQColor(Colour colour)
{
    for (const SystemColourRow& row : SystemColours)
        if (row.system == colour.system) return QColor(row.rgb);
    return QColor(colour.red(), colour.green(), colour.blue());
}

QFont toQFont(const Font& font)
{
    static thread_local std::string lastDesigned;
    static thread_local QString lastInstalled;
    if (lastInstalled.isEmpty() || lastDesigned != font.family) {
        lastDesigned = font.family;
        lastInstalled = installedFamily(font.family);
    }
    QFont result(lastInstalled);
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * DesignDpi / PointsPerInch))));
    result.setBold(font.bold);
    // For Latin text, shaping is cosmetic and the costliest step of laying out a
    // line, and the faces lay out a new time every second (the Parameter face
    // ten times a second). Scripts that need shaping are still shaped.
    result.setStyleStrategy(QFont::PreferNoShaping);
    return result;
}

Qt::Alignment toQtAlignment(Alignment alignment)
{
    switch (alignment) {
        case Alignment::Right: return Qt::AlignRight;
        case Alignment::Center: return Qt::AlignHCenter;
        case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

}  // namespace surface::qt
