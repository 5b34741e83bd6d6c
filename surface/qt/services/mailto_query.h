#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <memory>
#include <optional>

namespace surface::qt {

// Asks `xdg-mime` which desktop file handles mailto: links. The tool is a
// shell script that may take a second, never answer, or print without end,
// so the question runs in the background: a caller waits for it only
// briefly and otherwise takes the answer of the query before. What the tool
// prints is read up to a bound; beyond it, or after a time limit, the tool
// is stopped and counts as having named no handler. Its complaints go
// nowhere.
class MailtoQuery {
public:
    MailtoQuery() = default;
    ~MailtoQuery();
    MailtoQuery(const MailtoQuery&) = delete;
    MailtoQuery& operator=(const MailtoQuery&) = delete;

    static constexpr int MaxOutputBytes = 4096;
    static constexpr int TimeLimitMs = 5000;

    // Asks `xdgMime` afresh, unless a question is still open.
    void start(const QString& xdgMime);
    // Waits up to `waitMs` for the open question, then gives the latest
    // answer: a desktop file name, empty for none, or nothing while no
    // question has been answered yet.
    std::optional<QString> answer(int waitMs);

private:
    void finish(bool answered);

    std::unique_ptr<QProcess> process_;
    QByteArray output_;
    bool overflowed_ = false;
    std::optional<QString> answer_;
};

}  // namespace surface::qt
