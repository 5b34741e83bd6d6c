#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace surface::qt {

// Starts `program` on its own with `arguments`, never through a shell, and
// never waits for it. It reads nothing and what it prints goes nowhere: the
// desktop tools' own complaints are no part of this program's output. False
// when it could not be started; else `pid`, when given, gets its process id.
bool startQuietly(const QString& program, const QStringList& arguments, qint64* pid = nullptr);

// Hands a link to the desktop's opener (`xdg-open`). False when there is none
// or it could not be started.
bool openWithDesktop(const QUrl& link);

}  // namespace surface::qt
