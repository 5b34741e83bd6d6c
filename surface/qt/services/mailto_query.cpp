/*
 * Runs one background query at a time and keeps its latest answer. start opens the question, the
 * process's signals gather the output and end in finish, and answer returns what finish stored.
 */
#include "mailto_query.h"

#include <QProcess>
#include <QTimer>

namespace surface::qt {

namespace {

// The desktop file named on the first line, or empty: a desktop file is
// named, not a path.
QString desktopFileIn(const QByteArray& output)
{
    const QString name = QString::fromLocal8Bit(output).section('\n', 0, 0).trimmed();
    if (!name.endsWith(QStringLiteral(".desktop")) || name.contains('/')) return {};
    return name;
}

}  // namespace

MailtoQuery::~MailtoQuery()
{
    if (!process_) return;
    // Without this the kill below would signal finish on an object that is being destroyed.
    process_->disconnect();
    process_->kill();
    process_->waitForFinished(1000);
}

void MailtoQuery::start(const QString& xdgMime)
{
    if (process_) return;
    process_ = std::make_unique<QProcess>();
    QProcess* process = process_.get();
    output_.clear();
    overflowed_ = false;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::readyReadStandardOutput, process, [this, process] {
        // One byte past the bound is asked for, so 4097 bytes tell an overflow from output of
        // exactly 4096.
        output_ += process->read(MaxOutputBytes + 1 - output_.size());
        if (output_.size() > MaxOutputBytes) {
            overflowed_ = true;
            process->kill();
        }
    });
    QObject::connect(process, &QProcess::finished, process, [this](int code, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit && code == 0 && !overflowed_);
    });
    // A program that could not start emits no finished signal, so its question is closed here.
    QObject::connect(process, &QProcess::errorOccurred, process, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) finish(false);
    });
    QTimer::singleShot(TimeLimitMs, process, [process] { process->kill(); });
    process->start(xdgMime,
                   {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
}

std::optional<QString> MailtoQuery::answer(int waitMs)
{
    // The wait delivers the finished signal itself, so finish may store a new answer before the
    // next line reads it.
    if (process_) process_->waitForFinished(waitMs);
    return answer_;
}

void MailtoQuery::finish(bool answered)
{
    // A question already closed has let go of its process, so a second signal changes nothing.
    if (!process_) return;
    if (answered) output_ += process_->read(MaxOutputBytes + 1 - output_.size());
    answer_ = answered && output_.size() <= MaxOutputBytes ? desktopFileIn(output_) : QString();
    // Called from the process's own signal: it goes once control is back.
    process_.release()->deleteLater();
}

}  // namespace surface::qt
