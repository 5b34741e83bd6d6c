#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "surface/core/services.h"

namespace surface::qt {

// The texts that follow regional settings: the user's (QLocale::system(), read
// afresh each time so a change of settings shows at once), or one named locale.
class QtLocale : public LocaleService {
public:
    QtLocale() = default;
    explicit QtLocale(const QLocale& fixed) : fixed_(fixed) {}
    void setLocale(const QLocale& fixed) { fixed_ = fixed; }

    std::string longDate(const TimeReading& t) const override;
    std::string amDesignator() const override;
    std::string pmDesignator() const override;
    std::string timeOfDay(const TimeReading& t) const override;

private:
    QLocale locale() const { return fixed_ ? *fixed_ : QLocale::system(); }
    std::optional<QLocale> fixed_;
};

// A locale's long time format without its time zone and the brackets, commas
// and blanks that went with it: hours, minutes and seconds.
QString timeOfDayFormat(const QLocale& locale);

}  // namespace surface::qt
