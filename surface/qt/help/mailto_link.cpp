/*
 * Builds a new mailto link from the given one's path and its subject and body alone, so any other
 * field, such as cc, is dropped.
 */
#include "mailto_link.h"

#include <QUrlQuery>

namespace surface::qt {

namespace {

constexpr const char* KeptFields[] = {"subject", "body"};

}  // namespace

QUrl mailtoForMailer(const QUrl& link)
{
    QUrl handed;
    handed.setScheme(QStringLiteral("mailto"));
    handed.setPath(link.path(QUrl::FullyDecoded), QUrl::DecodedMode);
    const QUrlQuery given(link);
    QUrlQuery kept;
    // Output follows the order of KeptFields, not the link's: "BODY=a&cc=x&subject=b&body=c"
    // becomes "subject=b&body=a".
    for (const char* field : KeptFields) {
        // The first of each, whatever its case: a mail program reads one.
        for (const auto& [key, value] : given.queryItems(QUrl::FullyDecoded)) {
            if (key.compare(QLatin1String(field), Qt::CaseInsensitive) != 0) continue;
            kept.addQueryItem(QLatin1String(field), value);
            break;
        }
    }
    if (!kept.isEmpty()) handed.setQuery(kept);
    return handed;
}

}  // namespace surface::qt
