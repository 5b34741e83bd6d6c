#include "qt_locale.h"

#include <QDate>
#include <QTime>
#include <vector>

namespace surface::qt {

namespace {

// A time format as Qt reads it: fields (runs of one pattern letter) and the
// literal text between them, quotes already taken off.
struct FormatPiece {
    QString text;
    bool field;
};

constexpr QLatin1Char Quote('\'');
constexpr QLatin1Char ZoneLetter('t');

bool isPatternLetter(QChar c)
{
    static const QString letters = QStringLiteral("hHmsazApPt");
    return letters.contains(c);
}

std::vector<FormatPiece> splitFormat(const QString& format)
{
    std::vector<FormatPiece> pieces;
    auto literal = [&pieces](const QString& text) {
        if (!pieces.empty() && !pieces.back().field)
            pieces.back().text += text;
        else
            pieces.push_back({text, false});
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == Quote) {
            const qsizetype end = format.indexOf(Quote, i + 1);
            if (end == i + 1) {  // '' stands for one quote
                literal(QString(Quote));
                i += 2;
                continue;
            }
            const qsizetype stop = end < 0 ? format.size() : end;
            literal(format.mid(i + 1, stop - i - 1));
            i = stop + 1;
        } else if (isPatternLetter(c)) {
            qsizetype j = i;
            while (j < format.size() && format[j] == c) ++j;
            pieces.push_back({format.mid(i, j - i), true});
            i = j;
        } else {
            literal(QString(c));
            ++i;
        }
    }
    return pieces;
}

// What only framed the zone: blanks, brackets and commas. Other marks stay, such
// as the full stop of an abbreviated unit before it.
bool isFraming(QChar c)
{
    const QChar::Category category = c.category();
    return c.isSpace() || category == QChar::Punctuation_Open || category == QChar::Punctuation_Close ||
           c == QLatin1Char(',') || c == QChar(0x060C);  // 0x060C: the Arabic comma
}

QString withoutTrailingFraming(QString text)
{
    while (!text.isEmpty() && isFraming(text.back())) text.chop(1);
    return text;
}

QString withoutLeadingFraming(QString text)
{
    while (!text.isEmpty() && isFraming(text.front())) text.remove(0, 1);
    return text;
}

QString quoted(const QString& literal)
{
    QString escaped = literal;
    escaped.replace(Quote, QStringLiteral("''"));
    return Quote + escaped + Quote;
}

}  // namespace

QString timeOfDayFormat(const QLocale& locale)
{
    std::vector<FormatPiece> pieces = splitFormat(locale.timeFormat(QLocale::LongFormat));
    // Take out each zone field with the framing on either side of it; where the
    // zone stood between two fields, one blank keeps them apart.
    auto fieldIn = [&pieces](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            if (pieces[k].field) return true;
        return false;
    };
    for (std::size_t i = 0; i < pieces.size();) {
        if (!pieces[i].field || pieces[i].text.front() != ZoneLetter) {
            ++i;
            continue;
        }
        QString joined;
        if (i + 1 < pieces.size() && !pieces[i + 1].field) {
            joined = withoutLeadingFraming(pieces[i + 1].text);
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i + 1));
        }
        if (i > 0 && !pieces[i - 1].field) {
            joined.prepend(withoutTrailingFraming(pieces[i - 1].text));
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i - 1));
            --i;
        }
        if (joined.isEmpty() && fieldIn(0, i) && fieldIn(i + 1, pieces.size())) joined = QStringLiteral(" ");
        if (joined.isEmpty())
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        else
            pieces[i] = {joined, false};
    }
    QString format;
    for (const FormatPiece& piece : pieces) format += piece.field ? piece.text : quoted(piece.text);
    return format;
}

std::string QtLocale::longDate(const TimeReading& t) const
{
    return locale().toString(QDate(t.year, t.month, t.day), QLocale::LongFormat).toStdString();
}

std::string QtLocale::amDesignator() const
{
    return locale().amText().toStdString();
}

std::string QtLocale::pmDesignator() const
{
    return locale().pmText().toStdString();
}

std::string QtLocale::timeOfDay(const TimeReading& t) const
{
    const QLocale here = locale();
    return here.toString(QTime(t.hour, t.minute, t.second), timeOfDayFormat(here)).toStdString();
}

}  // namespace surface::qt
