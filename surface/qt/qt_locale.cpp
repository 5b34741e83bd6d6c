/*
 * Formats dates and times of day by the user's regional settings, asking for the system locale at
 * each call. timeOfDay takes the locale once and uses it for both the pattern and the text, so the
 * two agree.
 */
#include "qt_locale.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace surface::qt {

QString timeOfDayFormat(const QLocale& locale)
{
    // Drop the zone letter 't' outside quoted text; the short format may lack seconds.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        result += c;
    }
    // Dropping the letter leaves its blank behind: "HH:mm:ss t" has become "HH:mm:ss " here and
    // ends as "HH:mm:ss".
    return result.trimmed();
}

std::string QtLocale::longDate(const TimeReading& t) const
{
    return QLocale::system().toString(QDate(t.year, t.month, t.day), QLocale::LongFormat).toStdString();
}

std::string QtLocale::amDesignator() const
{
    return QLocale::system().amText().toStdString();
}

std::string QtLocale::pmDesignator() const
{
    return QLocale::system().pmText().toStdString();
}

std::string QtLocale::timeOfDay(const TimeReading& t) const
{
    const QLocale locale = QLocale::system();
    return locale.toString(QTime(t.hour, t.minute, t.second), timeOfDayFormat(locale)).toStdString();
}

}  // namespace surface::qt
