#pragma once

#include <QLocale>
#include <QString>

#include "surface/core/services.h"

namespace surface::qt {

// The texts that follow the user's regional settings, from QLocale::system().
class QtLocale : public LocaleService {
public:
    std::string longDate(const TimeReading& t) const override;
    std::string amDesignator() const override;
    std::string pmDesignator() const override;
    std::string timeOfDay(const TimeReading& t) const override;
};

// A locale's long time format without its time zone: hours, minutes and seconds.
QString timeOfDayFormat(const QLocale& locale);

}  // namespace surface::qt
