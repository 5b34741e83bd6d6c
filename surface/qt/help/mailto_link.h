#pragma once

#include <QUrl>

namespace surface::qt {

// What of a mailto: link goes to the mail program: the address, and the
// subject and body when the link gives them. Every other field of its query
// (attach=, cc=, a second to=, ...) is dropped: some mail programs have
// attached the file an attach= field named.
QUrl mailtoForMailer(const QUrl& link);

}  // namespace surface::qt
